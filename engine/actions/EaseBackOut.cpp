/*
 * Builds, clones and evaluates an ease curve that runs past 1 before settling back.
 */
#include "engine/actions/EaseBackOut.h"

namespace engine {

EaseBackOut* EaseBackOut::create(IntervalAction* action) {
    EaseBackOut* e = new EaseBackOut();
    return made(e, e->initWithAction(action));
}
EaseBackOut* EaseBackOut::clone() const {
    return create(m_pInner->clone());
}
float EaseBackOut::ease(float t) const {
    const float overshoot = 1.70158f;
    float u = t - 1.0f;
    // At t = 0.5, u is −0.5 and the result is about 1.088.
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}

}  // namespace engine
