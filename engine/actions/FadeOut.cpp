/*
 * Lowers a target's opacity linearly from 255 to 0, recomputing it from t at each update.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"
#include "engine/scene/Tintable.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = new FadeOut();
    a->initWithDuration(duration);
    return autoreleased(a);
}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}

IntervalAction* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

void FadeOut::update(float t) {
    // At t = 0.25 the value is 191.25, which is stored as 191.
    if (Tintable* tint = tintTarget()) tint->setOpacity(toOpacity(255.0f * (1.0f - t)));
}

}  // namespace engine
