// The role as the world keeps it from one login to the next: the figures of the first login,
// changed by every property change the world has sent since (the property elements of the item
// messages 20/52 in its answers: a won battle's gold, experience and level-up, a sale, a purchase,
// a claim, a strengthening), by the rules the game applies them with: gold, diamonds, faith,
// stamina and training points add to what the role has, the rest replace it. A later login
// carries what the client was last told.
#pragma once

#include <vector>

#include "peer/game/GameTestRecords.h"

namespace records {
struct PlayerDataBlock;
}

namespace peer::world {

class WorldRole {
  public:
    WorldRole();

    // Takes the property changes of the answer's item messages (a message that does not
    // decode changes nothing).
    void follow(const GameTestReply& reply);
    // The role's figures into the login block: level, gold, battle power and the attributes.
    void fill(records::PlayerDataBlock& block) const;

    int level() const { return m_nLevel; }
    int gold() const { return m_nGold; }
    int diamonds() const { return m_nDiamonds; }
    int power() const { return m_nPower; }
    // The login block's attribute at place (see kRoleAttributes).
    int attribute(int place) const { return m_vAttributes[static_cast<size_t>(place)]; }

  private:
    void apply(int id, int value);

    int m_nLevel;
    int m_nGold;
    int m_nDiamonds;
    int m_nPower;
    std::vector<int> m_vAttributes;
};

}  // namespace peer::world
