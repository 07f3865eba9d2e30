/*
 * Replays one retained action a fixed number of times, stopping and restarting it between cycles
 * so that it reads its start values afresh. The time left over from one cycle is spent in the next
 * within the same advance.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Assert.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!ENGINE_ASSERT(action != nullptr)) return nullptr;
    Repeat* r = new Repeat();
    action->retain();
    r->m_pInner = action;
    r->m_uTimes = times;
    r->m_dDuration = action->getDurationExact() * times;
    r->autorelease();
    return r;
}

Repeat::~Repeat() {
    if (m_pInner) m_pInner->release();
}

Repeat* Repeat::clone() const {
    return create(m_pInner->clone(), m_uTimes);
}

Repeat* Repeat::reverse() const {
    auto* r = dynamic_cast<FiniteTimeAction*>(m_pInner->reverse());
    return r ? create(r, m_uTimes) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_uDone = 0;
    m_pInner->startWithTarget(target);
}

void Repeat::stop() {
    m_pInner->stop();
    Action::stop();
}

double Repeat::advance(double dt) {
    if (m_bDone || !m_pTarget) return -1;
    m_dElapsed += dt;
    double left = dt;
    while (m_uDone < m_uTimes) {
        // With an inner interval of 0.5 repeated 3 times, an advance of 1.2 finishes two cycles
        // and plays 0.2 of the third.
        double surplus = m_pInner->advance(left);
        // Code run by the inner action may have stopped this one, leaving no target to restart
        // with.
        if (!m_pTarget) return -1;
        if (surplus < 0) return -1;
        m_pInner->stop();
        ++m_uDone;
        left = surplus;
        if (m_uDone < m_uTimes) m_pInner->startWithTarget(m_pTarget);
    }
    m_bDone = true;
    return left;
}

}  // namespace engine
