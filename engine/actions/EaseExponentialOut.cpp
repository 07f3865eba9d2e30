/*
 * Builds, clones and evaluates a curve that halves the remaining distance every tenth of the time.
 */
#include "engine/actions/EaseExponentialOut.h"

#include <cmath>

namespace engine {

EaseExponentialOut* EaseExponentialOut::create(IntervalAction* action) {
    EaseExponentialOut* e = new EaseExponentialOut();
    return made(e, e->initWithAction(action));
}
EaseExponentialOut* EaseExponentialOut::clone() const {
    return create(m_pInner->clone());
}
float EaseExponentialOut::ease(float t) const {
    // Without the end case the result would stop at 1 − 2^−10.
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

}  // namespace engine
