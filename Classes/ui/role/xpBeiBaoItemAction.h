// The role's item actions that name bag items by their position (sell, bulk
// sell, use, use all, discard, a mercenary's use): one is out at a time for
// the role, whichever screen sends it and however often a screen is opened
// and closed, because a second one sent before the first is answered would
// name a position the first has moved. The one out ends on its reply, on a
// failure naming its request (-127), or, whatever else arrives, once its
// time-out has passed or the connection it went out on is gone. While one
// is out it watches the messages ahead of the screens and consumes none.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"

class AbstractData;

class xpBeiBaoItemAction : public engine::Object {
  public:
    static xpBeiBaoItemAction* shared();

    // Whether an action is out and not yet ended.
    bool isPending();
    // Sends the request as the role's item action, watched for its reply; it
    // is out from then on when the link took it. False, and the request is
    // deleted unsent, while another action is out.
    bool send(AbstractData* request);
    // Ends the action out when the message answers it; never consumes.
    bool handleSegmentFunc(AbstractData* message);

    // The reply timer's time-out: its failure normally ends the wait first.
    static constexpr int64_t kTimeOutMillis = 15 * 1000;

  private:
    xpBeiBaoItemAction() = default;
    void end();

    int m_nMain = 0;  // the request out (0 with none)
    int m_nSub = 0;
    int64_t m_nSentAt = 0;
    unsigned int m_nGeneration = 0;
};
