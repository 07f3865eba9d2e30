#include "ui/klib/KUiListBox.h"

#include <algorithm>

#include "engine/actions/EaseExponentialOut.h"
#include "engine/base/Array.h"
#include "engine/actions/MoveBy.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/scene/TintNode.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "ui/base/qorUiCliper.h"
#include "ui/klib/KUi.h"

namespace {

constexpr int kTouchPriority = -128;
constexpr float kTapDistanceSq = 256.0f;

std::vector<engine::Node*> childrenOf(engine::Node* node) {
    return std::vector<engine::Node*>(node->getChildren().begin(), node->getChildren().end());
}

}  // namespace

// ---- helpers shared by the K scrolling widgets ----

engine::Rect KUiListBox::clipWorldRect(engine::Node* node, int clipMode) {
    engine::Size size = node->getContentSize();
    engine::Size screen = KUi::getScreenSize();
    engine::Point low(0, 0);
    engine::Point high(size.width, size.height);
    if ((clipMode & 2) == 0) {
        low.x = -screen.width;
        high.x = size.width + screen.width;
    }
    if ((clipMode & 1) == 0) {
        low.y = -screen.height;
        high.y = size.height + screen.height;
    }
    engine::Point a = node->convertToWorldSpace(low);
    engine::Point b = node->convertToWorldSpace(high);
    return engine::Rect(a, engine::Size(b.x - a.x, b.y - a.y));
}

void KUiListBox::runScrollAction(engine::Node* node, float seconds, const engine::Point& offset) {
    node->stopAllActions();
    node->runAction(engine::EaseExponentialOut::create(engine::MoveBy::create(seconds, offset)));
}

void KUiListBox::headTailOf(const engine::Rect& content, const engine::Size& view, int orientation, bool& head,
                            bool& tail) {
    head = true;
    tail = true;
    if (orientation == 1) {
        if (content.getMaxY() > view.height + 1) head = false;
        if (content.getMinY() < -1) tail = false;
    } else {
        if (content.getMinX() < -1) head = false;
        if (content.getMaxX() > view.width + 1) tail = false;
    }
}

bool KUiListBox::isBeyondTap(const engine::Point& from, const engine::Point& to) {
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    return dx * dx + dy * dy > kTapDistanceSq;
}

// ---- the list ----

KUiListBox* KUiListBox::create() {
    KUiListBox* list = new KUiListBox();
    if (list->init()) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

KUiListBox::~KUiListBox() {
    if (m_pSelectedItem != nullptr) m_pSelectedItem->release();
    if (m_pMapNode != nullptr) m_pMapNode->release();
}

bool KUiListBox::init() {
    if (!engine::TintLayer::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    engine::TintNode* map = engine::TintNode::create();
    if (map == nullptr) return false;
    setMapNode(map);
    addChild(map);
    map->setCascadeColorEnabled(true);
    map->setCascadeOpacityEnabled(true);
    map->setContentSize(getContentSize());
    m_tHandler.setParam(1, m_tHandler.getResistance(), map);
    return true;
}

void KUiListBox::setContentSize(const engine::Size& size) {
    engine::TintLayer::setContentSize(size);
    if (m_pMapNode == nullptr) return;
    m_pMapNode->setContentSize(size);
    alignItem();
}

void KUiListBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(),
                                                                              m_bIsSwallowTouch);
}

void KUiListBox::onEnter() {
    engine::TintLayer::onEnter();
    scheduleUpdate();
}

void KUiListBox::onExit() {
    unselect();
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    m_nTouchState = 0;
    unscheduleUpdate();
    engine::TintLayer::onExit();
}

void KUiListBox::visit() {
    if (!isVisible()) return;
    if (m_nClipMode == 0) {
        engine::TintLayer::visit();
        return;
    }
    pushClipRect(clipWorldRect(this, m_nClipMode));
    engine::TintLayer::visit();
    popClipRect();
}

void KUiListBox::update(float dt) {
    (void)dt;
    m_tHandler.runtime();
    updateIsHeadTail();
}

engine::MenuItem* KUiListBox::itemForTouch(engine::Touch* touch) {
    if (m_pMapNode == nullptr || m_pMapNode->getChildrenCount() == 0) return nullptr;
    engine::Array items;
    for (engine::Node* child : m_pMapNode->getChildren()) items.addObject(child);
    return KUi::getItemForTouch(&items, touch);
}

bool KUiListBox::touchBegan(engine::Touch* touch) {
    if (m_nTouchState != 0) return false;
    if (!KUi::isVisible(this)) return false;
    engine::Point location = touch->getLocation();
    if (!KUi::isWorldPointInNode(location, this)) return false;
    m_nTouchState = 1;
    if (m_pMapNode != nullptr) m_pMapNode->stopAllActions();
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    engine::MenuItem* item = itemForTouch(touch);
    setSelectedItem(item);
    if (item != nullptr) item->selected();
    m_tLastTouchPoint = location;
    m_tTouchBeganPoint = location;
    return true;
}

void KUiListBox::touchMoved(engine::Touch* touch) {
    if (m_nTouchState == 0) return;
    engine::Point location = touch->getLocation();
    if (m_nTouchState == 1 && isBeyondTap(m_tTouchBeganPoint, location)) {
        m_nTouchState = 2;
        m_tHandler.setState(KUiScrollHandler::kStateDrag);
        unselect();
    }
    if (!KUi::isWorldPointInNode(location, this)) return;
    if (m_nTouchState == 2) m_tHandler.setDragSpeed(location - m_tLastTouchPoint);
    m_tLastTouchPoint = location;
}

void KUiListBox::touchEnded(engine::Touch* touch) {
    (void)touch;
    if (m_nTouchState == 0) return;
    retain();
    if (m_pSelectedItem != nullptr) {
        engine::MenuItem* item = m_pSelectedItem;
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
    m_nTouchState = 0;
    m_tHandler.setState(KUiScrollHandler::kStateSlide);
    release();
}

void KUiListBox::touchCancelled(engine::Touch* touch) {
    (void)touch;
    if (m_nTouchState == 0) return;
    unselect();
    m_nTouchState = 0;
    m_tHandler.setState(KUiScrollHandler::kStateRest);
}

void KUiListBox::setScrollOrientation(int orientation) {
    m_tHandler.setOrientation(orientation);
}

void KUiListBox::scrollToBeg(float seconds) {
    if (m_pMapNode == nullptr) return;
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    engine::Rect map = m_pMapNode->boundingBox();
    engine::Point offset(0, 0);
    if (m_tHandler.getOrientation() == 1) {
        float d = getContentSize().height - map.getMaxY();
        if (d < 0) offset.y = d;
    } else if (map.getMinX() < 0) {
        offset.x = -map.getMinX();
    }
    runScrollAction(m_pMapNode, seconds, offset);
}

void KUiListBox::scrollToEnd(float seconds) {
    if (m_pMapNode == nullptr) return;
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    engine::Rect map = m_pMapNode->boundingBox();
    engine::Size view = getContentSize();
    engine::Point offset(0, 0);
    if (m_tHandler.getOrientation() == 1) {
        if (map.size.height > view.height && map.getMinY() < 0) offset.y = -map.getMinY();
    } else if (map.size.width > view.width && view.width - map.getMaxX() < 0) {
        offset.x = view.width - map.getMaxX();
    }
    runScrollAction(m_pMapNode, seconds, offset);
}

void KUiListBox::scrollToItem(float seconds, int index) {
    if (m_pMapNode == nullptr) return;
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    m_pMapNode->stopAllActions();
    if (index < 0 || index >= getItemCount()) return;
    engine::Rect item = m_pMapNode->getChildren()[static_cast<size_t>(index)]->boundingBox();
    engine::Point at = m_pMapNode->getPosition();
    engine::Size view = getContentSize();
    engine::Point offset(0, 0);
    if (m_tHandler.getOrientation() == 1) {
        float top = item.getMaxY() + at.y;
        float bottom = item.getMinY() + at.y;
        if (bottom < 0) {
            offset.y = -bottom;
        } else if (top > view.height) {
            offset.y = view.height - top;
        }
    } else {
        float left = item.getMinX() + at.x;
        float right = item.getMaxX() + at.x;
        if (left < 0) {
            offset.x = -left;
        } else if (right > view.width) {
            offset.x = view.width - right;
        }
    }
    runScrollAction(m_pMapNode, seconds, offset);
}

void KUiListBox::addItem(engine::MenuItem* item) {
    if (item == nullptr || m_pMapNode == nullptr) return;
    m_pMapNode->addChild(item, static_cast<int>(m_pMapNode->getChildrenCount()));
}

void KUiListBox::insertItem(engine::MenuItem* item, int index) {
    if (item == nullptr || m_pMapNode == nullptr) return;
    int count = static_cast<int>(m_pMapNode->getChildrenCount());
    if (index < 0 || index >= count) {
        m_pMapNode->addChild(item, item->getZOrder());
        return;
    }
    // Each z change re-sorts at once; in the old order the later change of
    // equal-z siblings wins, which keeps their order.
    std::vector<engine::Node*> children = childrenOf(m_pMapNode);
    for (int j = 0; j < count; ++j) children[static_cast<size_t>(j)]->setZOrder(j < index ? j : j + 1);
    m_pMapNode->addChild(item, index);
}

void KUiListBox::removeItem(engine::Node* item) {
    if (m_pMapNode == nullptr || item == nullptr) return;
    if (item == m_pSelectedItem) unselect();
    if (item->getParent() == m_pMapNode) m_pMapNode->removeChild(item, true);
    std::vector<engine::Node*> children = childrenOf(m_pMapNode);
    for (size_t i = 0; i < children.size(); ++i) children[i]->setZOrder(static_cast<int>(i));
}

void KUiListBox::removeItemByIndex(int index) {
    if (m_pMapNode == nullptr || index < 0 || index >= getItemCount()) return;
    engine::Node* child = m_pMapNode->getChildren()[static_cast<size_t>(index)];
    if (dynamic_cast<engine::MenuItem*>(child) != nullptr) removeItem(child);
}

void KUiListBox::removeItemByTag(int tag) {
    if (m_pMapNode == nullptr) return;
    for (engine::Node* child : childrenOf(m_pMapNode)) {
        if (child->getTag() == tag && dynamic_cast<engine::MenuItem*>(child) != nullptr) removeItem(child);
    }
}

void KUiListBox::removeAllItems() {
    unselect();
    if (m_pMapNode != nullptr) {
        m_pMapNode->removeAllChildrenWithCleanup(true);
        m_pMapNode->stopAllActions();
        m_pMapNode->setContentSize(getContentSize());
        m_pMapNode->setPosition(0, 0);
    }
    m_tHandler.setState(KUiScrollHandler::kStateRest);
}

const std::vector<engine::Node*>* KUiListBox::getItems() {
    return m_pMapNode != nullptr ? &m_pMapNode->getChildren() : nullptr;
}

int KUiListBox::getItemCount() {
    return m_pMapNode != nullptr ? static_cast<int>(m_pMapNode->getChildrenCount()) : 0;
}

void KUiListBox::alignItem() {
    alignItemWithPadding(m_nItemPadding, m_nEdgePadding);
}

void KUiListBox::alignItemWithPadding(int itemPadding, int edgePadding) {
    if (m_pMapNode == nullptr) return;
    m_nItemPadding = itemPadding;
    m_nEdgePadding = edgePadding;
    engine::Size oldSize = m_pMapNode->getContentSize();
    engine::Size newSize = getContentSize();
    const std::vector<engine::Node*>& children = m_pMapNode->getChildren();
    float cursor = static_cast<float>(edgePadding);
    if (m_tHandler.getOrientation() == 1) {
        float x = newSize.width / 2;
        for (size_t i = 0; i < children.size(); ++i) {
            engine::Node* child = children[i];
            child->setAnchorPoint(engine::Point(0.5f, 1.0f));
            child->setPosition(x, -cursor);
            cursor += child->getContentSize().height;
            cursor += static_cast<float>(i + 1 == children.size() ? edgePadding : itemPadding);
        }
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
        if (newSize.width < cursor) newSize.width = cursor;
    }
    m_pMapNode->setContentSize(newSize);
    if (m_tHandler.getOrientation() == 1) {
        m_pMapNode->setPositionY(m_pMapNode->getPositionY() + oldSize.height - newSize.height);
    }
}

void KUiListBox::setSelectedItem(engine::MenuItem* item) {
    if (item == m_pSelectedItem) return;
    if (item != nullptr) item->retain();
    if (m_pSelectedItem != nullptr) m_pSelectedItem->release();
    m_pSelectedItem = item;
}

void KUiListBox::setMapNode(engine::TintNode* node) {
    if (node == m_pMapNode) return;
    if (node != nullptr) node->retain();
    if (m_pMapNode != nullptr) m_pMapNode->release();
    m_pMapNode = node;
}

void KUiListBox::unselect() {
    if (m_pSelectedItem == nullptr) return;
    m_pSelectedItem->unselected();
    setSelectedItem(nullptr);
}

engine::Size KUiListBox::getMapSize() {
    return m_pMapNode != nullptr ? m_pMapNode->getContentSize() : engine::Size(0, 0);
}

void KUiListBox::updateIsHeadTail() {
    if (m_pMapNode == nullptr) return;
    bool head = true;
    bool tail = true;
    headTailOf(m_pMapNode->boundingBox(), getContentSize(), m_tHandler.getOrientation(), head, tail);
    m_cAlreadyHead = head ? 1 : 0;
    m_cAlreadyTail = tail ? 1 : 0;
}

void KUiListBox::getVisibleItemRange(int& first, int& last) {
    if (m_pMapNode == nullptr) return;
    first = -1;
    last = -1;
    engine::Point at = m_pMapNode->getPosition();
    engine::Size view = getContentSize();
    const std::vector<engine::Node*>& children = m_pMapNode->getChildren();
    bool vertical = m_tHandler.getOrientation() == 1;
    float low = vertical ? -at.y : -at.x;
    float high = vertical ? view.height - at.y : view.width - at.x;
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Rect box = children[i]->boundingBox();
        int index = static_cast<int>(i);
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
