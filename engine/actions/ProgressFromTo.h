// Drives a progress node's percentage between two given values; the reverse swaps them.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ProgressFromTo : public IntervalAction {
  public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float t) override;

  private:
    float m_fFrom = 0;
    float m_fTo = 0;
};

}  // namespace engine
