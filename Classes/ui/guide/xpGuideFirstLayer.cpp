/*
 * Builds a picture in the middle of the window with one close button on it, and clears the
 * manager's first-layer flag when the picture goes. The button handler logs, clears the flag and
 * detaches the layer; onExit clears the flag again, which covers removals that bypass the button.
 */
#include "ui/guide/xpGuideFirstLayer.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "platform/qorAnalytics.h"
#include "qor/base/qorUtil.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRA.h"

xpGuideFirstLayer* xpGuideFirstLayer::create() {
    xpGuideFirstLayer* layer = new xpGuideFirstLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool xpGuideFirstLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    const engine::Size win = qorUtil::getWinSize();
    // Moves the layer's origin to the window centre; the picture is added without a position of
    // its own and so sits there.
    setPosition(engine::Point(win.width / 2, win.height / 2));
    engine::Sprite* picture = engine::Sprite::create("ui/guide/2.png");
    if (picture == nullptr) return true;
    addChild(picture);
    engine::MenuItemImage* button =
        engine::MenuItemImage::create("ui/guide/3.png", "ui/guide/3.png", this, &xpGuideFirstLayer::onClose);
    if (button == nullptr) return true;
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    KTOVRA::setMenuItemSpriteSizeScale(button, 1.5f);
    engine::Menu* menu = engine::Menu::create(button, nullptr);
    // The menu is a child of the picture, so this point is in the picture's coordinates, not the
    // window's.
    menu->setPosition(engine::Point(505, 153));
    picture->addChild(menu);
    return true;
}

void xpGuideFirstLayer::onClose(engine::Object* sender) {
    (void)sender;
    qorAnalytics::logEvent("startgame");
    xpGuideManagement::sharedXpGuideManagement()->setFirstLayerExist(false);
    // Comes last because detaching may drop the final reference to this layer.
    removeFromParent();
}

void xpGuideFirstLayer::onExit() {
    xpGuideManagement::sharedXpGuideManagement()->setFirstLayerExist(false);
    qorUiTouchLayer::onExit();
}

bool xpGuideFirstLayer::touchBegan(engine::Touch* touch) {
    (void)touch;
    return isTouchClaimed();
}

void xpGuideFirstLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}
