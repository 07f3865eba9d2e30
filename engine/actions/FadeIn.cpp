/*
 * Raises a target's opacity linearly from 0 to 255, recomputing it from t at each update.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"
#include "engine/scene/Tintable.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = new FadeIn();
    a->initWithDuration(duration);
    return autoreleased(a);
}

FadeIn* FadeIn::clone() const {
    return create(getDuration());
}

IntervalAction* FadeIn::reverse() const {
    // The reverse shares only the duration; it starts at 255, not at the current opacity.
    return FadeOut::create(getDuration());
}

void FadeIn::update(float t) {
    if (Tintable* tint = tintTarget()) tint->setOpacity(toOpacity(255.0f * t));
}

}  // namespace engine
