/*
 * Bends the progress of a wrapped interval action along a curve. The outer action keeps the time;
 * each update passes ease(t) to the inner one, which is started and stopped with it but never
 * advanced. Each create ends in finish, and each clone wraps a clone of the inner action.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

#include "engine/base/Assert.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

// Without the test, t = 1 would give 1 - 2^-10, about 0.999, and the action would stop just short.
float expOut(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
// The formula gives 2^-10, about 0.001, at t = 0, hence the explicit 0.
float expIn(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
}  // namespace

EaseAction::~EaseAction() {
    if (m_pInner) m_pInner->release();
}

bool EaseAction::initWithAction(IntervalAction* action) {
    if (!ENGINE_ASSERT(action != nullptr)) return false;
    action->retain();
    m_pInner = action;
    IntervalAction::initWithDuration(action->getDuration());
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

// The end value skips the curve, so rounding in ease cannot leave the inner action short of its
// final state.
void EaseAction::update(float t) { m_pInner->update(t >= 1.0f ? 1.0f : ease(t)); }

namespace {
// On failure the ease is deleted directly, as it has not been autoreleased yet; its destructor
// accepts the null m_pInner.
template <typename T>
T* finish(T* ease, bool ok) {
    if (!ok) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}
}  // namespace

EaseExponentialOut* EaseExponentialOut::create(IntervalAction* action) {
    EaseExponentialOut* e = new EaseExponentialOut();
    return finish(e, e->initWithAction(action));
}
EaseExponentialOut* EaseExponentialOut::clone() const { return create(m_pInner->clone()); }
float EaseExponentialOut::ease(float t) const { return expOut(t); }

EaseExponentialIn* EaseExponentialIn::create(IntervalAction* action) {
    EaseExponentialIn* e = new EaseExponentialIn();
    return finish(e, e->initWithAction(action));
}
EaseExponentialIn* EaseExponentialIn::clone() const { return create(m_pInner->clone()); }
float EaseExponentialIn::ease(float t) const { return expIn(t); }

EaseExponentialInOut* EaseExponentialInOut::create(IntervalAction* action) {
    EaseExponentialInOut* e = new EaseExponentialInOut();
    return finish(e, e->initWithAction(action));
}
EaseExponentialInOut* EaseExponentialInOut::clone() const { return create(m_pInner->clone()); }
// Two half-size curves that meet at 0.5: t = 0.25 gives 0.5 * 2^-5 = 0.015625, and t = 0.75 gives
// the mirrored 0.984375.
float EaseExponentialInOut::ease(float t) const {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
}

EaseBackOut* EaseBackOut::create(IntervalAction* action) {
    EaseBackOut* e = new EaseBackOut();
    return finish(e, e->initWithAction(action));
}
EaseBackOut* EaseBackOut::clone() const { return create(m_pInner->clone()); }
// Runs past the end and comes back: t = 0.5 gives about 1.088. The inner action's update must
// therefore cope with values above 1.
float EaseBackOut::ease(float t) const {
    const float overshoot = 1.70158f;
    float u = t - 1.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}

EaseOut* EaseOut::create(IntervalAction* action, float rate) {
    EaseOut* e = new EaseOut();
    e->m_fRate = rate;
    // A rate of 0 would divide by zero in ease; the fallback of 1 leaves time unchanged.
    if (!ENGINE_ASSERT(rate > 0.0f)) e->m_fRate = 1.0f;
    return finish(e, e->initWithAction(action));
}
EaseOut* EaseOut::clone() const { return create(m_pInner->clone(), m_fRate); }
// Rates above 1 start fast: rate 2 maps 0.25 to 0.5. Rates below 1 start slowly: rate 0.5 maps it
// to 0.0625.
float EaseOut::ease(float t) const { return t <= 0.0f ? 0.0f : std::pow(t, 1.0f / m_fRate); }

EaseElasticOut* EaseElasticOut::create(IntervalAction* action, float period) {
    EaseElasticOut* e = new EaseElasticOut();
    e->m_fPeriod = period;
    if (!ENGINE_ASSERT(period > 0.0f)) e->m_fPeriod = 0.3f;
    return finish(e, e->initWithAction(action));
}
EaseElasticOut* EaseElasticOut::clone() const { return create(m_pInner->clone(), m_fPeriod); }
// A decaying sine around 1. The quarter-period shift makes the sine -1 at t = 0, so the curve
// starts from 0. With period 0.3, t = 0.15 gives about 1.354, so results can exceed 1.
float EaseElasticOut::ease(float t) const {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float shift = m_fPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / m_fPeriod) + 1.0f;
}

}  // namespace engine
