/*
 * Interpolates the target's position between where it stood at start and that point plus a stored
 * offset.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    MoveBy* a = new MoveBy();
    a->initWithDuration(duration, delta);
    return autoreleased(a);
}

bool MoveBy::initWithDuration(float duration, const Point& delta) {
    IntervalAction::initWithDuration(duration);
    m_tDelta = delta;
    return true;
}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), m_tDelta);
}

MoveBy* MoveBy::reverse() const {
    return create(getDuration(), -m_tDelta);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read at start, not at creation, so a move inside a sequence begins where the previous step
    // left the node.
    m_tStart = target->getPosition();
}

void MoveBy::update(float t) {
    if (!m_pTarget) return;
    // From (10, 0) with a delta of (20, 0), t = 0.5 gives (20, 0).
    Point end = m_tStart + m_tDelta;
    m_pTarget->setPosition(Point(lerp(m_tStart.x, end.x, t), lerp(m_tStart.y, end.y, t)));
}

}  // namespace engine
