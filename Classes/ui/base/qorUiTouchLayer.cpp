#include "ui/base/qorUiTouchLayer.h"

#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#if __has_include("net/socket/qorNetConnect.h")
#include "net/socket/qorNetConnect.h"
#define QOR_HAS_NET_CONNECT 1
#endif

qorUiTouchLayer::qorUiTouchLayer() = default;

qorUiTouchLayer::~qorUiTouchLayer() {
#ifdef QOR_HAS_NET_CONNECT
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
#endif
}

bool qorUiTouchLayer::touchBegan(engine::Touch* touch) {
    (void)touch;
    return m_bClaimTouch;
}

void qorUiTouchLayer::touchMoved(engine::Touch* touch) { engine::TintLayer::touchMoved(touch); }

void qorUiTouchLayer::touchEnded(engine::Touch* touch) { engine::TintLayer::touchEnded(touch); }

void qorUiTouchLayer::touchCancelled(engine::Touch* touch) { engine::TintLayer::touchCancelled(touch); }

void qorUiTouchLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

void qorUiTouchLayer::setTouchEnabled(bool enable, bool claim) {
    engine::TintLayer::setTouchEnabled(enable);
    m_bClaimTouch = enable ? claim : false;
}
