/*
 * Starts all members on the same target and gives each unfinished one the full time step. A flag
 * per member records which have ended, so those are neither advanced nor stopped again, and the
 * group is done once no member is still running.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* s = new Spawn();
    s->init(actions);
    s->autorelease();
    return s;
}

Spawn* Spawn::createWithArray(const Array* actions) {
    return createWithArray(fromArray(actions));
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    setActions(actions);
    m_dDuration = 0;
    for (FiniteTimeAction* a : m_vActions) m_dDuration = std::max(m_dDuration, a->getDurationExact());
    return true;
}

Spawn* Spawn::clone() const {
    return createWithArray(cloneAll());
}

Spawn* Spawn::reverse() const {
    return createWithArray(reverseAll());
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_vFinished.assign(m_vActions.size(), false);
    for (FiniteTimeAction* a : m_vActions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < m_vActions.size(); ++i) {
        if (i < m_vFinished.size() && !m_vFinished[i]) m_vActions[i]->stop();
    }
    m_vFinished.assign(m_vActions.size(), true);
    Action::stop();
}

double Spawn::advance(double dt) {
    if (m_bDone || !m_pTarget) return -1;
    m_dElapsed += dt;
    bool all = true;
    for (size_t i = 0; i < m_vActions.size(); ++i) {
        if (m_vFinished[i]) continue;
        double surplus = m_vActions[i]->advance(dt);
        // A member's code may have stopped the whole group, so the remaining members must not be
        // advanced.
        if (!m_pTarget) return -1;
        if (surplus >= 0) {
            m_vFinished[i] = true;
            m_vActions[i]->stop();
        } else {
            all = false;
        }
    }
    if (!all) return -1;
    m_bDone = true;
    // Members of 1 and 2 with 2.1 elapsed leave 0.1 for the caller. The result is kept at 0 or
    // above, since a negative one would mean unfinished, and never exceeds this step's time.
    return std::min(dt, std::max(0.0, m_dElapsed - m_dDuration));
}

}  // namespace engine
