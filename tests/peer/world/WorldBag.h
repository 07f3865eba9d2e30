// The local world's bag: the role's bag items as the server keeps them and its answers to the
// bag screens: the price of more bag space (28/104 with 28/103) and the space bought (21/111
// with 21/112 and the new capacity as an item message), a sale of one stack (28/4) or of a
// basket (28/7), each answered with 28/6 and the removals and gold as one item message 20/52,
// the bag arranged (21/84 with 21/85, its items in bag order), and a worn piece taken off into
// the bag or a piece of the bag put on (21/20 with 21/21 and the moves and the role's new battle
// power as one item message).
// What the role spends leaves its stacks and what it buys joins them.
// The bag starts as the forge dresses it at a login; the forge keeps what is worn.
#pragma once

#include <map>
#include <vector>

#include "peer/game/GameTestRecords.h"
#include "support/records/GameRecords.h"

namespace peer::world {

class WorldForge;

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
    // 21/20 against the forge's worn pieces; a make id the role neither wears nor has taken off
    // into the bag is answered with a failed result. The item message carries the role's battle
    // power from rolePower, less the piece's rating taken off or with the rating put on.
    GameTestReply takeOnOff(const GameTestMessage& request, WorldForge& forge, int rolePower);

    // How many of the item the bag holds.
    int countOf(int itemId) const;
    // Takes count of the item from the bag's stacks (the first first); the item message that
    // tells the client (each stack changed leaves its slot and comes back with what is left), or
    // nothing when the bag holds fewer.
    std::vector<Bytes> spend(int itemId, int count);
    // Puts the item's count into the bag: onto the stack of the same item when the bag holds
    // one, else into a new slot at the end; the item elements that tell the client (the stack
    // leaves its slot and comes back with its new count, or the new slot), or none when the bag
    // has no free slot for it.
    std::vector<DynArray<signed char>> receive(const records::ItemRecord& item);

    const std::vector<records::ItemRecord>& items() const { return m_vItems; }
    int capacity() const { return m_nCapacity; }

  private:
    // Removes the slots (each of the bag as it stands) and answers with the sale.
    GameTestReply sell(std::vector<int> slots);

    std::vector<records::ItemRecord> m_vItems;
    // The pieces taken off, by make id, while they lie in the bag.
    std::map<int, records::EquipmentRecord> m_mTakenOff;
    int m_nCapacity = 0;
};

}  // namespace peer::world
