#include "ui/klib/KUiScrollBase.h"

#include "engine/actions/EaseExponentialOut.h"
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

}  // namespace

engine::Rect KUiScrollBase::clipWorldRect(engine::Node* node, int clipMode) {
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

bool KUiScrollBase::isBeyondTap(const engine::Point& from, const engine::Point& to) {
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    return dx * dx + dy * dy > kTapDistanceSq;
}

KUiScrollBase::~KUiScrollBase() {
    if (m_pSelectedItem != nullptr) m_pSelectedItem->release();
    if (m_pMapNode != nullptr) m_pMapNode->release();
}

bool KUiScrollBase::init() {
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

void KUiScrollBase::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(),
                                                                              m_bIsSwallowTouch);
}

void KUiScrollBase::onEnter() {
    engine::TintLayer::onEnter();
    scheduleUpdate();
}

void KUiScrollBase::onExit() {
    unselect();
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    m_nTouchState = 0;
    unscheduleUpdate();
    engine::TintLayer::onExit();
}

void KUiScrollBase::visit() {
    if (!isVisible()) return;
    if (m_nClipMode == 0) {
        engine::TintLayer::visit();
        return;
    }
    pushClipRect(clipWorldRect(this, m_nClipMode));
    engine::TintLayer::visit();
    popClipRect();
}

void KUiScrollBase::update(float dt) {
    (void)dt;
    m_tHandler.runtime();
    updateIsHeadTail();
}

bool KUiScrollBase::touchBegan(engine::Touch* touch) {
    if (m_nTouchState != 0) return false;
    if (!KUi::isVisible(this)) return false;
    engine::Point location = touch->getLocation();
    if (!KUi::isWorldPointInNode(location, this)) return false;
    m_nTouchState = 1;
    // Any glide and any unfinished scroll-to move end where they are.
    if (m_pMapNode != nullptr) m_pMapNode->stopAllActions();
    m_tHandler.setState(KUiScrollHandler::kStateRest);
    engine::MenuItem* item = itemForTouch(touch);
    setSelectedItem(item);
    if (item != nullptr) item->selected();
    m_tLastTouchPoint = location;
    m_tTouchBeganPoint = location;
    return true;
}

void KUiScrollBase::touchMoved(engine::Touch* touch) {
    if (m_nTouchState == 0) return;
    engine::Point location = touch->getLocation();
    if (m_nTouchState == 1 && isBeyondTap(m_tTouchBeganPoint, location)) {
        m_nTouchState = 2;
        m_tHandler.setState(KUiScrollHandler::kStateDrag);
        unselect();
    }
    // Outside, the sample is dropped: back inside, the next step covers the
    // whole distance since the last inside sample.
    if (!KUi::isWorldPointInNode(location, this)) return;
    if (m_nTouchState == 2) m_tHandler.setDragSpeed(location - m_tLastTouchPoint);
    m_tLastTouchPoint = location;
}

void KUiScrollBase::touchEnded(engine::Touch* touch) {
    (void)touch;
    if (m_nTouchState == 0) return;
    retain();  // the item's callback may take the layer off the stage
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

void KUiScrollBase::touchCancelled(engine::Touch* touch) {
    (void)touch;
    if (m_nTouchState == 0) return;
    unselect();
    m_nTouchState = 0;
    m_tHandler.setState(KUiScrollHandler::kStateRest);
}

void KUiScrollBase::setSelectedItem(engine::MenuItem* item) {
    if (item == m_pSelectedItem) return;
    if (item != nullptr) item->retain();
    if (m_pSelectedItem != nullptr) m_pSelectedItem->release();
    m_pSelectedItem = item;
}

void KUiScrollBase::setMapNode(engine::TintNode* node) {
    if (node == m_pMapNode) return;
    if (node != nullptr) node->retain();
    if (m_pMapNode != nullptr) m_pMapNode->release();
    m_pMapNode = node;
}

void KUiScrollBase::unselect() {
    if (m_pSelectedItem == nullptr) return;
    m_pSelectedItem->unselected();
    setSelectedItem(nullptr);
}

engine::Point KUiScrollBase::offsetToBeg() {
    engine::Rect map = m_pMapNode->boundingBox();
    engine::Point offset(0, 0);
    if (m_tHandler.getOrientation() == 1) {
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
    m_pMapNode->stopAllActions();
    m_pMapNode->runAction(engine::EaseExponentialOut::create(engine::MoveBy::create(seconds, offset)));
}

void KUiScrollBase::headTail(bool& head, bool& tail) {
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
