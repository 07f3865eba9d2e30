/*
 * Registers for touches, answers them from a stored flag, and clears unused pictures from the
 * shared caches on destruction.
 */
#include "ui/base/WuiLayer.h"

#include "engine/scene/Director.h"
#include "engine/sprite/SpriteFrames.h"
#include "engine/texture/Textures.h"
#include "engine/touch/TouchDispatcher.h"

WuiLayer::WuiLayer() = default;

WuiLayer::~WuiLayer() {
    // The layer's own pictures count as unused once it is gone.
    removeAllChildrenWithCleanup(true);
    // Frames go before textures, since a cached frame can keep its texture in use.
    engine::SpriteFrames::getInstance().removeUnusedSpriteFrames();
    engine::Textures::getInstance().removeUnusedTextures();
}

void WuiLayer::onEnter() {
    engine::Layer::onEnter();
}

void WuiLayer::onExit() {
    engine::Layer::onExit();
}

void WuiLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

bool WuiLayer::touchBegan(engine::Touch* touch) {
    (void)touch;
    return m_bClaimTouch;
}

void WuiLayer::setIsTouchEnabled(bool enable, bool claim) {
    setTouchEnabled(enable);
    m_bClaimTouch = enable ? claim : false;
}

void WuiLayer::setIsTouchEnabled(bool enable) {
    // Enables touches without claiming them; a derived class that overrides touchBegan decides for
    // itself.
    setIsTouchEnabled(enable, false);
}
