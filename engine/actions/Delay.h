// Waits for its duration; the reverse is another delay.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Delay : public IntervalAction {
  public:
    static Delay* create(float duration);
    Delay* clone() const override;
    Delay* reverse() const override;
};

}  // namespace engine
