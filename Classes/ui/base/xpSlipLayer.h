// An invisible full-window layer that watches touches without taking them
// from anyone and reports a quick horizontal swipe to a callback: 0 for a
// swipe to the left, 1 for one to the right. A touch counts as a swipe once
// the distances from its start point, summed over its move events, reach 100
// horizontally before they reach 100 vertically and within 500 ms.
#pragma once

#include <utility>

#include "qor/base/CQNotifyMsg.h"
#include "ui/base/qorUiTouchLayer.h"

class xpSlipLayer : public qorUiTouchLayer {
  public:
    // The target is not retained.
    static xpSlipLayer* create(engine::Object* target, SEL_NotifyMsg selector);
    ~xpSlipLayer() override;

    // Takes the swipe decision for the tracked touch.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    virtual engine::Object* getTarget() const { return m_pTarget; }
    virtual void setTarget(engine::Object* target) { m_pTarget = target; }
    virtual SEL_NotifyMsg getSelector() const { return m_pSelector; }
    virtual void setSelector(SEL_NotifyMsg selector) { m_pSelector = selector; }

    bool isTracking() const { return m_bTracking; }
    const std::pair<float, float>& getDistances() const { return m_tDistances; }

    static constexpr float kSwipeDistance = 100;
    static constexpr double kTrackMillis = 500;

  private:
    xpSlipLayer(engine::Object* target, SEL_NotifyMsg selector) : m_pTarget(target), m_pSelector(selector) {}

    float m_fLastOffsetX = 0;  // current x minus start x at the latest move
    bool m_bTracking = false;
    engine::Point m_tCurrent;
    engine::Point m_tStart;
    std::pair<float, float> m_tDistances{0, 0};  // horizontal, vertical
    double m_dStartTime = 0;                     // milliseconds
    engine::Object* m_pTarget;                   // not retained
    SEL_NotifyMsg m_pSelector;
};
