// The local world's arena: the game server's answers to the four requests the arena
// screen sends when it opens. The role stands at rank 57 with five tries left and an award
// waiting; four players of ranks 53 to 56 may be challenged; three battle reports (the
// role won the first two it fought, lost the one it was challenged in) carry a short
// stored battle each; rank 57 pays 1200 gold, 30 faith and 8 diamonds at the settlement,
// which comes in 1 h 23 min 45 s.
#pragma once

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldArena {
  public:
    static constexpr int kMainType = 101;
    static constexpr int kRank = 57;

    // Answers 101/1, 101/3, 101/18 and 101/25, and takes a challenge (101/9, answered with 101/10);
    // false for anything else (the world does not fight arena battles). Runs on the game server's thread, under the caller's lock.
    // The role's standing carries its battle power as the role has it.
    static bool answer(const GameTestMessage& request, int rolePower, GameTestReply& reply);
};

}  // namespace peer::world
