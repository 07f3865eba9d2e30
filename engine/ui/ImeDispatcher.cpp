/*
 * Keeps the list of live delegates and the one that is attached, and routes keyboard traffic to
 * them. Text, deletions and content queries go to the attached delegate alone, while keyboard
 * movements go to every registered one. Attaching only decides who receives text; showing or
 * hiding the keyboard is the separate setKeyboardOpen. Delegates are held as bare pointers, so
 * each must leave before it is gone, as ImeDelegate's destructor does.
 */
#include "engine/ui/ImeDispatcher.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/base/Assert.h"
#include "engine/jni/JavaShell.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Surface.h"

namespace engine {

ImeDispatcher* ImeDispatcher::getInstance() {
    // Never destroyed: delegates destroyed at exit still leave it.
    static ImeDispatcher* s_dispatcher = new ImeDispatcher();
    return s_dispatcher;
}

void ImeDispatcher::addDelegate(ImeDelegate* delegate) {
    if (ENGINE_ASSERT(delegate != nullptr) && !isRegistered(delegate)) {
        m_vDelegates.push_back(delegate);
    }
}

// Clears the attachment without calling didDetachWithIME: this runs from ImeDelegate's destructor,
// when the derived part that would override the hook is already destroyed.
void ImeDispatcher::removeDelegate(ImeDelegate* delegate) {
    m_vDelegates.erase(std::remove(m_vDelegates.begin(), m_vDelegates.end(), delegate), m_vDelegates.end());
    if (m_pAttached == delegate) {
        m_pAttached = nullptr;
    }
}

bool ImeDispatcher::isRegistered(const ImeDelegate* delegate) const {
    return std::find(m_vDelegates.begin(), m_vDelegates.end(), delegate) != m_vDelegates.end();
}

bool ImeDispatcher::attachDelegateWithIME(ImeDelegate* delegate) {
    if (delegate == nullptr || !isRegistered(delegate)) {
        return false;
    }
    if (m_pAttached == delegate) {
        return true;
    }
    // The current holder is asked first, and a refusal from either side leaves it attached.
    if (m_pAttached != nullptr && !m_pAttached->canDetachWithIME()) {
        return false;
    }
    if (!delegate->canAttachWithIME()) {
        return false;
    }
    ImeDelegate* old = m_pAttached;
    // Switched before the hooks run, so both see the new delegate as the attached one.
    m_pAttached = delegate;
    if (old != nullptr) {
        old->didDetachWithIME();
    }
    delegate->didAttachWithIME();
    return true;
}

bool ImeDispatcher::detachDelegateWithIME(ImeDelegate* delegate) {
    if (delegate == nullptr || m_pAttached != delegate || !delegate->canDetachWithIME()) {
        return false;
    }
    m_pAttached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void ImeDispatcher::setKeyboardOpen(bool open) {
    // The surface learns the state even when the Java method is not found.
    Surface::getInstance()->setIMEKeyboardState(open);
    jni::MethodInfo t;
    if (jni::findStaticMethod(t, JavaShell::kSurfaceViewClass, open ? "openIMEKeyboard" : "closeIMEKeyboard",
                              "()V")) {
        t.env->CallStaticVoidMethod(t.classID, t.methodID);
        // The class is a local reference, which would otherwise stay until control returns to
        // Java.
        t.env->DeleteLocalRef(t.classID);
    }
}

void ImeDispatcher::insertText(const char* text, int len) {
    if (m_pAttached == nullptr || text == nullptr || len <= 0) {
        return;
    }
    // The delegate may see a text without its terminator: pass a copy that has one.
    const size_t size = strnlen(text, static_cast<size_t>(len));
    std::string copy(text, size);
    m_pAttached->insertText(copy.c_str(), static_cast<int>(size));
}

void ImeDispatcher::deleteBackward() {
    if (m_pAttached != nullptr) {
        m_pAttached->deleteBackward();
    }
}

const char* ImeDispatcher::getContentText() {
    return m_pAttached != nullptr ? m_pAttached->getContentText() : "";
}

// Walks a copy of the list, because a hook may create or destroy delegates. One added during the
// walk is first told at the next notification.
template <typename Hook>
void ImeDispatcher::toEveryDelegate(const Rect& begin, const Rect& end, float duration, Hook hook) {
    const std::vector<ImeDelegate*> delegates = m_vDelegates;
    for (ImeDelegate* delegate : delegates) {
        if (isRegistered(delegate)) {  // one removed by an earlier delegate is skipped
            // Built anew for each delegate, since hooks take it by non-const reference and may
            // change it.
            ImeKeyboardNotificationInfo info{begin, end, duration};
            (delegate->*hook)(info);
        }
    }
}

void ImeDispatcher::dispatchKeyboardWillShow(const Rect& begin, const Rect& end, float duration) {
    toEveryDelegate(begin, end, duration, &ImeDelegate::keyboardWillShow);
}

void ImeDispatcher::dispatchKeyboardDidShow(const Rect& begin, const Rect& end, float duration) {
    toEveryDelegate(begin, end, duration, &ImeDelegate::keyboardDidShow);
}

void ImeDispatcher::dispatchKeyboardWillHide(const Rect& begin, const Rect& end, float duration) {
    toEveryDelegate(begin, end, duration, &ImeDelegate::keyboardWillHide);
}

void ImeDispatcher::dispatchKeyboardDidHide(const Rect& begin, const Rect& end, float duration) {
    toEveryDelegate(begin, end, duration, &ImeDelegate::keyboardDidHide);
}

}  // namespace engine
