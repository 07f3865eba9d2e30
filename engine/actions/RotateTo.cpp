/*
 * Works out a signed turn of at most 180 degrees at start, then adds the matching fraction of it
 * on each update.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* a = new RotateTo();
    a->initWithDuration(duration, degrees);
    return autoreleased(a);
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    IntervalAction::initWithDuration(duration);
    m_fEnd = degrees;
    return true;
}

RotateTo* RotateTo::clone() const {
    return create(getDuration(), m_fEnd);
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_fStart = std::fmod(target->getRotation(), 360.0f);
    // From 350 to 10 the difference is -340, which becomes +20, so the node turns forward and ends
    // at 370, the same direction as 10.
    m_fDiff = std::fmod(m_fEnd - m_fStart, 360.0f);
    if (m_fDiff > 180.0f) m_fDiff -= 360.0f;
    if (m_fDiff < -180.0f) m_fDiff += 360.0f;
}

void RotateTo::update(float t) {
    if (!m_pTarget) return;
    m_pTarget->setRotation(m_fStart + m_fDiff * t);
}

}  // namespace engine
