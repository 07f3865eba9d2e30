// The base of the screens and panels that take every touch first: targeted
// at priority -128 and swallowing, so nothing under them sees a touch they
// claim; while on the stage their update runs every frame, unless the
// screen is built without it.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class qorUiScreenLayer : public qorUiTouchLayer {
  public:
    // The base layer enters, then the update is scheduled.
    void onEnter() override;
    // The update is unscheduled, then the base layer exits.
    void onExit() override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

  protected:
    explicit qorUiScreenLayer(bool runsUpdate = true) : m_bRunsUpdate(runsUpdate) {}

  private:
    bool m_bRunsUpdate;
};
