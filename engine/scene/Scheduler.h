// Per-frame updates and timers, stepped by the frame call: updates in
// ascending priority then registration order, then timers in target
// registration order then selector order. Targets are retained while they
// have entries.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

class Node;
class Object;

class Scheduler {
  public:
    static constexpr unsigned int kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();

    // Calls target->update(dt) every frame. A target already registered keeps its entry.
    void scheduleEveryFrame(Node* target, int priority, bool paused);
    void unscheduleEveryFrame(Object* target);

    // Fires selector(dt) when the accumulated time reaches the interval (the
    // delay for the first firing), at most once per frame; repeat is the number
    // of firings after the first. Scheduling a selector again restarts it with
    // the new values. A target that already has entries keeps its paused state.
    void schedule(const FloatCallback& selector, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(const FloatCallback& selector, float interval, bool paused) {
        schedule(selector, interval, kRepeatForever, 0.0f, paused);
    }
    void scheduleOnce(const FloatCallback& selector, float delay, bool paused) {
        schedule(selector, 0.0f, 0, delay, paused);
    }
    void unschedule(const FloatCallback& selector);
    // Removes the target's update and every timer.
    void unscheduleAll(Object* target);
    void unscheduleAllTargets();

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;
    bool isScheduled(const FloatCallback& selector) const;
    bool hasUpdate(Object* target) const;

    // Scales the dt of actions, updates and timers (not the clock).
    void setTimeScale(float scale) { m_fTimeScale = scale; }
    float getTimeScale() const { return m_fTimeScale; }

    // Frame steps, given the already scaled dt. Entries made during frame N (or
    // between N and N+1) first run in frame N+1.
    void runUpdates(float dt, uint64_t frame);
    void runTimers(float dt, uint64_t frame);

  private:
    struct Update;
    struct Timer;
    struct TimerTarget;

    TimerTarget* findTimerTarget(Object* target) const;
    Update* findUpdate(Object* target) const;
    void sweep();

    void insertUpdate(std::unique_ptr<Update> entry);

    std::vector<std::unique_ptr<Update>> m_vUpdates;         // ascending priority, then registration
    std::vector<std::unique_ptr<Update>> m_vPendingUpdates;  // made during a pass, sorted in after it
    std::vector<std::unique_ptr<TimerTarget>> m_vTimerTargets;
    std::unordered_map<Object*, Update*> m_mUpdates;  // live entries only
    std::unordered_map<Object*, TimerTarget*> m_mTimerTargets;
    float m_fTimeScale = 1.0f;
    bool m_bDirty = false;  // some entry died since the last sweep
    int m_nRunning = 0;     // nesting of runUpdates/runTimers: removals are deferred while > 0
};

}  // namespace engine
