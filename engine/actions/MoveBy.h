// Relative to the position at start; reverse moves by −delta.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Geometry.h"

namespace engine {

class MoveBy : public IntervalAction {
  public:
    static MoveBy* create(float duration, const Point& delta);
    bool initWithDuration(float duration, const Point& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Point m_tDelta;
    Point m_tStart;
};

}  // namespace engine
