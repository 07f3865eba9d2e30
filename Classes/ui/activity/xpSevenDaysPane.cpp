/*
 * Builds the holder and the virtual menu that both panes work on; initPane must run once, before
 * either is used.
 */
#include "ui/activity/xpSevenDaysPane.h"

#include "ui/base/xpUiVirtualMenu.h"

xpSevenDaysPane::~xpSevenDaysPane() {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
}

void xpSevenDaysPane::initPane(float width, float height) {
    setTouchEnabled(true, false);
    m_pHolder = engine::Node::create();
    m_pHolder->setContentSize(engine::Size(width, height));
    m_pHolder->setAnchorPoint(engine::Point(0, 0));
    m_pHolder->setPosition(0, 0);
    addChild(m_pHolder);
    setContentSize(m_pHolder->getContentSize());
    m_pVirtualMenu = xpUiVirtualMenu::create();
    // The menu is not added as a child, so this reference keeps it alive until the destructor.
    m_pVirtualMenu->retain();
}
