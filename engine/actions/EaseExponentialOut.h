// Exponential ease out: t = 1 ? 1 : 1 − 2^(−10t).
#pragma once

#include "engine/actions/EaseAction.h"

namespace engine {

class EaseExponentialOut : public EaseAction {
  public:
    static EaseExponentialOut* create(IntervalAction* action);
    EaseExponentialOut* clone() const override;
    float ease(float t) const override;
};

}  // namespace engine
