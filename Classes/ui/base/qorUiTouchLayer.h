// The base layer of screens, panels and dialogs: a colour layer that takes
// targeted touches at priority -128 without swallowing, claims them by one
// flag set together with touch enabling, and drops its network handlers
// when it is destroyed.
#pragma once

#include "engine/scene/TintLayer.h"

class qorUiTouchLayer : public engine::TintLayer {
  public:
    qorUiTouchLayer();
    // Removes every network handler whose target is this layer.
    ~qorUiTouchLayer() override;

    // Answers the claim flag.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Targeted, priority -128, not swallowing.
    void registerWithTouchDispatcher() override;

    // The engine layer's touch switch, then the claim flag: `claim` when
    // enabling, false when disabling.
    virtual void setTouchEnabled(bool enable, bool claim);
    // The engine layer's switch alone: keeps the claim flag while enabling, clears it when disabling.
    void setTouchEnabled(bool enable) override;

    bool isTouchClaimed() const { return m_bClaimTouch; }

    static constexpr int kTouchPriority = -128;

  private:
    bool m_bClaimTouch = false;
};
