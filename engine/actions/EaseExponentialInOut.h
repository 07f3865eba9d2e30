// Exponential ease in on the first half, out on the second.
#pragma once

#include "engine/actions/EaseAction.h"

namespace engine {

class EaseExponentialInOut : public EaseAction {
  public:
    static EaseExponentialInOut* create(IntervalAction* action);
    EaseExponentialInOut* clone() const override;
    float ease(float t) const override;
};

}  // namespace engine
