/*
 * Captures the rotation at start and interpolates to that angle plus a stored delta, which reverse
 * negates.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    RotateBy* a = new RotateBy();
    a->initWithDuration(duration, degrees);
    return autoreleased(a);
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    IntervalAction::initWithDuration(duration);
    m_fDelta = degrees;
    return true;
}

RotateBy* RotateBy::clone() const {
    return create(getDuration(), m_fDelta);
}

RotateBy* RotateBy::reverse() const {
    return create(getDuration(), -m_fDelta);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_fStart = target->getRotation();
}

void RotateBy::update(float t) {
    if (!m_pTarget) return;
    // The sum is not wrapped at 360: starting from 350 with a delta of 20 ends at 370, so a delta
    // of 720 makes two full turns.
    m_pTarget->setRotation(lerp(m_fStart, m_fStart + m_fDelta, t));
}

}  // namespace engine
