// The world's own time: whole seconds since the world started. It stands still unless it is told
// to pass, as the world's other figures of time (a sweep's run, the next online reward, an
// adventure's length) stand, so that two runs against the world answer alike whatever the
// machine's pace. The prayer's cool-down counts on it.
#pragma once

namespace peer::world {

class WorldClock {
  public:
    int now() const { return m_nNow; }
    void pass(int seconds) { m_nNow += seconds > 0 ? seconds : 0; }

  private:
    int m_nNow = 0;
};

}  // namespace peer::world
