// The one soft-keyboard dispatcher: keeps the registered IME delegates in
// registration order, the attached one, and hands it what the host or a test
// types; keyboard movements go to every delegate.
#pragma once

#include <vector>

#include "engine/ui/ImeDelegate.h"

namespace engine {

class ImeDispatcher {
  public:
    static ImeDispatcher* getInstance();

    void addDelegate(ImeDelegate* delegate);
    void removeDelegate(ImeDelegate* delegate);
    // Detaches the attached delegate (if it agrees) and attaches this one (if it agrees).
    bool attachDelegateWithIME(ImeDelegate* delegate);
    bool detachDelegateWithIME(ImeDelegate* delegate);
    ImeDelegate* getAttachedDelegate() const { return m_pAttached; }
    bool isRegistered(const ImeDelegate* delegate) const;

    // Opens or closes the soft keyboard: the surface's keyboard state and the
    // Java shell's openIMEKeyboard / closeIMEKeyboard through the Java bridge.
    void setKeyboardOpen(bool open);

    // Host and tests: typed text and back-space go to the attached delegate.
    void insertText(const char* text, int len);
    void deleteBackward();
    const char* getContentText();

    // Host and tests: the keyboard moves (rects in points, y up); every delegate hears it.
    void dispatchKeyboardWillShow(const Rect& begin, const Rect& end, float duration);
    void dispatchKeyboardDidShow(const Rect& begin, const Rect& end, float duration);
    void dispatchKeyboardWillHide(const Rect& begin, const Rect& end, float duration);
    void dispatchKeyboardDidHide(const Rect& begin, const Rect& end, float duration);

    ImeDispatcher(const ImeDispatcher&) = delete;
    ImeDispatcher& operator=(const ImeDispatcher&) = delete;

  private:
    ImeDispatcher() = default;
    template <typename Hook>
    void toEveryDelegate(const Rect& begin, const Rect& end, float duration, Hook hook);

    std::vector<ImeDelegate*> m_vDelegates;
    ImeDelegate* m_pAttached = nullptr;
};

}  // namespace engine
