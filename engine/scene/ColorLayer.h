// A tint layer that fills its rectangle (0, 0, content size) with its
// displayed colour and opacity.
#pragma once

#include "engine/scene/TintLayer.h"

namespace engine {

class ColorLayer : public TintLayer {
  public:
    // Transparent black at window size.
    static ColorLayer* create();
    // Window size when width or height is not given.
    static ColorLayer* create(const Color4& color);
    static ColorLayer* create(const Color4& color, float width, float height);
    ColorLayer() = default;

    bool initWithColor(const Color4& color, float width, float height);
    void draw() override;
    // Its content rectangle.
    bool getDrawnBox(Rect* box) const override;
};

}  // namespace engine
