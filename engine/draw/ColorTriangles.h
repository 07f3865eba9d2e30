// A list of coloured triangles drawn with the position-colour program: what
// draw nodes and the immediate primitives hand to the renderer.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

class ShaderProgram;

class ColorTriangles {
  public:
    struct Vertex {
        float x, y;
        float r, g, b, a;  // 0..1
    };

    void clear() { m_vVertices.clear(); }
    bool empty() const { return m_vVertices.empty(); }
    size_t vertexCount() const { return m_vVertices.size(); }
    const std::vector<Vertex>& vertices() const { return m_vVertices; }

    void addTriangle(const Point& a, const Point& b, const Point& c, const Color4F& colour);
    // A convex polygon as a fan.
    void addConvexPolygon(const Point* points, int count, const Color4F& colour);
    void addCircle(const Point& centre, float radius, const Color4F& colour);
    // A thick line with round ends.
    void addSegment(const Point& from, const Point& to, float radius, const Color4F& colour);

    // Draws with the current model-view matrix and straight-alpha blending; a null
    // program draws with position-colour.
    void draw(ShaderProgram* program = nullptr) const;

  private:
    std::vector<Vertex> m_vVertices;
};

}  // namespace engine
