// The local world's rankings: the general rankings' tabs (个人, 竞技, 公会), their
// sub types and their pages of 20, with the role seventh by level and at its arena rank on the
// arena board; the search by name;
// and the ladder's three groups, the role 12th in the second, with its search.
#pragma once

#include <string>

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldRanking {
  public:
    static constexpr int kRoleLevelRank = 7;
    static constexpr int kRoleLadderGroup = 2;  // on the wire: the second group
    static constexpr int kRoleLadderRank = 12;
    // The role's place on the arena board: its arena rank.
    static constexpr int kRoleArenaRank = 57;

    // The role as its own rows show it: its level, battle power and guild ("" without one).
    struct Standing {
        int level;
        int power;
        std::string guild;
    };

    // The player at an arena rank (the arena's challengers among them): name, level, power.
    struct Player {
        std::string name;
        int level;
        int power;
    };
    static Player arenaPlayer(int rank);

    // Answers 20/75, 20/78, 102/7 and 102/15, the role's rows as the role stands; false for
    // anything else. Runs on the game server's thread, under the caller's lock.
    static bool answer(const GameTestMessage& request, const Standing& role, GameTestReply& reply);
};

}  // namespace peer::world
