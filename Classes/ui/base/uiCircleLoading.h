// The counted busy spinner: a full-window layer with a turning ring that
// swallows every touch at priority -1128 while waits are open. Each wait
// raises the count, each end lowers it; the layer leaves the scene when the
// count is back to 0 or 15 s after the latest wait began.
#pragma once

#include "engine/base/Callback.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Sprite;
}

class uiCircleLoading : public qorUiTouchLayer {
  public:
    static uiCircleLoading* create();
    uiCircleLoading() = default;
    ~uiCircleLoading() override;

    // Full window; the disc "ui/common/loading_bg.png" at its centre with the
    // ring "ui/common/loading.png" on it. False when a picture is missing.
    bool init() override;
    // Starts / stops the ring turning (20 degrees every 0.1 s).
    void onEnter() override;
    void onExit() override;
    // Claims every touch.
    bool touchBegan(engine::Touch* touch) override;
    // Targeted, priority -1128, swallowing.
    void registerWithTouchDispatcher() override;

    // Restarts the one-shot 15 s time-out.
    void resetOverTime();
    // One wait more; logs "overtime times %d".
    void addRefTimes();
    int getRefTimes() const { return m_nRefTimes; }
    // One wait less (never below 0); at 0 the spinner ends. The count after the step.
    int subRefTimes();
    // Ends the spinner whatever the count.
    void cleanRefTimes();
    // The time-out and the common end: count 0, out of the scene (with cleanup).
    void scheduleCBack(float dt);

    // Told when the time-out ends the spinner by itself (the owner's bookkeeping).
    void setOverTimeListener(const engine::VoidCallback& listener) { m_fnOverTime = listener; }

    static constexpr int kTouchPriority = -1128;
    static constexpr float kOverTimeSeconds = 15.0f;

  private:
    void onOverTime(float dt);

    engine::Sprite* m_pLoadingSprite = nullptr;  // child of the disc
    int32_t m_nRefTimes = 0;
    engine::VoidCallback m_fnOverTime;
};
