/*
 * Puts one button on a layer and relays the layer's touches by hand to a virtual menu, whose item
 * callback ends the running guide. The button is a child of the layer for drawing and an item of
 * the menu for input. init must succeed before touches arrive, because the handlers use the menu
 * without a null check.
 */
#include "ui/guide/xpGuideSkipMenuLayer.h"

#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guide/xpGuideManagement.h"

namespace {
const char* const kSkipFile = "ui/gongyong/skip.png";
const char* const kSkipFont = "ui/fnt_font/dan.fnt";
constexpr int kSkipMenuTag = 3;
}  // namespace

xpGuideSkipMenuLayer* xpGuideSkipMenuLayer::create() {
    xpGuideSkipMenuLayer* layer = new xpGuideSkipMenuLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

xpGuideSkipMenuLayer::~xpGuideSkipMenuLayer() {
    // Null when create() deletes a layer whose base init failed, before the menu was made.
    if (m_pMenu != nullptr) m_pMenu->release();
}

bool xpGuideSkipMenuLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pMenu = xpUiVirtualMenu::create();
    // The menu is not added as a child, so this reference is what keeps it until the destructor.
    m_pMenu->retain();
    m_pMenu->setVirtualMenuTag(kSkipMenuTag);
    m_pButton = CQCommonClass::createMenuItemForButton(kSkipFile, kSkipFile, kSkipFile, "", kSkipFont,
                                                       engine::ObjectCallback(this, &xpGuideSkipMenuLayer::onClickSkip),
                                                       false, 0, 1);
    if (m_pButton != nullptr) {
        const engine::Size win = qorUtil::getWinSize();
        m_pButton->setAnchorPoint(engine::Point(0, 0));
        // The anchor is the bottom left corner, so half the button's width is taken off to centre
        // it: a 960 wide window and a 100 wide button give x = 430.
        m_pButton->setPosition(
            engine::Point(win.width / 2 - m_pButton->getContentSize().width / 2, win.height - 60));
        addChild(m_pButton);
        m_pMenu->addItem(m_pButton);
    }
    return true;
}

void xpGuideSkipMenuLayer::onClickSkip(engine::Object* sender) {
    (void)sender;
    xpGuideManagement::sharedXpGuideManagement()->guideEnd();
}

bool xpGuideSkipMenuLayer::touchBegan(engine::Touch* touch) {
    if (!isTouchClaimed() || !qorUiVirtualMenu::isVisible(this)) return false;
    m_pMenu->touchBegan(touch);
    // Claimed even when the touch misses the button.
    return true;
}

void xpGuideSkipMenuLayer::touchMoved(engine::Touch* touch) {
    m_pMenu->touchMoved(touch);
}

void xpGuideSkipMenuLayer::touchEnded(engine::Touch* touch) {
    m_pMenu->touchEnded(touch);
}

void xpGuideSkipMenuLayer::touchCancelled(engine::Touch* touch) {
    m_pMenu->touchCancelled(touch);
}

void xpGuideSkipMenuLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}
