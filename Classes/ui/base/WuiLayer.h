// A plain touch layer: targeted touches at priority -128, claimed by one
// flag set together with touch enabling. Destroying one drops the sprite
// frames and textures that nothing uses any more.
#pragma once

#include "engine/scene/Layer.h"

class WuiLayer : public engine::Layer {
  public:
    WuiLayer();
    ~WuiLayer() override;

    void onEnter() override;
    void onExit() override;
    // Targeted, priority -128, swallowing the touches it claims.
    void registerWithTouchDispatcher() override;
    // Answers the claim flag.
    bool touchBegan(engine::Touch* touch) override;

    // The claim flag becomes claim when enabling and false when disabling.
    virtual void setIsTouchEnabled(bool enable, bool claim);
    virtual void setIsTouchEnabled(bool enable);

    static constexpr int kTouchPriority = -128;

  private:
    bool m_bClaimTouch = false;
};
