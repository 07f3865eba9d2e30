/*
 * Keeps the timing of single actions: starting resets the clock and the done flag, so an action
 * can be run again, and advance reports the time it did not use.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Assert.h"

namespace engine {

Action::Action() = default;
Action::~Action() = default;

Action* Action::reverse() const {
    ENGINE_ASSERT(!"this action kind has no reverse");
    return nullptr;
}

void Action::startWithTarget(Node* target) {
    m_pTarget = target;
    m_pOriginalTarget = target;
    m_dElapsed = 0;
    m_bDone = false;
}

// The original target stays set, because the manager looks a removed action up by it.
void Action::stop() {
    m_pTarget = nullptr;
}

bool IntervalAction::initWithDuration(float duration) {
    if (!ENGINE_ASSERT(duration >= 0.0f)) duration = 0.0f;
    m_dDuration = duration;
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
}

double IntervalAction::advance(double dt) {
    if (m_bDone || !m_pTarget) return -1;
    m_dElapsed += dt;
    // Duration 0 always ends here, so the division below never sees it. With duration 0.5, elapsed
    // 0.49 and dt 0.02, 0.01 is left over.
    if (m_dElapsed >= m_dDuration - kTimeTolerance) {
        m_bDone = true;
        update(1.0f);
        return std::max(0.0, m_dElapsed - m_dDuration);
    }
    update(static_cast<float>(m_dElapsed / m_dDuration));
    return -1;
}

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
}

double InstantAction::advance(double dt) {
    if (m_bDone || !m_pTarget) return -1;
    m_bDone = true;
    execute();
    return dt;
}

}  // namespace engine
