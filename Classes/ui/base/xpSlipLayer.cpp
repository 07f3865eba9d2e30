/*
 * Gathers distances in the touch handlers and decides in update, once per frame. A touch lifted
 * before the next update is therefore never reported.
 */
#include "ui/base/xpSlipLayer.h"

#include <cmath>

#include "qor/base/qorUtil.h"

xpSlipLayer* xpSlipLayer::create(engine::Object* target, SEL_NotifyMsg selector) {
    xpSlipLayer* layer = new xpSlipLayer(target, selector);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setTouchEnabled(true, false);
    layer->autorelease();
    return layer;
}

xpSlipLayer::~xpSlipLayer() = default;

void xpSlipLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void xpSlipLayer::onExit() {
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
}

bool xpSlipLayer::touchBegan(engine::Touch* touch) {
    m_dStartTime = qorUtil::getCurrentTime();
    m_bTracking = true;
    m_tDistances = {0, 0};
    m_tStart = convertTouchToNodeSpace(touch);
    m_tCurrent = m_tStart;
    return true;
}

void xpSlipLayer::touchMoved(engine::Touch* touch) {
    m_tCurrent = convertTouchToNodeSpace(touch);
    m_fLastOffsetX = m_tCurrent.x - m_tStart.x;
    // Adds the offset from the start point at each move, not the step since the last one. Offsets
    // of 20, 40 and 60 sum to 120 and pass the limit of 100, though the finger is only 60 away.
    m_tDistances.first += std::fabs(m_tCurrent.x - m_tStart.x);
    m_tDistances.second += std::fabs(m_tCurrent.y - m_tStart.y);
}

void xpSlipLayer::touchEnded(engine::Touch* touch) {
    (void)touch;
    m_bTracking = false;
}

void xpSlipLayer::touchCancelled(engine::Touch* touch) {
    (void)touch;
    m_bTracking = false;
}

void xpSlipLayer::update(float dt) {
    (void)dt;
    if (!m_bTracking) return;
    // Checked before the vertical and time limits, so a swipe that reaches its distance in the
    // same frame as either of them still counts.
    if (m_tDistances.first >= kSwipeDistance) {
        m_bTracking = false;
        if (m_pTarget != nullptr && m_pSelector != nullptr)
            (m_pTarget->*m_pSelector)(m_fLastOffsetX <= 0 ? 0 : 1);
    }
    if (m_tDistances.second >= kSwipeDistance || qorUtil::getCurrentTime() - m_dStartTime >= kTrackMillis)
        m_bTracking = false;
}
