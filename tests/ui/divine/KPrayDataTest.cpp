// The prayer data against the loopback game server: the replies it reads,
// the confirmed temple, the miracle's two requests, requests out of range,
// the price of the cool-down, the shared instance's life, and records cut
// at every byte.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "ui/divine/PrayFixture.h"

namespace praytest {
namespace {

using records::PrayRankRecord;
using records::RiteRecord;

// Drives the shared KPrayData with server messages and compares what it stores and what it sends.
// Replies go through the loopback server with arrive, or straight to the handlers with deliver,
// and requests are picked up again with sent. The main fixture holds one reference to the shared
// instance for the whole test, so state set by one step is still there for the next. The life
// tests take and drop references themselves, and the record tests call the loaders on byte arrays
// without a server.
class KPrayDataTest : public PrayFixture {
  protected:
    void SetUp() override {
        PrayFixture::SetUp();
        m_pData = KPrayData::retainData(false);
        m_pWire->data = m_pData;
    }
    void TearDown() override {
        // The wire's pointer is cleared before the release, because that release can be the last
        // one and destroy the instance.
        m_pWire->data = nullptr;
        if (m_pData != nullptr) m_pData->release();
        PrayFixture::TearDown();
    }
    KPrayData::Data* data() { return m_pData->getData(); }
    // Read as a difference around a call, since watches from earlier requests can still be
    // counted.
    static unsigned int watchCount() { return net()->getNetSocketConnection()->getConnection()->getWatchCount(); }

    KPrayData* m_pData = nullptr;
};

// The cases run in order on one instance and are not independent: the prayer case expects the
// total of 8 left by the player's state, so moving it forward breaks it.
TEST_F(KPrayDataTest, RepliesFillTheDay) {
    struct Case {
        const char* name;
        // Sending and checking are separate functions. An ASSERT inside a lambda leaves just that
        // lambda, so the check still runs after a failed send and both failures are reported under
        // the case's name.
        std::function<void()> send;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"no miracle temple",
         [this] {
             TEMPLEPRAY_ResponseTemplePray day;
             fill(day, 0, 90, {RiteRecord()}, u8"圣光之盒");
             ASSERT_TRUE(arrive(day));
         },
         [this] {
             // The message numbers temples from 1 and uses 0 for none, while the data keeps an
             // index one lower: 0 becomes -1 here, and 3 becomes 2 in the next case.
             EXPECT_EQ(data()->miracleTemple, -1);
             EXPECT_EQ(data()->comeDown.getCurCountDown(), 90);
             EXPECT_EQ(data()->templeAwardIconId, 77);
             EXPECT_EQ(data()->templeAwardName, u8"圣光之盒");
             ASSERT_EQ(m_pData->getRites().size(), 1u);
             EXPECT_EQ(m_pData->getRites()[0].getResourceName(), u8"圣水");
         }},
        {"the miracle at the third temple",
         [this] {
             TEMPLEPRAY_ResponseTemplePray day;
             fill(day, 3, 10, fiveRites());
             ASSERT_TRUE(arrive(day));
         },
         [this] {
             EXPECT_EQ(data()->miracleTemple, 2);
             ASSERT_EQ(m_pData->getRites().size(), 5u);
             EXPECT_EQ(m_pData->getRites()[4].getGold(), 500);
             EXPECT_EQ(m_pData->getRites()[4].getFaithPoint(), 50);
         }},
        {"no rites today",
         [this] {
             TEMPLEPRAY_ResponseTemplePray day;
             // The case before left five rites, so an empty list here proves that a new day
             // replaces the old rites and does not add to them.
             fill(day, 1, 10, {});
             ASSERT_TRUE(arrive(day));
         },
         [this] { EXPECT_TRUE(m_pData->getRites().empty()); }},
        {"the player's state, bytes sign-extended",
         [this] {
             PlayerState state;
             state.totalTimes = 8;
             state.dayTimes = 3;
             state.week[0] = 10;
             // Negative values check the sign. A byte holding -1 that was read as unsigned would
             // come back as 255.
             state.week[2] = -4;
             state.lastDrawFlag = 0;
             state.prayTemple = -1;
             state.weekRanking = 6;
             state.lastWeekRanking = 9;
             TEMPLEPRAY_ResponsePlayerPray player;
             fill(player, state);
             ASSERT_TRUE(arrive(player));
         },
         [this] {
             const KPrayData::Data* d = data();
             EXPECT_EQ(d->totalTimes, 8);
             EXPECT_EQ(d->dayTimes, 3);
             // The case does not set maxTimes, prayStyle, nextToken or nextFatigue, so these
             // expected numbers depend on what PlayerState and fill supply by default. Changing
             // those defaults breaks this check.
             EXPECT_EQ(d->maxTimes, 20);
             EXPECT_EQ(d->weekContribution[0], 10);
             EXPECT_EQ(d->weekContribution[2], -4);
             EXPECT_EQ(d->lastDrawFlag, 0);
             EXPECT_EQ(d->prayTemple, -1);
             EXPECT_EQ(d->prayStyle, 2);
             EXPECT_EQ(d->weekRanking, 6);
             EXPECT_EQ(d->lastWeekRanking, 9);
             EXPECT_EQ(d->nextToken, 4);
             EXPECT_EQ(d->nextFatigue, 6);
         }},
        {"a prayer's gains; its total is not taken",
         [this] {
             TEMPLEPRAY_ResponsePray pray;
             pray.setFaithPoints(12);
             pray.setContributionPoints(3);
             pray.setEffectId(2);
             pray.setExtraFaithPoints(7);
             pray.setExtraContributionPoints(1);
             pray.setMessage(u8"神迹显现");
             pray.setNextToken(40);
             // A total of 99 cannot be confused with the 8 stored earlier, so a handler that
             // copied it would fail the last check.
             pray.setTotalTimes(99);
             pray.setDayTimes(4);
             pray.setNextFatigue(60);
             ASSERT_TRUE(arrive(pray));
         },
         [this] {
             const KPrayData::Data* d = data();
             EXPECT_EQ(d->faithPoints, 12);
             EXPECT_EQ(d->contributionPoints, 3);
             EXPECT_EQ(d->effectId, 2);
             EXPECT_EQ(d->extraFaithPoints, 7);
             EXPECT_EQ(d->extraContributionPoints, 1);
             EXPECT_EQ(d->message, u8"神迹显现");
             EXPECT_EQ(d->nextToken, 40);
             EXPECT_EQ(d->dayTimes, 4);
             EXPECT_EQ(d->nextFatigue, 60);
             EXPECT_EQ(d->totalTimes, 8);  // from the state above
         }},
        {"the cool-down",
         [this] {
             TEMPLEPRAY_UpdatePrayCD cd;
             fill(cd, 130, true, 60, 5);
             ASSERT_TRUE(arrive(cd));
         },
         [this] {
             EXPECT_EQ(data()->prayCD.getCdTime(), 130);
             EXPECT_TRUE(data()->prayCD.isCold());
             // 130 seconds in steps of 60 are two full steps and a started third, and three steps
             // at a fee of 5 make 15.
             EXPECT_EQ(data()->prayCD.computeToken(), 15);
         }},
        {"two rankings keep the second",
         [this] {
             TEMPLEPRAY_ResponseRanking first;
             // Three records come first and one after them: a handler that appended would end with
             // four, and one that ignored the second reply would keep three.
             fill(first, {PrayRankRecord(), PrayRankRecord(), PrayRankRecord()});
             ASSERT_TRUE(arrive(first));
             PrayRankRecord only;
             only.name = u8"星河";
             only.weekContribution = 5;
             TEMPLEPRAY_ResponseRanking second;
             fill(second, {only});
             ASSERT_TRUE(arrive(second));
         },
         [this] {
             ASSERT_EQ(m_pData->getContributeRankRecords().size(), 1u);
             EXPECT_EQ(m_pData->getContributeRankRecords()[0].name, u8"星河");
             EXPECT_EQ(m_pData->getContributeRankRecords()[0].weekContribution, 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        c.check();
    }
    // None of the replies above fills the knight ranking, not even the two ranking replies.
    EXPECT_TRUE(m_pData->getKnightRankRecords().empty());
}

// The confirmation is sent without a temple set in it, so the data has to remember which temple
// the request named and store that one.
TEST_F(KPrayDataTest, TheConfirmedTempleIsTheOneItsRequestNamed) {
    // The second pass puts a miracle between request and confirmation. It clears the mark to -1,
    // so a handler that read selectedTemple at confirmation time would store the wrong temple.
    for (bool miracleBetween : {false, true}) {
        SCOPED_TRACE(miracleBetween);
        // Without this reset the second pass could succeed on the 3 left by the first.
        data()->prayTemple = -1;
        m_pData->setSelectedTemple(2);
        // The call takes the index 2 and sends the id 3. prayTemple later holds the id, not the
        // index.
        EXPECT_EQ(m_pData->sTEMPLEPRAY_RequestSelectTemple(data()->selectedTemple), 0);
        auto request = sent(104, 5);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->as<TEMPLEPRAY_RequestSelectTemple>()->getTempleId(), 3);
        if (miracleBetween) {
            TEMPLEPRAY_NotifyTemplePray miracle;
            ASSERT_TRUE(arrive(miracle));
            EXPECT_EQ(data()->selectedTemple, -1);
        }
        TEMPLEPRAY_ResponseSelectTemple confirmed;
        ASSERT_TRUE(arrive(confirmed));
        EXPECT_EQ(data()->prayTemple, 3);
    }
}

TEST_F(KPrayDataTest, TheMiracleAsksForTheDayThenThePlayer) {
    // A temple is marked first so that the -1 below is a visible change and not the starting
    // value.
    m_pData->setSelectedTemple(1);
    TEMPLEPRAY_NotifyTemplePray miracle;
    ASSERT_TRUE(arrive(miracle));
    EXPECT_EQ(data()->selectedTemple, -1);
    // The player's request is the later of the two, so once it has been seen the list below holds
    // both in their order.
    ASSERT_TRUE(sent(104, 3).has_value());
    EXPECT_EQ(prayRequests(), (std::vector<int>{1, 3}));
}

// Callers pass indexes from 0 and the message carries numbers from 1: temple 0 goes out as 1, rite
// 4 as prayer style 5. A return of 0 means the request was sent.
TEST_F(KPrayDataTest, RequestsCarryTheWireNumbersAndWaitForTheirReplies) {
    struct Case {
        std::function<int(KPrayData*)> call;
        int sub;
        int field;  // the temple id or prayer style sent; -1 for none
    } cases[] = {
        {[](KPrayData* d) { return d->sTEMPLEPRAY_RequestTemplePray(); }, 1, -1},
        {[](KPrayData* d) { return d->sTEMPLEPRAY_RequestPlayerPray(); }, 3, -1},
        {[](KPrayData* d) { return d->sTEMPLEPRAY_RequestSelectTemple(0); }, 5, 1},
        {[](KPrayData* d) { return d->sTEMPLEPRAY_RequestPray(4); }, 7, 5},
        {[](KPrayData* d) { return d->sTEMPLEPRAY_RequestTempleReward(); }, 9, -1},
        {[](KPrayData* d) { return d->sTEMPLEPRAY_RequestPrayCD(); }, 11, -1},
        {[](KPrayData* d) { return d->sTEMPLEPRAY_ResetPrayCD(); }, 13, -1},
        {[](KPrayData* d) { return d->sTEMPLEPRAY_RequestRanking(); }, 14, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub);
        // Taken anew in each pass, so the check asks for exactly one more watch than before this
        // call, whatever earlier requests left running.
        const unsigned int watches = watchCount();
        EXPECT_EQ(c.call(m_pData), 0);
        auto request = sent(104, static_cast<signed char>(c.sub));
        ASSERT_TRUE(request.has_value());
        ASSERT_NE(request->message, nullptr);
        EXPECT_EQ(watchCount(), watches + 1) << "a reply timer runs";
        if (c.sub == 5) {
            EXPECT_EQ(request->as<TEMPLEPRAY_RequestSelectTemple>()->getTempleId(), c.field);
        }
        if (c.sub == 7) {
            EXPECT_EQ(request->as<TEMPLEPRAY_RequestPray>()->getPrayStyle(), c.field);
        }
    }
}

// Temples run from 0 to 2 and rites from 0 to 4. An index just outside either end returns -1,
// sends nothing and leaves the remembered temple at -1, so a later confirmation cannot pick up a
// bad one.
TEST_F(KPrayDataTest, IndexesOutOfRangeSendNothing) {
    EXPECT_EQ(m_pData->sTEMPLEPRAY_RequestPray(5), -1);
    EXPECT_EQ(m_pData->sTEMPLEPRAY_RequestPray(-1), -1);
    EXPECT_EQ(m_pData->sTEMPLEPRAY_RequestSelectTemple(-1), -1);
    EXPECT_EQ(m_pData->sTEMPLEPRAY_RequestSelectTemple(3), -1);
    EXPECT_TRUE(nothingSent(104, 7));
    EXPECT_TRUE(nothingSent(104, 5));
    EXPECT_EQ(m_pData->getRequestedTemple(), -1);
    // The setter checks the range too: neither 3 nor -2 gets into the data, and the mark stays at
    // -1.
    m_pData->setSelectedTemple(3);
    m_pData->setSelectedTemple(-2);
    EXPECT_EQ(data()->selectedTemple, -1);
}

TEST_F(KPrayDataTest, TheCoolDownCostsEveryStartedStep) {
    struct Case {
        // Steps are rounded up: 130 over 60 costs 3 times 5, while exactly 120 costs 2 times 5. A
        // step of 0 or below gives a price of 0 and must be caught before the division. In the
        // last row 2147483647 steps at 127 each would overflow an int, so the price stops at the
        // largest int.
        int seconds, step, fee, price;
    } cases[] = {{130, 60, 5, 15},           {120, 60, 5, 10}, {130, 0, 5, 0}, {130, -1, 5, 0}, {0, 60, 5, 0},
                 {2147483647, 1, 127, 2147483647}};  // the product clamped
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, step " + std::to_string(c.step));
        TEMPLEPRAY_UpdatePrayCD cd;
        fill(cd, c.seconds, true, c.step, c.fee);
        // Handed straight to the handler, since the arithmetic needs no trip through the server.
        deliver(cd);
        EXPECT_EQ(data()->prayCD.computeToken(), c.price);
    }
}

// The notice is the message exactly as the server sent it; the failure type does not replace it
// with a text of the client's own.
TEST_F(KPrayDataTest, PrayerFailureShowsTheServersText) {
    TEMPLEPRAY_PrayFail fail;
    fail.setFailType(3);
    fail.setMessage(u8"金币不足");
    ASSERT_TRUE(arrive(fail));
    EXPECT_EQ(notice(), u8"金币不足");
}

// Out of range, the name lookups return an empty string, which callers can print without a null
// check, and the level lookup returns -1. The temple name goes through atu_rtBuf before it is
// compared with UTF-8 text.
TEST_F(KPrayDataTest, FixedTables) {
    EXPECT_STREQ(qorUtil::atu_rtBuf(KPrayData::getTempleNameByIndex(1)), u8"风暴祭坛");
    EXPECT_STREQ(KPrayData::getTempleNameByIndex(3), "");
    EXPECT_STREQ(KPrayData::getRiteNameByIndex(4), u8"圣女仪式");
    EXPECT_STREQ(KPrayData::getRiteNameByIndex(-1), "");
    EXPECT_EQ(KPrayData::getRiteLeastVipLevel(3), 5);
    EXPECT_EQ(KPrayData::getRiteLeastVipLevel(5), -1);
}

// The shared instance: without the fixture's hold.
class KPrayDataLifeTest : public PrayFixture {};

// Both calls return the same instance and each adds a reference. The first release must leave
// instance and values alone; the second destroys it and clears the shared pointer.
TEST_F(KPrayDataLifeTest, TheLastHolderTakesTheDayWithIt) {
    KPrayData* first = KPrayData::retainData(false);
    KPrayData* second = KPrayData::retainData(false);
    ASSERT_EQ(first, second);
    // Neither 3 nor 2 is a starting value, so the zeros read from the fresh instance below show
    // that nothing was carried over.
    first->getData()->selectedRite = 3;
    first->getData()->dayTimes = 2;
    first->release();
    EXPECT_EQ(KPrayData::getShared(), second);
    EXPECT_EQ(second->getData()->selectedRite, 3);
    second->release();
    EXPECT_EQ(KPrayData::getShared(), nullptr);

    KPrayData* fresh = KPrayData::retainData(false);
    EXPECT_EQ(fresh->getData()->selectedRite, 0);
    EXPECT_EQ(fresh->getData()->dayTimes, 0);
    // Not all fields start at 0: the draw flag starts at 3 and the temple at -1.
    EXPECT_EQ(fresh->getData()->lastDrawFlag, 3);
    EXPECT_EQ(fresh->getData()->prayTemple, -1);
    fresh->release();
}

// The last reference can also be dropped by the autorelease pool. The shared pointer has to be
// cleared on that path as well, or the next retainData would hand out a destroyed object.
TEST_F(KPrayDataLifeTest, APoolDropLeavesNothingDangling) {
    KPrayData* pooled = KPrayData::retainData(false);
    pooled->autorelease();
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(KPrayData::getShared(), nullptr);
    KPrayData* next = KPrayData::retainData(false);
    EXPECT_EQ(next->getData()->selectedRite, 0);
    next->release();
}

TEST_F(KPrayDataLifeTest, AResetForgetsTheInstanceItsHoldersKeep) {
    KPrayData* held = KPrayData::retainData(false);
    // With true the call returns null and forgets the shared instance without destroying it. The
    // holder still owns its reference and must release it.
    EXPECT_EQ(KPrayData::retainData(true), nullptr);
    EXPECT_EQ(KPrayData::getShared(), nullptr);
    KPrayData* other = KPrayData::retainData(false);
    // The held instance is still alive here, so the new one cannot have the same address and the
    // comparison is meaningful.
    EXPECT_NE(other, held);
    // Destroying the forgotten instance must not clear the shared pointer, which by now names
    // another one.
    held->release();
    EXPECT_EQ(KPrayData::getShared(), other);
    other->release();
}

// Records cut at every byte, and counts beyond the bytes: only whole records.
class KPrayRecordsTest : public ::testing::Test {};

TEST_F(KPrayRecordsTest, CutBytesGiveTheWholeRecordsBeforeTheCut) {
    KPrayData* data = KPrayData::retainData(false);
    // A changed name and an empty string vary the records' contents, so a reader that assumed one
    // fixed length would be caught.
    RiteRecord a, b, c;
    b.name = u8"神父仪式";
    c.resourceName = "";
    const std::vector<RiteRecord> rites = {a, b, c};
    std::vector<int> riteEnds;
    int at = 0;
    // Each entry is the offset just after a record, summed over the single lengths. Lengths of 40,
    // 43 and 30, for example, would give 40, 83 and 113.
    for (const RiteRecord& rite : rites) riteEnds.push_back(at += static_cast<int>(records::write(rite.rows()).length()));
    const DynArray<signed char> riteBytes = records::write(records::rowsOf(rites));

    PrayRankRecord x, y;
    y.guildName = "";
    const std::vector<PrayRankRecord> rows = {x, y};
    std::vector<int> rankEnds;
    at = 0;
    for (const PrayRankRecord& row : rows) rankEnds.push_back(at += static_cast<int>(records::write(row.rows()).length()));
    const DynArray<signed char> rankBytes = records::write(records::rowsOf(rows));

    // Copies the first cut bytes. The cut must not exceed the length; 0 gives an empty array.
    auto prefix = [](const DynArray<signed char>& all, int cut) {
        DynArray<signed char> bytes(cut);
        for (int i = 0; i < cut; ++i) bytes[i] = all[i];
        return bytes;
    };
    // Counts the records that end at or before the cut. With ends at 40 and 83, a cut at 82 gives
    // 1 and a cut at 83 gives 2.
    auto whole = [](const std::vector<int>& ends, int cut) {
        size_t n = 0;
        while (n < ends.size() && ends[n] <= cut) ++n;
        return n;
    };
    // The loop includes the full length, so it runs from no bytes at all to the uncut data. Each
    // load must replace the result of the one before.
    for (int cut = 0; cut <= riteBytes.length(); ++cut) {
        SCOPED_TRACE(cut);
        // The announced count of 1000 is far above the three records present, so here the end of
        // the bytes has to stop the reading, not the count.
        data->loadRites(1000, prefix(riteBytes, cut));
        ASSERT_EQ(data->getRites().size(), whole(riteEnds, cut));
        if (cut == riteBytes.length()) {
            EXPECT_EQ(data->getRites()[1].getName(), u8"神父仪式");
        }
    }
    for (int cut = 0; cut <= rankBytes.length(); ++cut) {
        SCOPED_TRACE(cut);
        data->loadRanking(1000, prefix(rankBytes, cut));
        ASSERT_EQ(data->getContributeRankRecords().size(), whole(rankEnds, cut));
    }
    // One record a byte short does not read.
    records::RecordStream shortRite(records::write(a.rows()), riteEnds[0] - 1);
    KPrayData::Rite rite;
    // A record that lacks its last byte is refused by the return value, which is how a list loader
    // can tell where to stop.
    EXPECT_FALSE(rite.load(shortRite.get()));
    records::RecordStream shortRow(records::write(x.rows()), rankEnds[0] - 1);
    KPrayData::ContributeRankRecord row;
    EXPECT_FALSE(row.initWithData(shortRow.get()));
    // A negative count reads nothing even though the bytes hold three whole records.
    data->loadRites(-1, riteBytes);
    EXPECT_TRUE(data->getRites().empty());
    // The count is a limit as well: with three records in the bytes and a count of 2, the third is
    // left out.
    data->loadRites(2, riteBytes);
    EXPECT_EQ(data->getRites().size(), 2u);
    data->loadRanking(-3, rankBytes);
    EXPECT_TRUE(data->getContributeRankRecords().empty());
    data->release();
}

}  // namespace
}  // namespace praytest
