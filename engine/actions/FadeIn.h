// Opacity trunc(255·t), from 0 whatever the start. Needs a colour-capable target.
#pragma once

#include "engine/actions/FadeAction.h"

namespace engine {

class FadeIn : public FadeAction {
  public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    IntervalAction* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
