// The local world's star-card divination through the game's real connection and the game's
// own divination data: refused before the role is in; the catalogue, today's star and the
// pool; a first hand of three of today's cards with its award, the refusals of a second
// start and of a claim without a hand, a replacement that completes today's star, the
// claim that takes half the pool, and the portraits it serves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "STARCARD.h"
#include "peer/world/WorldDivination.h"
#include "peer/world_test/WorldScreenFixture.h"
#include "ui/divine/KDivineData.h"

namespace worldtest {
namespace {

using peer::world::WorldDivination;

// Each test drives the game's own KDivineData: answered() names the main and sub type of the reply
// to wait for and runs the request, and the checks then read what that reply left in m_pData.
class WorldDivinationTest : public WorldScreenFixture<KDivineData, &KDivineData::retainDivineData> {
  protected:
    // Copies the four slots, so a test can edit its hand without touching the game's data; -1 is
    // an empty slot.
    std::vector<int> hand() const {
        const int* cards = m_pData->getRoleInfo()->cards;
        return std::vector<int>(cards, cards + 4);
    }
};

TEST_F(WorldDivinationTest, ARoundOfDivination) {
    ASSERT_TRUE(answered(qorErrProtocol::kMainType, qorErrProtocol::kSubError,
                         [&] { m_pData->sSTARCARD_RequestStarCards(); }))
        << "refused before the role is in";
    ASSERT_TRUE(logIn());

    ASSERT_TRUE(answered(103, 2, [&] { m_pData->sSTARCARD_RequestStarCards(); }));
    // This must stop the test on a mismatch, since the next line indexes the last of the 22 cards.
    ASSERT_EQ(m_pData->getCardSet()->size(), 22u);
    EXPECT_EQ((*m_pData->getCardSet())[21].type, 4);
    ASSERT_TRUE(answered(103, 6, [&] { m_pData->sSTARCARD_RequestDayStarCard(); }));
    EXPECT_EQ(std::vector<int>(m_pData->getTodayDivineInfo(), m_pData->getTodayDivineInfo() + 4),
              WorldDivination::todaysStar());
    ASSERT_TRUE(answered(103, 4, [&] { m_pData->sSTARCARD_RequestPoolConsume(); }));
    EXPECT_EQ(m_pData->getTokenPool(), WorldDivination::kFirstPool);
    ASSERT_TRUE(answered(103, 12, [&] { m_pData->sSTARCARD_RequestDivineCD(); }));
    ASSERT_TRUE(answered(103, 15, [&] { m_pData->sSTARCARD_RequestPlayerStarCard(); }));
    EXPECT_EQ(hand(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(m_pData->getNextFatigue(), 0) << "the day's first is free";

    ASSERT_TRUE(answered(qorErrProtocol::kMainType, qorErrProtocol::kSubError, [&] { m_pData->sSTARCARD_RequestRedraw(); }))
        << "no hand to claim";
    // Four empty slots keep no card, so the whole hand is drawn; the refused second start sends
    // the same array.
    const int none[4] = {-1, -1, -1, -1};
    ASSERT_TRUE(answered(103, 8, [&] { m_pData->sSTARCARD_RequestDivine(none); }));
    EXPECT_EQ(m_pData->getMatchDayStarCardCount(), 3);
    EXPECT_EQ(m_pData->getRoleInfo()->awardDesc, (std::vector<int>{0, 2, 0})) << "two of a type";
    // The award lists run in parallel: index 1 is the item both here and in awardName.
    EXPECT_EQ(m_pData->getRoleInfo()->awardId, (std::vector<int>{200, WorldDivination::kAwardItem}));
    EXPECT_EQ(m_pData->getRoleInfo()->awardName[1], WorldDivination::kAwardItemName);
    EXPECT_EQ(m_pData->getNextFatigue(), WorldDivination::kFatigue);
    ASSERT_TRUE(answered(qorErrProtocol::kMainType, qorErrProtocol::kSubError,
                         [&] { m_pData->sSTARCARD_RequestDivine(none); }))
        << "the hand waits to be claimed";
    EXPECT_FALSE(m_pScreen->lastFailure.empty());

    std::vector<int> keep = hand();
    // Slot 2 is the one that misses today's star. With a star of a, b, c, d and a hand of a, b, x,
    // d, the request carries a, b, -1, d, and only the third card is drawn anew.
    keep[2] = -1;
    ASSERT_TRUE(answered(103, 17, [&] { m_pData->sSTARCARD_RequestReplace(keep.data()); }));
    EXPECT_EQ(hand(), WorldDivination::todaysStar()) << "the replacement completes today's star";
    EXPECT_EQ(m_pData->getRoleInfo()->replaceTimes, 1);
    // Waits for the pool, the later of the two replies, so the claim can be counted at once
    // without a wait of its own.
    ASSERT_TRUE(answered(103, 4, [&] { m_pData->sSTARCARD_RequestRedraw(); }));
    EXPECT_EQ(m_pScreen->count(103, 10), 1) << "the claim, then the pool";
    EXPECT_EQ(m_pData->getTokenPool(), WorldDivination::kFirstPool / 2);
    ASSERT_TRUE(answered(103, 15, [&] { m_pData->sSTARCARD_RequestPlayerStarCard(); }));
    EXPECT_EQ(hand(), (std::vector<int>{-1, -1, -1, -1}));
    // One start was accepted; neither the refused second start nor the replacement adds to the
    // day's count.
    EXPECT_EQ(m_pData->getRoleInfo()->dayTimes, 1);
    EXPECT_EQ(m_pData->getRoleInfo()->totalTimes, WorldDivination::kTimesPerDay);
}

TEST_F(WorldDivinationTest, ThePortraitsAreServed) {
    // File names are appended directly, so the folder's path has to end with a separator. No login
    // is needed, as only files on disk are checked.
    const std::string served = m_tWorld.files().servedFolder();
    for (const records::StarCardRecord& card : WorldDivination::cards()) {
        EXPECT_TRUE(std::filesystem::exists(served + "itemimage/itemImage_" + std::to_string(card.imageId) + ".png"))
            << card.imageId;
    }
    // The award's picture is numbered by the item's own id, where a card has a separate imageId.
    EXPECT_TRUE(std::filesystem::exists(served + "itemimage/itemImage_" +
                                        std::to_string(WorldDivination::kAwardItem) + ".png"));
}

}  // namespace
}  // namespace worldtest
