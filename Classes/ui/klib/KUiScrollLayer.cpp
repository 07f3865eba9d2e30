#include "ui/klib/KUiScrollLayer.h"

#include <cfloat>

#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/scene/TintNode.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "ui/base/qorUiCliper.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiListBox.h"

namespace {

constexpr int kTouchPriority = -128;

std::vector<engine::Node*> childrenOf(engine::Node* node) {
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

KUiScrollLayer::~KUiScrollLayer() {
    if (m_pSelectedItem != nullptr) m_pSelectedItem->release();
    if (m_pMapNode != nullptr) m_pMapNode->release();
}

bool KUiScrollLayer::init() {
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

void KUiScrollLayer::setContentSize(const engine::Size& size) {
    engine::TintLayer::setContentSize(size);
    if (m_pMapNode == nullptr) return;
    m_pMapNode->setContentSize(size);
    fixNodes();
}

void KUiScrollLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(),
                                                                              m_bIsSwallowTouch);
}

void KUiScrollLayer::onEnter() {
    engine::TintLayer::onEnter();
    scheduleUpdate();
}

void KUiScrollLayer::onExit() {
    unselect();
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    m_nTouchState = 0;
    unscheduleUpdate();
    engine::TintLayer::onExit();
}

void KUiScrollLayer::visit() {
    if (!isVisible()) return;
    if (m_nClipMode == 0) {
        engine::TintLayer::visit();
        return;
    }
    pushClipRect(KUiListBox::clipWorldRect(this, m_nClipMode));
    engine::TintLayer::visit();
    popClipRect();
}

void KUiScrollLayer::update(float dt) {
    (void)dt;
    m_tHandler.runtime();
    updateIsHeadTail();
}

engine::MenuItem* KUiScrollLayer::itemForTouch(engine::Touch* touch) {
    if (m_pMapNode == nullptr || m_pMapNode->getChildrenCount() == 0) return nullptr;
    for (unsigned int i = m_tMenuItemsArr.count(); i-- > 0;) {
        // Every group is an array of items (KUiMenuItems or a plain one).
        engine::Array* group = static_cast<engine::Array*>(m_tMenuItemsArr.objectAtIndex(i));
        engine::MenuItem* item = KUi::getItemForTouch(group, touch);
        if (item != nullptr) return item;
    }
    return nullptr;
}

bool KUiScrollLayer::touchBegan(engine::Touch* touch) {
    if (m_nTouchState != 0) return false;
    if (!KUi::isVisible(this)) return false;
    engine::Point location = touch->getLocation();
    if (!KUi::isWorldPointInNode(location, this)) return false;
    m_nTouchState = 1;
    m_tHandler.setState(KUiScrollHandler::kStateDrag);
    if (m_pMapNode != nullptr) m_pMapNode->stopAllActions();
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    engine::MenuItem* item = itemForTouch(touch);
    setSelectedItem(item);
    if (item != nullptr) item->selected();
    m_tLastTouchPoint = location;
    m_tTouchBeganPoint = location;
    return true;
}

void KUiScrollLayer::touchMoved(engine::Touch* touch) {
    if (m_nTouchState == 0) return;
    engine::Point location = touch->getLocation();
    if (m_nTouchState == 1 && KUiListBox::isBeyondTap(m_tTouchBeganPoint, location)) {
        m_nTouchState = 2;
        m_tHandler.setState(KUiScrollHandler::kStateDrag);
        unselect();
    }
    if (!KUi::isWorldPointInNode(location, this)) return;
    if (m_nTouchState == 2) m_tHandler.setDragSpeed(location - m_tLastTouchPoint);
    m_tLastTouchPoint = location;
}

void KUiScrollLayer::touchEnded(engine::Touch* touch) {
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

void KUiScrollLayer::touchCancelled(engine::Touch* touch) {
    (void)touch;
    if (m_nTouchState == 0) return;
    unselect();
    m_nTouchState = 0;
    m_tHandler.setState(KUiScrollHandler::kStateRest);
}

void KUiScrollLayer::setScrollOrientation(int orientation) {
    m_tHandler.setOrientation(orientation);
}

void KUiScrollLayer::scrollToBeg(float seconds) {
    if (m_pMapNode == nullptr) return;
    engine::Rect map = m_pMapNode->boundingBox();
    engine::Point offset(0, 0);
    if (m_tHandler.getOrientation() == 1) {
        float d = getContentSize().height - map.getMaxY();
        if (d < 0) offset.y = d;
    } else if (map.getMinX() < 0) {
        offset.x = -map.getMinX();
    }
    KUiListBox::runScrollAction(m_pMapNode, seconds, offset);
}

void KUiScrollLayer::scrollToEnd(float seconds) {
    if (m_pMapNode == nullptr) return;
    engine::Rect map = m_pMapNode->boundingBox();
    engine::Size view = getContentSize();
    engine::Point offset(0, 0);
    if (m_tHandler.getOrientation() == 1) {
        if (map.size.height > view.height && map.getMinY() < 0) offset.y = -map.getMinY();
    } else if (map.size.width > view.width && view.width - map.getMaxX() < 0) {
        offset.x = view.width - map.getMaxX();
    }
    KUiListBox::runScrollAction(m_pMapNode, seconds, offset);
}

void KUiScrollLayer::scrollToNode(float seconds, int index) {
    if (m_pMapNode == nullptr || index < 0 || index >= getNodeCount()) return;
    engine::Rect node = m_pMapNode->getChildren()[static_cast<size_t>(index)]->boundingBox();
    engine::Point at = m_pMapNode->getPosition();
    engine::Size view = getContentSize();
    engine::Point offset(0, 0);
    if (m_tHandler.getOrientation() == 1) {
        float top = node.getMaxY() + at.y;
        float bottom = node.getMinY() + at.y;
        if (bottom < 0) {
            offset.y = -bottom;
        } else if (top > view.height) {
            offset.y = view.height - top;
        }
    } else {
        float left = node.getMinX() + at.x;
        float right = node.getMaxX() + at.x;
        if (left < 0) {
            offset.x = -left;
        } else if (right > view.width) {
            offset.x = view.width - right;
        }
    }
    KUiListBox::runScrollAction(m_pMapNode, seconds, offset);
}

void KUiScrollLayer::addNode(engine::Node* node) {
    if (node == nullptr || m_pMapNode == nullptr) return;
    m_pMapNode->addChild(node, node->getZOrder(), node->getTag());
}

void KUiScrollLayer::removeNode(engine::Node* node) {
    if (m_pMapNode != nullptr && node != nullptr && node->getParent() == m_pMapNode) {
        m_pMapNode->removeChild(node, true);
    }
    for (engine::Object* object : m_tMenuItemsArr) {
        engine::Array* group = static_cast<engine::Array*>(object);
        for (unsigned int i = group->count(); i-- > 0;) {
            engine::Node* item = dynamic_cast<engine::Node*>(group->objectAtIndex(i));
            if (item == nullptr || !KUi::isParent(this, item)) group->removeObjectAtIndex(i);
        }
    }
}

void KUiScrollLayer::removeNodeByIndex(int index) {
    if (m_pMapNode == nullptr || index < 0 || index >= getNodeCount()) return;
    removeNode(m_pMapNode->getChildren()[static_cast<size_t>(index)]);
}

void KUiScrollLayer::removeNodeByTag(int tag) {
    if (m_pMapNode == nullptr) return;
    std::vector<engine::Node*> children = childrenOf(m_pMapNode);
    for (size_t i = children.size(); i-- > 0;) {
        if (children[i]->getTag() == tag) removeNode(children[i]);
    }
}

void KUiScrollLayer::removeAllNodes() {
    if (m_pMapNode == nullptr) return;
    std::vector<engine::Node*> children = childrenOf(m_pMapNode);
    for (size_t i = children.size(); i-- > 0;) removeNode(children[i]);
}

const std::vector<engine::Node*>* KUiScrollLayer::getNodes() {
    return m_pMapNode != nullptr ? &m_pMapNode->getChildren() : nullptr;
}

int KUiScrollLayer::getNodeCount() {
    return m_pMapNode != nullptr ? static_cast<int>(m_pMapNode->getChildrenCount()) : 0;
}

void KUiScrollLayer::addMenuItems(engine::Array* items) {
    if (items != nullptr) m_tMenuItemsArr.addObject(items);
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

void KUiScrollLayer::setSelectedItem(engine::MenuItem* item) {
    if (item == m_pSelectedItem) return;
    if (item != nullptr) item->retain();
    if (m_pSelectedItem != nullptr) m_pSelectedItem->release();
    m_pSelectedItem = item;
}

void KUiScrollLayer::setMapNode(engine::TintNode* node) {
    if (node == m_pMapNode) return;
    if (node != nullptr) node->retain();
    if (m_pMapNode != nullptr) m_pMapNode->release();
    m_pMapNode = node;
}

void KUiScrollLayer::unselect() {
    if (m_pSelectedItem == nullptr) return;
    m_pSelectedItem->unselected();
    setSelectedItem(nullptr);
}

void KUiScrollLayer::updateIsHeadTail() {
    if (m_pMapNode == nullptr) return;
    KUiListBox::headTailOf(m_pMapNode->boundingBox(), getContentSize(), m_tHandler.getOrientation(),
                           m_bAlreadyHead, m_bAlreadyTail);
}

void KUiScrollLayer::fixNodes() {
    fixNodesWithPadding(m_nPadding);
}

engine::Rect KUiScrollLayer::getNodesRect() {
    if (m_pMapNode == nullptr) return engine::Rect(0, 0, 0, 0);
    engine::Point low(FLT_MAX, FLT_MAX);
    engine::Point high(-FLT_MAX, -FLT_MAX);
    for (engine::Node* child : m_pMapNode->getChildren()) {
        engine::Rect box = child->boundingBox();
        low.x = std::min(low.x, box.getMinX());
        low.y = std::min(low.y, box.getMinY());
        high.x = std::max(high.x, box.getMaxX());
        high.y = std::max(high.y, box.getMaxY());
    }
    return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
}

void KUiScrollLayer::fixNodesWithPadding(int padding) {
    if (m_pMapNode == nullptr) return;
    m_nPadding = padding;
    float p = static_cast<float>(padding);
    engine::Size oldSize = m_pMapNode->getContentSize();
    engine::Size newSize = getContentSize();
    engine::Rect r = getNodesRect();
    bool vertical = m_tHandler.getOrientation() == 1;
    if (m_pMapNode->getChildrenCount() > 0) {
        if (vertical) {
            float h = r.size.height + 2 * p;
            if (h > newSize.height) newSize.height = h;
            float shift = r.getMaxY() - (newSize.height - p);
            for (engine::Node* child : m_pMapNode->getChildren()) child->setPositionY(child->getPositionY() - shift);
        } else {
            float w = r.size.width + 2 * p;
            if (w > newSize.width) newSize.width = w;
            float shift = r.getMinX() - p;
            for (engine::Node* child : m_pMapNode->getChildren()) child->setPositionX(child->getPositionX() - shift);
        }
    }
    m_pMapNode->setContentSize(newSize);
    if (vertical) m_pMapNode->setPositionY(m_pMapNode->getPositionY() + oldSize.height - newSize.height);
}
