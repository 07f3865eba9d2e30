// Moves the target from its position at start to an absolute position.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Geometry.h"

namespace engine {

class MoveTo : public IntervalAction {
  public:
    static MoveTo* create(float duration, const Point& position);
    bool initWithDuration(float duration, const Point& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Point m_tEnd;
    Point m_tStart;
};

}  // namespace engine
