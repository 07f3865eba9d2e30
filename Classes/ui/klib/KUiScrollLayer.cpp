/*
 * Keeps the screen's nodes under the map node and, apart from them, the registered groups in which
 * tappable items are looked up. Adding a node neither places it nor makes its items tappable: the
 * caller also registers a group and calls fixNodes once the nodes are in. Each removal of a node
 * goes through removeNode, which drops items that have left the layer from the groups. The content
 * is not laid out again after a removal until fixNodes or setContentSize runs.
 */
#include "ui/klib/KUiScrollLayer.h"

#include <algorithm>
#include <cfloat>

#include "engine/menu/MenuItem.h"
#include "engine/scene/TintNode.h"
#include "ui/klib/KUi.h"

namespace {

std::vector<engine::Node*> childrenOf(engine::Node* node) {
    // A copy, because removing a child changes the node's own list while the callers are still
    // walking it.
    return std::vector<engine::Node*>(node->getChildren().begin(), node->getChildren().end());
}

}  // namespace

KUiScrollLayer* KUiScrollLayer::create() {
    KUiScrollLayer* layer = new KUiScrollLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void KUiScrollLayer::setContentSize(const engine::Size& size) {
    engine::TintLayer::setContentSize(size);
    // A size may be set before init has made the map node; then just the layer's own size changes.
    if (getMapNode() == nullptr) return;
    getMapNode()->setContentSize(size);
    fixNodes();
}

engine::MenuItem* KUiScrollLayer::itemForTouch(engine::Touch* touch) {
    // Without nodes there is nothing to tap, even if groups are still registered.
    if (getMapNode() == nullptr || getMapNode()->getChildrenCount() == 0) return nullptr;
    // Counts down from the last group, so where items overlap the group registered later wins. The
    // test comes before the decrement takes effect in the body, so an empty array ends the loop at
    // once despite the unsigned index.
    for (unsigned int i = m_tMenuItemsArr.count(); i-- > 0;) {
        // Every group is an array of items (KUiMenuItems or a plain one).
        engine::Array* group = static_cast<engine::Array*>(m_tMenuItemsArr.objectAtIndex(i));
        engine::MenuItem* item = KUi::getItemForTouch(group, touch);
        if (item != nullptr) return item;
    }
    return nullptr;
}

void KUiScrollLayer::scrollToBeg(float seconds) {
    // The offset helpers use the map node without a check, so the test has to be made here.
    if (getMapNode() != nullptr) runScrollAction(seconds, offsetToBeg());
}

void KUiScrollLayer::scrollToEnd(float seconds) {
    if (getMapNode() != nullptr) runScrollAction(seconds, offsetToEnd());
}

void KUiScrollLayer::scrollToNode(float seconds, int index) {
    // offsetToChild indexes the children directly, so a bad index must be turned away first.
    if (getMapNode() == nullptr || index < 0 || index >= getNodeCount()) return;
    runScrollAction(seconds, offsetToChild(index));
}

void KUiScrollLayer::addNode(engine::Node* node) {
    if (node == nullptr || getMapNode() == nullptr) return;
    // The node's own z order and tag are passed on, so adding it does not change them.
    getMapNode()->addChild(node, node->getZOrder(), node->getTag());
}

void KUiScrollLayer::removeNode(engine::Node* node) {
    if (getMapNode() != nullptr && node != nullptr && node->getParent() == getMapNode()) {
        // The map node may have held the last reference, so node must not be used after this call.
        // The sweep below therefore starts from the groups and not from the removed node.
        getMapNode()->removeChild(node, true);
    }
    for (engine::Object* object : m_tMenuItemsArr) {
        engine::Array* group = static_cast<engine::Array*>(object);
        // Goes backwards, since removing an entry moves the later ones down.
        for (unsigned int i = group->count(); i-- > 0;) {
            engine::Node* item = dynamic_cast<engine::Node*>(group->objectAtIndex(i));
            // Tests each item against the whole layer, so items nested deep inside the removed
            // node go too, and so do entries that are not nodes. A group emptied this way stays
            // registered.
            if (item == nullptr || !KUi::isParent(this, item)) group->removeObjectAtIndex(i);
        }
    }
}

void KUiScrollLayer::removeNodeByIndex(int index) {
    if (getMapNode() == nullptr || index < 0 || index >= getNodeCount()) return;
    removeNode(getMapNode()->getChildren()[static_cast<size_t>(index)]);
}

void KUiScrollLayer::removeNodeByTag(int tag) {
    if (getMapNode() == nullptr) return;
    std::vector<engine::Node*> children = childrenOf(getMapNode());
    for (size_t i = children.size(); i-- > 0;) {
        // Children sharing the tag are all removed, not just the first match.
        if (children[i]->getTag() == tag) removeNode(children[i]);
    }
}

void KUiScrollLayer::removeAllNodes() {
    if (getMapNode() == nullptr) return;
    std::vector<engine::Node*> children = childrenOf(getMapNode());
    for (size_t i = children.size(); i-- > 0;) removeNode(children[i]);
}

const std::vector<engine::Node*>* KUiScrollLayer::getNodes() {
    // Points at the map node's live list: adding or removing nodes changes it, so a caller that
    // removes while walking needs a copy.
    return getMapNode() != nullptr ? &getMapNode()->getChildren() : nullptr;
}

int KUiScrollLayer::getNodeCount() {
    return getMapNode() != nullptr ? static_cast<int>(getMapNode()->getChildrenCount()) : 0;
}

void KUiScrollLayer::addMenuItems(engine::Array* items) {
    if (items != nullptr) m_tMenuItemsArr.addObject(items);
}

bool KUiScrollLayer::offersItem(engine::MenuItem* item) {
    // Both conditions count: an item whose group has been taken out is no longer offered, even if
    // it is still on the stage.
    return KUiScrollBase::offersItem(item) && groupsHold(m_tMenuItemsArr, item);
}

void KUiScrollLayer::removeMenuItems(engine::Array* items) {
    if (items != nullptr) m_tMenuItemsArr.removeObject(items);
}

void KUiScrollLayer::removeMenuItemsAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_tMenuItemsArr.count())) return;
    m_tMenuItemsArr.removeObjectAtIndex(static_cast<unsigned int>(index));
}

void KUiScrollLayer::removeAllMenuItems() {
    m_tMenuItemsArr.removeAllObjects();
}

int KUiScrollLayer::getMenuItemsCount() {
    return static_cast<int>(m_tMenuItemsArr.count());
}

void KUiScrollLayer::updateIsHeadTail() {
    headTail(m_bAlreadyHead, m_bAlreadyTail);
}

void KUiScrollLayer::fixNodes() {
    fixNodesWithPadding(m_nPadding);
}

engine::Rect KUiScrollLayer::getNodesRect() {
    if (getMapNode() == nullptr) return engine::Rect(0, 0, 0, 0);
    // Starts from an inverted box, so the first child sets all four sides. The result has a
    // meaning just when there is at least one child, which fixNodesWithPadding checks before using
    // it.
    engine::Point low(FLT_MAX, FLT_MAX);
    engine::Point high(-FLT_MAX, -FLT_MAX);
    for (engine::Node* child : getMapNode()->getChildren()) {
        engine::Rect box = child->boundingBox();
        low.x = std::min(low.x, box.getMinX());
        low.y = std::min(low.y, box.getMinY());
        high.x = std::max(high.x, box.getMaxX());
        high.y = std::max(high.y, box.getMaxY());
    }
    return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
}

void KUiScrollLayer::fixNodesWithPadding(int padding) {
    if (getMapNode() == nullptr) return;
    // Remembered, so that a later fixNodes, such as the one in setContentSize, lays out with the
    // same padding.
    m_nPadding = padding;
    float p = static_cast<float>(padding);
    engine::Size oldSize = getMapNode()->getContentSize();
    // The view's size is the minimum; the content grows along the scroll axis alone.
    engine::Size newSize = getContentSize();
    engine::Rect r = getNodesRect();
    bool vertical = m_tHandler.getOrientation() == 1;
    if (getMapNode()->getChildrenCount() > 0) {
        if (vertical) {
            float h = r.size.height + 2 * p;
            if (h > newSize.height) newSize.height = h;
            // Puts the block's top one padding below the content's top. Nodes 160 high with their
            // top at 50, padding 10 and a view of 100 give a height of 180 and a shift of -120:
            // the nodes rise, their top reaching 170 and their bottom 10.
            float shift = r.getMaxY() - (newSize.height - p);
            for (engine::Node* child : getMapNode()->getChildren())
                child->setPositionY(child->getPositionY() - shift);
        } else {
            float w = r.size.width + 2 * p;
            if (w > newSize.width) newSize.width = w;
            // The start is the left edge here: the leftmost node ends up at x = padding.
            float shift = r.getMinX() - p;
            for (engine::Node* child : getMapNode()->getChildren())
                child->setPositionX(child->getPositionX() - shift);
        }
    }
    getMapNode()->setContentSize(newSize);
    // Growing the height would push the top edge up, so the node is lowered by the growth. From
    // 100 to 180 at y 0 it goes to -80, and the top stays at 100. The horizontal start lies at the
    // node's position and needs no such step.
    if (vertical) getMapNode()->setPositionY(getMapNode()->getPositionY() + oldSize.height - newSize.height);
}
