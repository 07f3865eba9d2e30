// The local world's star domain: the role's main-star level, its lit stars (0..24) and the
// faith put into the next one, and the game server's answers to the star-domain page: the
// detail (75/1 answered with 75/2), an infusion (75/3: up to kPour of the role's faith goes
// into the next star, which lights once it is paid, or after 24 stars into the activation; the
// faith spent in a 20/52, then the new detail and the result in 75/4) and an activation (75/5:
// with 24 stars lit and the activation paid, the next level with no star lit, then the detail
// and the result). An infusion without faith or with everything paid, and an activation before
// its time, get only a failed 75/4. The state lasts the world's life.
#pragma once

#include <string>

#include "peer/game/GameTestRecords.h"
#include "peer/world/WorldIds.h"
#include "peer/world/WorldRole.h"

namespace peer::world {

class WorldStar {
  public:
    static constexpr int kMainType = 75;
    static constexpr int kAllStars = 24;
    // The most faith one infusion takes.
    static constexpr int kPour = 40;

    // The faith poured is the role's, as the world keeps it.
    explicit WorldStar(const WorldRole& role) : m_rRole(role) {}

    static bool handles(int subType) { return subType == 1 || subType == 3 || subType == 5 || subType == 6; }
    // Answers 75/1, 75/3, 75/5 and 75/6 (the main star's name, level and lit stars, in 75/7); false
    // for anything else. Runs on the game server's thread,
    // under the caller's lock.
    bool answer(const GameTestMessage& request, GameTestReply& reply);

    int level() const { return m_nLevel; }
    int lit() const { return m_nLit; }
    int faith() const { return m_rRole.attribute(kRoleFaithPlace); }
    // What the next star (or, with all lit, the activation) costs at the current level.
    int need() const;

  private:
    Bytes detail() const;
    static Bytes result(bool ok, const std::string& text);

    int m_nLevel = 0;
    int m_nLit = 0;
    int m_nCur = 0;
    // The role's faith as the world keeps it: the player data's at the login.
    const WorldRole& m_rRole;
};

}  // namespace peer::world
