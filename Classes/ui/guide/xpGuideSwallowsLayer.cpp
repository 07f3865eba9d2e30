/*
 * Gives a touch layer the size of the window and claims the touches that land inside its box, so
 * that handlers of a later priority do not get them.
 */
#include "ui/guide/xpGuideSwallowsLayer.h"

#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"

xpGuideSwallowsLayer* xpGuideSwallowsLayer::create(xpGuideLayer* owner) {
    xpGuideSwallowsLayer* layer = new xpGuideSwallowsLayer();
    layer->m_pOwner = owner;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool xpGuideSwallowsLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setContentSize(qorUtil::getWinSize());
    setTouchEnabled(true, true);
    return true;
}

bool xpGuideSwallowsLayer::touchBegan(engine::Touch* touch) {
    if (touch == nullptr || getParent() == nullptr || !isTouchClaimed()) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space rather than the strip's own; hence the parent check above.
    return boundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch));
}

void xpGuideSwallowsLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}
