/*
 * Scrolls the visible children along one axis inside the clip rectangle. A drag moves them
 * directly through scrollMove(); flings, bounces and page jumps run as actions on an invisible
 * mover node, and scrollTimer() copies its movement to the children each frame.
 * autoCalContentSize() has to be called once clip, scroll type and children are set, since it
 * aligns the content, decides whether it can scroll, records the page size and starts that timer.
 * Drag and glide meet in setChildOffset(), which also reports page changes.
 */
#include "ui/base/qorUiScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/CallNodeData.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/touch/Touch.h"
#include "qor/base/qorGameMgr.h"
#include "ui/base/IQorUiScrollLayerDelegate.h"
#include "ui/base/qorUiScrollBar.h"

namespace {

constexpr float kFar = 30000.0f;
constexpr int kFlingChecks = 100;

}  // namespace

qorUiScrollLayer* qorUiScrollLayer::create() {
    return qorNewInitedLayer<qorUiScrollLayer>();
}

qorUiScrollLayer::qorUiScrollLayer() {
    m_pMover = engine::Node::create();
    // Invisible for a reason beyond drawing: getMinMax() and setChildOffset() skip invisible
    // children, so the mover neither widens the content nor is shifted with it.
    m_pMover->setVisible(false);
    m_pMover->setPosition(0, 0);
    addChild(m_pMover);
}

qorUiScrollLayer::~qorUiScrollLayer() {
    delete m_pScrollBar;
    m_pScrollBar = nullptr;
    if (m_pTrackedTouch != nullptr) {
        m_pTrackedTouch->release();
        m_pTrackedTouch = nullptr;
    }
}

void qorUiScrollLayer::removeAllChildrenWithCleanup(bool cleanup) {
    // Without this reference the removal could destroy the mover, which must outlive the content
    // because the glides run on it.
    m_pMover->retain();
    qorUiTouchLayer::removeAllChildrenWithCleanup(cleanup);
    addChild(m_pMover);
    m_pMover->release();
}

void qorUiScrollLayer::draw() {
    qorUiTouchLayer::draw();
    if (m_pScrollBar != nullptr) {
        m_pScrollBar->draw();
    }
    debugDraw();
}

void qorUiScrollLayer::visit() {
    visitBefore(this, isTransformDirty());
    if (!isEnableClip() || g_clipRectVector.empty()) {
        qorUiTouchLayer::visit();
    } else {
        // A child wholly outside the clip box in force (this layer's, within every enclosing one)
        // is not visited: it could draw nothing.
        const qorUiClipCull cull(nodeToWorldTransform());
        visitKeeping(&qorUiClipCull::keep, &cull);
    }
    visitAfter();
}

void qorUiScrollLayer::setScrollType(int type) {
    m_nScrollType = type;
    m_tScrollOpr.setScrollType(type);
}

void qorUiScrollLayer::setMagnetOperate(const engine::Callback<int>& callback, bool on) {
    m_fnMagnet = callback;
    m_bMagnetOn = on;
}

void qorUiScrollLayer::openScrollBar(const char* topImage, const char* middleImage, const char* bottomImage) {
    delete m_pScrollBar;
    m_pScrollBar = new qorUiScrollBar(topImage, middleImage, bottomImage);
    if (!m_pScrollBar->isComplete()) {
        delete m_pScrollBar;
        m_pScrollBar = nullptr;
    }
}

// Type 0 scrolls vertically and type 1 horizontally; another type has no axis and gives 0.
float qorUiScrollLayer::axisPart(const engine::Point& p) const {
    if (m_nScrollType == 0) return p.y;
    if (m_nScrollType == 1) return p.x;
    return 0;
}

bool qorUiScrollLayer::isMoving() const {
    return std::fabs(axisPart(m_tMoved)) >= m_fShakeDis;
}

void qorUiScrollLayer::forgetTrackedTouch() {
    if (m_pTrackedTouch != nullptr) {
        m_pTrackedTouch->release();
        m_pTrackedTouch = nullptr;
    }
}

// ---- touches ----

bool qorUiScrollLayer::touchBegan(engine::Touch* touch) {
    m_bCancelTouch = false;
    if (m_fnTouchCallBack) {
        m_fnTouchCallBack(touch);
    }
    // One finger scrolls at a time: a second one is refused until the first is forgotten. The
    // touch callback above has run for it all the same.
    if (m_pTrackedTouch != nullptr) {
        return false;
    }
    if (!getClipRect().containsPoint(convertTouchToNodeSpace(touch))) {
        return qorUiTouchLayer::touchBegan(touch);
    }
    m_tMoved = engine::Point();
    m_tScrollOpr.tagStart(touch);
    m_pTrackedTouch = touch;
    m_pTrackedTouch->retain();
    m_tLastPoint = touch->getLocation();
    // Stops a running glide, so the content rests under the finger.
    moveNodeRunAction(nullptr);
    return true;
}

void qorUiScrollLayer::touchMoved(engine::Touch* touch) {
    if (m_bCancelTouch || touch == nullptr || touch != m_pTrackedTouch) {
        return;
    }
    m_tScrollOpr.tagPush(touch);
    engine::Point current = touch->getLocation();
    engine::Point delta = current - m_tLastPoint;
    if (m_nScrollType == 0) {
        delta.x = 0;
    } else if (m_nScrollType == 1) {
        delta.y = 0;
    } else {
        delta = engine::Point();
    }
    // Leaving without updating m_tLastPoint keeps the distance: the next move inside the clip
    // covers it in one step.
    if (!getClipRect().containsPoint(convertTouchToNodeSpace(touch))) {
        return;
    }
    // Small jitters are held back until they add up, because m_tLastPoint stays put: with
    // m_fShakeDis at 10, moves of 4, 4 and 4 are measured as 4, 8 and 12, and the third one
    // scrolls. While m_tMoved is not 0, even the smallest move passes.
    if (axisPart(m_tMoved) == 0 && std::fabs(axisPart(delta)) < m_fShakeDis) {
        return;
    }
    scrollMove(delta);
    m_tMoved = m_tMoved + delta;
    if (m_pScrollBar != nullptr) {
        m_pScrollBar->setTouchState(qorUiScrollBar::kDragging);
    }
    m_tLastPoint = current;
}

void qorUiScrollLayer::touchEnded(engine::Touch* touch) {
    if (m_bCancelTouch || touch == nullptr || touch != m_pTrackedTouch) {
        return;
    }
    m_tScrollOpr.tagPush(touch);
    forgetTrackedTouch();
    engine::FiniteTimeAction* fling = m_tScrollOpr.tagEnd(10000, 10000);
    engine::FiniteTimeAction* run = nullptr;
    if (fling != nullptr) {
        m_tMoved = m_tMoved + engine::Point(kFar, kFar);
        // The fling with a check at its end, and 99 checks spread over it.
        float duration = fling->getDuration();
        // The checks let scrollMagnetBack() step in early: a fling of 2 seconds is checked every
        // 0.02. A check that finds a distance to correct starts a new glide, which stops the fling
        // and the remaining checks with it.
        std::vector<engine::FiniteTimeAction*> checks;
        checks.reserve(kFlingChecks);
        checks.push_back(engine::Sequence::create(
            fling, engine::CallNodeData::create(this, &qorUiScrollLayer::scrollMagnetBack, nullptr)));
        for (int k = 1; k < kFlingChecks; ++k) {
            checks.push_back(engine::Sequence::create(
                engine::Delay::create(duration * static_cast<float>(k) / kFlingChecks),
                engine::CallNodeData::create(this, &qorUiScrollLayer::scrollMagnetBack, nullptr)));
        }
        run = engine::Spawn::createWithArray(checks);
    } else {
        run = engine::CallNodeData::create(this, &qorUiScrollLayer::scrollMagnetBack, nullptr);
    }
    moveNodeRunAction(run);
    if (m_pScrollBar != nullptr) {
        m_pScrollBar->setTouchState(qorUiScrollBar::kReleased);
    }
    // Read before m_tMoved is cleared; the flag lasts until the next scrollTimer().
    m_bIsJustMoving = isMoving();
    m_tMoved = engine::Point();
}

void qorUiScrollLayer::cancleTouchOnce() {
    // The flag makes the rest of the current touch ineffective until touchBegan() clears it.
    // Content left past an end by the drag is sent back from here, as touchEnded() will no longer
    // do it.
    m_bCancelTouch = true;
    forgetTrackedTouch();
    scrollCallBack(nullptr, nullptr);
}

// ---- content ----

engine::Rect qorUiScrollLayer::getNodeBoundBoxing(engine::Node* child) {
    // A delegate's box replaces the child's own for the scroll limits, for the page at the centre
    // and for scrollToPage().
    if (m_pDelegate != nullptr) {
        return m_pDelegate->getNodeBoundBox(child);
    }
    return child->boundingBox();
}

// The result is a pair, not a position: x holds the lowest edge and y the highest edge along the
// scroll axis. With no visible child both are 0.
engine::Point qorUiScrollLayer::getMinMax(engine::Node* node) {
    float low = kFar;
    float high = -kFar;
    bool any = false;
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        engine::Rect box = getNodeBoundBoxing(child);
        any = true;
        if (m_nScrollType == 0) {
            low = std::min(low, box.getMinY());
            high = std::max(high, box.getMaxY());
        } else {
            low = std::min(low, box.getMinX());
            high = std::max(high, box.getMaxX());
        }
    }
    return any ? engine::Point(low, high) : engine::Point();
}

engine::Rect qorUiScrollLayer::getRect() {
    engine::Point extent = getMinMax(this);
    const engine::Rect& clip = getClipRect();
    if (m_nScrollType == 0) {
        return engine::Rect(clip.origin.x, extent.x, clip.size.width, extent.y - extent.x);
    }
    return engine::Rect(extent.x, clip.origin.y, extent.y - extent.x, clip.size.height);
}

void qorUiScrollLayer::autoCalContentSize() {
    engine::Point extent = getMinMax(this);
    // Needed for the alignment below, since setChildOffset() does nothing while scrolling is off.
    // The lasting answer follows from the style: 0 allows scrolling, 1 allows it when the content
    // is at least as long as the clip, and others forbid it.
    m_bCanScroll = true;
    const engine::Rect clip = getClipRect();
    float length;
    if (m_nScrollType == 0) {
        setChildOffset(engine::Point(0, clip.getMaxY() - extent.y));
        length = clip.size.height;
    } else {
        setChildOffset(engine::Point(clip.getMinX() - extent.x, 0));
        length = clip.size.width;
    }
    if (m_nScrollStyle == 0) {
        m_bCanScroll = true;
    } else if (m_nScrollStyle == 1) {
        m_bCanScroll = (extent.y - extent.x) >= length;
    } else {
        m_bCanScroll = false;
    }
    adjustScrollLine();
    unschedule(&qorUiScrollLayer::scrollTimer);
    schedule(&qorUiScrollLayer::scrollTimer);
    m_tPageSize = clip.size;
    m_tMagnetThreshold = engine::Size(m_tPageSize.width / 4, m_tPageSize.height / 4);
    updateIsHeadTail();
}

int qorUiScrollLayer::getSelectedPageTag() {
    const engine::Rect& clip = getClipRect();
    engine::Point centre(clip.getMidX(), clip.getMidY());
    for (engine::Node* child : getChildren()) {
        if (child == m_pMover) continue;
        if (getNodeBoundBoxing(child).containsPoint(centre)) {
            return child->getTag();
        }
    }
    return -1;
}

void qorUiScrollLayer::setChildOffset(const engine::Point& offset) {
    if (!m_bCanScroll) {
        return;
    }
    std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (child->isVisible()) {
            child->setPosition(child->getPosition() + offset);
        }
    }
    if (m_bMagnetOn && m_fnMagnet) {
        int selected = getSelectedPageTag();
        if (selected != m_nCurPageTag && selected != -1) {
            m_nCurPageTag = selected;
            // While a page jump is under way, pages passed on the way are recorded but not
            // reported: going from page 0 to 3 stays silent at 1 and 2 and reports 3 on arrival.
            bool report = m_nPendingPage == -1;
            if (!report && selected == m_nPendingPage) {
                m_nPendingPage = -1;
                report = true;
            }
            if (report) {
                retain();
                m_fnMagnet(selected);
                release();
            }
        }
    }
    updateIsHeadTail();
}

void qorUiScrollLayer::scrollMove(const engine::Point& delta) {
    engine::Point step = delta;
    float range = 0;
    if (scrollGetRange(&range)) {
        // Past an end the content follows at half the finger's distance, so a drag of 20 moves it
        // by 10.
        step = step * 0.5f;
    }
    if (m_nScrollType == 0) {
        step.x = 0;
    } else if (m_nScrollType == 1) {
        step.y = 0;
    } else {
        step = engine::Point();
    }
    setChildOffset(step);
    adjustScrollLine();
}

// Gives the signed shift that would bring the content back to its limits, 0 when it is within
// them. Vertically, a clip from 0 to 200 and content from 30 to 430 give -30, since a gap of 30
// has opened at the bottom. Content no longer than the clip is held to the top or left edge.
bool qorUiScrollLayer::scrollGetRange(float* distance) {
    engine::Rect content = getRect();
    const engine::Rect& clip = getClipRect();
    float d = 0;
    if (m_nScrollType == 0) {
        if (content.size.height > clip.size.height) {
            if (content.getMinY() > clip.getMinY()) {
                d = clip.getMinY() - content.getMinY();
            } else if (content.getMaxY() < clip.getMaxY()) {
                d = clip.getMaxY() - content.getMaxY();
            }
        } else {
            d = clip.getMaxY() - content.getMaxY();
        }
    } else if (m_nScrollType == 1) {
        if (content.size.width > clip.size.width) {
            if (content.getMinX() > clip.getMinX()) {
                d = -(content.getMinX() - clip.getMinX());
            } else if (content.getMaxX() < clip.getMaxX()) {
                d = clip.getMaxX() - content.getMaxX();
            }
        } else {
            d = clip.getMinX() - content.getMinX();
        }
    }
    if (distance != nullptr) {
        *distance = d;
    }
    return d != 0;
}

// Corrects an overshoot as scrollGetRange() does, and with the magnet on also returns the shift to
// a page boundary. The second magnet call for each axis is reached when the content sits exactly
// on one end, so it measures from the other end and turns the sign.
float qorUiScrollLayer::scrollGetMoveDis() {
    engine::Rect content = getRect();
    const engine::Rect& clip = getClipRect();
    if (m_nScrollType == 0) {
        if (content.size.height <= clip.size.height) {
            return clip.getMaxY() - content.getMaxY();
        }
        float b = clip.getMinY() - content.getMinY();
        if (b < 0) return b;
        if (m_bMagnetOn && b > 0 && content.getMaxY() > clip.getMaxY()) {
            return getMagnetDis(b, m_tPageSize.height, m_tMagnetThreshold.height);
        }
        float t = clip.getMaxY() - content.getMaxY();
        if (t > 0) return t;
        if (m_bMagnetOn && t < 0) {
            return -getMagnetDis(-t, m_tPageSize.height, m_tMagnetThreshold.height);
        }
        return 0;
    }
    if (m_nScrollType == 1) {
        if (content.size.width <= clip.size.width) {
            return clip.getMinX() - content.getMinX();
        }
        float l = content.getMinX() - clip.getMinX();
        if (l > 0) return -l;
        if (m_bMagnetOn && l < 0 && content.getMaxX() > clip.getMaxX()) {
            return getMagnetDis(-l, m_tPageSize.width, m_tMagnetThreshold.width);
        }
        float r = content.getMaxX() - clip.getMaxX();
        if (r < 0) return -r;
        if (m_bMagnetOn && r > 0) {
            return -getMagnetDis(r, m_tPageSize.width, m_tMagnetThreshold.width);
        }
        return 0;
    }
    return 0;
}

float qorUiScrollLayer::getMagnetDis(float distance, float page, float threshold) {
    // Without a page size (autoCalContentSize not called yet) there is nothing to snap to.
    if (!(page > 0)) {
        return 0;
    }
    // With a page of 300 and a threshold of 75, a distance of 400 leaves d = 100. Directions 1 and
    // 3 go back only when d is below 75, so here the result is 100 - 300 = -200, on to the next
    // boundary. For other directions e = 200 is not below 75, so the result is 100, back to the
    // boundary just passed.
    float d = distance;
    if (d >= page) {
        d = std::fmod(d, page);
    }
    int direction = m_tScrollOpr.getScrollOprDirection();
    if (direction == 1 || direction == 3) {
        return d < threshold ? d : d - page;
    }
    float e = page - d;
    return e < threshold ? -e : page - e;
}

// ---- animation ----

void qorUiScrollLayer::moveNodeRunAction(engine::FiniteTimeAction* action) {
    // The mover restarts from zero together with its remembered position; otherwise scrollTimer()
    // would take the reset for movement and make the content jump.
    m_tLastMoverPos = engine::Point();
    m_pMover->stopAllActions();
    m_pMover->setPosition(0, 0);
    if (action != nullptr) {
        m_pMover->runAction(action);
    }
}

void qorUiScrollLayer::scrollLayerToDistance(float distance) {
    float duration = qorUiScrollOpr::disNeedTime(distance, 0.5f, 1.0f);
    engine::Point delta;
    if (m_nScrollType == 0) {
        delta = engine::Point(0, distance);
    } else if (m_nScrollType == 1) {
        delta = engine::Point(distance, 0);
    }
    moveNodeRunAction(engine::EaseExponentialOut::create(engine::MoveBy::create(duration, delta)));
}

void qorUiScrollLayer::scrollCallBack(engine::Node* node, void* data) {
    (void)node;
    (void)data;
    float range = 0;
    if (scrollGetRange(&range)) {
        scrollLayerToDistance(range);
    }
}

void qorUiScrollLayer::scrollMagnetBack(engine::Node* node, void* data) {
    (void)node;
    (void)data;
    float distance = scrollGetMoveDis();
    if (distance != 0) {
        scrollLayerToDistance(distance);
    }
}

void qorUiScrollLayer::scrollTimer(float dt) {
    (void)dt;
    m_bIsJustMoving = false;
    engine::Point moverPos = m_pMover->getPosition();
    // The difference since the last tick is what counts: a mover going from 12 to 20 shifts the
    // children by 8.
    engine::Point delta = moverPos - m_tLastMoverPos;
    if (delta != engine::Point()) {
        setChildOffset(delta);
        m_tLastMoverPos = moverPos;
    }
    // Called on still frames too, because the bar's fading advances through these calls.
    adjustScrollLine();
}

void qorUiScrollLayer::adjustScrollLine() {
    if (m_bCanScroll && m_pScrollBar != nullptr) {
        m_pScrollBar->adjust(getClipRect(), getRect(), engine::Point());
    }
}

void qorUiScrollLayer::updateIsHeadTail() {
    engine::Rect content = getRect();
    const engine::Rect& clip = getClipRect();
    // Being within a third of the clip's width of an end counts as being there: with a clip from 0
    // to 300, the head flag falls to 0 once the content's left edge is below -100. With vertical
    // scrolling getRect() takes the clip's own x range, so both flags stay 1.
    float third = clip.size.width / 3;
    m_cAlreadyHead = content.getMinX() < clip.getMinX() - third ? 0 : 1;
    m_cAlreadyTail = content.getMaxX() > clip.getMaxX() + third ? 0 : 1;
}

// ---- pages ----

engine::Node* qorUiScrollLayer::findPage(int tag) const {
    for (engine::Node* child : getChildren()) {
        if (child != m_pMover && child->getTag() == tag) {
            return child;
        }
    }
    return nullptr;
}

void qorUiScrollLayer::scrollToPage(int tag) {
    m_nPendingPage = tag;
    engine::Node* page = findPage(tag);
    if (page == nullptr) {
        return;
    }
    engine::Rect box = getNodeBoundBoxing(page);
    const engine::Rect& clip = getClipRect();
    float distance = m_nScrollType == 0 ? clip.getMaxY() - box.getMaxY() : clip.getMinX() - box.getMinX();
    if (distance == 0) {
        // Already in place: there is no arrival to wait for.
        m_nPendingPage = -1;
        return;
    }
    scrollLayerToDistance(distance);
}

int qorUiScrollLayer::removeLayerChildByTag(int tag) {
    engine::Node* removed = findPage(tag);
    if (removed == nullptr) {
        return -1;
    }
    // Position and size are read now, as the removal may destroy the node.
    engine::Point removedPos = removed->getPosition();
    engine::Size removedSize = removed->getContentSize();
    removed->removeAllChildrenWithCleanup(true);
    removeChild(removed, true);

    int index = 0;
    std::vector<engine::Node*> rest = getChildren();
    // Pages beyond the removed one close the gap, and the tags are numbered anew from 0 in child
    // order. With pages 300 wide at 0, 300 and 600, removing tag 1 moves the last page to 300 and
    // tags it 1.
    for (engine::Node* child : rest) {
        if (child->getTag() == -1) continue;
        engine::Point pos = child->getPosition();
        if (m_nScrollType == 1) {
            if (pos.x >= removedPos.x + 1) pos.x -= removedSize.width;
        } else if (m_nScrollType == 0) {
            if (pos.y >= removedPos.y + 1) pos.y -= removedSize.height;
        }
        child->setTag(index++);
        child->setPosition(pos);
    }
    // The mover is a child too and must not count as a page.
    int pages = static_cast<int>(getChildrenCount()) - 1;
    autoCalContentSize();
    if (pages < 1) {
        return -1;
    }
    // Picks the page before the removed one, or the first: 2 gives 1, while 1 and 0 give 0.
    int target = tag - 1 < 1 ? 0 : tag - 1;
    scrollToPage(target);
    if (m_fnMagnet) {
        retain();
        m_fnMagnet(target);
        release();
    }
    return target;
}

bool qorUiScrollLayer::adjustValue(float* value) {
    if (value == nullptr) {
        return false;
    }
    // Cuts toward zero: 3.7 becomes 3 and -3.7 becomes -3, both with true. A value within 0.00001
    // of that whole number is left as it is.
    float whole = std::trunc(*value);
    if (std::fabs(*value - whole) >= 0.00001f) {
        *value = whole;
        return true;
    }
    return false;
}
