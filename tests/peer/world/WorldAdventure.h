// The local world's adventure hall of the guild the role founds: the game server's answers
// to the hall's task info (32/49 answered with 32/50), its task list (32/51 with 32/52: four
// tasks, one offered, one running, one finished and one more offered) and the guild's offer
// rewards (32/61 with 32/62: one to activate, one to raise for diamonds, each with an award
// whose icon is the mailbox's). The hall never changes: accepting, finishing, refreshing and
// raising are not played.
#pragma once

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldAdventure {
  public:
    static constexpr int kLevel = 1;
    static constexpr int kUpgradeMoney = 5000;
    static constexpr int kTasksPerDay = 5;
    static constexpr int kRefreshToken = 20;

    // Whether the sub type of COMMUNITY is one the hall answers.
    static bool plays(int subType);
    // The answer for a member of the guild of that id; false (nothing answered) for a task
    // info of another guild and for any other request. Stateless: safe on the game
    // server's thread.
    static bool answer(const GameTestMessage& request, int guildId, GameTestReply& reply);
};

}  // namespace peer::world
