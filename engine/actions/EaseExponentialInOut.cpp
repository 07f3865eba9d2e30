/*
 * Builds, clones and evaluates an ease made of two exponential halves that meet at 0.5.
 */
#include "engine/actions/EaseExponentialInOut.h"

#include <cmath>

namespace engine {

EaseExponentialInOut* EaseExponentialInOut::create(IntervalAction* action) {
    EaseExponentialInOut* e = new EaseExponentialInOut();
    return made(e, e->initWithAction(action));
}
EaseExponentialInOut* EaseExponentialInOut::clone() const {
    return create(m_pInner->clone());
}
float EaseExponentialInOut::ease(float t) const {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
    // Mirrors the first half: t = 0.25 gives 0.015625 and t = 0.75 gives 0.984375.
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
}

}  // namespace engine
