/*
 * Adds to the touch layer a per-frame update, scheduled and unscheduled under the same constructor
 * flag, and a targeted touch registration that swallows what it claims.
 */
#include "ui/base/qorUiScreenLayer.h"

#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"

void qorUiScreenLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    if (m_bRunsUpdate) scheduleUpdate();
}

void qorUiScreenLayer::onExit() {
    if (m_bRunsUpdate) unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void qorUiScreenLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}
