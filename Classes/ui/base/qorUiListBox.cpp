/*
 * Keeps a column or row of menu items inside a clip rectangle and lets a finger press, drag or
 * fling them. In a column the first child's position is the scroll state: flings and spring backs
 * move that child alone, and the scheduled scrollItemsOrder hangs the others under it. A touch
 * goes from touchBegan through touchMoved to touchEnded, which activates the pressed item if the
 * finger did not move and then starts the fling and its range checks. Movement runs under one
 * action tag on the first child and the checks under another on the list box, so a new touch can
 * stop both.
 */
#include "ui/base/qorUiListBox.h"

#include <cmath>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorMenuCreate.h"
#include "ui/base/qorUiScrollBar.h"

namespace {

// Where the addChild overloads park a child until a layout places it.
constexpr float kParkedX = 4096;
constexpr int kRangeChecks = 100;
constexpr float kNoItem = 30000;

}  // namespace

// ---- creation ----

qorUiListBox* qorUiListBox::create() {
    return createWithItems(std::vector<engine::MenuItem*>());
}

qorUiListBox* qorUiListBox::createWithItem(engine::MenuItem* item) {
    return createWithItems(item, std::vector<engine::MenuItem*>());
}

qorUiListBox* qorUiListBox::createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest) {
    return createWithItems(qorMenuItemsUpToNull(first, rest));
}

qorUiListBox* qorUiListBox::createWithItems(const std::vector<engine::MenuItem*>& items) {
    // The other creators reduce their input to this one list, so they all build the list box in
    // the same way.
    return qorCreateMenu<qorUiListBox>(items);
}

qorUiListBox* qorUiListBox::createWithArray(engine::Array* items) {
    return createWithItems(qorMenuItemsOfArray(items));
}

qorUiListBox::qorUiListBox() {
    m_pScrollOpr = new qorUiScrollOpr(0);
    setEnableClip(true);
}

qorUiListBox::~qorUiListBox() {
    // The scroll bar and the sampler are owned and deleted here, while the tracked touch is only
    // retained and so is released.
    unschedule(&qorUiListBox::scrollItemsOrder);
    delete m_pScrollBar;
    m_pScrollBar = nullptr;
    delete m_pScrollOpr;
    m_pScrollOpr = nullptr;
    forgetTrackedTouch();
}

// ---- items ----

void qorUiListBox::addChild(engine::Node* child) {
    // Parked before the menu takes it. In a column with scrolling on, the next scrollItemsOrder
    // puts a later child under its predecessor; in a row a child stays parked until the row is
    // aligned again.
    if (child != nullptr) child->setPosition(kParkedX, 0);
    engine::Menu::addChild(child);
}

void qorUiListBox::addChild(engine::Node* child, int zOrder) {
    if (child != nullptr) child->setPosition(kParkedX, 0);
    engine::Menu::addChild(child, zOrder);
}

void qorUiListBox::addChild(engine::Node* child, int zOrder, int tag) {
    if (child != nullptr) child->setPosition(kParkedX, 0);
    engine::Menu::addChild(child, zOrder, tag);
}

void qorUiListBox::addItem(engine::MenuItem* item) {
    addChild(item);
}

void qorUiListBox::addChildNoScroll(engine::Node* child, int zOrder, int tag) {
    // Places the child at once instead of parking it, which is why it calls the menu's addChild
    // and not its own. With the last child at y 60, 30 high, and a padding of 5, the new one hangs
    // from y 25; in an empty list it hangs from the clip's top.
    if (child == nullptr) return;
    const engine::Rect& clip = getClipRect();
    if (engine::Node* last = lastItem()) {
        child->setPosition(last->getPositionX(), last->getPositionY() - scaledHeight(last) - m_tPadding.height);
    } else {
        child->setPosition(clip.getMinX() + clip.size.width / 2, clip.getMaxY());
    }
    child->setAnchorPoint(engine::Point(0.5f, 1));
    engine::Menu::addChild(child, zOrder, tag);
    scrollCheckMorePage();
}

engine::Node* qorUiListBox::firstItem() const {
    const std::vector<engine::Node*>& children = getChildren();
    return children.empty() ? nullptr : children.front();
}

engine::Node* qorUiListBox::lastItem() const {
    const std::vector<engine::Node*>& children = getChildren();
    return children.empty() ? nullptr : children.back();
}

float qorUiListBox::scaledHeight(const engine::Node* node) {
    // Positions in the list are in its own space, so just the child's own scale counts here.
    return node->getContentSize().height * node->getScaleY();
}

float qorUiListBox::scaledWidth(const engine::Node* node) {
    return node->getContentSize().width * node->getScaleX();
}

void qorUiListBox::moveItemsBy(const engine::Point& offset) {
    for (engine::Node* child : getChildren()) child->setPosition(child->getPosition() + offset);
}

// ---- scene ----

void qorUiListBox::rescheduleOrdering() {
    // Removed first, so that calls from both onEnter and an alignment leave a single schedule.
    unschedule(&qorUiListBox::scrollItemsOrder);
    schedule(&qorUiListBox::scrollItemsOrder);
}

void qorUiListBox::onEnter() {
    engine::Menu::onEnter();
    if (m_nLayoutMode == kLayoutVertical) rescheduleOrdering();
}

void qorUiListBox::onExit() {
    engine::Menu::onExit();
    // The dispatcher forgets the list box: so does it the touch, or it would refuse every later one.
    forgetTrackedTouch();
    m_bTouching = false;
    m_bWithinShake = false;
    if (m_nLayoutMode == kLayoutVertical) unschedule(&qorUiListBox::scrollItemsOrder);
}

void qorUiListBox::draw() {
    engine::Menu::draw();
    if (m_pScrollBar != nullptr) m_pScrollBar->draw();
    debugDraw();
}

void qorUiListBox::visit() {
    visitBefore(this, isTransformDirty());
    engine::Menu::visit();
    visitAfter();
}

void qorUiListBox::openScrollBar(const char* topImage, const char* middleImage, const char* bottomImage) {
    delete m_pScrollBar;
    m_pScrollBar = new qorUiScrollBar(topImage, middleImage, bottomImage);
    // An incomplete bar is dropped at once: elsewhere a bar that is not null can be used without
    // asking.
    if (!m_pScrollBar->isComplete()) {
        delete m_pScrollBar;
        m_pScrollBar = nullptr;
    }
}

void qorUiListBox::setManaulScrollOnce() {
    // Lets the next scrollItemsOrder act as if the number of children had changed: it measures the
    // list again and, with m_bAutoEnd on and no finger down, runs to the end. This serves when an
    // item changed its height but none was added.
    setTransformDirty(true);
    m_bManualOnce = true;
}

// ---- touch ----

void qorUiListBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(),
                                                                              m_bTouchSwallow);
}

void qorUiListBox::setTouchEnabled(bool enable, bool swallow) {
    // The flag first, so that a registration made by the switch uses it.
    m_bTouchSwallow = swallow;
    engine::Menu::setTouchEnabled(enable);
}

void qorUiListBox::forgetTrackedTouch() {
    // May be called repeatedly, as touchEnded does after touchCancelled: the pointer is cleared
    // with the release.
    if (m_pTrackedTouch != nullptr) {
        m_pTrackedTouch->release();
        m_pTrackedTouch = nullptr;
    }
}

bool qorUiListBox::isShownOnScene() const {
    // A hidden ancestor hides the list box without changing its own flag, so the whole chain is
    // asked.
    for (const engine::Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool qorUiListBox::touchBegan(engine::Touch* touch) {
    // One finger at a time: a second one is refused until the first is forgotten.
    if (m_pTrackedTouch != nullptr) return false;
    // Called ahead of the checks below, so it also hears of touches that the list box then
    // refuses.
    if (m_fnTouchCallBack) m_fnTouchCallBack(touch);
    m_bTouching = true;
    m_pScrollOpr->tagStart(touch);
    m_bMoved = false;
    m_tLastPoint = touch->getLocation();
    if (isEnableClip() && !getClipRect().containsPoint(convertTouchToNodeSpace(touch))) {
        m_bTouching = false;
        return false;
    }
    if (m_eState != State::Waiting || !isShownOnScene()) {
        m_bTouching = false;
        return false;
    }
    engine::MenuItem* item = itemForTouch(touch);
    // A drag can only begin on an item; a touch on a gap or on empty space is refused.
    if (item == nullptr) {
        m_bTouching = false;
        return false;
    }
    setSelectedItem(item);
    m_eState = State::TrackingTouch;
    item->selected();
    // The finger catches a moving list: the range checks go as well, or a leftover one could start
    // a spring back under the finger.
    stopActionByTag(kCheckActionTag);
    scrollStopItemsMoveAction();
    m_bWithinShake = true;
    m_pTrackedTouch = touch;
    // Retained because later calls recognise the touch by its address, which must not pass to
    // another object meanwhile.
    m_pTrackedTouch->retain();
    return true;
}

void qorUiListBox::touchMoved(engine::Touch* touch) {
    if (touch == nullptr || touch != m_pTrackedTouch) return;
    m_pScrollOpr->tagPush(touch);
    // With scrolling off m_bMoved stays false, so lifting the finger still counts as a press
    // however far it went.
    if (!m_bEnableScroll) return;
    // Outside the clip the last point is left alone, so a finger coming back moves the list by the
    // whole distance since then.
    if (!getClipRect().containsPoint(convertTouchToNodeSpace(touch))) return;
    // A pressed item taken out of the list meanwhile is forgotten; the drag goes on.
    if (m_pSelectedItem != nullptr && m_pSelectedItem->getParent() != this) setSelectedItem(nullptr);
    engine::MenuItem* current = itemForTouch(touch);
    if (current != m_pSelectedItem) {
        if (m_pSelectedItem != nullptr) m_pSelectedItem->unselected();
        setSelectedItem(current);
        if (m_pSelectedItem != nullptr) {
            m_pSelectedItem->selected();
            // Once the finger has moved, an item it passes over must not stay highlighted.
            if (m_bMoved) m_pSelectedItem->unselected();
        }
    }
    engine::Point now = touch->getLocation();
    float dx = now.x - m_tLastPoint.x;
    float dy = now.y - m_tLastPoint.y;
    if (dx != 0 || dy != 0) {
        // Any movement, even within the shake distance, turns the touch from a press into a drag
        // and so prevents activation.
        m_bMoved = true;
        if (m_pSelectedItem != nullptr) m_pSelectedItem->unselected();
    }
    if (getChildren().empty()) return;
    // The last point is not updated on these returns, so small steps add up. With a shake distance
    // of 10, three steps of 4 give 4, 8 and 12: the third passes and moves the list by all 12.
    if (m_bWithinShake) {
        if (m_nLayoutMode == kLayoutVertical && std::fabs(dy) < m_fShakeDis) return;
        if (m_nLayoutMode == kLayoutHorizontal && std::fabs(dx) < m_fShakeDis) return;
    }
    m_bWithinShake = false;
    if (m_pScrollBar != nullptr) m_pScrollBar->setTouchState(qorUiScrollBar::kDragging);
    if (m_nLayoutMode == kLayoutVertical) {
        if (dy == 0) return;
        // scrollGetRange writes only the side that is overrun, so both must start at zero.
        float down = 0, up = 0;
        scrollGetRange(&down, &up);
        // Pulled past its end the list follows at half speed: a step of 12 moves it by 6, and the
        // other half is not made up later.
        if (down != 0 || up != 0) dy /= 2;
        moveItemsBy(engine::Point(0, dy));
    } else if (m_nLayoutMode == kLayoutHorizontal) {
        if (dx == 0) return;
        moveItemsBy(engine::Point(dx, 0));
    }
    m_tLastPoint = now;
}

void qorUiListBox::touchEnded(engine::Touch* touch) {
    if (touch == nullptr || touch != m_pTrackedTouch) return;
    m_bWithinShake = false;
    m_tEndTouchPt = touch->getLocation();
    m_bTouching = false;
    m_pScrollOpr->tagPush(touch);
    // The item's callback may remove the item or the list box.
    retain();
    if (m_bMoved) {
        // The class is named so that an override of touchCancelled is not run for an ordinary
        // release.
        qorUiListBox::touchCancelled(touch);
    } else {
        if (pressStillValid() && m_pSelectedItem != nullptr) {
            engine::MenuItem* item = m_pSelectedItem;
            // Held across activate, whose callback may take the item out of the list and drop its
            // last reference.
            item->retain();
            item->unselected();
            item->activate();
            item->release();
        }
        m_eState = State::Waiting;
    }
    forgetTrackedTouch();
    // Runs after a press too: touchBegan stopped any movement, so a list caught outside its range
    // has to be sent back from here.
    scrollTouchEndOpr();
    release();
}

void qorUiListBox::touchCancelled(engine::Touch* touch) {
    if (touch == nullptr || touch != m_pTrackedTouch) return;
    m_bWithinShake = false;
    forgetTrackedTouch();
    m_bTouching = false;
    // No item is activated on this path, and no fling is started; touchEnded adds the latter
    // itself.
    if (pressStillValid() && m_pSelectedItem != nullptr) m_pSelectedItem->unselected();
    m_eState = State::Waiting;
}

// ---- selection ----

int qorUiListBox::setSelect(int index) {
    // Works on a copy of the children, so the returned count is the one from before activate ran
    // its callback.
    const std::vector<engine::Node*> children = getChildren();
    engine::MenuItem* chosen = nullptr;
    for (size_t i = 0; i < children.size(); ++i) {
        engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(children[i]);
        // Disabled items are passed over: they can't be chosen and keep their look. An index that
        // fits no enabled item, such as -1, only unselects the others.
        if (item == nullptr || !item->isEnabled()) continue;
        if (static_cast<int>(i) == index) {
            chosen = item;
        } else {
            item->unselected();
        }
    }
    if (chosen != nullptr) {
        // Both are held because the callback may remove the item or the list box itself.
        retain();
        chosen->retain();
        chosen->selected();
        chosen->activate();
        chosen->release();
        release();
    }
    return static_cast<int>(children.size());
}

int qorUiListBox::setSelect(engine::MenuItem* item) {
    const std::vector<engine::Node*>& children = getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] == item) return setSelect(static_cast<int>(i));
    }
    // An item that is not in the list, or null, chooses nothing and unselects the enabled items.
    return setSelect(-1);
}

int qorUiListBox::getSelect() {
    const std::vector<engine::Node*>& children = getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(children[i]);
        if (item != nullptr && item->isSelected()) return static_cast<int>(i);
    }
    return -1;
}

// ---- scrolling ----

void qorUiListBox::scrollSetItemsAction(engine::FiniteTimeAction* action) {
    // Moving the first child is enough in a column, as scrollItemsOrder draws the rest after it.
    // The previous movement is stopped first, since two at once would add up.
    engine::Node* first = firstItem();
    if (first == nullptr || action == nullptr) return;
    first->stopActionByTag(kMoveActionTag);
    // The tag goes on a copy, leaving the caller's action as it was.
    engine::Action* copy = action->clone();
    copy->setTag(kMoveActionTag);
    first->runAction(copy);
}

void qorUiListBox::scrollStopItemsMoveAction() {
    if (engine::Node* first = firstItem()) first->stopActionByTag(kMoveActionTag);
}

void qorUiListBox::scrollTouchEndOpr() {
    if (!m_bEnableScroll) return;
    // A row stays where the finger left it: the sampler's fling is vertical
    // and would move the first item alone, and a row has no range to spring back to.
    if (m_nLayoutMode == kLayoutVertical) {
        engine::FiniteTimeAction* fling = m_pScrollOpr->tagEnd(kFlingLimit, kFlingLimit);
        engine::FiniteTimeAction* checks = nullptr;
        if (fling != nullptr) {
            float duration = fling->getDuration();
            // The checks run beside the fling, spread evenly over its duration. The first one to
            // find the list out of range starts the spring back, which replaces the fling, and
            // stops the remaining checks.
            std::vector<engine::FiniteTimeAction*> list;
            list.reserve(kRangeChecks);
            for (int k = 1; k <= kRangeChecks; ++k) {
                list.push_back(engine::Sequence::create(
                    engine::Delay::create(duration * static_cast<float>(k) / kRangeChecks),
                    engine::Call::create(this, &qorUiListBox::scrollCallBack)));
            }
            checks = engine::Spawn::createWithArray(list);
            scrollSetItemsAction(fling);
        } else {
            // Without a fling a single check is enough, for a list let go outside its range.
            checks = engine::Call::create(this, &qorUiListBox::scrollCallBack);
        }
        stopActionByTag(kCheckActionTag);
        checks->setTag(kCheckActionTag);
        runAction(checks);
    }
    if (m_pScrollBar != nullptr) m_pScrollBar->setTouchState(qorUiScrollBar::kReleased);
}

void qorUiListBox::scrollGetRange(float* down, float* up) {
    // Tells how far the list must move down or up to be back in range. A value is written only
    // when it is not zero, so callers clear both first.
    if (m_nLayoutMode != kLayoutVertical) return;
    // The last child's position is only right once the column has been hung under the first
    // child's current position.
    scrollItemsOrder(0);
    engine::Node* first = firstItem();
    if (first == nullptr) return;
    engine::Node* last = lastItem();
    const engine::Rect& clip = getClipRect();
    // Take a clip from 0 to 100 and items 150 high in total. With the first top at 160 the last
    // bottom is at 10, so down is 10; with the first top at 80, up is 20. Between 100 and 150
    // neither is set. A list shorter than the clip is measured by its top alone.
    float c = m_bMorePage ? clip.getMinY() - (last->getPositionY() - scaledHeight(last))
                          : clip.getMaxY() - first->getPositionY();
    if (c < 0 && down != nullptr) *down = -c;
    float d = first->getPositionY() - clip.getMaxY();
    if (d < 0 && up != nullptr) *up = -d;
}

void qorUiListBox::scrollCallBack() {
    if (!m_bEnableScroll) return;
    float down = 0, up = 0;
    scrollGetRange(&down, &up);
    if (down == 0 && up == 0) return;
    // Up is positive in node space, so a way down becomes a negative distance.
    float distance = down != 0 ? -down : up;
    // The list box is held while it stops the very action that may be calling it.
    retain();
    stopActionByTag(kCheckActionTag);
    scrollSetItemsAction(engine::EaseExponentialOut::create(engine::MoveBy::create(
        qorUiScrollOpr::disNeedTime(distance, 0.5f, 2.0f), engine::Point(0, distance))));
    release();
}

bool qorUiListBox::scrollCheckMorePage() {
    m_bMorePage = false;
    float sum = 0;
    // The padding after the last child counts too: three items of 30 with a padding of 5 make 105.
    // A sum equal to the clip's height already counts as more than a page.
    for (engine::Node* child : getChildren()) sum += scaledHeight(child) + m_tPadding.height;
    m_bMorePage = sum >= getClipRect().size.height;
    return m_bMorePage;
}

void qorUiListBox::scrollItemsOrder(float dt) {
    (void)dt;
    const std::vector<engine::Node*>& children = getChildren();
    // This also runs outside the schedule, when scrollGetRange needs current positions.
    if (!m_bEnableScroll || children.empty() || m_nLayoutMode != kLayoutVertical) return;
    const int n = static_cast<int>(children.size());
    engine::Node* first = children.front();
    const engine::Rect& clip = getClipRect();
    engine::Point p = first->getPosition();
    // Only a first single child or a requested reorder puts the first child at the clip's top
    // centre. Otherwise its position is kept, since it holds how far the list is scrolled.
    if ((m_nLaidOutCount == 0 && n == 1) || m_bReorder) {
        p = engine::Point(clip.getMinX() + clip.size.width / 2, clip.getMaxY());
        first->setPosition(p);
        m_bReorder = false;
    }
    float total = 0;
    float step = scaledHeight(first) + m_tPadding.height;
    p.y -= step;
    total += step;
    first->setAnchorPoint(engine::Point(0.5f, 1));
    for (int i = 1; i < n; ++i) {
        engine::Node* child = children[i];
        child->setAnchorPoint(engine::Point(0.5f, 1));
        child->setPosition(p);
        step = scaledHeight(child) + m_tPadding.height;
        p.y -= step;
        total += step;
    }
    if (m_pScrollBar != nullptr) {
        // After the loop p.y is the bottom of the content: from a top at 100, three items of 30
        // with a padding of 5 reach -5, with a total of 105.
        m_pScrollBar->adjust(clip, engine::Rect(clip.getMinX(), p.y, clip.size.width, total), engine::Point());
    }
    // The list is measured and sent to its end only on a change of count or on request; doing so
    // each frame would undo the user's scrolling.
    if (n != m_nLaidOutCount || m_bManualOnce) {
        m_bManualOnce = false;
        m_nLaidOutCount = n;
        scrollCheckMorePage();
        if (m_bAutoEnd && !m_bTouching) runScrollToEndAction();
    }
}

void qorUiListBox::runScrollToEndAction() {
    const std::vector<engine::Node*>& children = getChildren();
    if (m_nLayoutMode != kLayoutVertical || children.size() < 2) return;
    engine::Node* first = children.front();
    engine::Node* last = children.back();
    const engine::Rect& clip = getClipRect();
    // A long list brings its last bottom edge to the clip's bottom, a short one its first top edge
    // to the clip's top. The distance is signed, so the list may move either way.
    float d = m_bMorePage ? clip.getMinY() - (last->getPositionY() - scaledHeight(last))
                          : clip.getMaxY() - first->getPositionY();
    scrollSetItemsAction(engine::EaseExponentialOut::create(
        engine::MoveBy::create(qorUiScrollOpr::disNeedTime(d, 0.5f, 2.0f), engine::Point(0, d))));
    // Checks left from an earlier fling could replace this movement with a spring back.
    stopActionByTag(kCheckActionTag);
}

// ---- layout ----

void qorUiListBox::alignItemsVerticallyWithPadding(float padding, bool inClip) {
    m_tPadding.height = padding;
    m_nLayoutMode = kLayoutVertical;
    // Recorded here so that the next scrollItemsOrder sees no change of count and does not run the
    // list to its end.
    m_nLaidOutCount = static_cast<int>(getChildren().size());
    if (inClip && isEnableClip()) {
        const engine::Rect& clip = getClipRect();
        float y = clip.getMaxY();
        for (engine::Node* child : getChildren()) {
            child->setAnchorPoint(engine::Point(0.5f, 1));
            child->setPosition(clip.getMinX() + clip.size.width / 2, y);
            y -= scaledHeight(child) + padding;
        }
    } else {
        engine::Menu::alignItemsVerticallyWithPadding(padding);
    }
    rescheduleOrdering();
    scrollCheckMorePage();
}

void qorUiListBox::alignItemsHorizontallyWithPadding(float padding, bool inClip) {
    m_tPadding.width = padding;
    // In this mode scrollItemsOrder returns at once, so the positions set here last until a drag
    // or another alignment.
    m_nLayoutMode = kLayoutHorizontal;
    if (!inClip) {
        engine::Menu::alignItemsHorizontallyWithPadding(padding);
        return;
    }
    const engine::Rect& clip = getClipRect();
    float x = clip.getMinX() + clip.size.width / 2;
    for (engine::Node* child : getChildren()) {
        child->setAnchorPoint(engine::Point(0, 0.5f));
        child->setPosition(x, clip.getMinY() + clip.size.height / 2);
        x += scaledWidth(child) + padding;
    }
}

// ---- queries ----

qorRange<int> qorUiListBox::getItemShowRange() {
    const engine::Rect& clip = getClipRect();
    const bool vertical = m_nLayoutMode == kLayoutVertical;
    const qorRange<float> shown = vertical ? qorRange<float>(clip.getMinY(), clip.getMaxY())
                                           : qorRange<float>(clip.getMinX(), clip.getMaxX());
    // Start values beyond both ends, so that the first index found replaces both; first keeps its
    // value only when no child counted.
    int first = static_cast<int>(kNoItem);
    int last = -static_cast<int>(kNoItem);
    const std::vector<engine::Node*>& children = getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Rect box = children[i]->boundingBox();
        bool counts = vertical ? shown.isInRange(box.getMinY()) || shown.isInRange(box.getMaxY())
                               : shown.isInRange(box.getMinX()) || shown.isInRange(box.getMaxX());
        if (!counts) continue;
        int index = static_cast<int>(i);
        if (index < first) first = index;
        if (index > last) last = index;
    }
    // No child shown gives the same range as only the first one shown, so callers cannot tell the
    // two apart.
    if (first == static_cast<int>(kNoItem)) return qorRange<int>(0, 0);
    return qorRange<int>(first, last);
}

void qorUiListBox::resetStart() {
    engine::Node* last = lastItem();
    if (last == nullptr) return;
    // All children move by the same offset, which keeps their spacing. It is cut to whole points
    // toward zero: -120.5 becomes -120.
    engine::Rect own = qorUtil::getNodeRect(this);
    engine::Rect end = qorUtil::getNodeRect(last);
    if (m_nLayoutMode == kLayoutVertical) {
        float offset = std::trunc(own.origin.y - (end.origin.y + end.size.height));
        for (engine::Node* child : getChildren()) child->setPositionY(child->getPositionY() - offset);
    } else if (m_nLayoutMode == kLayoutHorizontal) {
        float offset = std::trunc((own.origin.x + own.size.width) - (end.origin.x + end.size.width));
        for (engine::Node* child : getChildren()) child->setPositionX(child->getPositionX() + offset);
    }
}
