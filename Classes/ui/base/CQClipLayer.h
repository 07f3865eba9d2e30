// A plain node whose drawing, children included, is clipped to its clip
// rectangle (set through the clipper's operations by its owner).
#pragma once

#include "engine/scene/Node.h"
#include "ui/base/qorUiCliper.h"

class CQClipLayer : public engine::Node, public qorUiCliper {
  public:
    // Clipping on, an empty clip rectangle; null when the node's initialisation fails.
    static CQClipLayer* create();
    ~CQClipLayer() override = default;

    void draw() override;
    void visit() override;
    // Its clip rectangle while clipping is on.
    bool getChildClipBox(engine::Rect* box) const override;
};
