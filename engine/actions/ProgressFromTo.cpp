/*
 * Interpolates between two percentages fixed at creation, so no start value is read from the
 * target.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/draw/ProgressNode.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    ProgressFromTo* a = new ProgressFromTo();
    a->initWithDuration(duration);
    a->m_fFrom = fromPercent;
    a->m_fTo = toPercent;
    return autoreleased(a);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(getDuration(), m_fFrom, m_fTo);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(getDuration(), m_fTo, m_fFrom);
}

void ProgressFromTo::update(float t) {
    // The cast also yields null when there is no target, so this one test covers both a missing
    // node and one of another type.
    if (ProgressNode* progress = dynamic_cast<ProgressNode*>(m_pTarget))
        progress->setPercentage(lerp(m_fFrom, m_fTo, t));
}

}  // namespace engine
