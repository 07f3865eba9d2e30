// One queued notice: its UTF-8 text, its show-type word, the listener that
// hears the answer code and the requested box size.
#pragma once

#include <string>
#include <type_traits>

#include "engine/base/Object.h"

// A member function of the listener that takes the answer code.
typedef void (engine::Object::*SEL_NotifyMsg)(int);

// Turns &Listener::onAnswer into a SEL_NotifyMsg.
template <typename T>
SEL_NotifyMsg notifymsg_selector(void (T::*fn)(int)) {
    static_assert(std::is_base_of<engine::Object, T>::value, "listeners are engine objects");
    return static_cast<SEL_NotifyMsg>(fn);
}

// Show-type words and answer codes.
enum {
    kNotifyShowString = 1,         // floating text
    kNotifyShowBoxOk = 2,          // box with OK and close
    kNotifyShowBoxOkCancel = 3,    // box with OK, cancel and close
    kNotifyShowCheckBox = 0x10000  // the box also offers "do not remind again"
};
enum { kNotifyAnswerStringDone = 1, kNotifyAnswerOk = 2, kNotifyAnswerCancel = 3, kNotifyAnswerClose = 4 };

class CQNotifyMsg : public engine::Object {
  public:
    static CQNotifyMsg* create(const std::string& msg, int showType, engine::Object* listener,
                               SEL_NotifyMsg selector, int width, int height);
    CQNotifyMsg(const std::string& msg, int showType, engine::Object* listener, SEL_NotifyMsg selector,
                int width, int height);

    virtual const std::string& getMsg() const { return m_strMsg; }
    virtual int getShowType() const { return m_nShowType; }
    virtual engine::Object* getListener() const { return m_pListener; }
    virtual void setListener(engine::Object* listener) { m_pListener = listener; }
    virtual SEL_NotifyMsg getSelector() const { return m_pSelector; }
    virtual int getWidth() const { return m_nWidth; }
    virtual int getHeight() const { return m_nHeight; }

    // Calls the selector on the listener with the code when both are set.
    void answer(int code) const;

  private:
    std::string m_strMsg;
    int m_nShowType;
    engine::Object* m_pListener;  // not retained
    SEL_NotifyMsg m_pSelector;
    int m_nWidth;
    int m_nHeight;
};
