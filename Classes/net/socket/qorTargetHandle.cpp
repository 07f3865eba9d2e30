/*
 * Packs an object and one of its member functions into a unit that can be compared and called
 * later.
 */
#include "net/socket/qorTargetHandle.h"

qorTargetHandle* qorTargetHandle::create(engine::Object* target, SEL_HandleSegment handler, int priority) {
    qorTargetHandle* handle = new qorTargetHandle(target, handler, priority);
    handle->autorelease();
    return handle;
}

qorTargetHandle::qorTargetHandle(engine::Object* target, SEL_HandleSegment handler, int priority)
    : m_pTarget(target), m_pHandler(handler), m_nPriority(priority) {}

bool qorTargetHandle::isEqual(engine::Object* target, SEL_HandleSegment handler) const {
    return m_pTarget == target && m_pHandler == handler;
}

bool qorTargetHandle::isEqualTarget(engine::Object* target) const {
    return m_pTarget == target;
}

bool qorTargetHandle::handleProtocol(AbstractData* message) {
    // False means not consumed, so the message can go on to the next handler.
    if (m_pTarget == nullptr || m_pHandler == nullptr) {
        return false;
    }
    // The target must still be alive: the null test cannot tell a destroyed object.
    return (m_pTarget->*m_pHandler)(message);
}
