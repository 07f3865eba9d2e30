// Moves the target to a position at once.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Place : public InstantAction {
  public:
    static Place* create(const Point& position);
    Place* clone() const override;
    void execute() override;

  private:
    Point m_tPosition;
};

}  // namespace engine
