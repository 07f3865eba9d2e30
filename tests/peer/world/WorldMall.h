// The local world's item store, mystery shop and money tree. The store has three groups of
// items for diamonds: a request for group -1 (the store's opening) gets the group list with the
// first selected, then the first group's items; a request for a group gets its items. The shop holds six offers for gold or
// diamonds (the third already sold) and refreshes in the evening; a buy takes the offer's price
// from the role, puts its stack into the bag and marks it sold (a bag without room for it buys
// nothing), and a paid refresh makes every offer buyable again, each answered with the shop.
// The tree gives 5000 gold for 20 diamonds, three times a day; every shake answers with
// the role's changed gold and diamonds, then the next figures and a result line.
#pragma once

#include <vector>

#include "peer/game/GameTestRecords.h"
#include "peer/world/WorldBag.h"
#include "peer/world/WorldRole.h"
#include "support/records/ShopRecords.h"

namespace peer::world {

class WorldMall {
  public:
    static constexpr int kMainType = 28;
    static constexpr int kTreeShakes = 3;
    // The shop's first offer: five potions for 100 gold.
    static constexpr int kFirstOffer = 301;
    static constexpr int kFirstOfferItem = 6201;
    static constexpr int kFirstOfferPrice = 100;

    // The store shows the role's diamonds as the world keeps them; what the shop sells goes into bag.
    WorldMall(const WorldRole& role, WorldBag& bag);
    // 28/52 (the store), 28/106, 28/108 and 28/109 (the mystery shop) and 28/111 (the tree); false
    // for anything else.
    // Runs on the game server's thread with the world's lock held.
    bool answer(const GameTestMessage& request, GameTestReply& reply);
    static bool handles(int mainType, int subType);

  private:
    GameTestReply shop() const;
    Bytes shopBytes() const;
    // The items of the store group (the first for an unknown one).
    Bytes storeList(int group) const;
    GameTestReply tree(const char* line) const;
    Bytes treeBytes(const char* line) const;

    std::vector<records::MysteryOfferRecord> m_vOffers;
    int m_nShakesLeft = kTreeShakes;
    const WorldRole& m_rRole;
    WorldBag& m_rBag;
};

}  // namespace peer::world
