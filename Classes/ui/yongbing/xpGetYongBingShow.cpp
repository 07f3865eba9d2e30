#include "ui/yongbing/xpGetYongBingShow.h"

#include "ui/yongbing/xpYongBingDes.h"

xpGetYongBingShow* xpGetYongBingShow::create(xpYongBingDes* mercenary) {
    if (mercenary == nullptr) return nullptr;
    xpGetYongBingShow* popup = new xpGetYongBingShow();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    mercenary->retain();
    popup->m_pMercenary = mercenary;
    popup->autorelease();
    return popup;
}

xpGetYongBingShow::~xpGetYongBingShow() {
    if (m_pMercenary != nullptr) m_pMercenary->release();
}
