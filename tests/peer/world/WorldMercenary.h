// The local world's mercenary screen: the role's third mercenary (beside the two the player
// data holds, 77 and 78) and the game server's answers to the star-up and inheritance
// requests: a mercenary's star detail (60/70 and 60/72, both answered with 60/71; its costs,
// five promote stones and a green gem, against what the bag holds), the
// giver's inheritance pill (60/45 with 60/46), the preview (60/47 with 60/48) and the
// inheritance (60/49 with 60/50, always a success).
#pragma once

#include <vector>

#include "peer/game/GameTestRecords.h"
#include "peer/world/WorldBag.h"
#include "support/records/GameRecords.h"

namespace peer::world {

class WorldMercenary {
  public:
    static constexpr int kMainType = 60;
    static constexpr int kThirdId = 79;
    // The pill the giver may use and the rate without it.
    static constexpr int kPillItem = 9205;
    static constexpr int kDefaultRate = 60;

    // A mercenary's trained attributes as every screen shows them: strength, constitution,
    // dexterity and intelligence.
    struct Base {
        int strength, constitution, dexterity, intelligence;
    };
    static Base base(int mercenaryId);
    // The role's mercenaries in the player data's order (77, 78 and the third), none in the
    // line-up (the role fights alone): each with its job, figure, attributes, and in its four
    // skill slots the skills its skill lists hold (WorldSkills).
    static std::vector<records::MercenaryRecord> roster();
    // Answers 60/45, 60/47, 60/49, 60/70 and 60/72; false for the rest. Runs on the game
    // server's thread, under the caller's lock.
    // The star-up's costs are counted in the role's bag.
    static bool answer(const GameTestMessage& request, const WorldBag& bag, GameTestReply& reply);
};

}  // namespace peer::world
