#include "ui/base/qorUiCliper.h"

#include <algorithm>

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
    engine::Point origin = node->convertToWorldSpace(m_tClipRect.origin);
    engine::Point corner = node->convertToWorldSpace(
        engine::Point(m_tClipRect.getMaxX(), m_tClipRect.getMaxY()));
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
