// A node that keeps what was drawn into it (segments, dots, polygons) and
// draws it every frame until cleared.
#pragma once

#include "engine/draw/ColorTriangles.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
  public:
    static DrawNode* create();

    void clear() { m_triangles.clear(); }
    void drawSegment(const Point& from, const Point& to, float radius, const Color4F& colour);
    void drawDot(const Point& position, float radius, const Color4F& colour);
    // A convex polygon; a border of borderWidth > 0 is drawn over its edges.
    void drawPolygon(const Point* vertices, int count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    const ColorTriangles& getTriangles() const { return m_triangles; }

    void draw() override;
    // Its drawing is not bounded by a box it can tell: culling always keeps it.
    bool getDrawnBox(Rect*) const override { return false; }

  private:
    ColorTriangles m_triangles;
};

}  // namespace engine
