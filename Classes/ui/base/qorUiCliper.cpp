#include "ui/base/qorUiCliper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Assert.h"
#include "engine/base/Clamp.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Surface.h"

std::vector<engine::Rect> g_clipRectVector;

namespace {

// Truncated toward zero; a clip box from a layout file may hold any float.
float truncated(float value) {
    return static_cast<float>(engine::clampToInt(value));
}

// The world box of a box in a node's space: two corners for an upright transform, else the
// box enclosing all four.
engine::Rect worldBox(const engine::AffineTransform& t, const engine::Rect& r) {
    if (t.b != 0 || t.c != 0) return t.apply(r);
    const float x0 = t.a * r.getMinX() + t.tx, x1 = t.a * r.getMaxX() + t.tx;
    const float y0 = t.d * r.getMinY() + t.ty, y1 = t.d * r.getMaxY() + t.ty;
    return engine::Rect(std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
}

void setScissorTruncated(const engine::Rect& r) {
    engine::Surface::getInstance()->setScissorInPoints(truncated(r.origin.x), truncated(r.origin.y),
                                                       truncated(r.size.width), truncated(r.size.height));
}

float contentScale() {
    float scale = engine::Director::getInstance()->getContentScaleFactor();
    return scale > 0.0f ? scale : 1.0f;
}

}  // namespace

engine::Rect intersectBox(const engine::Rect& a, const engine::Rect& b) {
    int left = engine::clampToInt(std::max(a.getMinX(), b.getMinX()));
    int bottom = engine::clampToInt(std::max(a.getMinY(), b.getMinY()));
    int right = engine::clampToInt(std::min(a.getMaxX(), b.getMaxX()));
    int top = engine::clampToInt(std::min(a.getMaxY(), b.getMaxY()));
    if (left > right || bottom > top) {
        return engine::Rect(-1, -1, 1, 1);
    }
    // The differences in 64 bits: the edges may lie at the ends of the int range.
    return engine::Rect(static_cast<float>(left), static_cast<float>(bottom),
                        static_cast<float>(int64_t(right) - left), static_cast<float>(int64_t(top) - bottom));
}

void pushClipRect(const engine::Rect& worldRect) {
    engine::Surface::getInstance()->setScissorEnabled(true);
    engine::Rect inForce = g_clipRectVector.empty() ? worldRect : intersectBox(worldRect, g_clipRectVector.back());
    setScissorTruncated(inForce);
    g_clipRectVector.push_back(inForce);
}

void popClipRect() {
    if (!ENGINE_ASSERT(!g_clipRectVector.empty())) {
        return;
    }
    g_clipRectVector.pop_back();
    if (g_clipRectVector.empty()) {
        engine::Surface::getInstance()->setScissorEnabled(false);
    } else {
        setScissorTruncated(g_clipRectVector.back());
    }
}

void qorUiCliper::setClipPositionInPixels(const engine::Point& position) {
    float scale = contentScale();
    setClipPosition(engine::Point(position.x / scale, position.y / scale));
}

void qorUiCliper::setClipContentSizeInPixels(const engine::Size& size) {
    float scale = contentScale();
    setClipContentSize(engine::Size(size.width / scale, size.height / scale));
}

engine::Rect qorUiCliper::getClipRectInPixels() const {
    float scale = contentScale();
    return engine::Rect(m_tClipRect.origin.x * scale, m_tClipRect.origin.y * scale, m_tClipRect.size.width * scale,
                        m_tClipRect.size.height * scale);
}

void qorUiCliper::updateRect(engine::Node* node, bool flag) {
    (void)flag;
    if (node == nullptr) {
        return;
    }
    const engine::AffineTransform toWorld = node->nodeToWorldTransform();
    engine::Point origin = toWorld.apply(m_tClipRect.origin);
    engine::Point corner = toWorld.apply(engine::Point(m_tClipRect.getMaxX(), m_tClipRect.getMaxY()));
    m_tWorldRect = engine::Rect(origin, engine::Size(corner.x - origin.x, corner.y - origin.y));
}

void qorUiCliper::visitBefore(engine::Node* node, bool flag) {
    m_bPushed = m_bEnableClip;
    if (!m_bPushed) {
        return;
    }
    updateRect(node, flag);
    pushClipRect(m_tWorldRect);
}

void qorUiCliper::visitAfter() {
    if (!m_bPushed) {
        return;
    }
    m_bPushed = false;
    popClipRect();
}

// ---- culling ----

qorUiClipCull::qorUiClipCull(const engine::AffineTransform& ownerToWorld) : m_tOwnerToWorld(ownerToWorld) {
    engine::Surface* surface = engine::Surface::getInstance();
    const float factor = engine::Director::getInstance()->getContentScaleFactor();
    m_fScaleX = surface->getScaleX() * factor;
    m_fScaleY = surface->getScaleY() * factor;
    const engine::Rect inForce = g_clipRectVector.empty() ? engine::Rect() : g_clipRectVector.back();
    // Truncated to whole points, then rounded to pixels, as the clip stack and the surface do.
    const auto pixels = [](float points, float scale) { return std::round(truncated(points) * scale); };
    m_fLeft = pixels(inForce.origin.x, m_fScaleX);
    m_fRight = m_fLeft + pixels(inForce.size.width, m_fScaleX);
    m_fBottom = pixels(inForce.origin.y, m_fScaleY);
    m_fTop = m_fBottom + pixels(inForce.size.height, m_fScaleY);
}

bool qorUiClipCull::keep(const engine::Node* child, const void* context) {
    const qorUiClipCull* cull = static_cast<const qorUiClipCull*>(context);
    return cull->mayDrawInside(child, cull->m_tOwnerToWorld);
}

// A box that only touches the scissor box covers no pixel centre inside it.
bool qorUiClipCull::meets(const engine::Rect& world) const {
    return world.getMinX() * m_fScaleX < m_fRight && world.getMaxX() * m_fScaleX > m_fLeft &&
           world.getMinY() * m_fScaleY < m_fTop && world.getMaxY() * m_fScaleY > m_fBottom;
}

namespace {

// What rounding could have moved the edges of a world box made through several steps.
float roundingSlack(float x0, float x1, float y0, float y1) {
    return 1.0f / 64 +
           std::max(std::max(std::fabs(x0), std::fabs(x1)), std::max(std::fabs(y0), std::fabs(y1))) / 65536;
}

}  // namespace

// Whether the world box, widened by what rounding could have moved its edges, reaches a pixel
// centre of the scissor box (the centres lie half a pixel inside its edges).
bool qorUiClipCull::mayCoverPixel(const engine::Rect& world) const {
    const float x0 = world.getMinX(), x1 = world.getMaxX(), y0 = world.getMinY(), y1 = world.getMaxY();
    const float slack = roundingSlack(x0, x1, y0, y1);
    return (x0 - slack) * m_fScaleX <= m_fRight - 0.5f && (x1 + slack) * m_fScaleX >= m_fLeft + 0.5f &&
           (y0 - slack) * m_fScaleY <= m_fTop - 0.5f && (y1 + slack) * m_fScaleY >= m_fBottom + 0.5f;
}

// Whether the world box lies inside the scissor box, up to half a pixel beyond its edges (a page
// that fills the clip to its edges lies inside; at worst a box in that margin is visited and draws
// no pixel).
bool qorUiClipCull::liesInside(const engine::Rect& world) const {
    const float x0 = world.getMinX(), x1 = world.getMaxX(), y0 = world.getMinY(), y1 = world.getMaxY();
    return x0 * m_fScaleX >= m_fLeft - 0.5f && x1 * m_fScaleX <= m_fRight + 0.5f &&
           y0 * m_fScaleY >= m_fBottom - 0.5f && y1 * m_fScaleY <= m_fTop + 0.5f;
}

bool qorUiClipCull::mayDrawInside(const engine::Node* node,
                                  const engine::AffineTransform& parentToWorld) const {
    if (!node->isVisible()) return false;
    const engine::AffineTransform toWorld = parentToWorld.multiply(node->nodeToParentTransform());
    // The subtree's kept box first: outside, nothing under it is looked at. It encloses every box
    // the walk below would test, so this leaves out only what the walk would. A node without
    // children has only its own box to test.
    engine::Rect box;
    if (node->getChildrenCount() > 0 && node->getSubtreeBox(&box)) {
        if (box.size.width == 0 || box.size.height == 0) return false;
        const engine::Rect world = worldBox(toWorld, box);
        if (!mayCoverPixel(world)) return false;
        if (liesInside(world)) return true;
    }
    if (!node->getDrawnBox(&box)) return true;
    const bool draws = box.size.width != 0 && box.size.height != 0;
    if (!draws && node->getChildrenCount() == 0) return false;
    if (draws && meets(worldBox(toWorld, box))) return true;
    if (node->getChildrenCount() == 0) return false;
    // What a clip of its own keeps out need not be looked at.
    if (node->getChildClipBox(&box) && !meets(worldBox(toWorld, box))) return false;
    for (const engine::Node* child : node->getChildren()) {
        if (mayDrawInside(child, toWorld)) return true;
    }
    return false;
}

qorUiCullNode* qorUiCullNode::create() {
    qorUiCullNode* node = new qorUiCullNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

void qorUiCullNode::visit() {
    if (g_clipRectVector.empty()) {
        engine::Node::visit();
        return;
    }
    const qorUiClipCull cull(nodeToWorldTransform());
    visitKeeping(&qorUiClipCull::keep, &cull);
}
