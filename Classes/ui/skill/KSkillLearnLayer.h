// The skill learning screen. So far only the owner and the slot the skill
// screens share: the skill cell sets them before it opens the skill detail
// popup or this screen, and both read them for their requests.
#pragma once

#include <cstdint>

class KSkillLearnLayer {
  public:
    // The skill owner: below 0 the role, otherwise one of its mercenaries' ids.
    static int32_t mManId;
    // The slot: the pressed cell's index in its own list (sent as a signed byte).
    static int32_t mPos;

  private:
    KSkillLearnLayer() = default;
};
