// Adds the angle to the rotation at start.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class RotateBy : public IntervalAction {
  public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float m_fDelta = 0;
    float m_fStart = 0;
};

}  // namespace engine
