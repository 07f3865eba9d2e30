// A colour layer whose whole subtree is clipped to its clip rectangle.
#pragma once

#include "engine/scene/TintLayer.h"
#include "ui/base/qorUiCliper.h"

class qorUiClipLayer : public engine::TintLayer, public qorUiCliper {
  public:
    ~qorUiClipLayer() override = default;

    // The layer's own drawing, then the clipper's debug drawing.
    void draw() override;
    // The layer and its children inside the clip rectangle.
    void visit() override;
    // Its clip rectangle while clipping is on.
    bool getChildClipBox(engine::Rect* box) const override;
};
