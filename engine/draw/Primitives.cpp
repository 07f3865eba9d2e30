/*
 * Each draw call fills a temporary ColorTriangles and draws it at once, so no geometry survives
 * the call. The colour shared between calls is written by init and setColor4F and read by
 * drawLine, while drawSolidPoly takes its own.
 */
#include "engine/draw/Primitives.h"

#include <cmath>

#include "engine/base/Assert.h"
#include "engine/draw/ColorTriangles.h"
#include "engine/render/Gl.h"

namespace engine {

namespace {
Color4F& currentColour() {
    static Color4F colour(1, 1, 1, 1);
    return colour;
}
}  // namespace

void Primitives::init() {
    currentColour() = Color4F(1, 1, 1, 1);
    gl::logEvent("initPrimitives");
}

void Primitives::setColor4F(float r, float g, float b, float a) {
    currentColour() = Color4F(r, g, b, a);
}

const Color4F& Primitives::getColor() {
    return currentColour();
}

void Primitives::drawLine(const Point& from, const Point& to) {
    Point d = to - from;
    float len = std::sqrt(d.lengthSq());
    // Coinciding ends have no direction, and the division below would be by zero.
    if (len <= 0) return;
    float half = gl::currentLineWidth() / 2;
    // The normal, half a line width long. From (0,0) to (10,0) at width 2, n is (0,1) and the
    // corners run (0,1), (0,-1), (10,-1), (10,1), in order round the outline.
    Point n(-d.y / len * half, d.x / len * half);
    Point quad[4] = {from + n, from - n, to - n, to + n};
    ColorTriangles t;
    t.addConvexPolygon(quad, 4, currentColour());
    t.draw();
}

void Primitives::drawSolidPoly(const Point* vertices, unsigned int count, const Color4F& colour) {
    if (!ENGINE_ASSERT(vertices != nullptr || count == 0)) return;
    ColorTriangles t;
    t.addConvexPolygon(vertices, int(count), colour);
    t.draw();
}

}  // namespace engine
