/*
 * Builds, clones and evaluates a power curve whose exponent is the inverse of the rate.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

#include "engine/base/Assert.h"

namespace engine {

EaseOut* EaseOut::create(IntervalAction* action, float rate) {
    EaseOut* e = new EaseOut();
    e->m_fRate = rate;
    // A non-positive rate becomes 1, which leaves time unchanged.
    if (!ENGINE_ASSERT(rate > 0.0f)) e->m_fRate = 1.0f;
    return made(e, e->initWithAction(action));
}
EaseOut* EaseOut::clone() const {
    return create(m_pInner->clone(), m_fRate);
}
float EaseOut::ease(float t) const {
    return t <= 0.0f ? 0.0f : std::pow(t, 1.0f / m_fRate);
}

}  // namespace engine
