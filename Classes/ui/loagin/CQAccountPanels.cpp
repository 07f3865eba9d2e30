/*
 * Creates three kinds of touch layer and passes the presses of two of them on to a registered
 * owner through a member-function pointer.
 */
#include "ui/loagin/CQAccountPanels.h"

namespace {

// Finishes the two-step construction for the three create methods: a failed init deletes the panel
// and yields null, otherwise it is autoreleased, so a caller that keeps it must retain it or add
// it to a parent.
template <typename T>
T* initedPanel(T* panel) {
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setTouchEnabled(true, true);
    panel->autorelease();
    return panel;
}

}  // namespace

CQAccountRegister* CQAccountRegister::create(CRegisterListener* listener, int hideBack) {
    return initedPanel(new CQAccountRegister(listener, hideBack));
}

CQAccountConnected* CQAccountConnected::create() {
    return initedPanel(new CQAccountConnected());
}

void CQAccountConnected::callBack(engine::Node* item) {
    if (m_pCallbackTarget != nullptr && m_pfnCallback != nullptr) {
        (m_pCallbackTarget->*m_pfnCallback)(item);
    }
}

CQAccountModifyPassword* CQAccountModifyPassword::create() {
    return initedPanel(new CQAccountModifyPassword());
}

void CQAccountModifyPassword::callBack(engine::Node* item, void* data) {
    if (m_pCallbackTarget != nullptr && m_pfnCallback != nullptr) {
        (m_pCallbackTarget->*m_pfnCallback)(item, data);
    }
}
