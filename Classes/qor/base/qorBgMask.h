// The dark modal mask: a colour layer covering the window from the screen
// origin, whichever position its parent has, following the parent as it moves.
#pragma once

#include "engine/scene/ColorLayer.h"

namespace qorUtil {

class qorBgMask : public engine::ColorLayer {
  public:
    // Window-sized, transparent until addBgMask colours it; autoreleased.
    static qorBgMask* create();

    // Schedule the per-frame check and place the mask; onExit unschedules.
    void onEnter() override;
    void onExit() override;
    // Moves the mask when the parent's position changed since last seen.
    void update(float dt) override;

  private:
    void followParent();

    engine::Point m_tParentPos;
};

}  // namespace qorUtil
