/*
 * Loops one retained action by stopping and restarting it whenever it finishes, and spends the
 * leftover time in the next cycle. The result of advance is always -1, the value that means "still
 * running" to a caller.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Assert.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!ENGINE_ASSERT(action != nullptr)) return nullptr;
    RepeatForever* r = new RepeatForever();
    action->retain();
    r->m_pInner = action;
    r->autorelease();
    return r;
}

RepeatForever::~RepeatForever() {
    if (m_pInner) m_pInner->release();
}

RepeatForever* RepeatForever::clone() const {
    return create(m_pInner->clone());
}

RepeatForever* RepeatForever::reverse() const {
    auto* r = dynamic_cast<FiniteTimeAction*>(m_pInner->reverse());
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_pInner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_pInner->stop();
    Action::stop();
}

// The depth counts levels of nesting: 0 prefetches the inner action's own memory, and a larger
// value is handed down reduced by one.
void RepeatForever::prefetchStep(int depth) const {
    if (depth == 0) {
        __builtin_prefetch(m_pInner);
    } else {
        m_pInner->prefetchStep(depth - 1);
    }
}

double RepeatForever::advance(double dt) {
    if (!m_pTarget) return -1;
    m_dElapsed += dt;
    double left = dt;
    for (;;) {
        double surplus = m_pInner->advance(left);
        // Must come before the restart below, since the inner action's code may have cleared the
        // target.
        if (!m_pTarget) return -1;
        if (surplus < 0) return -1;
        m_pInner->stop();
        m_pInner->startWithTarget(m_pTarget);
        // A cycle that took no time (zero duration) runs once per frame, not endlessly.
        if (surplus >= left || m_pInner->getDurationExact() <= kTimeTolerance) return -1;
        left = surplus;
    }
}

}  // namespace engine
