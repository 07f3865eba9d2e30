// Exponential ease in: t = 0 ? 0 : 2^(10(t − 1)).
#pragma once

#include "engine/actions/EaseAction.h"

namespace engine {

class EaseExponentialIn : public EaseAction {
  public:
    static EaseExponentialIn* create(IntervalAction* action);
    EaseExponentialIn* clone() const override;
    float ease(float t) const override;
};

}  // namespace engine
