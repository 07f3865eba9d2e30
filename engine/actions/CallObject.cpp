/*
 * Passes a stored object, instead of the action's node, to a callback; target and object are each
 * retained for the action's life and again for the call.
 */
#include "engine/actions/CallObject.h"

namespace engine {

CallObject* CallObject::create(const ObjectCallback& callback, Object* object) {
    CallObject* a = new CallObject();
    a->m_callback = callback;
    a->m_pObject = object;
    if (Object* target = callback.target()) target->retain();
    if (object) object->retain();
    return autoreleased(a);
}
CallObject::~CallObject() {
    if (Object* target = m_callback.target()) target->release();
    if (m_pObject) m_pObject->release();
}
CallObject* CallObject::clone() const {
    return create(m_callback, m_pObject);
}
void CallObject::execute() {
    Object* target = m_callback.target();
    // Read into a local: the callback may free this action, and the release below must not touch
    // members.
    Object* object = m_pObject;
    if (target) target->retain();
    if (object) object->retain();
    ObjectCallback callback = m_callback;
    callback(object);
    if (object) object->release();
    if (target) target->release();
}

}  // namespace engine
