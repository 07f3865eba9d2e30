/*
 * Builds, clones and evaluates a curve that starts slowly and doubles every tenth of the time.
 */
#include "engine/actions/EaseExponentialIn.h"

#include <cmath>

namespace engine {

EaseExponentialIn* EaseExponentialIn::create(IntervalAction* action) {
    EaseExponentialIn* e = new EaseExponentialIn();
    return made(e, e->initWithAction(action));
}
EaseExponentialIn* EaseExponentialIn::clone() const {
    return create(m_pInner->clone());
}
float EaseExponentialIn::ease(float t) const {
    // Without the zero case the curve would start at 2^−10, not 0.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}

}  // namespace engine
