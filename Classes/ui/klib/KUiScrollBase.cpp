/*
 * Turns a touch into presses and scrolling of an inner map node. m_nTouchState runs 0 (no touch),
 * 1 (pressed, may still be a tap), 2 (dragging); a claimed touch leaves 0, and its end, a cancel
 * or onExit return to it. Drag steps go to the scroll handler as the touch moves, while update
 * lets the handler glide or spring back once a frame. The offset helpers just compute a move,
 * which runScrollAction then plays.
 */
#include "ui/klib/KUiScrollBase.h"

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/TintNode.h"
#include "engine/touch/Touch.h"
#include "ui/klib/KUi.h"

KUiScrollBase::~KUiScrollBase() {
    if (m_pMapNode != nullptr) m_pMapNode->release();
}

bool KUiScrollBase::init() {
    if (!KUiClipTouchLayer::init()) return false;
    engine::TintNode* map = engine::TintNode::create();
    if (map == nullptr) return false;
    setMapNode(map);
    addChild(map);
    map->setCascadeColorEnabled(true);
    map->setCascadeOpacityEnabled(true);
    map->setContentSize(getContentSize());
    // The handler's own resistance is passed back unchanged, so this sets just the orientation and
    // the node. The handler keeps its own pointer to that node, separate from the one setMapNode
    // stores here.
    m_tHandler.setParam(1, m_tHandler.getResistance(), map);
    return true;
}

void KUiScrollBase::onExit() {
    unselect();
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    m_nTouchState = 0;
    unscheduleUpdate();
    KUiClipTouchLayer::onExit();
}

void KUiScrollBase::update(float dt) {
    (void)dt;
    m_tHandler.runtime();
    // Comes after the handler's move, so the flags describe the position reached in this frame.
    updateIsHeadTail();
}

bool KUiScrollBase::touchBegan(engine::Touch* touch) {
    engine::Point location = touch->getLocation();
    if (!mayClaim(location)) return false;
    m_nTouchState = 1;
    // Any glide and any unfinished scroll-to move end where they are.
    if (m_pMapNode != nullptr) m_pMapNode->stopAllActions();
    // Rest clears the handler's speed and, until a drag begins, lets the spring-back go on under
    // the finger.
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    pressAt(itemForTouch(touch), location);
    return true;
}

void KUiScrollBase::touchMoved(engine::Touch* touch) {
    if (m_nTouchState == 0) return;
    engine::Point location = touch->getLocation();
    if (m_nTouchState == 1 && isBeyondTap(location)) {
        m_nTouchState = 2;
        // Must come before setDragSpeed below: entering the drag state zeroes the speed which that
        // call stores.
        m_tHandler.setState(KUiScrollHandler::kStateDrag);
        unselect();
    }
    // Outside, the sample is dropped: back inside, the next step covers the
    // whole distance since the last inside sample.
    if (!KUi::isWorldPointInNode(location, this)) return;
    if (m_nTouchState == 2) m_tHandler.setDragSpeed(location - m_tLastTouchPoint);
    // Updated during the tap phase too, so the content does not jump when the drag starts. Pressed
    // at y 100 with samples at 110 and 120, the second sample passes the 16 points and moves the
    // content by 10, not 20.
    m_tLastTouchPoint = location;
}

void KUiScrollBase::touchEnded(engine::Touch* touch) {
    (void)touch;
    if (m_nTouchState == 0) return;
    retain();  // the item's callback may take the layer off the stage
    if (pressStillValid() && getSelectedItem() != nullptr) {
        engine::MenuItem* item = getSelectedItem();
        // The callback may remove the item as well; this reference keeps it alive until activate
        // returns.
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
    m_nTouchState = 0;
    // After a tap the speed is still the zero set in touchBegan, so the slide ends on its first
    // frame.
    m_tHandler.setState(KUiScrollHandler::kStateSlide);
    release();
}

void KUiScrollBase::touchCancelled(engine::Touch* touch) {
    (void)touch;
    if (m_nTouchState == 0) return;
    if (pressStillValid()) unselect();
    m_nTouchState = 0;
    // Rest instead of slide: a cancelled drag springs back but does not glide on.
    m_tHandler.setState(KUiScrollHandler::kStateRest);
}

void KUiScrollBase::setMapNode(engine::TintNode* node) {
    if (node == m_pMapNode) return;
    if (node != nullptr) node->retain();
    if (m_pMapNode != nullptr) m_pMapNode->release();
    m_pMapNode = node;
}

engine::Point KUiScrollBase::offsetToBeg() {
    engine::Rect map = m_pMapNode->boundingBox();
    engine::Point offset(0, 0);
    if (m_tHandler.getOrientation() == 1) {
        // The start is the top edge and y grows upwards. With a view 100 high and the content's
        // top at 250, d is -150, a move down. A top at or below the view's edge gives no move.
        float d = getContentSize().height - map.getMaxY();
        if (d < 0) offset.y = d;
    } else if (map.getMinX() < 0) {
        offset.x = -map.getMinX();
    }
    return offset;
}

engine::Point KUiScrollBase::offsetToEnd() {
    engine::Rect map = m_pMapNode->boundingBox();
    engine::Size view = getContentSize();
    engine::Point offset(0, 0);
    if (m_tHandler.getOrientation() == 1) {
        // Content no larger than the view stays put. Content 300 high with its bottom at -200 in a
        // view of 100 moves by +200.
        if (map.size.height > view.height && map.getMinY() < 0) offset.y = -map.getMinY();
    } else if (map.size.width > view.width && view.width - map.getMaxX() < 0) {
        offset.x = view.width - map.getMaxX();
    }
    return offset;
}

engine::Point KUiScrollBase::offsetToChild(int index) {
    engine::Rect child = m_pMapNode->getChildren()[static_cast<size_t>(index)]->boundingBox();
    engine::Point at = m_pMapNode->getPosition();
    engine::Size view = getContentSize();
    engine::Point offset(0, 0);
    if (m_tHandler.getOrientation() == 1) {
        // Adding the map node's position takes the child's box into viewport coordinates. The
        // bottom is tested first, so a child sticking out at both ends is aligned by its bottom
        // edge.
        float top = child.getMaxY() + at.y;
        float bottom = child.getMinY() + at.y;
        if (bottom < 0) {
            offset.y = -bottom;
        } else if (top > view.height) {
            offset.y = view.height - top;
        }
    } else {
        float left = child.getMinX() + at.x;
        float right = child.getMaxX() + at.x;
        if (left < 0) {
            offset.x = -left;
        } else if (right > view.width) {
            offset.x = view.width - right;
        }
    }
    return offset;
}

void KUiScrollBase::runScrollAction(float seconds, const engine::Point& offset) {
    // Without this, a scroll still running would add its remaining distance to the new one.
    m_pMapNode->stopAllActions();
    m_pMapNode->runAction(engine::EaseExponentialOut::create(engine::MoveBy::create(seconds, offset)));
}

void KUiScrollBase::headTail(bool& head, bool& tail) {
    // Content that fits the view counts as being at both ends; so does a missing map node.
    head = true;
    tail = true;
    if (m_pMapNode == nullptr) return;
    engine::Rect content = m_pMapNode->boundingBox();
    engine::Size view = getContentSize();
    if (m_tHandler.getOrientation() == 1) {
        if (content.getMaxY() > view.height + 1) head = false;
        if (content.getMinY() < -1) tail = false;
    } else {
        if (content.getMinX() < -1) head = false;
        if (content.getMaxX() > view.width + 1) tail = false;
    }
}
