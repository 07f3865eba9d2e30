#include "ui/loagin/CQAccountRegister.h"

CQAccountRegister* CQAccountRegister::create(CRegisterListener* listener, int hideBack) {
    CQAccountRegister* panel = new CQAccountRegister(listener, hideBack);
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setTouchEnabled(true, true);
    panel->autorelease();
    return panel;
}
