// Runs an action over and over, never done; the surplus of a cycle carries into the next.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class RepeatForever : public Action {
  public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    void prefetchStep(int depth) const override;
    FiniteTimeAction* getInnerAction() const { return m_pInner; }

  private:
    FiniteTimeAction* m_pInner = nullptr;
};

}  // namespace engine
