/*
 * Scrolls a strip of pages by moving three nodes together and reusing the one that drifts two
 * spans away. A touch holds the strip in state 1; release enters state 0, which picks a page from
 * the last drag speed or the nearest node, and the per-frame update then pulls that page to window
 * position 0. A node's tag is read as its page index, while initPage passes the index to the
 * callback and leaves the tag alone, so the lookups rely on the callback keeping the two equal.
 */
#include "ui/klib/KUiPageScrollLayer.h"

#include <cmath>

#include "engine/menu/MenuItem.h"
#include "engine/scene/TintNode.h"
#include "engine/touch/Touch.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollHandler.h"

namespace {

constexpr int kPageNodes = 3;
constexpr float kEdge = 0.1f;
constexpr float kSnap = 0.2f;
constexpr int kFlingMs = 100;
// Compared with a squared speed: 16 points per move, squared.
constexpr int kFlickSq = 256;

}  // namespace

KUiPageScrollLayer* KUiPageScrollLayer::create() {
    KUiPageScrollLayer* layer = new KUiPageScrollLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

KUiPageScrollLayer::~KUiPageScrollLayer() {
    if (m_pPageArr != nullptr) m_pPageArr->release();
}

bool KUiPageScrollLayer::init() {
    if (!KUiClipTouchLayer::init()) return false;
    setPageArr(engine::Array::create());
    for (int i = 0; i < kPageNodes; ++i) {
        engine::TintNode* page = engine::TintNode::create();
        addChild(page);
        m_pPageArr->addObject(page);
        page->setCascadeColorEnabled(true);
        page->setCascadeOpacityEnabled(true);
        // With the anchor at the top-left corner, window position (0, 0) puts the page exactly
        // over the layer.
        page->setAnchorPoint(engine::Point(0, 1));
        page->setTag(i);
    }
    return true;
}

void KUiPageScrollLayer::setContentSize(const engine::Size& size) {
    engine::TintLayer::setContentSize(size);
    if (m_pPageArr == nullptr) return;
    for (engine::Object* object : *m_pPageArr) static_cast<engine::Node*>(object)->setContentSize(size);
    // A fix index of -1, as before the first placement, becomes 0 here, so the first size places
    // pages -1, 0 and 1.
    setCurPageIndex(m_nFixPageIndex);
}

void KUiPageScrollLayer::onExit() {
    unselect();
    // Picks the page to snap to now, so a strip left in mid-drag settles on it when updates run
    // again.
    setScrollState(0);
    m_nTouchState = 0;
    unscheduleUpdate();
    KUiClipTouchLayer::onExit();
}

// State 1 does nothing here, since the finger moves the strip then. The time step is ignored, so
// snapping advances per frame and not per second.
void KUiPageScrollLayer::update(float dt) {
    (void)dt;
    if (m_nScrollState == 0) {
        onFix();
    } else if (m_nScrollState == 2) {
        onSlide();
    }
}

// ---- groups and items ----

void KUiPageScrollLayer::addMenuItems(engine::Array* items) {
    if (items != nullptr) m_tMenuItemsArr.addObject(items);
}

void KUiPageScrollLayer::removeMenuItems(engine::Array* items) {
    if (items != nullptr) m_tMenuItemsArr.removeObject(items);
}

void KUiPageScrollLayer::removeMenuItemsAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_tMenuItemsArr.count())) return;
    m_tMenuItemsArr.removeObjectAtIndex(static_cast<unsigned int>(index));
}

void KUiPageScrollLayer::removeMenuItemsByTag(int tag) {
    for (unsigned int i = m_tMenuItemsArr.count(); i-- > 0;) {
        // A plain array added as a group has no tag and is passed over.
        KUiMenuItems* group = dynamic_cast<KUiMenuItems*>(m_tMenuItemsArr.objectAtIndex(i));
        if (group != nullptr && group->getTag() == tag) m_tMenuItemsArr.removeObjectAtIndex(i);
    }
}

int KUiPageScrollLayer::getMenuItemsCount() {
    return static_cast<int>(m_tMenuItemsArr.count());
}

engine::MenuItem* KUiPageScrollLayer::itemForTouch(engine::Touch* touch) {
    // Groups added later win where items of several groups overlap.
    for (unsigned int i = m_tMenuItemsArr.count(); i-- > 0;) {
        engine::Array* group = static_cast<engine::Array*>(m_tMenuItemsArr.objectAtIndex(i));
        engine::MenuItem* item = KUi::getItemForTouch(group, touch);
        if (item != nullptr) return item;
    }
    return nullptr;
}

bool KUiPageScrollLayer::offersItem(engine::MenuItem* item) {
    return KUiClipTouchLayer::offersItem(item) && groupsHold(m_tMenuItemsArr, item);
}

void KUiPageScrollLayer::setPageArr(engine::Array* pages) {
    if (pages == m_pPageArr) return;
    // The layer owns one reference, given back in the destructor. The elements are cast to nodes
    // without a check elsewhere, so the array must hold nodes only.
    if (pages != nullptr) pages->retain();
    if (m_pPageArr != nullptr) m_pPageArr->release();
    m_pPageArr = pages;
}

// ---- touches ----

bool KUiPageScrollLayer::touchBegan(engine::Touch* touch) {
    engine::Point location = touch->getLocation();
    if (!mayClaim(location)) return false;
    m_nTouchState = 1;
    // Stops a running snap, so the strip stays put under the finger.
    setScrollState(1);
    pressAt(itemForTouch(touch), location);
    return true;
}

void KUiPageScrollLayer::touchMoved(engine::Touch* touch) {
    if (m_nTouchState == 0) return;
    engine::Point location = touch->getLocation();
    // Beyond the tap distance the press is given up, so this touch no longer activates an item
    // even if the finger comes back.
    if (m_nTouchState == 1 && isBeyondTap(location)) {
        m_nTouchState = 2;
        setScrollState(1);
        unselect();
    }
    // Outside the layer the strip waits and the last point is kept, so the first move back inside
    // covers the whole distance since then.
    if (!KUi::isWorldPointInNode(location, this)) return;
    if (m_nTouchState == 2) {
        engine::Point d = location - m_tLastTouchPoint;
        // Touch points grow upwards, window points downwards.
        d.y = -d.y;
        setDragSpeed(d);
    }
    m_tLastTouchPoint = location;
}

void KUiPageScrollLayer::touchEnded(engine::Touch* touch) {
    (void)touch;
    if (m_nTouchState == 0) return;
    // The item's action may drop the last other reference to this layer, and the lines after it
    // still use members.
    retain();
    // pressStillValid is also true when nothing is pressed, hence the second test.
    if (pressStillValid() && getSelectedItem() != nullptr) {
        getSelectedItem()->activate();
        unselect();
    }
    m_nTouchState = 0;
    setScrollState(0);
    release();
}

void KUiPageScrollLayer::touchCancelled(engine::Touch* touch) {
    (void)touch;
    if (m_nTouchState == 0) return;
    if (pressStillValid()) unselect();
    setScrollState(0);
    m_nTouchState = 0;
}

// ---- pages ----

float KUiPageScrollLayer::pageSpan() {
    const engine::Size& size = getContentSize();
    return (m_nOrientation == 1) ? size.height : size.width;
}

// The neighbours are filled without a range check: index 0 asks the callback for page -1 as well,
// and with a maximum of 5 an index of 7 becomes 4 and asks for 3, 4 and 5. The callback has to
// cope with both ends. One that is set later is not called for pages already placed.
void KUiPageScrollLayer::setCurPageIndex(int index) {
    if (m_nPageCountMax > 0 && index >= m_nPageCountMax) index = m_nPageCountMax - 1;
    if (index < 0) index = 0;
    m_nFixPageIndex = index;
    if (m_pPageArr == nullptr) return;
    float s = pageSpan();
    for (unsigned int i = 0; i < m_pPageArr->count() && i < kPageNodes; ++i) {
        engine::Node* page = static_cast<engine::Node*>(m_pPageArr->objectAtIndex(i));
        int step = static_cast<int>(i) - 1;
        initPage(page, index + step);
        float offset = s * static_cast<float>(step);
        setPositionWithWinPt(page,
                             (m_nOrientation == 1) ? engine::Point(0, offset) : engine::Point(offset, 0));
    }
}

void KUiPageScrollLayer::initPage(engine::Node* page, int index) {
    if (page == nullptr || !m_fnInitPage) return;
    m_fnInitPage(page, reinterpret_cast<void*>(static_cast<intptr_t>(index)));
}

void KUiPageScrollLayer::initPage(int index) {
    initPage(getPage(index), index);
}

engine::Node* KUiPageScrollLayer::getPage(int index) {
    if (m_pPageArr == nullptr) return nullptr;
    for (engine::Object* object : *m_pPageArr) {
        engine::Node* page = static_cast<engine::Node*>(object);
        if (page->getTag() == index) return page;
    }
    return nullptr;
}

// The flip is its own inverse, so both conversions share one formula: in a layer 100 high, node y
// 100 is window y 0 and the other way round.
engine::Point KUiPageScrollLayer::convertNodePtToWinPt(const engine::Point& point) {
    return engine::Point(point.x, getContentSize().height - point.y);
}

engine::Point KUiPageScrollLayer::convertWinPtToNodePt(const engine::Point& point) {
    return engine::Point(point.x, getContentSize().height - point.y);
}

void KUiPageScrollLayer::setPositionWithWinPt(engine::Node* node, const engine::Point& winPoint) {
    if (node == nullptr) return;
    node->setPosition(convertWinPtToNodePt(winPoint));
}

engine::Point KUiPageScrollLayer::winPositionOf(engine::Node* page) {
    return convertNodePtToWinPt(page->getPosition());
}

void KUiPageScrollLayer::movePageBy(const engine::Point& delta) {
    if (m_pPageArr == nullptr) return;
    for (engine::Object* object : *m_pPageArr) {
        engine::Node* page = static_cast<engine::Node*>(object);
        setPositionWithWinPt(page, winPositionOf(page) + delta);
    }
    float s = pageSpan();
    bool vertical = m_nOrientation == 1;
    // With a span of 100 and pages 4, 5 and 6 at -200, -100 and 0, the node of page 4 jumps by 300
    // to 100 and is filled as page 7.
    for (engine::Object* object : *m_pPageArr) {
        engine::Node* page = static_cast<engine::Node*>(object);
        engine::Point at = winPositionOf(page);
        float along = vertical ? at.y : at.x;
        int shift = 0;
        if (along <= -2 * s) {
            shift = 3;
        } else if (along >= 2 * s) {
            shift = -3;
        }
        if (shift == 0) continue;
        float by = s * static_cast<float>(shift);
        setPositionWithWinPt(page,
                             vertical ? engine::Point(at.x, at.y + by) : engine::Point(at.x + by, at.y));
        initPage(page, page->getTag() + shift);
        break;
    }
}

// Tells how far the strip is pulled past an end: with the last page at -30 the result is -30, with
// page 0 at 40 it is 40. An end whose page is on none of the nodes counts as in range. Page 0
// bounds the strip even when the page count is unbounded.
engine::Point KUiPageScrollLayer::getOutOfRange() {
    engine::Point out(0, 0);
    bool vertical = m_nOrientation == 1;
    engine::Node* last = m_nPageCountMax > 0 ? getPage(m_nPageCountMax - 1) : nullptr;
    if (last != nullptr) {
        engine::Point at = winPositionOf(last);
        if (vertical && at.y < -kEdge) out.y = at.y;
        if (!vertical && at.x < -kEdge) out.x = at.x;
    }
    engine::Node* first = getPage(0);
    if (first != nullptr) {
        engine::Point at = winPositionOf(first);
        if (vertical && at.y > kEdge) out.y = at.y;
        if (!vertical && at.x > kEdge) out.x = at.x;
    }
    return out;
}

void KUiPageScrollLayer::setDragSpeed(engine::Point d) {
    // The damped delta is both the move and the remembered speed; its time lets computeFixIndex
    // tell a flick from a finger that had stopped.
    d = KUiScrollHandler::dampDrag(d, getOutOfRange(), getContentSize(), m_nOrientation);
    movePageBy(d);
    m_tDragSpeed = d;
    m_nLastMoveTime = KUi::getTickMs();
}

void KUiPageScrollLayer::onSlide() {
    movePageBy(KUiScrollHandler::slideStep(m_tDragSpeed, getOutOfRange(), m_nOrientation, m_fResistance));
    KUiScrollHandler::dropSmall(m_tDragSpeed);
    // The speed is zero by now, so entering state 0 settles on the nearest page.
    if (m_tDragSpeed.x == 0 && m_tDragSpeed.y == 0) setScrollState(0);
}

void KUiPageScrollLayer::onFix() {
    // An overshoot past an end is taken back first; the fix page is approached once the strip is
    // in range.
    engine::Point d = getOutOfRange();
    if (d.x == 0 && d.y == 0 && m_nFixPageIndex >= 0) {
        engine::Node* page = getPage(m_nFixPageIndex);
        if (page != nullptr) d = winPositionOf(page);
    }
    d = engine::Point(-d.x, -d.y);
    // Orientation bit 2 is horizontal, bit 1 vertical. A page 100 away moves by 20, then by 16,
    // and so on; within 0.1 the rest is taken in one step, so the approach comes to an end.
    if ((m_nOrientation & 2) && std::fabs(d.x) > kEdge) d.x *= kSnap;
    if ((m_nOrientation & 1) && std::fabs(d.y) > kEdge) d.y *= kSnap;
    movePageBy(d);
}

int KUiPageScrollLayer::computeFixIndex() {
    int r = -1;
    if (m_tDragSpeed.x != 0 || m_tDragSpeed.y != 0) {
        if (KUiScrollHandler::elapsedMsSince(m_nLastMoveTime) > kFlingMs) {
            // A finger that rested for more than 100 ms before lifting is no flick; the nearest
            // page is taken below.
            m_tDragSpeed = engine::Point(0, 0);
        } else {
            int v = static_cast<int>(m_nOrientation == 1 ? m_tDragSpeed.y : m_tDragSpeed.x);
            // In whole points a speed of 16 gives 256 and is not enough, 17 is. A speed of -20
            // pushes the strip towards its start, so the next page follows, counted from the page
            // last snapped to and not from the nearest one.
            if (v * v > kFlickSq) {
                r = v < 0 ? m_nFixPageIndex + 1 : m_nFixPageIndex - 1;
                // Clamped here, because a negative result would read as undecided below and fall
                // through to the nearest page.
                if (r < 0) r = 0;
                if (m_nPageCountMax > 0 && r >= m_nPageCountMax) r = m_nPageCountMax - 1;
            }
        }
    }
    if (r < 0 && m_pPageArr != nullptr) {
        // The page whose corner is closest to window position 0 wins: of pages at -30, 70 and 170
        // it is the first. On a tie the earlier node in the array stays.
        float best = 32767;
        for (engine::Object* object : *m_pPageArr) {
            engine::Node* page = static_cast<engine::Node*>(object);
            engine::Point at = winPositionOf(page);
            float along = std::fabs(m_nOrientation == 1 ? at.y : at.x);
            if (along < best) {
                best = along;
                r = page->getTag();
            }
        }
    }
    return r;
}

void KUiPageScrollLayer::setScrollState(int state) {
    if (state == 0) {
        // Has to come before the speed is cleared, because computeFixIndex reads it to recognise a
        // flick.
        m_nFixPageIndex = computeFixIndex();
        m_tDragSpeed = engine::Point(0, 0);
    } else if (state == 1) {
        m_tDragSpeed = engine::Point(0, 0);
    }
    m_nScrollState = state;
}
