/*
 * Forwards start, stop and reshaped time to a wrapped action, which is never advanced itself: it
 * gets its progress only through update.
 */
#include "engine/actions/EaseAction.h"

#include "engine/base/Assert.h"

namespace engine {

EaseAction::~EaseAction() {
    if (m_pInner) m_pInner->release();
}

bool EaseAction::initWithAction(IntervalAction* action) {
    if (!ENGINE_ASSERT(action != nullptr)) return false;
    action->retain();
    m_pInner = action;
    IntervalAction::initWithDuration(action->getDuration());
    // Replaces the value set from getDuration() with the exact one, so wrapping an action does not
    // change its length.
    m_dDuration = action->getDurationExact();
    return true;
}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_pInner->startWithTarget(target);
}

void EaseAction::stop() {
    m_pInner->stop();
    IntervalAction::stop();
}

void EaseAction::update(float t) {
    m_pInner->update(t >= 1.0f ? 1.0f : ease(t));
}

}  // namespace engine
