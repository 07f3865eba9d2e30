// Elastic ease out: 2^(−10t)·sin((t − period/4)·2π/period) + 1, exact at 0 and 1.
#pragma once

#include "engine/actions/EaseAction.h"

namespace engine {

class EaseElasticOut : public EaseAction {
  public:
    static EaseElasticOut* create(IntervalAction* action, float period = 0.3f);
    EaseElasticOut* clone() const override;
    float ease(float t) const override;
    float getPeriod() const { return m_fPeriod; }

  private:
    float m_fPeriod = 0.3f;
};

}  // namespace engine
