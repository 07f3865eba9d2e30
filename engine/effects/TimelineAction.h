// Plays one timeline: every track's value is interpolated linearly between
// its keys (visibility steps) and applied to its node.
#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/effects/Timeline.h"

namespace engine {

class TimelineAction : public IntervalAction {
  public:
    // nodes[i] is the node of timeline.tracks[i] (retained; null skips the track).
    static TimelineAction* create(const Timeline& timeline, const std::vector<Node*>& nodes);
    TimelineAction() = default;
    ~TimelineAction() override;

    TimelineAction* clone() const override;
    void update(float t) override;
    // Applies the values at a time in seconds.
    void applyAt(float seconds);

  private:
    Timeline m_timeline;
    std::vector<Node*> m_vNodes;
};

}  // namespace engine
