// The local world's bag: the role's bag items as the server keeps them and its answers to the
// bag screens: the price of more bag space (28/104 with 28/103) and the space bought (21/111
// with 21/112 and the new capacity as an item message), a sale of one stack (28/4) or of a
// basket (28/7), each answered with 28/6 and the removals and gold as one item message 20/52,
// and the bag arranged (21/84 with 21/85, its items in bag order). The bag starts as the forge
// dresses it at a login.
#pragma once

#include <vector>

#include "peer/game/GameTestRecords.h"
#include "support/records/GameRecords.h"

namespace peer::world {

class WorldBag {
  public:
    static constexpr int kSpaceStep = 24;
    static constexpr int kSpacePrice = 10;

    WorldBag();

    // Back to the bag of a login.
    void reset();
    // The game server's handler of a logged-in link for 28/104, 21/111, 28/4, 28/7 and 21/84;
    // a slot outside the bag sells nothing. Every other message is left to the caller (false).
    // Runs on the game server's thread with the world's lock held.
    bool answer(const GameTestMessage& request, GameTestReply& reply);

    const std::vector<records::ItemRecord>& items() const { return m_vItems; }
    int capacity() const { return m_nCapacity; }

  private:
    // Removes the slots (each of the bag as it stands) and answers with the sale.
    GameTestReply sell(std::vector<int> slots);

    std::vector<records::ItemRecord> m_vItems;
    int m_nCapacity = 0;
};

}  // namespace peer::world
