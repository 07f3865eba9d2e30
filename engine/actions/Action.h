// Base of every action: started on a target node, advanced by the action
// manager each frame with the frame's scaled dt, done when finished.
// FiniteTimeAction adds a duration; IntervalAction and InstantAction are
// the two timing kinds.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class Node;

class Action : public Object {
  public:
    static constexpr int kInvalidTag = -1;
    // An interval action completes once its elapsed time is within this of its duration.
    static constexpr double kTimeTolerance = 1e-6;

    Action();
    ~Action() override;

    // An autoreleased copy that has not been started.
    virtual Action* clone() const = 0;
    // An autoreleased reversed copy where the kind has one; else reports and returns null.
    virtual Action* reverse() const;

    // Reads the start values from the target (not retained: the manager holds it).
    virtual void startWithTarget(Node* target);
    // Detaches from the target; a composite stops its running parts. Called when
    // the action completes or is removed from the manager.
    virtual void stop();
    // Advances by dt seconds. Returns the time left over when the action
    // completes in this call (>= 0), otherwise a negative value.
    virtual double advance(double dt) = 0;
    // The manager's per-frame call: advance(dt).
    void step(float dt) { advance(dt); }
    // Asks the cache for what the next step reads `depth` pointers away from this action (0: the
    // objects it points to), so that a manager stepping many actions need not wait for each. Reads
    // only what a call with depth - 1 fetched; nothing here.
    virtual void prefetchStep(int depth) const { (void)depth; }
    bool isDone() const { return m_bDone; }

    Node* getTarget() const { return m_pTarget; }
    Node* getOriginalTarget() const { return m_pOriginalTarget; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }
    virtual float getElapsed() const { return static_cast<float>(m_dElapsed); }

  protected:
    // Autoreleases a newly made action and returns it (the create functions' last step).
    template <typename T>
    static T* autoreleased(T* action) {
        action->autorelease();
        return action;
    }

    Node* m_pTarget = nullptr;
    Node* m_pOriginalTarget = nullptr;
    double m_dElapsed = 0;
    bool m_bDone = false;

  private:
    int m_nTag = kInvalidTag;
};

// An action with a known duration (seconds); what sequences, spawns and repeats hold.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return static_cast<float>(m_dDuration); }
    double getDurationExact() const { return m_dDuration; }
    FiniteTimeAction* clone() const override = 0;

  protected:
    double m_dDuration = 0;
};

// Runs over its duration: update(t) with t = elapsed / duration in [0, 1],
// and exactly 1 in the step that completes it (duration 0: the first step).
class IntervalAction : public FiniteTimeAction {
  public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    // t in [0, 1].
    virtual void update(float t) { (void)t; }
    IntervalAction* clone() const override = 0;

  protected:
    // from → to at t, exactly to once t reaches 1.
    static float lerp(float from, float to, float t) { return t >= 1.0f ? to : from + (to - from) * t; }
};

// Executes once, in its first step; takes no time.
class InstantAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    virtual void execute() = 0;
    InstantAction* clone() const override = 0;
};

}  // namespace engine
