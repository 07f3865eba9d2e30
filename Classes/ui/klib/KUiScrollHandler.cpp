/*
 * Moves the map node by drag steps, by a decaying glide and by a spring-back, all of them through
 * moveMap, which also applies the edge locks. setDragSpeed acts at once and stores its step as the
 * speed; setState decides whether that speed survives into a slide; runtime then plays the slide
 * or the spring-back frame by frame. The signed overshoot from getOutOfRange steers the damping,
 * the spring-back and the locks alike.
 */
#include "ui/klib/KUiScrollHandler.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/scene/Node.h"
#include "ui/klib/KUi.h"

namespace {

// Distances and speeds smaller than this count as zero.
constexpr float kEdge = 0.1f;
constexpr float kOutwardDrag = 0.3f;
// Share of the overshoot removed per frame: 10 becomes 8, then 6.4.
constexpr float kSpringBack = 0.2f;
constexpr int kFlingMs = 100;

}  // namespace

int KUiScrollHandler::elapsedMsSince(int since) {
    // The millisecond clock wraps in 32 bits: the difference is taken modulo 2^32.
    return static_cast<int>(static_cast<uint32_t>(KUi::getTickMs()) - static_cast<uint32_t>(since));
}

KUiScrollHandler::~KUiScrollHandler() {
    if (m_pMapNode != nullptr) m_pMapNode->release();
}

void KUiScrollHandler::setParam(int orientation, float resistance, engine::Node* mapNode) {
    setOrientation(orientation);
    setResistance(resistance);
    setMapNode(mapNode);
}

bool KUiScrollHandler::isScrolling() {
    return m_tLastSpeed.x != 0.0f || m_tLastSpeed.y != 0.0f;
}

void KUiScrollHandler::setMapNode(engine::Node* mapNode) {
    if (mapNode == m_pMapNode) return;
    if (mapNode != nullptr) mapNode->retain();
    if (m_pMapNode != nullptr) m_pMapNode->release();
    m_pMapNode = mapNode;
}

void KUiScrollHandler::setState(int state) {
    if (state == kStateSlide) {
        // A finger that stops and then lifts sends no new drag step, so the age of the last one
        // tells a fling from a plain release.
        if (elapsedMsSince(m_nLastMoveTime) > kFlingMs) m_tDragSpeed = engine::Point(0, 0);
    } else if (state == kStateRest || state == kStateDrag) {
        m_tDragSpeed = engine::Point(0, 0);
    }
    m_nState = state;
}

void KUiScrollHandler::runtime() {
    if (m_nState == kStateRest) {
        onFix();
    } else if (m_nState == kStateSlide) {
        onSlide();
    }
}

engine::Point KUiScrollHandler::getOutOfRange() {
    engine::Point out(0, 0);
    if (m_pMapNode == nullptr || m_pMapNode->getParent() == nullptr) return out;
    engine::Size view = m_pMapNode->getParent()->getContentSize();
    engine::Point pos = m_pMapNode->getPosition();
    engine::Size size = m_pMapNode->getContentSize();
    // The position is taken as the content's lower left corner. On x a positive result means a gap
    // at the left and a negative one a gap at the right; on y negative means a gap at the top and
    // positive a gap at the bottom.
    float left = pos.x;
    float bottom = pos.y;
    float width = size.width;
    float height = size.height;
    if (width < view.width) width = view.width;
    if (height < view.height) {
        // Short content is treated as if it filled the view, extended downwards, so its rest
        // position is at the top. Content 60 high at y 40 in a view of 100 gives bottom 0 and
        // height 100, which is in range.
        bottom -= view.height - height;
        height = view.height;
    }
    if (m_nOrientation & 2) {
        if (left > kEdge) {
            out.x = left;
        } else if (left + width - view.width < -kEdge) {
            out.x = left + width - view.width;
        }
    }
    if (m_nOrientation & 1) {
        // Since height is now at least the view's, a gap at the top and one at the bottom cannot
        // occur together. A view of 100 with content 300 high at y -210 has its top at 90, so
        // out.y is -10.
        float top = bottom + height;
        if (top - view.height < -kEdge) {
            out.y = top - view.height;
        } else if (bottom > kEdge) {
            out.y = bottom;
        }
    }
    return out;
}

engine::Point KUiScrollHandler::dampDrag(engine::Point d, const engine::Point& out, const engine::Size& view,
                                         int orientation) {
    // More than a full viewport out, the axis stops following the finger in both directions; the
    // spring-back brings the content home after the release.
    if (std::fabs(out.x) > view.width) d.x = 0;
    if (std::fabs(out.y) > view.height) d.y = 0;
    if (orientation & 2) {
        d.y = 0;
        if (std::fabs(out.x) > kEdge && d.x * out.x > 0) d.x *= kOutwardDrag;
    }
    if (orientation & 1) {
        d.x = 0;
        // Equal signs mean the step leads further out. With out.y at -10, a step of -5 shrinks to
        // -1.5, while +5 passes whole.
        if (std::fabs(out.y) > kEdge && d.y * out.y > 0) d.y *= kOutwardDrag;
    }
    return d;
}

engine::Point KUiScrollHandler::slideStep(engine::Point& v, const engine::Point& out, int orientation,
                                          float resistance) {
    if (orientation & 2) {
        // v is the caller's stored speed, so the loss carries over to the next frame. At
        // resistance 0.1 a speed of 10 becomes 9, then 8.1; heading further out, the 9 is halved
        // to 4.5.
        v.x *= 1.0f - resistance;
        if (v.x * out.x > 0) v.x *= 0.5f;
    }
    if (orientation & 1) {
        v.y *= 1.0f - resistance;
        if (v.y * out.y > 0) v.y *= 0.5f;
    }
    return v;
}

void KUiScrollHandler::dropSmall(engine::Point& v) {
    // Repeated multiplication alone would take very long to reach zero, and onSlide waits for
    // exactly zero before it rests. From 10 at resistance 0.1 the speed falls below 0.1 on the
    // 44th frame.
    if (std::fabs(v.x) < kEdge) v.x = 0;
    if (std::fabs(v.y) < kEdge) v.y = 0;
}

void KUiScrollHandler::setDragSpeed(engine::Point d) {
    engine::Point out = getOutOfRange();
    // Without a parent there is no viewport to be out of by a whole size.
    engine::Size view(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
    if (m_pMapNode != nullptr && m_pMapNode->getParent() != nullptr)
        view = m_pMapNode->getParent()->getContentSize();
    d = dampDrag(d, out, view, m_nOrientation);
    moveMap(d.x, d.y);
    // The damped step is kept, not the finger's own, so a glide starts at the pace the content
    // really had.
    m_tDragSpeed = d;
    m_nLastMoveTime = KUi::getTickMs();
}

void KUiScrollHandler::onSlide() {
    engine::Point step = slideStep(m_tDragSpeed, getOutOfRange(), m_nOrientation, m_fResistance);
    moveMap(step.x, step.y);
    dropSmall(m_tDragSpeed);
    // The spring-back runs in the rest state, so content that glided past its edge is pulled back
    // from the next frame on.
    if (m_tDragSpeed.x == 0 && m_tDragSpeed.y == 0) setState(kStateRest);
}

void KUiScrollHandler::onFix() {
    // In range, out is zero and the move is zero too, which also resets the last speed that
    // isScrolling reads.
    engine::Point out = getOutOfRange();
    engine::Point d(-out.x, -out.y);
    if ((m_nOrientation & 2) && std::fabs(out.x) > kEdge) d.x = -kSpringBack * out.x;
    if ((m_nOrientation & 1) && std::fabs(out.y) > kEdge) d.y = -kSpringBack * out.y;
    moveMap(d.x, d.y);
}

void KUiScrollHandler::moveMap(float dx, float dy) {
    if (m_pMapNode == nullptr) return;
    // Stores the step as requested, before the locks correct the position.
    m_tLastSpeed = engine::Point(dx, dy);
    engine::Point pos = m_pMapNode->getPosition();
    m_pMapNode->setPosition(pos.x + dx, pos.y + dy);
    if (m_nLockScrollFlag != 0) fixLockScroll();
}

void KUiScrollHandler::fixLockScroll() {
    engine::Point c(0, 0);
    engine::Point out = getOutOfRange();
    int f = m_nLockScrollFlag;
    // The signs follow getOutOfRange: a negative y is a gap at the top. Opposite locks need
    // opposite signs, so one correction cannot overwrite the other. The node pointer is not
    // checked here; moveMap does that before calling.
    if ((f & kLockTop) && out.y < 0) c.y = -out.y;
    if ((f & kLockBottom) && out.y > 0) c.y = -out.y;
    if ((f & kLockLeft) && out.x > 0) c.x = -out.x;
    if ((f & kLockRight) && out.x < 0) c.x = -out.x;
    engine::Point pos = m_pMapNode->getPosition();
    m_pMapNode->setPosition(pos.x + c.x, pos.y + c.y);
}
