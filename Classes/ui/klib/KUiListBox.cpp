/*
 * Keeps a scrolling list's rows as children of one map node, where z order decides a row's index,
 * and scrolls by moving that node. Adding, inserting or removing a single row changes the child
 * list and the z orders but no positions, so alignItem has to run before scroll offsets and the
 * visible range fit the new rows. Touches reach the rows through itemForTouch and offersItem,
 * which go by the map node's current children.
 */
#include "ui/klib/KUiListBox.h"

#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/TintNode.h"
#include "ui/klib/KUi.h"

namespace {

// A copy, so that a loop can remove children while it walks; the node's own vector would change
// under its iterators.
std::vector<engine::Node*> childrenOf(engine::Node* node) {
    return std::vector<engine::Node*>(node->getChildren().begin(), node->getChildren().end());
}

}  // namespace

KUiListBox* KUiListBox::create() {
    KUiListBox* list = new KUiListBox();
    if (list->init()) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

void KUiListBox::setContentSize(const engine::Size& size) {
    engine::TintLayer::setContentSize(size);
    // A size can arrive while there is no map node yet; then nothing is laid out.
    if (getMapNode() == nullptr) return;
    getMapNode()->setContentSize(size);
    alignItem();
}

engine::MenuItem* KUiListBox::itemForTouch(engine::Touch* touch) {
    if (getMapNode() == nullptr || getMapNode()->getChildrenCount() == 0) return nullptr;
    engine::Array items;
    for (engine::Node* child : getMapNode()->getChildren()) items.addObject(child);
    return KUi::getItemForTouch(&items, touch);
}

bool KUiListBox::offersItem(engine::MenuItem* item) {
    return item != nullptr && getMapNode() != nullptr && item->getParent() == getMapNode();
}

void KUiListBox::scrollToBeg(float seconds) {
    if (getMapNode() == nullptr) return;
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    runScrollAction(seconds, offsetToBeg());
}

void KUiListBox::scrollToEnd(float seconds) {
    if (getMapNode() == nullptr) return;
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    runScrollAction(seconds, offsetToEnd());
}

void KUiListBox::scrollToItem(float seconds, int index) {
    if (getMapNode() == nullptr) return;
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    // This comes before the range check, so a bad index still halts a running move and leaves the
    // map node where it was.
    getMapNode()->stopAllActions();
    if (index < 0 || index >= getItemCount()) return;
    runScrollAction(seconds, offsetToChild(index));
}

void KUiListBox::addItem(engine::MenuItem* item) {
    if (item == nullptr || getMapNode() == nullptr) return;
    // With rows numbered 0 to n-1 the count n sorts the new row last: a fourth row gets 3.
    getMapNode()->addChild(item, static_cast<int>(getMapNode()->getChildrenCount()));
}

void KUiListBox::insertItem(engine::MenuItem* item, int index) {
    if (item == nullptr || getMapNode() == nullptr) return;
    int count = static_cast<int>(getMapNode()->getChildrenCount());
    // An index equal to the count lands here too, and the item's own z order then decides its
    // place, which need not be the end.
    if (index < 0 || index >= count) {
        getMapNode()->addChild(item, item->getZOrder());
        return;
    }
    // Every item from the index on moves one place down, all in one sort.
    std::vector<std::pair<engine::Node*, int>> zOrders;
    zOrders.reserve(static_cast<size_t>(count));
    int j = 0;
    for (engine::Node* child : getMapNode()->getChildren()) {
        // Inserting at 1 among three rows gives the old ones 0, 2 and 3 and leaves 1 free for the
        // new row.
        zOrders.emplace_back(child, j < index ? j : j + 1);
        ++j;
    }
    getMapNode()->reorderChildren(zOrders);
    getMapNode()->addChild(item, index);
}

void KUiListBox::removeItem(engine::Node* item) {
    if (getMapNode() == nullptr || item == nullptr) return;
    // The press is dropped first, so the layer does not go on holding a row that has left the
    // list.
    if (item == getSelectedItem()) unselect();
    if (item->getParent() == getMapNode()) getMapNode()->removeChild(item, true);
    // The items after it close up, all in one sort.
    std::vector<std::pair<engine::Node*, int>> zOrders;
    zOrders.reserve(getMapNode()->getChildrenCount());
    // Renumbering from 0 keeps z orders equal to indexes, which addItem and insertItem count on:
    // when the middle one of 0, 1, 2 goes, the last changes from 2 to 1.
    for (engine::Node* child : getMapNode()->getChildren())
        zOrders.emplace_back(child, static_cast<int>(zOrders.size()));
    getMapNode()->reorderChildren(zOrders);
}

void KUiListBox::removeItemByIndex(int index) {
    if (getMapNode() == nullptr || index < 0 || index >= getItemCount()) return;
    engine::Node* child = getMapNode()->getChildren()[static_cast<size_t>(index)];
    // A child that is no menu item still takes up an index but is not removed this way.
    if (dynamic_cast<engine::MenuItem*>(child) != nullptr) removeItem(child);
}

void KUiListBox::removeItemByTag(int tag) {
    if (getMapNode() == nullptr) return;
    // Walks a copy because removeItem changes and re-sorts the child vector at every match.
    for (engine::Node* child : childrenOf(getMapNode())) {
        if (child->getTag() == tag && dynamic_cast<engine::MenuItem*>(child) != nullptr) removeItem(child);
    }
}

void KUiListBox::removeAllItems() {
    unselect();
    if (getMapNode() != nullptr) {
        getMapNode()->removeAllChildrenWithCleanup(true);
        // A scroll move still running would carry the map node away from the origin set below.
        getMapNode()->stopAllActions();
        getMapNode()->setContentSize(getContentSize());
        getMapNode()->setPosition(0, 0);
    }
    m_tHandler.setState(KUiScrollHandler::kStateRest);
}

const std::vector<engine::Node*>* KUiListBox::getItems() {
    return getMapNode() != nullptr ? &getMapNode()->getChildren() : nullptr;
}

int KUiListBox::getItemCount() {
    return getMapNode() != nullptr ? static_cast<int>(getMapNode()->getChildrenCount()) : 0;
}

void KUiListBox::alignItem() {
    alignItemWithPadding(m_nItemPadding, m_nEdgePadding);
}

void KUiListBox::alignItemWithPadding(int itemPadding, int edgePadding) {
    if (getMapNode() == nullptr) return;
    m_nItemPadding = itemPadding;
    m_nEdgePadding = edgePadding;
    // The size before the layout, needed at the end to keep the top edge in place.
    engine::Size oldSize = getMapNode()->getContentSize();
    engine::Size newSize = getContentSize();
    const std::vector<engine::Node*>& children = getMapNode()->getChildren();
    float cursor = static_cast<float>(edgePadding);
    if (m_tHandler.getOrientation() == 1) {
        float x = newSize.width / 2;
        for (size_t i = 0; i < children.size(); ++i) {
            engine::Node* child = children[i];
            child->setAnchorPoint(engine::Point(0.5f, 1.0f));
            // Rows first hang below y = 0, because the final height is known only after the last
            // one; the second loop lifts them by that height.
            child->setPosition(x, -cursor);
            cursor += child->getContentSize().height;
            cursor += static_cast<float>(i + 1 == children.size() ? edgePadding : itemPadding);
        }
        // The map node does not get smaller than the list. With a list 100 high, edge padding 10,
        // item padding 5 and two rows of 40, the cursor goes 10, 55, 105, so the height becomes
        // 105 and the row tops land at 95 and 50.
        if (newSize.height < cursor) newSize.height = cursor;
        for (engine::Node* child : children) child->setPositionY(child->getPositionY() + newSize.height);
    } else {
        float y = newSize.height / 2;
        for (size_t i = 0; i < children.size(); ++i) {
            engine::Node* child = children[i];
            child->setAnchorPoint(engine::Point(0.0f, 0.5f));
            child->setPosition(cursor, y);
            cursor += child->getContentSize().width;
            cursor += static_cast<float>(i + 1 == children.size() ? edgePadding : itemPadding);
        }
        // The node grows to the right, away from the first row, so neither a second pass nor a
        // shift of the node is needed.
        if (newSize.width < cursor) newSize.width = cursor;
    }
    getMapNode()->setContentSize(newSize);
    if (m_tHandler.getOrientation() == 1) {
        // Extra height would push the top edge up; growing from 100 to 105 moves the node down by
        // 5, so position plus height stays the same.
        getMapNode()->setPositionY(getMapNode()->getPositionY() + oldSize.height - newSize.height);
    }
}

engine::Size KUiListBox::getMapSize() {
    return getMapNode() != nullptr ? getMapNode()->getContentSize() : engine::Size(0, 0);
}

void KUiListBox::updateIsHeadTail() {
    // Both start as reached, so an end that headTail leaves untouched is stored as 1.
    bool head = true;
    bool tail = true;
    headTail(head, tail);
    m_cAlreadyHead = head ? 1 : 0;
    m_cAlreadyTail = tail ? 1 : 0;
}

// Needs the rows in layout order along the axis, because the scan stops at the first one past the
// view. A row that just touches the edge of the view counts as visible. Without a map node both
// arguments keep the caller's values.
void KUiListBox::getVisibleItemRange(int& first, int& last) {
    if (getMapNode() == nullptr) return;
    first = -1;
    last = -1;
    engine::Point at = getMapNode()->getPosition();
    engine::Size view = getContentSize();
    const std::vector<engine::Node*>& children = getMapNode()->getChildren();
    bool vertical = m_tHandler.getOrientation() == 1;
    // The view in the map node's coordinates: a list 50 high with the map node at y = -55 shows 55
    // to 105. Rows at 55 to 95 and 10 to 50 then give first 0 and last 0, since the second one's
    // top, 50, lies below 55.
    float low = vertical ? -at.y : -at.x;
    float high = vertical ? view.height - at.y : view.width - at.x;
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Rect box = children[i]->boundingBox();
        int index = static_cast<int>(i);
        // Vertical rows run from high y to low, so the comparisons mirror the horizontal ones.
        if (vertical) {
            if (first < 0 && box.getMinY() <= high) first = index;
            if (box.getMaxY() < low) break;
        } else {
            if (first < 0 && box.getMaxX() >= low) first = index;
            if (box.getMinX() > high) break;
        }
        last = index;
    }
    // Items that all lie before the visible area leave no first item.
    if (first < 0 || last < first) {
        first = -1;
        last = -1;
    }
}
