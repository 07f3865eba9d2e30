/*
 * Detaches the target from its parent in one execute call; having no parameters, clone simply
 * creates another.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create() {
    return autoreleased(new RemoveSelf());
}
RemoveSelf* RemoveSelf::clone() const {
    return create();
}
void RemoveSelf::execute() {
    m_pTarget->removeFromParentAndCleanup(true);
}

}  // namespace engine
