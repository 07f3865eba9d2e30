// The local world's temple prayer through the game's real connection and the game's own
// prayer data: refused before the role is in; the day, a temple chosen once, a prayer with
// its extra gain and cool-down on the world's clock, the refusals while cooling and without a
// temple, paying the cool-down off or waiting it out, and the ranking with the role in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TEMPLEPRAY.h"
#include "peer/world/WorldIds.h"
#include "peer/world_test/WorldScreenFixture.h"
#include "ui/divine/KPrayData.h"

namespace worldtest {
namespace {

namespace ids = peer::world;

class WorldPrayerTest : public WorldScreenFixture<KPrayData, &KPrayData::retainData> {
  protected:
    void SetUp() override {
        WorldScreenFixture::SetUp();
        // A refused prayer comes as the prayer failure with its text.
        m_pScreen->failureText = [](AbstractData* message) {
            auto* fail = dynamic_cast<TEMPLEPRAY_PrayFail*>(message);
            return fail != nullptr ? fail->getMessage() : std::string();
        };
    }
    KPrayData::Data* day() { return m_pData->getData(); }
};

TEST_F(WorldPrayerTest, ADayAtTheTemples) {
    ASSERT_TRUE(answered(qorErrProtocol::kMainType, qorErrProtocol::kSubError,
                         [&] { m_pData->sTEMPLEPRAY_RequestTemplePray(); }))
        << "refused before the role is in";
    ASSERT_TRUE(logIn());

    ASSERT_TRUE(answered(104, 2, [&] { m_pData->sTEMPLEPRAY_RequestTemplePray(); }));
    EXPECT_EQ(day()->miracleTemple, ids::WorldPrayer::kMiracleTemple - 1);
    ASSERT_EQ(m_pData->getRites().size(), 5u);
    EXPECT_EQ(m_pData->getRites()[0].getGold(), 0);
    ASSERT_TRUE(answered(104, 4, [&] { m_pData->sTEMPLEPRAY_RequestPlayerPray(); }));
    EXPECT_EQ(day()->totalTimes, 10);
    EXPECT_EQ(day()->prayTemple, -1);
    EXPECT_EQ(day()->lastDrawFlag, 3);

    ASSERT_TRUE(answered(104, 17, [&] { m_pData->sTEMPLEPRAY_RequestPray(0); })) << "no temple yet";
    ASSERT_TRUE(answered(104, 6, [&] { m_pData->sTEMPLEPRAY_RequestSelectTemple(1); }));
    EXPECT_EQ(day()->prayTemple, 2);

    ASSERT_TRUE(answered(104, 12, [&] { m_pData->sTEMPLEPRAY_RequestPray(0); }));
    EXPECT_EQ(m_pScreen->count(104, 8), 1) << "the result, then the cool-down";
    EXPECT_EQ(day()->effectId, 2);
    EXPECT_EQ(day()->faithPoints, 20);
    EXPECT_EQ(day()->dayTimes, 1);
    EXPECT_FALSE(day()->message.empty());
    EXPECT_TRUE(day()->prayCD.isCold());
    EXPECT_EQ(day()->prayCD.getCdTime(), ids::WorldPrayer::kCoolDownSeconds);
    EXPECT_EQ(day()->prayCD.computeToken(), 10);

    // The cool-down runs on the world's clock alone: it stands while the world's time does.
    frames(120);
    ASSERT_TRUE(answered(104, 12, [&] { m_pData->sTEMPLEPRAY_RequestPrayCD(); }));
    EXPECT_EQ(day()->prayCD.getCdTime(), ids::WorldPrayer::kCoolDownSeconds);
    m_tWorld.passTime(ids::WorldPrayer::kCoolDownSeconds - 1);
    ASSERT_TRUE(answered(104, 12, [&] { m_pData->sTEMPLEPRAY_RequestPrayCD(); }));
    EXPECT_EQ(day()->prayCD.getCdTime(), 1);
    ASSERT_TRUE(answered(104, 17, [&] { m_pData->sTEMPLEPRAY_RequestPray(1); })) << "still cooling";
    EXPECT_FALSE(m_pScreen->lastFailure.empty());
    ASSERT_TRUE(answered(104, 12, [&] { m_pData->sTEMPLEPRAY_ResetPrayCD(); }));
    EXPECT_EQ(day()->prayCD.getCdTime(), 0);
    ASSERT_TRUE(answered(104, 8, [&] { m_pData->sTEMPLEPRAY_RequestPray(1); }));
    EXPECT_EQ(day()->effectId, 1) << "the extra gain is the first prayer's";

    // Once the world's time has passed the cool-down, the next prayer goes.
    m_tWorld.passTime(ids::WorldPrayer::kCoolDownSeconds);
    ASSERT_TRUE(answered(104, 8, [&] { m_pData->sTEMPLEPRAY_RequestPray(1); }));

    ASSERT_TRUE(answered(104, 4, [&] { m_pData->sTEMPLEPRAY_RequestPlayerPray(); }));
    EXPECT_EQ(day()->dayTimes, 3);
    EXPECT_EQ(day()->weekContribution[1], 5 + 2 + 10 + 10);
    EXPECT_EQ(day()->prayTemple, 2);
    EXPECT_EQ(m_pScreen->count(104, 6), 1);
    ASSERT_TRUE(answered(104, 15, [&] { m_pData->sTEMPLEPRAY_RequestRanking(); }));
    const std::vector<KPrayData::ContributeRankRecord>& rows = m_pData->getContributeRankRecords();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back().name, ids::kRoleName);
    EXPECT_EQ(rows.back().weekRanking, 4);
    EXPECT_EQ(day()->weekRanking, 4);
}

}  // namespace
}  // namespace worldtest
