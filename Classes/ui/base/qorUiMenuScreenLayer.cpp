/*
 * Keeps one virtual menu from constructor to destructor, its retain and release balanced, and
 * passes on the begin, move and end of each touch without using the menu's result.
 */
#include "ui/base/qorUiMenuScreenLayer.h"

#include "ui/base/qorUiVirtualMenu.h"

qorUiMenuScreenLayer::qorUiMenuScreenLayer() : m_pVirtualMenu(qorUiVirtualMenu::create()) {
    m_pVirtualMenu->retain();
}

qorUiMenuScreenLayer::~qorUiMenuScreenLayer() {
    m_pVirtualMenu->release();
}

bool qorUiMenuScreenLayer::touchBegan(engine::Touch* touch) {
    m_pVirtualMenu->touchBegan(touch);
    return true;
}

void qorUiMenuScreenLayer::touchMoved(engine::Touch* touch) {
    m_pVirtualMenu->touchMoved(touch);
}

void qorUiMenuScreenLayer::touchEnded(engine::Touch* touch) {
    m_pVirtualMenu->touchEnded(touch);
}
