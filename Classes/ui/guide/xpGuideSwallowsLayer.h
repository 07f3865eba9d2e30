// One of the four invisible strips of the tutorial overlay: a window-sized
// box bordering the step's rectangle on one side that swallows every touch
// inside it (priority -131).
#pragma once

#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"

class xpGuideLayer;

class xpGuideSwallowsLayer : public qorUiTouchLayer {
  public:
    static constexpr int kTouchPriority = -131;

    static xpGuideSwallowsLayer* create(xpGuideLayer* owner);
    bool init() override;

    virtual engine::Rect getRc() const { return m_tRc; }
    virtual void setRc(const engine::Rect& rc) { m_tRc = rc; }
    // 0 left of the rectangle, 1 above, 2 right, 3 below.
    virtual int getDir() const { return m_nDir; }
    virtual void setDir(int dir) { m_nDir = dir; }
    xpGuideLayer* getOwner() const { return m_pOwner; }

    bool touchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

  private:
    xpGuideSwallowsLayer() = default;

    engine::Rect m_tRc;
    int m_nDir = 0;
    xpGuideLayer* m_pOwner = nullptr;  // not retained: the owner holds the strip
};
