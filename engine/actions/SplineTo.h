// Moves through absolute points on a cardinal spline: point i at t = i/(n−1),
// the end points doubled as controls.
#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Geometry.h"

namespace engine {

class SplineTo : public IntervalAction {
  public:
    static SplineTo* create(float duration, const std::vector<Point>& points, float tension);
    bool initWithDuration(float duration, const std::vector<Point>& points, float tension);
    SplineTo* clone() const override;
    void update(float t) override;
    // The spline's point at t, without moving anything.
    Point pointAt(float t) const;

  protected:
    std::vector<Point> m_vPoints;
    float m_fTension = 0;
};

}  // namespace engine
