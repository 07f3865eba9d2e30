// The local world's veins: the four trained attributes of the role (-1) and of its mercenaries
// (77, 78 and the third, 79), and the game server's answers to the training panels: a fighter's
// details (60/20 answered with 60/21: strength, constitution, dexterity and intelligence with
// their last change and their maximum, and the two ways of training), a training (60/24 with
// the four changes in 60/25 and its outcome in 60/28, operation 24) and its saving (60/26 with
// the new values in 60/27). A fighter the world does not know, a training that can change
// nothing any more and a save with nothing trained are answered with a failed 60/28. The
// values last the world's life.
#pragma once

#include <map>

#include "peer/game/GameTestRecords.h"

namespace peer::world {

class WorldVeins {
  public:
    static constexpr int kMainType = 60;
    static constexpr int kAttributes = 4;
    // The two ways of training, the second the stronger.
    static constexpr int kKinds = 2;

    WorldVeins();

    static bool handles(int subType) { return subType == 20 || subType == 24 || subType == 26; }
    // Answers 60/20, 60/24 and 60/26; false for anything else. Runs on the game server's thread,
    // under the caller's lock.
    bool answer(const GameTestMessage& request, GameTestReply& reply);

    // A fighter's current values in the order strength, constitution, dexterity, intelligence
    // (an unknown fighter: null).
    const int* current(int fighterId) const;

  private:
    struct Fighter {
        int current[kAttributes];
        int maximum[kAttributes];
        int change[kAttributes];  // of the last training, kept until the next one
        bool trained = false;     // a training waits to be saved
    };

    GameTestReply details(int fighterId, const Fighter& fighter) const;
    static GameTestReply result(bool ok, const char* text, int operation);

    std::map<int, Fighter> m_mFighters;
};

}  // namespace peer::world
