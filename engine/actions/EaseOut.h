// Rate ease out: t^(1/rate).
#pragma once

#include "engine/actions/EaseAction.h"

namespace engine {

class EaseOut : public EaseAction {
  public:
    static EaseOut* create(IntervalAction* action, float rate);
    EaseOut* clone() const override;
    // A rate above 1 starts fast: rate 2 maps t = 0.25 to 0.5.
    float ease(float t) const override;
    float getRate() const { return m_fRate; }

  private:
    // Kept positive by create, since ease divides by it.
    float m_fRate = 1.0f;
};

}  // namespace engine
