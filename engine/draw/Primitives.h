// Immediate drawing for custom draw() code: lines and solid polygons in the
// current colour, under the current model-view matrix.
#pragma once

#include "engine/scene/Geometry.h"

namespace engine {

class Primitives {
  public:
    // Resets the colour after a lost context (logged for the recovery order).
    static void init();
    static void setColor4F(float r, float g, float b, float a);
    static const Color4F& getColor();
    // As wide as gl::lineWidth, in points.
    static void drawLine(const Point& from, const Point& to);
    static void drawSolidPoly(const Point* vertices, unsigned int count, const Color4F& colour);
};

}  // namespace engine
