// A layer that draws its children everywhere but inside one rectangle, the
// leak rectangle, through which whatever lies behind shows. It draws its
// subtree four times a frame, once in each of the four bands (2048 points
// deep) around the rectangle.
#pragma once

#include "engine/scene/Layer.h"

class qorUiCliper;

class qorUiLeakLayer : public engine::Layer {
  public:
    static qorUiLeakLayer* create();
    ~qorUiLeakLayer() override = default;

    // In the layer's own space; from the next frame on.
    void setLeakRect(const engine::Rect& rect) { m_tLeakRect = rect; }
    const engine::Rect& getLeakRect() const { return m_tLeakRect; }

    void visit() override;
    // The layer and its children, clipped by the clipper.
    void visitCliper(qorUiCliper* cliper);

    static constexpr float kBand = 2048;

  private:
    engine::Rect m_tLeakRect;
};
