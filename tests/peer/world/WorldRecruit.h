// The local world's recruitment: the recruit screen's list (60/60 answered with 60/61: two
// known kinds and two unknown ones), one mercenary's details (60/16 with 60/8; the first known
// kind costs five of the recruit tokens the role logs in with, the others more than it has) and
// the recruiting itself (60/14 with 60/15, then the new mercenary in 60/1). The recruiter in
// the town opens the screen: touched (20/65), it answers with 20/50 "mercenary".
#pragma once

#include <vector>

#include "peer/game/GameTestRecords.h"
#include "peer/world/WorldBag.h"
#include "peer/world/WorldForge.h"

namespace peer::world {

class WorldRecruit {
  public:
    static constexpr int kMainType = 60;
    // The bag item the role logs in with (a stack of nine), the recruit token.
    static constexpr int kMaterialItemId = WorldForge::kRecruitTokenItem;
    static constexpr int kFirstKnown = 301;

    // Answers 60/60, 60/16 and 60/14; false for anything else. Runs on the game server's
    // thread, under the caller's lock.
    // Recruiting takes its tokens from the bag (without enough it fails) and adds the mercenary
    // to those hired, which the role's later logins carry.
    static bool answer(const GameTestMessage& request, WorldBag& bag, std::vector<records::MercenaryRecord>& hired,
                       GameTestReply& reply);
    // The recruiter's answer to its touch.
    static GameTestReply openScreen();
};

}  // namespace peer::world
