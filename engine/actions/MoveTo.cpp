/*
 * Captures the target's position when started and interpolates from there to a fixed end point on
 * each update.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
    MoveTo* a = new MoveTo();
    a->initWithDuration(duration, position);
    return autoreleased(a);
}

bool MoveTo::initWithDuration(float duration, const Point& position) {
    IntervalAction::initWithDuration(duration);
    m_tEnd = position;
    return true;
}

// Only the duration and end point are passed on; the copy reads its own start position when it is
// started.
MoveTo* MoveTo::clone() const {
    return create(getDuration(), m_tEnd);
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_tStart = target->getPosition();
}

void MoveTo::update(float t) {
    if (!m_pTarget) return;
    m_pTarget->setPosition(Point(lerp(m_tStart.x, m_tEnd.x, t), lerp(m_tStart.y, m_tEnd.y, t)));
}

}  // namespace engine
