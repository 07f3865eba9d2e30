// A flash that grows from nothing at the window centre, then calls its
// target back and removes itself. While one exists the showing flag is set.
#pragma once

#include "qor/speAction/qorSpeAction.h"

class qorSpeActionFnR : public qorSpeAction {
  public:
    static qorSpeActionFnR* create();
    qorSpeActionFnR();
    ~qorSpeActionFnR() override;

    // The target is retained.
    void initWithFunc(engine::Object* target, SEL_SpeActionFunc callback);
    // Adds the flash, scaling from 0 to 8 in 0.8 s (without its image the
    // node ends after the same time).
    void onEnter() override;
    // Its own callback, then the base end.
    void onActionEnd() override;

    static bool getIsShowing() { return s_bIsShowing; }
    static void setIsShowing(bool showing) { s_bIsShowing = showing; }

  private:
    engine::Object* m_pTarget = nullptr;
    SEL_SpeActionFunc m_pFunc = nullptr;
    bool m_bStarted = false;
    static bool s_bIsShowing;
};
