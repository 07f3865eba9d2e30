/*
 * Packs one notice for the queue and, once the user or a timer has dealt with it, passes the
 * answer code back to whoever sent it.
 */
#include "qor/base/CQNotifyMsg.h"

CQNotifyMsg* CQNotifyMsg::create(const std::string& msg, int showType, engine::Object* listener,
                                 SEL_NotifyMsg selector, int width, int height) {
    CQNotifyMsg* notify = new CQNotifyMsg(msg, showType, listener, selector, width, height);
    notify->autorelease();
    return notify;
}

CQNotifyMsg::CQNotifyMsg(const std::string& msg, int showType, engine::Object* listener,
                         SEL_NotifyMsg selector, int width, int height)
    : m_strMsg(msg),
      m_nShowType(showType),
      m_pListener(listener),
      m_pSelector(selector),
      m_nWidth(width),
      m_nHeight(height) {}

void CQNotifyMsg::answer(int code) const {
    // The listener may have been cleared since the notice was sent, in which case the answer is
    // dropped silently.
    if (m_pListener != nullptr && m_pSelector != nullptr) (m_pListener->*m_pSelector)(code);
}
