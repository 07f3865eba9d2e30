// Opacity trunc(255·(1 − t)).
#pragma once

#include "engine/actions/FadeAction.h"

namespace engine {

class FadeOut : public FadeAction {
  public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    // Returns a FadeIn of equal duration, hence the base return type.
    IntervalAction* reverse() const override;
    // Does nothing when the target is not Tintable.
    void update(float t) override;
};

}  // namespace engine
