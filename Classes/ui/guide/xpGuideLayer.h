// The tutorial's overlay layer; so far only the sprite a drag step shows
// under the finger.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class xpGuideLayer : public engine::Layer {
  public:
    static xpGuideLayer* create();
    ~xpGuideLayer() override;

    // Keeps sprite (retained) as the dragged picture, releasing the one before.
    void setCurDragSprite(engine::Sprite* sprite);
    engine::Sprite* getCurDragSprite() const { return m_pCurDragSprite; }

  private:
    engine::Sprite* m_pCurDragSprite = nullptr;  // retained
};
