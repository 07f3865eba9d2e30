/*
 * Captures both scale factors at start and interpolates each axis separately towards its own end
 * value; the single-scale create uses one value for both.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = new ScaleTo();
    a->initWithDuration(duration, scaleX, scaleY);
    return autoreleased(a);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    IntervalAction::initWithDuration(duration);
    m_fEndX = scaleX;
    m_fEndY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const {
    return create(getDuration(), m_fEndX, m_fEndY);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The axes are read separately because they may differ: from (1, 2) to (3, 3), t = 0.5 gives
    // (2, 2.5).
    m_fStartX = target->getScaleX();
    m_fStartY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_pTarget) return;
    m_pTarget->setScaleX(lerp(m_fStartX, m_fEndX, t));
    m_pTarget->setScaleY(lerp(m_fStartY, m_fEndY, t));
}

}  // namespace engine
