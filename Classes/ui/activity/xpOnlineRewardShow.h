// The online-time reward popup. So far only the accessors of its box sprite.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Sprite;
}

class xpOnlineRewardShow : public qorUiTouchLayer {
  public:
    // Autoreleased; null when the layer cannot be made.
    static xpOnlineRewardShow* create();

    // The popup's box sprite; null at first, not retained.
    virtual engine::Sprite* getBoxNode() const { return m_pBoxNode; }
    virtual void setBoxNode(engine::Sprite* box) { m_pBoxNode = box; }

  private:
    engine::Sprite* m_pBoxNode = nullptr;
};
