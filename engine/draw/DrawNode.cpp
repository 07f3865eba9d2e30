#include "engine/draw/DrawNode.h"

#include "engine/base/Assert.h"
#include "engine/shader/Shaders.h"

namespace engine {

DrawNode* DrawNode::create() {
    DrawNode* node = new DrawNode();
    node->init();
    node->setShaderProgram(Shaders::getInstance().programForKey(kPositionColor));
    node->autorelease();
    return node;
}

void DrawNode::drawSegment(const Point& from, const Point& to, float radius, const Color4F& colour) {
    m_triangles.addSegment(from, to, radius, colour);
}

void DrawNode::drawDot(const Point& position, float radius, const Color4F& colour) {
    m_triangles.addCircle(position, radius, colour);
}

void DrawNode::drawPolygon(const Point* vertices, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!ENGINE_ASSERT(vertices != nullptr && count >= 3)) return;
    m_triangles.addConvexPolygon(vertices, count, fill);
    if (borderWidth <= 0) return;
    for (int i = 0; i < count; ++i)
        m_triangles.addSegment(vertices[i], vertices[(i + 1) % count], borderWidth, border);
}

void DrawNode::draw() {
    m_triangles.draw(getShaderProgram());
}

}  // namespace engine
