// The local world's illusion copies: one chapter of eight copies (the first
// five open, the first cleared at grade 2), the overview with the chapter and
// the day's count when the mode's screen opens (105/2), a copy's grades and
// first clears (105/5), a random choice among the open copies (105/7, free),
// the copy's choice (105/11, kept) and entering an open copy, which is played
// on the field map (105/12); the hidden copy is refused. The state is the
// current choice; the caller holds the world's lock.
#pragma once

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldIllusion {
  public:
    static constexpr int kMainType = 105;
    static constexpr int kChapterId = 1;
    static constexpr int kCopies = 8;
    static constexpr int kOpenCopies = 5;

    // The mode's requests (not the store's, 50 to 56); false for anything else.
    static bool handles(int mainType, int subType);
    bool answer(const GameTestMessage& request, GameTestReply& reply);

  private:
    int m_nChoice = -1;
    int m_nRolls = 0;
};

}  // namespace peer::world
