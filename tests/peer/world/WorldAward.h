// The local world's award panel: the online rewards of the day (the second can be claimed,
// the next comes in ten minutes), the seven login days (the first two reached, the first
// claimed), the invite rewards, the monthly sign-in (nine days signed, today not yet) and
// the gift codes (one known code).
#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldAward {
  public:
    static constexpr int kNextOnlineReward = 600;

    // The game server's handler of a logged-in link: 11/1, 11/3, 11/5, 11/7, 12/21, 12/22,
    // 12/42, 12/44, 12/45 and 12/47 (the gift code of its exchange tab is WorldActivity's). Every
    // other message is left to the caller (false). Runs on the game server's thread with the world's lock held.
    bool answer(const GameTestMessage& request, GameTestReply& reply);

  private:
    std::set<size_t> m_sSignedToday;  // the links that signed in today
};

}  // namespace peer::world
