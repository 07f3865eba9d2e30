// Runs an action n times (n × its duration); calls inside fire once per cycle.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Repeat : public FiniteTimeAction {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    FiniteTimeAction* getInnerAction() const { return m_pInner; }

  private:
    FiniteTimeAction* m_pInner = nullptr;
    unsigned int m_uTimes = 1;
    unsigned int m_uDone = 0;
};

}  // namespace engine
