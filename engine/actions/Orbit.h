// A camera orbit: only its duration and completion matter in this layer.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Orbit : public IntervalAction {
  public:
    static Orbit* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                         float angleX, float deltaAngleX);
    Orbit* clone() const override;

  protected:
    float m_fParams[6] = {0, 0, 0, 0, 0, 0};
};

}  // namespace engine
