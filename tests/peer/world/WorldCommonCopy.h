// The local world's common copies: two chapters on the copy map (the forest
// with two open copies and a closed one, the valley with one of each), the
// chapter list and the day's count when the copy screen opens (107/2), a
// copy's drops (107/4), and the offline sweep of an open copy: its figures
// (107/23), its start (107/26), finishing early or stopping (107/28, 107/27),
// which completes its runs and adds them to the day's count (107/6), and its
// reward (107/29). Entering a copy is refused: the area has no copy map. The
// state is the sweep under way and the day's runs; the caller holds the
// world's lock.
#pragma once

#include <vector>

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldCommonCopy {
  public:
    static constexpr int kMainType = 107;
    static constexpr int kRunsToday = 3;
    static constexpr int kStaminaPerRun = 6;
    static constexpr int kSecondsPerRun = 600;
    static constexpr int kMaxRuns = 5;

    // The copy screen's requests (not the store's, 50 to 56); false for anything else.
    static bool handles(int mainType, int subType);
    bool answer(const GameTestMessage& request, GameTestReply& reply);

  private:
    bool m_bHanging = false;
    bool m_bOver = false;  // its runs are done, the reward not yet taken
    int m_nRuns = 0;
    int m_nRunsToday = kRunsToday;
};

}  // namespace peer::world
