/*
 * Moves a layer with the finger and reports the start and end of the drag to a retained target.
 * touchBegan sets the dragging flag, touchMoved acts only while it is set, and touchEnded and
 * touchCancelled both finish through dragLoosen. That flag is what limits the release callback to
 * one call per drag.
 */
#include "ui/base/qorUiDragLayer.h"

#include "engine/touch/Touch.h"
#include "qor/base/qorUtil.h"

qorUiDragLayer* qorUiDragLayer::create(engine::Object* target, SEL_DragLayerFunc clickCallback,
                                       SEL_DragLayerFunc releaseCallback) {
    qorUiDragLayer* layer = new qorUiDragLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setTouchEnabled(true, false);
    layer->autorelease();
    // Balanced by the release in the destructor.
    if (target != nullptr) target->retain();
    layer->m_pTarget = target;
    layer->m_pClickCallback = clickCallback;
    layer->m_pReleaseCallback = releaseCallback;
    return layer;
}

qorUiDragLayer::qorUiDragLayer()
    : m_pTarget(nullptr), m_pClickCallback(nullptr), m_pReleaseCallback(nullptr), m_bDragging(false) {}

qorUiDragLayer::~qorUiDragLayer() {
    if (m_pTarget != nullptr) m_pTarget->release();
}

void qorUiDragLayer::dragClick() {
    if (m_pTarget != nullptr && m_pClickCallback != nullptr) {
        (m_pTarget->*m_pClickCallback)(this);
    }
}

void qorUiDragLayer::dragLoosen() {
    if (!m_bDragging) {
        return;
    }
    // Cleared before the callback, so a dragLoosen called from inside it does nothing.
    m_bDragging = false;
    if (m_pTarget != nullptr && m_pReleaseCallback != nullptr) {
        (m_pTarget->*m_pReleaseCallback)(this);
    }
}

bool qorUiDragLayer::touchBegan(engine::Touch* touch) {
    const engine::Point point = convertTouchToNodeSpace(touch);
    engine::Rect own = qorUtil::getNodeRect(this);
    // The touch point is in the layer's own space, so the rectangle must start at its origin and
    // not at the layer's position.
    own.origin = engine::Point(0, 0);
    m_bDragging = false;
    if (!own.containsPoint(point)) {
        return false;
    }
    // Set before the click callback, which may already end the drag.
    m_bDragging = true;
    dragClick();
    return true;
}

void qorUiDragLayer::touchMoved(engine::Touch* touch) {
    if (!m_bDragging) {
        return;
    }
    setPosition(getPosition() + (touch->getLocation() - touch->getPreviousLocation()));
}

void qorUiDragLayer::touchEnded(engine::Touch* touch) {
    (void)touch;
    dragLoosen();
}

void qorUiDragLayer::touchCancelled(engine::Touch* touch) {
    (void)touch;
    dragLoosen();
}
