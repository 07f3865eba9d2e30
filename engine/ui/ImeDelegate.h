// Something that takes text from the soft keyboard. A delegate registers
// with the ImeDispatcher when built and leaves it when destroyed; at most one
// delegate is attached (receives the typed text) at a time.
#pragma once

#include "engine/scene/Geometry.h"

namespace engine {

// Where the keyboard is, in points (y up), and how long it moves.
struct ImeKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration;
};

class ImeDelegate {
  public:
    virtual ~ImeDelegate();

    // Become or stop being the attached delegate; false when refused.
    virtual bool attachWithIME();
    virtual bool detachWithIME();

  protected:
    friend class ImeDispatcher;
    ImeDelegate();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* text, int len) {
        (void)text;
        (void)len;
    }
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return ""; }

    virtual void keyboardWillShow(ImeKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(ImeKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(ImeKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(ImeKeyboardNotificationInfo& info) { (void)info; }
};

}  // namespace engine
