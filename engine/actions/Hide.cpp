/*
 * Makes the target invisible in a single step, with Show as its inverse.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    return autoreleased(new Hide());
}
Hide* Hide::clone() const {
    return create();
}
InstantAction* Hide::reverse() const {
    return Show::create();
}
void Hide::execute() {
    // Needs a target, as the pointer is not checked.
    m_pTarget->setVisible(false);
}

}  // namespace engine
