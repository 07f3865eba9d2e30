/*
 * A layer that can clip its drawing and that keeps the record of one press. mayClaim decides
 * whether a touch may start one, pressAt stores the item and the starting point, and
 * pressStillValid and isBeyondTap judge the press against them. The pressed item is held with a
 * reference that setSelectedItem alone exchanges and the destructor gives back.
 */
#include "ui/klib/KUiClipTouchLayer.h"

#include "engine/base/Array.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "ui/base/qorUiCliper.h"
#include "ui/klib/KUi.h"

namespace {

constexpr int kTouchPriority = -128;
constexpr float kTapDistanceSq = 256.0f;

}  // namespace

engine::Rect KUiClipTouchLayer::clipWorldRect(engine::Node* node, int clipMode) {
    engine::Size size = node->getContentSize();
    engine::Size screen = KUi::getScreenSize();
    engine::Point low(0, 0);
    engine::Point high(size.width, size.height);
    // Bit 2 clips across and bit 1 clips up and down. An axis without its bit is widened by a
    // screen on both sides: a 300 by 200 layer on a 960 by 640 screen with mode 1 spans x -960 to
    // 1260 and y 0 to 200.
    if ((clipMode & 2) == 0) {
        low.x = -screen.width;
        high.x = size.width + screen.width;
    }
    if ((clipMode & 1) == 0) {
        low.y = -screen.height;
        high.y = size.height + screen.height;
    }
    // Two opposite corners describe the rectangle as long as the node is neither rotated nor
    // mirrored.
    engine::Point a = node->convertToWorldSpace(low);
    engine::Point b = node->convertToWorldSpace(high);
    return engine::Rect(a, engine::Size(b.x - a.x, b.y - a.y));
}

KUiClipTouchLayer::~KUiClipTouchLayer() {
    if (m_pSelectedItem != nullptr) m_pSelectedItem->release();
}

bool KUiClipTouchLayer::init() {
    if (!engine::TintLayer::init()) return false;
    // Set before touches are enabled, since registerWithTouchDispatcher reads the priority when it
    // registers.
    setTouchPriority(kTouchPriority);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void KUiClipTouchLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(),
                                                                              m_bIsSwallowTouch);
}

void KUiClipTouchLayer::onEnter() {
    engine::TintLayer::onEnter();
    scheduleUpdate();
}

void KUiClipTouchLayer::visit() {
    if (!isVisible()) return;
    if (m_nClipMode == 0) {
        engine::TintLayer::visit();
        return;
    }
    // Worked out anew at each visit, so the clip follows a moved layer; each push needs the pop
    // below.
    pushClipRect(clipWorldRect(this, m_nClipMode));
    engine::TintLayer::visit();
    popClipRect();
}

void KUiClipTouchLayer::setSelectedItem(engine::MenuItem* item) {
    if (item == m_pSelectedItem) return;
    // Retained before the old item is released, in case the old one holds the last reference to
    // the new one.
    if (item != nullptr) item->retain();
    if (m_pSelectedItem != nullptr) m_pSelectedItem->release();
    m_pSelectedItem = item;
}

void KUiClipTouchLayer::unselect() {
    if (m_pSelectedItem == nullptr) return;
    // Must come before the reference is dropped, which may free the item.
    m_pSelectedItem->unselected();
    setSelectedItem(nullptr);
}

bool KUiClipTouchLayer::mayClaim(const engine::Point& location) {
    return m_nTouchState == 0 && KUi::isVisible(this) && KUi::isWorldPointInNode(location, this);
}

void KUiClipTouchLayer::pressAt(engine::MenuItem* item, const engine::Point& location) {
    // A null item is accepted: the press then has no item, but its points are still recorded.
    setSelectedItem(item);
    if (item != nullptr) item->selected();
    m_tLastTouchPoint = location;
    m_tTouchBeganPoint = location;
}

bool KUiClipTouchLayer::pressStillValid() {
    // A press without an item has nothing to lose and stays valid.
    if (m_pSelectedItem == nullptr || offersItem(m_pSelectedItem)) return true;
    // Taken out: let go as it is, as the menus do.
    setSelectedItem(nullptr);
    return false;
}

bool KUiClipTouchLayer::offersItem(engine::MenuItem* item) {
    return item != nullptr && item->isRunning();
}

bool KUiClipTouchLayer::groupsHold(const engine::Array& groups, engine::MenuItem* item) {
    for (engine::Object* group : groups) {
        // The cast is unchecked, so groups may hold nothing but arrays.
        if (static_cast<engine::Array*>(group)->containsObject(item)) return true;
    }
    return false;
}

bool KUiClipTouchLayer::isBeyondTap(const engine::Point& location) const {
    float dx = location.x - m_tTouchBeganPoint.x;
    float dy = location.y - m_tTouchBeganPoint.y;
    // Compares squares and so needs no root; the limit is 16 points. A move of 10 and 12 gives 244
    // and is still a tap, 12 and 12 gives 288 and is not, and exactly 16 still is.
    return dx * dx + dy * dy > kTapDistanceSq;
}
