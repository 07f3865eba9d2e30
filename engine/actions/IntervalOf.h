// Plays a finite-time action (a sequence, a spawn, a repeat) as an interval
// action of its duration: update(t) brings it to t of its duration, so that an
// ease can reshape a composite's time. Time that an ease turns back is not
// played again. Retains the action.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class IntervalOf : public IntervalAction {
  public:
    static IntervalOf* create(FiniteTimeAction* action);
    ~IntervalOf() override;

    IntervalOf* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return m_pInner; }

  private:
    FiniteTimeAction* m_pInner = nullptr;
    double m_dPlayed = 0;
    bool m_bInnerStopped = false;
};

}  // namespace engine
