// A radar chart of four or five attributes: a filled polygon with one corner
// per value, each corner on a fixed spoke from the layer's origin, as far out
// as its value is of the full scale (a diamond of four spokes, full scale
// 3000, in mode 0; a pentagon of five spokes, full scale 10000, otherwise).
#pragma once

#include "DynArray.h"
#include "engine/scene/Layer.h"

class MyPolyLayer : public engine::Layer {
  public:
    static constexpr int kDiamondMode = 0;
    static constexpr int kDiamondFullScale = 3000;
    static constexpr int kPentagonFullScale = 10000;

    // Autoreleased; null when it cannot be made.
    static MyPolyLayer* create();
    MyPolyLayer();
    // The corner list becomes null.
    ~MyPolyLayer() override;

    bool init() override { return true; }
    // One corner per value, corner i on spoke i of the mode's shape; values
    // beyond the shape's spokes have no corner.
    void setPointInfo(const DynArray<int>& values, int mode);
    // The value's corner on the spoke: in proportion from 0 to the full scale,
    // the spoke's end above it and the origin below 0.
    static engine::Point getPoint(int value, int fullScale, const engine::Point& spoke);

    // The corners as one solid polygon; nothing without a corner.
    void draw() override;
    // Its drawing is not bounded by a box it can tell: culling always keeps it.
    bool getDrawnBox(engine::Rect*) const override { return false; }

    const DynArray<engine::Point>& getCorners() const { return m_arrCorners; }

  private:
    DynArray<engine::Point> m_arrCorners;
};
