// The local world's rankings: the general rankings' tabs (个人, 竞技, 公会), their
// sub types and their pages of 20, with the role seventh by level; the search by name;
// and the ladder's three groups, the role 12th in the second, with its search.
#pragma once

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldRanking {
  public:
    static constexpr int kRoleLevelRank = 7;
    static constexpr int kRoleLadderGroup = 2;  // on the wire: the second group
    static constexpr int kRoleLadderRank = 12;

    // Answers 20/75, 20/78, 102/7 and 102/15, the role's rows at the role's level; false for
    // anything else. Runs on the game server's thread, under the caller's lock.
    static bool answer(const GameTestMessage& request, int roleLevel, GameTestReply& reply);
};

}  // namespace peer::world
