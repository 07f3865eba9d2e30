/*
 * Sets the target visible in one execute call; reverse returns a Hide action, hence its
 * InstantAction return type.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return autoreleased(new Show());
}
Show* Show::clone() const {
    return create();
}
InstantAction* Show::reverse() const {
    return Hide::create();
}
void Show::execute() {
    m_pTarget->setVisible(true);
}

}  // namespace engine
