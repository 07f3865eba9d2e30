/*
 * Drives nested actions through one protocol: startWithTarget, then advance(dt) until it ends,
 * then stop. A negative result from advance means there is nothing to pass on, usually because the
 * action still runs; zero or more means it has just ended with that much of dt unused, which the
 * enclosing action can spend. Code run by a member can stop the enclosing action in the middle of
 * advance, so m_pTarget is tested after a member's advance and before its result is used. Parts
 * are retained at creation and released in the destructors.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

#include "engine/base/Array.h"
#include "engine/base/Assert.h"

namespace engine {

namespace {
std::vector<FiniteTimeAction*> fromArray(const Array* actions) {
    std::vector<FiniteTimeAction*> out;
    if (!ENGINE_ASSERT(actions != nullptr)) return out;
    for (unsigned int i = 0; i < actions->count(); ++i) {
        FiniteTimeAction* a = dynamic_cast<FiniteTimeAction*>(actions->objectAtIndex(i));
        if (ENGINE_ASSERT(a != nullptr)) out.push_back(a);
    }
    return out;
}

// The returned list owns one reference per entry, to be given back through releaseAll. Nulls are
// dropped here, so the loops over m_vActions need no null check.
std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        out.push_back(a);
    }
    return out;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
    actions.clear();
}

// Autoreleased clones or reverses of the members (members without a reverse are left out).
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : actions) out.push_back(a->clone());
    return out;
}

std::vector<FiniteTimeAction*> reverseAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : actions) {
        if (auto* r = dynamic_cast<FiniteTimeAction*>(a->reverse())) out.push_back(r);
    }
    return out;
}
}  // namespace

// --- Sequence -----------------------------------------------------------------

Sequence* Sequence::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* s = new Sequence();
    s->init(actions);
    s->autorelease();
    return s;
}

Sequence* Sequence::createWithArray(const Array* actions) { return createWithArray(fromArray(actions)); }

// Sums the exact durations, so a sequence nested in another adds no rounding of its own. An empty
// list gives duration 0 and ends on its first advance.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    m_vActions = retainAll(actions);
    m_dDuration = 0;
    for (FiniteTimeAction* a : m_vActions) m_dDuration += a->getDurationExact();
    return true;
}

Sequence::~Sequence() { releaseAll(m_vActions); }

Sequence* Sequence::clone() const { return createWithArray(cloneAll(m_vActions)); }

// Both the members and their order are reversed: A, B becomes reverse of B, reverse of A. A member
// without a reverse is missing from the result, which is then shorter than the original.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed = reverseAll(m_vActions);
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

// Only the current step can be running: earlier ones were stopped in advance, later ones never
// started. The index test covers a sequence that has run past its last step.
void Sequence::stop() {
    if (m_bCurrentStarted && m_uCurrent < m_vActions.size()) m_vActions[m_uCurrent]->stop();
    m_bCurrentStarted = false;
    Action::stop();
}

// With steps of 0.3 and 0.5 and dt 0.4, the first step returns 0.1, is stopped, and the second
// starts and advances by 0.1 in the same call.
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
        // A surplus of exactly 0 counts as ended, so the next step still starts in this frame.
        if (surplus < 0) return -1;
        step->stop();
        m_bCurrentStarted = false;
        ++m_uCurrent;
        left = surplus;
    }
    m_bDone = true;
    return left;
}

// --- Spawn --------------------------------------------------------------------

Spawn* Spawn::createWithArray(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* s = new Spawn();
    s->init(actions);
    s->autorelease();
    return s;
}

Spawn* Spawn::createWithArray(const Array* actions) { return createWithArray(fromArray(actions)); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    m_vActions = retainAll(actions);
    m_dDuration = 0;
    for (FiniteTimeAction* a : m_vActions) m_dDuration = std::max(m_dDuration, a->getDurationExact());
    return true;
}

Spawn::~Spawn() { releaseAll(m_vActions); }

Spawn* Spawn::clone() const { return createWithArray(cloneAll(m_vActions)); }

Spawn* Spawn::reverse() const { return createWithArray(reverseAll(m_vActions)); }

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_vFinished.assign(m_vActions.size(), false);
    for (FiniteTimeAction* a : m_vActions) a->startWithTarget(target);
}

// Stops the members that have not ended; those that have were stopped in advance. Before the first
// start m_vFinished is empty and no member is stopped. Marking all as finished afterwards keeps a
// second call from stopping them again.
void Spawn::stop() {
    for (size_t i = 0; i < m_vActions.size(); ++i) {
        if (i < m_vFinished.size() && !m_vFinished[i]) m_vActions[i]->stop();
    }
    m_vFinished.assign(m_vActions.size(), true);
    Action::stop();
}

// Each unfinished member gets the full dt, since they run side by side; a member's own surplus
// only marks it as ended.
double Spawn::advance(double dt) {
    if (m_bDone || !m_pTarget) return -1;
    m_dElapsed += dt;
    bool all = true;
    for (size_t i = 0; i < m_vActions.size(); ++i) {
        if (m_vFinished[i]) continue;
        double surplus = m_vActions[i]->advance(dt);
        if (!m_pTarget) return -1;
        if (surplus >= 0) {
            // Marked before stop(), so that if stopping the member leads back into Spawn::stop, it
            // is not stopped twice.
            m_vFinished[i] = true;
            m_vActions[i]->stop();
        } else {
            all = false;
        }
    }
    if (!all) return -1;
    m_bDone = true;
    // With duration 2, elapsed 2.2 and dt 0.3 the surplus is 0.2. The bounds keep it from being
    // negative, which would read as still running, and from exceeding the time given.
    return std::min(dt, std::max(0.0, m_dElapsed - m_dDuration));
}

// --- Repeat -------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!ENGINE_ASSERT(action != nullptr)) return nullptr;
    Repeat* r = new Repeat();
    action->retain();
    r->m_pInner = action;
    r->m_uTimes = times;
    // An inner duration of 0.5 run 3 times gives 1.5; 0 times gives 0, and advance then ends at
    // once with all of dt unused.
    r->m_dDuration = action->getDurationExact() * times;
    r->autorelease();
    return r;
}

Repeat::~Repeat() {
    if (m_pInner) m_pInner->release();
}

Repeat* Repeat::clone() const { return create(m_pInner->clone(), m_uTimes); }

Repeat* Repeat::reverse() const {
    auto* r = dynamic_cast<FiniteTimeAction*>(m_pInner->reverse());
    // Null when the inner action has no finite-time reverse, so callers must check.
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

// With an inner duration of 0.5, 3 cycles and dt 1.2, the surpluses are 0.7 and 0.2, and the third
// cycle is left running with 0.2 elapsed.
double Repeat::advance(double dt) {
    if (m_bDone || !m_pTarget) return -1;
    m_dElapsed += dt;
    double left = dt;
    while (m_uDone < m_uTimes) {
        double surplus = m_pInner->advance(left);
        if (!m_pTarget) return -1;
        if (surplus < 0) return -1;
        m_pInner->stop();
        ++m_uDone;
        left = surplus;
        // Not restarted after the last cycle, which would make the inner action act on the target
        // again.
        if (m_uDone < m_uTimes) m_pInner->startWithTarget(m_pTarget);
    }
    m_bDone = true;
    return left;
}

// --- RepeatForever ------------------------------------------------------------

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

RepeatForever* RepeatForever::clone() const { return create(m_pInner->clone()); }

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

// Never returns a surplus, so an enclosing loop cannot move past it. With a cycle of 0.1 and dt
// 0.25, two cycles end and the third receives the remaining 0.05.
double RepeatForever::advance(double dt) {
    if (!m_pTarget) return -1;
    m_dElapsed += dt;
    double left = dt;
    for (;;) {
        double surplus = m_pInner->advance(left);
        if (!m_pTarget) return -1;
        if (surplus < 0) return -1;
        m_pInner->stop();
        // Restarted before the zero-time test below, so the next frame finds the inner action
        // ready to advance even when this call returns there.
        m_pInner->startWithTarget(m_pTarget);
        // A cycle that took no time (zero duration) runs once per frame, not endlessly.
        if (surplus >= left || m_pInner->getDurationExact() <= kTimeTolerance) return -1;
        left = surplus;
    }
}

}  // namespace engine
