/*
 * Steps per-frame updates and timers for the targets it retains. The vectors own the entries,
 * while the two maps only point at them for lookup by target. During a pass no entry is erased:
 * removal marks it dead and raises m_bDirty, and sweep() erases once no pass is running, so the
 * indices and pointers a pass holds stay valid when callbacks schedule or unschedule. New and
 * restarted entries take the next frame's serial as startFrame, which keeps them out of the pass
 * under way.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// A timer is due once the accumulated time is within this of its threshold.
constexpr double kTolerance = 1e-6;

// An entry made while the serial is 7 gets 8, so a pass given frame 7 skips it and one given frame
// 8 runs it.
uint64_t nextFrame() {
    return Director::getInstance()->getFrameSerial() + 1;
}
}  // namespace

struct Scheduler::Update {
    Object* target = nullptr;  // retained
    FloatCallback fn;
    int priority = 0;
    bool paused = false;
    bool dead = false;
    uint64_t startFrame = 0;
};

struct Scheduler::Timer {
    FloatCallback fn;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;     // towards the next firing, with the carry of the last one
    double sinceFired = 0;  // since the last firing (or since scheduled)
    unsigned int repeat = 0;
    unsigned int fired = 0;
    bool delaying = false;
    bool dead = false;
    uint64_t startFrame = 0;
};

struct Scheduler::TimerTarget {
    Object* target = nullptr;  // retained
    bool paused = false;
    std::vector<std::unique_ptr<Timer>> timers;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (auto* list : {&m_vUpdates, &m_vPendingUpdates}) {
        for (auto& u : *list) {
            // A dead entry's reference was already dropped by unscheduleEveryFrame(), so releasing
            // it here would be one release too many.
            if (!u->dead) u->target->release();
        }
    }
    for (auto& t : m_vTimerTargets) {
        if (t->target) t->target->release();
    }
}

Scheduler::Update* Scheduler::findUpdate(Object* target) const {
    auto it = m_mUpdates.find(target);
    return it == m_mUpdates.end() ? nullptr : it->second;
}

Scheduler::TimerTarget* Scheduler::findTimerTarget(Object* target) const {
    auto it = m_mTimerTargets.find(target);
    return it == m_mTimerTargets.end() ? nullptr : it->second;
}

void Scheduler::scheduleEveryFrame(Node* target, int priority, bool paused) {
    if (!ENGINE_ASSERT(target != nullptr)) return;
    if (findUpdate(target)) return;
    // Timers already held for this target decide the paused state over the argument, so both kinds
    // of entry agree.
    if (TimerTarget* tt = findTimerTarget(target)) paused = tt->paused;
    auto entry = std::make_unique<Update>();
    entry->target = target;
    entry->fn = FloatCallback(target, &Node::update);
    entry->priority = priority;
    entry->paused = paused;
    entry->startFrame = nextFrame();
    target->retain();
    // Mapped even while the entry is still pending, so a second registration, a pause or a removal
    // in the same pass finds it.
    m_mUpdates[target] = entry.get();
    // Inserting in the middle of a pass would move the entries under the walk; it waits.
    if (m_nRunning > 0) {
        m_vPendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

// With priorities 0, 0, 5 in the list, a new 0 lands at index 2: behind its equals and ahead of
// the 5.
void Scheduler::insertUpdate(std::unique_ptr<Update> entry) {
    // After every entry of the same or lower priority: registration order within a priority.
    auto pos = std::upper_bound(m_vUpdates.begin(), m_vUpdates.end(), entry->priority,
                                [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
    m_vUpdates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleEveryFrame(Object* target) {
    Update* u = findUpdate(target);
    if (!u) return;
    u->dead = true;
    m_bDirty = true;
    m_mUpdates.erase(target);
    // Copied out because sweep() may free the entry u points to. The release comes last, since it
    // can destroy the target, whose destructor may call back in here.
    Object* held = u->target;
    sweep();
    held->release();
}

void Scheduler::schedule(const FloatCallback& selector, float interval, unsigned int repeat, float delay,
                         bool paused) {
    Object* target = selector.target();
    if (!ENGINE_ASSERT(target != nullptr)) return;
    TimerTarget* tt = findTimerTarget(target);
    if (!tt) {
        auto created = std::make_unique<TimerTarget>();
        created->target = target;
        if (Update* u = findUpdate(target)) paused = u->paused;
        created->paused = paused;
        target->retain();
        tt = created.get();
        m_mTimerTargets[target] = tt;
        m_vTimerTargets.push_back(std::move(created));
    }
    Timer* timer = nullptr;
    for (auto& t : tt->timers) {
        // Dead timers are passed over, so a finished one-shot scheduled again from its own call
        // gets a fresh timer instead of one about to be swept.
        if (!t->dead && t->fn == selector) timer = t.get();
    }
    if (!timer) {
        tt->timers.push_back(std::make_unique<Timer>());
        timer = tt->timers.back().get();
        timer->fn = selector;
    }
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    // Without a positive delay the first firing waits for the interval like the others. A negative
    // interval or delay counts as 0.
    timer->delaying = delay > 0.0f;
    timer->elapsed = 0;
    timer->sinceFired = 0;
    timer->repeat = repeat;
    timer->fired = 0;
    timer->startFrame = nextFrame();
}

void Scheduler::unschedule(const FloatCallback& selector) {
    TimerTarget* tt = findTimerTarget(selector.target());
    if (!tt) return;
    for (auto& t : tt->timers) {
        if (!t->dead && t->fn == selector) t->dead = m_bDirty = true;
    }
    sweep();
}

void Scheduler::unscheduleAll(Object* target) {
    if (!target) return;
    // The entries may hold the last references to the target; this one keeps it alive between
    // removing its update and removing its timers.
    target->retain();
    unscheduleEveryFrame(target);
    if (TimerTarget* tt = findTimerTarget(target)) {
        for (auto& t : tt->timers) t->dead = true;
        m_bDirty = true;
        sweep();
    }
    target->release();
}

void Scheduler::unscheduleAllTargets() {
    std::vector<Object*> targets;
    for (auto* list : {&m_vUpdates, &m_vPendingUpdates}) {
        for (auto& u : *list) {
            if (!u->dead) targets.push_back(u->target);
        }
    }
    for (auto& t : m_vTimerTargets) {
        if (t->target) targets.push_back(t->target);
    }
    // All are retained before anything is removed, because one target's destruction could destroy
    // another further down the list. A target with both an update and timers is listed twice; its
    // two retains match two releases, and its second unscheduleAll() finds nothing.
    for (Object* o : targets) o->retain();
    for (Object* o : targets) unscheduleAll(o);
    for (Object* o : targets) o->release();
}

void Scheduler::pauseTarget(Object* target) {
    if (Update* u = findUpdate(target)) u->paused = true;
    if (TimerTarget* tt = findTimerTarget(target)) tt->paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    if (Update* u = findUpdate(target)) u->paused = false;
    if (TimerTarget* tt = findTimerTarget(target)) tt->paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const {
    // pauseTarget() and resumeTarget() write both flags and new entries copy the existing one, so
    // whichever entry is found first can answer. A target with no entries counts as not paused.
    if (Update* u = findUpdate(target)) return u->paused;
    if (TimerTarget* tt = findTimerTarget(target)) return tt->paused;
    return false;
}

bool Scheduler::isScheduled(const FloatCallback& selector) const {
    TimerTarget* tt = findTimerTarget(selector.target());
    if (!tt) return false;
    for (const auto& t : tt->timers) {
        if (!t->dead && t->fn == selector) return true;
    }
    return false;
}

bool Scheduler::hasUpdate(Object* target) const {
    return findUpdate(target) != nullptr;
}

// Does nothing inside a pass; the pass calls it again after lowering m_nRunning. Pending updates
// are sorted in first, and those that died while waiting are freed with the local list.
void Scheduler::sweep() {
    if (m_nRunning > 0 || !m_bDirty) return;
    m_bDirty = false;
    std::vector<std::unique_ptr<Update>> pending;
    pending.swap(m_vPendingUpdates);
    for (auto& u : pending) {
        if (!u->dead) insertUpdate(std::move(u));
    }
    m_vUpdates.erase(std::remove_if(m_vUpdates.begin(), m_vUpdates.end(),
                                    [](const std::unique_ptr<Update>& u) { return u->dead; }),
                     m_vUpdates.end());
    std::vector<Object*> released;
    for (auto& tt : m_vTimerTargets) {
        auto& timers = tt->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(),
                                    [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                     timers.end());
        // A target whose last timer went leaves the map now, and its null pointer marks the group
        // for the erase below. Its reference moves to the released list.
        if (timers.empty() && tt->target) {
            released.push_back(tt->target);
            m_mTimerTargets.erase(tt->target);
            tt->target = nullptr;
        }
    }
    m_vTimerTargets.erase(std::remove_if(m_vTimerTargets.begin(), m_vTimerTargets.end(),
                                         [](const std::unique_ptr<TimerTarget>& t) { return !t->target; }),
                          m_vTimerTargets.end());
    // Released last: a target's destructor may come back into the scheduler.
    for (Object* o : released) o->release();
}

void Scheduler::runUpdates(float dt, uint64_t frame) {
    ++m_nRunning;
    // Entries added during the pass start in a later frame, so a plain index walk sees each once.
    for (size_t i = 0; i < m_vUpdates.size(); ++i) {
        Update* u = m_vUpdates[i].get();
        if (u->dead || u->paused || u->startFrame > frame) continue;
        Object* target = u->target;
        // The callback may unschedule its own target and so drop the scheduler's reference; this
        // one keeps the target alive until the call returns.
        target->retain();
        FloatCallback fn = u->fn;
        fn(dt);
        target->release();
    }
    --m_nRunning;
    // Queuing a pending update does not raise the flag itself, and without it sweep() would return
    // early and leave the update waiting.
    if (!m_vPendingUpdates.empty()) m_bDirty = true;
    sweep();
}

void Scheduler::runTimers(float dt, uint64_t frame) {
    ++m_nRunning;
    for (size_t i = 0; i < m_vTimerTargets.size(); ++i) {
        TimerTarget* tt = m_vTimerTargets[i].get();
        if (!tt->target) continue;
        Object* target = tt->target;
        target->retain();
        // The size and the paused flag are read again for each timer: a callback that pauses its
        // target holds back the target's remaining timers, and timers it adds are reached but
        // skipped by startFrame.
        for (size_t j = 0; j < tt->timers.size() && !tt->paused; ++j) {
            Timer* t = tt->timers[j].get();
            if (t->dead || t->startFrame > frame) continue;
            t->elapsed += dt;
            t->sinceFired += dt;
            double threshold = t->delaying ? t->delay : t->interval;
            // The tolerance lets a timer fire when summed frame times fall a rounding error short
            // of the threshold; the clamp below then keeps the carry from going negative.
            if (t->elapsed < threshold - kTolerance) continue;
            // The callback gets the time since the last firing; the surplus carries on,
            // but never a whole interval: a timer shorter than a frame fires once a frame
            // and does not bank the rest.
            float passed = static_cast<float>(t->sinceFired);
            t->sinceFired = 0;
            // With interval 0.1 and frames of 0.06, the second frame reaches 0.12, fires with 0.12
            // and carries 0.02. With interval 0.01 and a frame of 0.05, the surplus 0.04 exceeds
            // an interval and is dropped.
            t->elapsed = std::max(0.0, t->elapsed - threshold);
            if (t->elapsed >= t->interval) t->elapsed = 0;
            t->delaying = false;
            // A finished one-shot is gone before its call, so the call may schedule it again.
            if (t->repeat != kRepeatForever && t->fired >= t->repeat) t->dead = m_bDirty = true;
            ++t->fired;
            FloatCallback fn = t->fn;
            fn(passed);
        }
        target->release();
    }
    --m_nRunning;
    if (!m_vPendingUpdates.empty()) m_bDirty = true;
    sweep();
}

}  // namespace engine
