// Turns the shortest way to the angle (degrees, clockwise).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class RotateTo : public IntervalAction {
  public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float m_fEnd = 0;
    float m_fStart = 0;
    float m_fDiff = 0;
};

}  // namespace engine
