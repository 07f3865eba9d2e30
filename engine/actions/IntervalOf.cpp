/*
 * Turns the fraction passed to update into a time within the wrapped action, then advances that
 * action by whatever part of it has not been played yet. Starting clears the played time, and a
 * flag keeps the inner action from being stopped twice when it finishes before stop is called.
 */
#include "engine/actions/IntervalOf.h"

#include "engine/base/Assert.h"

namespace engine {

IntervalOf* IntervalOf::create(FiniteTimeAction* action) {
    if (!ENGINE_ASSERT(action != nullptr)) return nullptr;
    IntervalOf* wrap = new IntervalOf();
    action->retain();
    wrap->m_pInner = action;
    wrap->initWithDuration(action->getDuration());
    wrap->m_dDuration = action->getDurationExact();
    return autoreleased(wrap);
}

IntervalOf::~IntervalOf() {
    if (m_pInner) m_pInner->release();
}

IntervalOf* IntervalOf::clone() const {
    return create(m_pInner->clone());
}

void IntervalOf::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_dPlayed = 0;
    m_bInnerStopped = false;
    m_pInner->startWithTarget(target);
}

void IntervalOf::stop() {
    if (!m_bInnerStopped) {
        m_bInnerStopped = true;
        m_pInner->stop();
    }
    IntervalAction::stop();
}

void IntervalOf::update(float t) {
    if (m_bInnerStopped) return;
    // With a duration of 2, updates at 0.25 and 0.75 advance the inner action by 0.5 and then 1.0.
    const double to = t >= 1.0f ? m_dDuration : static_cast<double>(t) * m_dDuration;
    // At the end a step of 0 is still passed on, so an inner action of zero duration gets to run.
    if (to > m_dPlayed || t >= 1.0f) {
        const double step = to > m_dPlayed ? to - m_dPlayed : 0;
        m_dPlayed = to;
        m_pInner->advance(step);
        // A call inside may have stopped the target's actions, this one with them.
        if (!m_pTarget || m_bInnerStopped) return;
        if (m_pInner->isDone()) {
            m_bInnerStopped = true;
            m_pInner->stop();
        }
    }
}

}  // namespace engine
