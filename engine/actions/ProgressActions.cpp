/*
 * Both actions interpolate a percentage and write it to the target on each update, differing only
 * in where the starting value comes from. A target that is not a progress node is left untouched,
 * while the action still runs its time.
 */
#include "engine/actions/ProgressActions.h"

#include "engine/draw/ProgressNode.h"

namespace engine {

namespace {
// Gives null for a null node or one of another type, so the callers need no separate target check.
ProgressNode* progressOf(Node* node) { return dynamic_cast<ProgressNode*>(node); }

float lerp(float from, float to, float t) { return t >= 1.0f ? to : from + (to - from) * t; }
}  // namespace

ProgressTo* ProgressTo::create(float duration, float percent) {
    ProgressTo* a = new ProgressTo();
    a->initWithDuration(duration);
    a->m_fTo = percent;
    a->autorelease();
    return a;
}

ProgressTo* ProgressTo::clone() const { return create(getDuration(), m_fTo); }

void ProgressTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    ProgressNode* progress = progressOf(target);
    m_fFrom = progress ? progress->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    if (ProgressNode* progress = progressOf(m_pTarget)) progress->setPercentage(lerp(m_fFrom, m_fTo, t));
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    ProgressFromTo* a = new ProgressFromTo();
    a->initWithDuration(duration);
    a->m_fFrom = fromPercent;
    a->m_fTo = toPercent;
    a->autorelease();
    return a;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(getDuration(), m_fFrom, m_fTo); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(getDuration(), m_fTo, m_fFrom); }

void ProgressFromTo::update(float t) {
    if (ProgressNode* progress = progressOf(m_pTarget)) progress->setPercentage(lerp(m_fFrom, m_fTo, t));
}

}  // namespace engine
