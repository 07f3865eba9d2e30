// Back ease out, overshooting a little: u = t − 1; u²(2.70158u + 1.70158) + 1.
#pragma once

#include "engine/actions/EaseAction.h"

namespace engine {

class EaseBackOut : public EaseAction {
  public:
    static EaseBackOut* create(IntervalAction* action);
    EaseBackOut* clone() const override;
    float ease(float t) const override;
};

}  // namespace engine
