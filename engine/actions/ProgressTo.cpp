/*
 * Reads the node's percentage once at start and interpolates from it to the stored end value.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/draw/ProgressNode.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent) {
    ProgressTo* a = new ProgressTo();
    a->initWithDuration(duration);
    a->m_fTo = percent;
    return autoreleased(a);
}

ProgressTo* ProgressTo::clone() const {
    return create(getDuration(), m_fTo);
}

void ProgressTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    ProgressNode* progress = dynamic_cast<ProgressNode*>(target);
    // A target of another type starts from 0, which is never shown because update's cast fails for
    // it too.
    m_fFrom = progress ? progress->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    if (ProgressNode* progress = dynamic_cast<ProgressNode*>(m_pTarget))
        progress->setPercentage(lerp(m_fFrom, m_fTo, t));
}

}  // namespace engine
