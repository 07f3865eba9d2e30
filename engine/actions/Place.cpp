/*
 * Sets the target's position in a single execute call, with no interpolation; clone carries the
 * same position over.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Point& position) {
    Place* a = new Place();
    a->m_tPosition = position;
    return autoreleased(a);
}
Place* Place::clone() const {
    return create(m_tPosition);
}
void Place::execute() {
    m_pTarget->setPosition(m_tPosition);
}

}  // namespace engine
