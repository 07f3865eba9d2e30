/*
 * Holds the callback's target from create to destruction, and once more around the call, so a
 * callback that drops this action does not lose its target halfway.
 */
#include "engine/actions/CallNode.h"

namespace engine {

CallNode* CallNode::create(const NodeCallback& callback) {
    CallNode* a = new CallNode();
    a->m_callback = callback;
    if (Object* target = callback.target()) target->retain();
    return autoreleased(a);
}
CallNode::~CallNode() {
    if (Object* target = m_callback.target()) target->release();
}
CallNode* CallNode::clone() const {
    return create(m_callback);
}
void CallNode::execute() {
    Object* target = m_callback.target();
    if (target) target->retain();
    // Copied because the call may free this action, and m_callback with it.
    NodeCallback callback = m_callback;
    callback(m_pTarget);
    if (target) target->release();
}

}  // namespace engine
