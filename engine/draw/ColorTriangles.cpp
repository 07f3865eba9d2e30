#include "engine/draw/ColorTriangles.h"

#include <cmath>

#include "engine/render/Gl.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"

namespace engine {

namespace {
const int kCircleSegments = 24;
const float kPi = 3.14159265358979f;
}  // namespace

void ColorTriangles::addTriangle(const Point& a, const Point& b, const Point& c, const Color4F& k) {
    for (const Point* p : {&a, &b, &c}) m_vVertices.push_back(Vertex{p->x, p->y, k.r, k.g, k.b, k.a});
}

void ColorTriangles::addConvexPolygon(const Point* points, int count, const Color4F& colour) {
    if (!points) return;
    for (int i = 1; i + 1 < count; ++i) addTriangle(points[0], points[i], points[i + 1], colour);
}

void ColorTriangles::addCircle(const Point& centre, float radius, const Color4F& colour) {
    if (radius <= 0) return;
    Point ring[kCircleSegments];
    for (int i = 0; i < kCircleSegments; ++i) {
        float a = 2 * kPi * float(i) / kCircleSegments;
        ring[i] = Point(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    addConvexPolygon(ring, kCircleSegments, colour);
}

void ColorTriangles::addSegment(const Point& from, const Point& to, float radius, const Color4F& colour) {
    Point d = to - from;
    float len = std::sqrt(d.lengthSq());
    if (len > 0 && radius > 0) {
        Point n(-d.y / len * radius, d.x / len * radius);
        Point quad[4] = {from + n, from - n, to - n, to + n};
        addConvexPolygon(quad, 4, colour);
    }
    addCircle(from, radius, colour);
    addCircle(to, radius, colour);
}

void ColorTriangles::draw(ShaderProgram* program) const {
    if (m_vVertices.empty()) return;
    if (ShaderProgram* p = program ? program : Shaders::getInstance().programForKey(kPositionColor)) {
        p->use();
        p->setUniformsForBuiltins();
    }
    gl::blendFunc(gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POSITION | gl::ATTRIB_FLAG_COLOR);
    const Vertex* v = m_vVertices.data();
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 2, gl::FLOAT, false, sizeof(Vertex), &v->x);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::FLOAT, false, sizeof(Vertex), &v->r);
    gl::drawArrays(gl::TRIANGLES, 0, gl::GLsizei(m_vVertices.size()));
    gl::addDrawCalls(1);
}

}  // namespace engine
