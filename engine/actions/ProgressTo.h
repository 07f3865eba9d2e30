// Drives a progress node's percentage from its value at start to the given one.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ProgressTo : public IntervalAction {
  public:
    static ProgressTo* create(float duration, float percent);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float m_fTo = 0;
    float m_fFrom = 0;
};

}  // namespace engine
