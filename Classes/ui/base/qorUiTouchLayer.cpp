/*
 * Ties a layer's answer to new touches to one claim flag, which changes together with touch
 * enabling, and leaves the other touch events to the engine layer.
 */
#include "ui/base/qorUiTouchLayer.h"

#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "net/socket/qorNetConnect.h"

qorUiTouchLayer::qorUiTouchLayer() = default;

qorUiTouchLayer::~qorUiTouchLayer() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

bool qorUiTouchLayer::touchBegan(engine::Touch* touch) {
    (void)touch;
    return m_bClaimTouch;
}

void qorUiTouchLayer::touchMoved(engine::Touch* touch) {
    engine::TintLayer::touchMoved(touch);
}

void qorUiTouchLayer::touchEnded(engine::Touch* touch) {
    engine::TintLayer::touchEnded(touch);
}

void qorUiTouchLayer::touchCancelled(engine::Touch* touch) {
    engine::TintLayer::touchCancelled(touch);
}

void qorUiTouchLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

void qorUiTouchLayer::setTouchEnabled(bool enable) {
    // Disabling clears the flag, so enabling again through this form leaves touches unclaimed
    // until the two-argument form sets it.
    setTouchEnabled(enable, enable && m_bClaimTouch);
}

void qorUiTouchLayer::setTouchEnabled(bool enable, bool claim) {
    // The qualified call is needed: the override here would call back into this method without
    // end.
    engine::TintLayer::setTouchEnabled(enable);
    m_bClaimTouch = enable ? claim : false;
}
