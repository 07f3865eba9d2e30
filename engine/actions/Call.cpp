#include "engine/actions/Call.h"

namespace engine {

Call* Call::create(const VoidCallback& callback) {
    Call* a = new Call();
    a->m_callback = callback;
    if (Object* target = callback.target()) target->retain();
    return autoreleased(a);
}
Call::~Call() {
    if (Object* target = m_callback.target()) target->release();
}
Call* Call::clone() const {
    return create(m_callback);
}
void Call::execute() {
    // Held for the call: the target may drop its last other reference inside it.
    Object* target = m_callback.target();
    if (target) target->retain();
    VoidCallback callback = m_callback;
    callback();
    if (target) target->release();
}

}  // namespace engine
