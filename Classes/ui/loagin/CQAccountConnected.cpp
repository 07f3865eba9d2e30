#include "ui/loagin/CQAccountConnected.h"

CQAccountConnected* CQAccountConnected::create() {
    CQAccountConnected* panel = new CQAccountConnected();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setTouchEnabled(true, true);
    panel->autorelease();
    return panel;
}

void CQAccountConnected::callBack(engine::Node* item) {
    if (m_pCallbackTarget != nullptr && m_pfnCallback != nullptr) {
        (m_pCallbackTarget->*m_pfnCallback)(item);
    }
}
