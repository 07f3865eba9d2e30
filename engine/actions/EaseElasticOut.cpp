/*
 * Builds, clones and evaluates a decaying sine that swings around 1, with a configurable period.
 */
#include "engine/actions/EaseElasticOut.h"

#include <cmath>

#include "engine/base/Assert.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}  // namespace

EaseElasticOut* EaseElasticOut::create(IntervalAction* action, float period) {
    EaseElasticOut* e = new EaseElasticOut();
    e->m_fPeriod = period;
    // The period is a divisor in ease, so a non-positive one becomes 0.3.
    if (!ENGINE_ASSERT(period > 0.0f)) e->m_fPeriod = 0.3f;
    return made(e, e->initWithAction(action));
}
EaseElasticOut* EaseElasticOut::clone() const {
    return create(m_pInner->clone(), m_fPeriod);
}
float EaseElasticOut::ease(float t) const {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float shift = m_fPeriod / 4.0f;
    // With period 0.3 and t = 0.15 the sine is 1, giving about 1.354.
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / m_fPeriod) + 1.0f;
}

}  // namespace engine
