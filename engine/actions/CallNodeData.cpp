/*
 * Pairs a callback with a raw data pointer; the callback's target is held for the life of the
 * action and again during the call.
 */
#include "engine/actions/CallNodeData.h"

namespace engine {

CallNodeData* CallNodeData::create(const NodeDataCallback& callback, void* data) {
    CallNodeData* a = new CallNodeData();
    a->m_callback = callback;
    // Stored as is, neither retained nor freed, so it must stay valid for clones too.
    a->m_pData = data;
    if (Object* target = callback.target()) target->retain();
    return autoreleased(a);
}
CallNodeData::~CallNodeData() {
    if (Object* target = m_callback.target()) target->release();
}
CallNodeData* CallNodeData::clone() const {
    return create(m_callback, m_pData);
}
void CallNodeData::execute() {
    Object* target = m_callback.target();
    if (target) target->retain();
    NodeDataCallback callback = m_callback;
    callback(m_pTarget, m_pData);
    if (target) target->release();
}

}  // namespace engine
