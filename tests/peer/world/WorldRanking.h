// The local world's rankings: the general rankings' tabs (个人, 竞技, 公会), their
// sub types and their pages of 20, with the role seventh by level and at its arena rank on the
// arena board; the search by name;
// and the ladder's three groups, the role 12th in the second, with its search.
#pragma once

#include <string>
#include <vector>

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldRanking {
  public:
    static constexpr int kRoleLevelRank = 7;
    static constexpr int kRoleLadderGroup = 2;  // on the wire: the second group
    static constexpr int kRoleLadderRank = 12;
    // The role's place on the arena board: its arena rank.
    static constexpr int kRoleArenaRank = 57;

    // The role as its own rows show it: its level, battle power, guild ("" without one) and the
    // title it bears; and the ids of the players it let into its guild, whose rows name it.
    struct Standing {
        int level;
        int power;
        std::string guild;
        std::string title;
        std::vector<int> guildMembers;
    };

    // One of the area's other players, the same on every board and every other list that
    // names them: id, name, level, battle power, guild and title.
    struct Player {
        int id;
        std::string name;
        int level;
        int power;
        std::string guild;
        std::string title;
    };
    // The area's players from the strongest (index 0) on; the index runs over kPlayers.
    static constexpr int kPlayers = 100;
    static Player areaPlayer(int index);
    // The player of that id among the area's (the chat's speakers and the role's friends among
    // them, by the ids the chat and the friend list know them by); false for none.
    static bool areaPlayerOf(int id, Player& out);
    // The player at an arena rank (the arena's challengers among them).
    static Player arenaPlayer(int rank);

    // Answers 20/75, 20/78, 102/7 and 102/15, the role's rows as the role stands; false for
    // anything else. Runs on the game server's thread, under the caller's lock.
    static bool answer(const GameTestMessage& request, const Standing& role, GameTestReply& reply);
};

}  // namespace peer::world
