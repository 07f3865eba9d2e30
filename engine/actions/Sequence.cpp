/*
 * Plays a list of actions through a cursor: the current step is started, advanced until it reports
 * leftover time, then stopped before the cursor moves on. A negative result means the step needs
 * more time; zero or more is the time it did not use.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* s = new Sequence();
    s->init(actions);
    s->autorelease();
    return s;
}

Sequence* Sequence::createWithArray(const Array* actions) {
    return createWithArray(fromArray(actions));
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    setActions(actions);
    m_dDuration = 0;
    // Sums the stored list, not the argument, because null members are left out of it.
    for (FiniteTimeAction* a : m_vActions) m_dDuration += a->getDurationExact();
    return true;
}

Sequence* Sequence::clone() const {
    return createWithArray(cloneAll());
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed = reverseAll();
    // Both the steps and their order are reversed, so A then B becomes reversed B then reversed A.
    std::reverse(reversed.begin(), reversed.end());
    return createWithArray(reversed);
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_uCurrent = 0;
    m_bCurrentStarted = false;
    // The first step reads its start values now; later steps when they begin.
    if (!m_vActions.empty()) {
        m_vActions[0]->startWithTarget(target);
        m_bCurrentStarted = true;
    }
}

void Sequence::stop() {
    // Only the step in progress needs stopping; earlier ones were stopped as they finished and
    // later ones never started.
    if (m_bCurrentStarted && m_uCurrent < m_vActions.size()) m_vActions[m_uCurrent]->stop();
    m_bCurrentStarted = false;
    Action::stop();
}

double Sequence::advance(double dt) {
    if (m_bDone || !m_pTarget) return -1;
    m_dElapsed += dt;
    double left = dt;
    while (m_uCurrent < m_vActions.size()) {
        FiniteTimeAction* step = m_vActions[m_uCurrent];
        if (!m_bCurrentStarted) {
            step->startWithTarget(m_pTarget);
            m_bCurrentStarted = true;
        }
        double surplus = step->advance(left);
        // A step's code may have stopped this sequence (stopAllActions, removal).
        if (!m_pTarget) return -1;
        if (surplus < 0) return -1;
        step->stop();
        m_bCurrentStarted = false;
        ++m_uCurrent;
        // With steps of 0.3 and 0.5, an advance of 0.4 ends the first and gives 0.1 to the second.
        left = surplus;
    }
    m_bDone = true;
    return left;
}

}  // namespace engine
