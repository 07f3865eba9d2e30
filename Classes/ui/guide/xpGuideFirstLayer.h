// The welcome picture shown once on a new role's first visit to the world;
// its button closes it. Priority -128, swallowing every touch.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpGuideFirstLayer : public qorUiTouchLayer {
  public:
    static xpGuideFirstLayer* create();
    bool init() override;

    // Logs "startgame", clears the manager's first-layer flag and leaves.
    void onClose(engine::Object* sender);

    // The flag goes with the picture, however it leaves (a close-all included).
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

  private:
    xpGuideFirstLayer() = default;
};
