#include "ui/loagin/CQAccountModifyPassword.h"

CQAccountModifyPassword* CQAccountModifyPassword::create() {
    CQAccountModifyPassword* panel = new CQAccountModifyPassword();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setTouchEnabled(true, true);
    panel->autorelease();
    return panel;
}

void CQAccountModifyPassword::callBack(engine::Node* item, void* data) {
    if (m_pCallbackTarget != nullptr && m_pfnCallback != nullptr) {
        (m_pCallbackTarget->*m_pfnCallback)(item, data);
    }
}
