// The battle loading layer: a framed bar labelled "战斗加载中" at the window
// centre that creeps on its own and runs to 100 when the battle's rounds
// have arrived. It swallows every touch while shown. The class-wide showing
// flag holds from the construction of a loading layer to its destruction,
// while any loading layer lives; the tutorial, the prompts and the map scene
// wait while it holds.
#pragma once

#include "ui/base/qorUiProgessBar.h"
#include "ui/base/qorUiTouchLayer.h"

namespace TOVRA {

class qorBattleLoading : public qorUiTouchLayer {
  public:
    static qorBattleLoading* create();
    qorBattleLoading();
    ~qorBattleLoading() override;

    // Sets the count of showing layers to 1 or 0 (tests and resets).
    static void setIsShowing(bool showing) { s_nShowing = showing ? 1 : 0; }
    static bool getIsShowing() { return s_nShowing > 0; }

    // Runs the bar to 100, then calls back; nothing while the bar is not built.
    void setAutoRunTo100(engine::Object* target, SEL_ProgressBarFunc callback);
    qorUiProgessBar* getProgressBar() const { return m_pProgressBar; }

    void onEnter() override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;

    static constexpr float kFrameLength = 315;
    static constexpr float kBackLength = 237;
    static constexpr float kBarLength = 212;

    qorBattleLoading(const qorBattleLoading&) = delete;
    qorBattleLoading& operator=(const qorBattleLoading&) = delete;

  private:
    qorUiProgessBar* m_pProgressBar = nullptr;  // retained
    // Loading layers alive.
    static int s_nShowing;
};

}  // namespace TOVRA
