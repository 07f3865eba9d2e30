// The flame behind the heads-up battle-power number: an animated flame in a
// fixed 153 x 60 window that shows more of itself the higher the power.
#pragma once

#include "engine/scene/TintNode.h"
#include "ui/base/qorUiCliper.h"

namespace TOVRA {
class AnimatePlayer;
}

class xpBattleHuoYan : public engine::TintNode, public qorUiCliper {
  public:
    static xpBattleHuoYan* create();

    xpBattleHuoYan();

    // The window, and the looping flame below it (nothing shows yet).
    void initCommon();
    // Raises the flame by the power: half of it up to 9999, 70 % up to
    // 49999, 90 % up to 99999, all of it from 100000.
    void setPower(int power);
    TOVRA::AnimatePlayer* getFlame() const { return m_pFlame; }

    void visit() override;

    static constexpr const char* kFlameFile = "animate/huoyan/huoyan.ani";
    static constexpr float kClipWidth = 153;
    static constexpr float kClipHeight = 60;

  private:
    // The height of the flame's outer rectangle, whole points.
    int flameHeight() const;

    TOVRA::AnimatePlayer* m_pFlame;  // a child; null when the file cannot be read
};
