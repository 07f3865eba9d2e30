// The versus animation before a battle against another player; so far it
// calls its owner back at once, and keeps the class-wide stopped mark.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Layer.h"

class KPvpVsAni : public engine::Layer {
  public:
    static KPvpVsAni* create();
    // Calls back when the animation has ended (at once for now).
    void initWithCallBack(const engine::VoidCallback& callback);
    // Marks the animation stopped (class-wide).
    static void setStop() { s_bStopped = true; }
    static bool isStopped() { return s_bStopped; }
    static void clearStop() { s_bStopped = false; }

  private:
    static bool s_bStopped;
};
