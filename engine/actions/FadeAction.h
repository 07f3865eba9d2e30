// Base of the fades: reaches the target's colour-capable side and turns a
// computed opacity into a byte (truncated, clamped to 0-255). A target that is
// not colour-capable is left alone.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Tintable;

class FadeAction : public IntervalAction {
  protected:
    Tintable* tintTarget() const;
    static unsigned char toOpacity(float value);
};

}  // namespace engine
