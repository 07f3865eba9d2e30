// One touch sample of the scroll sampler: a whole-point position and the time
// it was taken. An engine node only so that an engine array can hold it.
#pragma once

#include "engine/scene/Node.h"

class qorUiScrollTag : public engine::Node {
  public:
    // Autoreleased; stamped with the current time.
    static qorUiScrollTag* create(int x, int y);
    using engine::Node::init;
    bool init(int x, int y);

    // Same point and same time stamp.
    bool equalTo(const qorUiScrollTag* other) const;

    const engine::Point& getPoint() const { return m_tPoint; }
    double getTime() const { return m_dTime; }

  private:
    engine::Point m_tPoint;
    double m_dTime = 0;  // milliseconds
};
