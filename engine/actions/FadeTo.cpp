/*
 * Fades from the opacity read at start to a fixed end value; clones copy the end value and read
 * their own start.
 */
#include "engine/actions/FadeTo.h"

#include "engine/scene/Tintable.h"

namespace engine {

FadeTo* FadeTo::create(float duration, unsigned char opacity) {
    FadeTo* a = new FadeTo();
    a->initWithDuration(duration, opacity);
    return autoreleased(a);
}

bool FadeTo::initWithDuration(float duration, unsigned char opacity) {
    IntervalAction::initWithDuration(duration);
    m_cEnd = opacity;
    return true;
}

FadeTo* FadeTo::clone() const {
    return create(getDuration(), m_cEnd);
}

void FadeTo::startWithTarget(Node* target) {
    // The base start comes first because tintTarget reads m_pTarget.
    IntervalAction::startWithTarget(target);
    Tintable* tint = tintTarget();
    m_cStart = tint ? tint->getOpacity() : 255;
}

void FadeTo::update(float t) {
    Tintable* tint = tintTarget();
    if (!tint) return;
    // From 200 to 100, t = 0.5 gives 150; the end value bypasses float truncation.
    tint->setOpacity(t >= 1.0f ? m_cEnd : toOpacity(m_cStart + (float(m_cEnd) - float(m_cStart)) * t));
}

}  // namespace engine
