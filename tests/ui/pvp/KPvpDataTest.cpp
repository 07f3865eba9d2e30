// The arena data against the loopback game server: the replies it applies,
// the bounded report list (batches, copies, broken lengths), the challenger
// list, the ranking row, the requests' wire numbers and fields, and the
// shared instance's life.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "ui/pvp/PvpFixture.h"

namespace pvptest {
namespace {

using records::ArenaChallengerRecord;
using records::ArenaReportRecord;

// Keeps one reference to the shared arena data for the length of a test and hands the same pointer
// to m_pWire. A test feeds the data in two ways: through arrive(), or by calling onReceiveData()
// itself when only the applied result matters.
class KPvpDataTest : public PvpFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first, since m_pWire is written to two lines further on.
        PvpFixture::SetUp();
        m_pData = KPvpData::retainData(false);
        m_pWire->data = m_pData;
    }
    void TearDown() override {
        // The wire's pointer goes before the reference does, so nothing can reach the data through
        // m_pWire once the release has freed it. The release also has to balance retainData(), or
        // the next test would start from this one's record.
        m_pWire->data = nullptr;
        if (m_pData != nullptr) m_pData->release();
        PvpFixture::TearDown();
    }
    KPvpData::Info& info() { return m_pData->getArenaInfo(); }
    KPvpChallengeReport& reports() { return info().getChallengeReport(); }
    // Reports and texts are matched by index. The texts may be fewer than the reports; a report
    // without one gets an empty text.
    void addReports(const std::vector<ArenaReportRecord>& batch, const std::vector<std::string>& texts) {
        ARENA_NotifyArenaReport message;
        fill(message, batch, texts);
        m_pData->onReceiveData(&message);
    }
    // The srcValue of each entry, oldest first (the test reports' numbers).
    std::vector<int> numbers() {
        std::vector<int> out;
        for (int i = 0; i < reports().getReportCount(); ++i) out.push_back(reports().getReport(i)->srcValue);
        return out;
    }
    // Read before and after a request: an equal count means that the request left no watch behind
    // it.
    static unsigned int watchCount() { return net()->getNetSocketConnection()->getConnection()->getWatchCount(); }

    KPvpData* m_pData = nullptr;
};

TEST_F(KPvpDataTest, TheDetailReplyFillsTheStandingAndRestartsTheSettlementCountdown) {
    // Only a lastDraw of 0 leaves an award to take. Both 1 and -1 must read as no award, so a
    // plain test for "positive" or "not 1" would fail one of the passes.
    for (int lastDraw : {0, 1, -1}) {
        SCOPED_TRACE(lastDraw);
        ARENA_UpdatePlayerArenaDetail message;
        detail(message, 57, lastDraw, 3600);
        ASSERT_TRUE(arrive(message));
        EXPECT_EQ(info().getCurRank(), 57);
        EXPECT_EQ(info().getBattlePower(), 4100);
        EXPECT_EQ(info().getTotalWin(), 20);
        EXPECT_EQ(info().getSuccessiveWin(), 3);
        EXPECT_EQ(info().getHighestRank(), 9);
        EXPECT_EQ(info().getLastRanking(), 60);
        EXPECT_EQ(info().getCanChallengeTimes(), 5);
        EXPECT_EQ(info().getChallengePrice(), 20);
        EXPECT_EQ(info().getHasAward(), lastDraw == 0);
    }
    // Ten seconds on, a second reply starts the countdown again from its own value.
    engine::Clock::getInstance().advance(10 * 1000000LL);
    // The clock moving is not enough: runtime() brings the countdown up to date before it is read.
    // Here 3600 - 10 = 3590.
    info().getTakeAwardTime().runtime();
    EXPECT_EQ(info().getTakeAwardTime().getCurCountDown(), 3590);
    ARENA_UpdatePlayerArenaDetail again;
    detail(again, 57, 1, 100);
    m_pData->onReceiveData(&again);
    engine::Clock::getInstance().advance(2 * 1000000LL);
    info().getTakeAwardTime().runtime();
    // 100 - 2 = 98. Had the first countdown simply run on, this would read 3588.
    EXPECT_EQ(info().getTakeAwardTime().getCurCountDown(), 98);
    // The return value says whether the message stops here, not whether it was applied: the same
    // message has just filled the fields, and false is still the answer.
    EXPECT_FALSE(m_pData->onReceiveData(&again)) << "never consumed";
}

TEST_F(KPvpDataTest, TheOtherRepliesFillTheirFields) {
    // An ASSERT inside send leaves only that lambda, so check still runs after a reply that did
    // not arrive and then reports its own failures as well.
    struct Case {
        const char* name;
        std::function<void()> send;
        std::function<void()> check;
    };
    // The cases run in this order on one data object, so each one starts from the values the case
    // before it left.
    const Case cases[] = {
        {"the rank rewards",
         [this] {
             ARENA_UpdateRankingReward message;
             message.setRanking(57);
             message.setRewards(records::arrayOf(std::vector<int>{1200, 30, 8}));
             ASSERT_TRUE(arrive(message));
         },
         [this] {
             EXPECT_EQ(info().getAwardGold(), 1200);
             EXPECT_EQ(info().getAwardFaith(), 30);
             EXPECT_EQ(info().getAwardToken(), 8);
         }},
        {"rank rewards short of three read the missing ones as 0",
         [this] {
             ARENA_UpdateRankingReward message;
             // The case before left 30 and 8 in the faith and the token. Reading 0 afterwards
             // shows that the missing rewards are written as 0 and not left at their old values.
             message.setRewards(records::arrayOf(std::vector<int>{500}));
             m_pData->onReceiveData(&message);
         },
         [this] {
             EXPECT_EQ(info().getAwardGold(), 500);
             EXPECT_EQ(info().getAwardFaith(), 0);
             EXPECT_EQ(info().getAwardToken(), 0);
         }},
        {"the cool-down and its clearing price",
         [this] {
             ARENA_UpdateArenaCD message;
             message.setCdTime(61);
             message.setCdCold(1);
             message.setColdTime(600);
             message.setClearFeeUnit(60);
             message.setClearFee(5);
             ASSERT_TRUE(arrive(message));
         },
         [this] {
             EXPECT_EQ(info().getCD().getCdTime(), 61);
             EXPECT_TRUE(info().getCD().isCold());
             // The price goes by started units: 61 at 60 to the unit counts as 2, and 2 * 5 = 10.
             // Rounding down would give 5.
             EXPECT_EQ(info().getCD().computeToken(), 10);
         }},
        {"the quit notice marks the settlement with its own words",
         [this] {
             ARENA_NotifyQuitArena message;
             // This text differs from the one expected below, so a notice that passed the server's
             // words on would fail the check.
             message.setNotifyMsg(u8"服务器的话");
             ASSERT_TRUE(arrive(message));
         },
         [this] {
             EXPECT_TRUE(info().getIsMaintain());
             EXPECT_EQ(notice(), u8"竞技场正在结算中, 请稍后再来挑战吧!");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        c.check();
    }
}

// The count and the bytes bound each other: the list gets as many records as the count asks for,
// but no more than the bytes hold whole. A count of 5 over two records gives 2, and a count below
// zero gives none.
TEST_F(KPvpDataTest, TheChallengerListIsReplacedByTheWholeRecordsItCarries) {
    ArenaChallengerRecord a;
    ArenaChallengerRecord b;
    b.id = 7002;
    b.name = u8"疾风";
    b.job = -3;
    b.ranking = 13;
    struct Case {
        const char* name;
        std::vector<ArenaChallengerRecord> players;
        int count;
        size_t kept;
    } cases[] = {
        {"two in order", {a, b}, 2, 2},
        {"a count beyond the bytes reads the whole ones", {a, b}, 5, 2},
        {"a count of 0 empties the list", {a}, 0, 0},
        {"a negative count reads none", {a, b}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Three blank players stand in the list before each case. A reply that added to the list,
        // or left it alone, would show as a wrong size even where nothing is to be kept.
        info().setOtherPlayers(std::vector<KPvpData::Player>(3));
        ARENA_UpdateArenaChallenge message;
        fill(message, c.players, c.count);
        ASSERT_TRUE(arrive(message));
        const std::vector<KPvpData::Player>& players = info().getOtherPlayers();
        ASSERT_EQ(players.size(), c.kept);
        if (c.kept < 2) continue;
        // Player a was left as the record type builds it, so the values expected for players[0]
        // are that type's defaults.
        EXPECT_EQ(players[0].getId(), 7001);
        EXPECT_EQ(players[0].getName(), u8"铁壁");
        EXPECT_EQ(players[0].getLevel(), 30);
        EXPECT_EQ(players[0].getJob(), 4);
        EXPECT_EQ(players[0].getPower(), 5200);
        EXPECT_EQ(players[0].getGold(), 800);
        EXPECT_EQ(players[0].getFaith(), 40);
        EXPECT_EQ(players[1].getId(), 7002);
        EXPECT_EQ(players[1].getJob(), -3) << "sign-extended";
        EXPECT_EQ(players[1].getRanking(), 13);
    }
    // One byte short of two records keeps the first alone.
    DynArray<signed char> bytes = records::write(records::rowsOf(std::vector<ArenaChallengerRecord>{a, b}));
    // The count still says 2, so the byte length alone has to stop the second record from being
    // read.
    m_pData->loadOtherPlayers(2, DynArray<signed char>(bytes.getPtr(), bytes.length() - 1));
    EXPECT_EQ(info().getOtherPlayers().size(), 1u);
}

// New reports go in at the end, the batch read from its last to its first, and the oldest leave
// from the front. With 9 held and 3 coming, 12 is two over the bound of 10, so 9 and 8 go.
TEST_F(KPvpDataTest, ABatchIntoAFullListKeepsTenTheBatchsFirstNewest) {
    addReports(numbered(1, 9), textsOf(1, 9));
    // Read last to first: report 9 is the oldest of the first batch.
    EXPECT_EQ(numbers(), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    ARENA_NotifyArenaReport batch;
    fill(batch, numbered(21, 3), textsOf(21, 3));
    ASSERT_TRUE(arrive(batch));
    // This counts the entries the batch brought, not the 10 the list now holds.
    EXPECT_EQ(reports().getLastBatchCount(), 3);
    EXPECT_EQ(numbers(), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 23, 22, 21}));
    // The backward read must take the text from the same index as its report: the batch's first
    // pair ends at index 9 and its third at index 7.
    EXPECT_EQ(reports().getReport(9)->text, u8"战报21");
    EXPECT_EQ(reports().getReport(7)->text, u8"战报23");
    // Four more drop four more.
    addReports(numbered(31, 4), textsOf(31, 4));
    EXPECT_EQ(numbers(), (std::vector<int>{3, 2, 1, 23, 22, 21, 34, 33, 32, 31}));
    EXPECT_EQ(reports().getReportCountMax(), 10);
}

// The result on the wire is the challenger's. It is kept when the player is the source and negated
// when the player is the target, so the same 1 is a win in one report and -1 in the other.
TEST_F(KPvpDataTest, AReportReadsWholeAndTurnsItsResultToThePlayersSide) {
    ArenaReportRecord mine;  // the player challenged and won
    mine.flag = 2;
    mine.srcValue = 11;
    mine.dstValue = 12;
    mine.battle = std::string("\x01\x02\xff", 3);
    ArenaReportRecord theirs;  // the player was challenged; the challenger won
    theirs.srcId = 7001;
    theirs.srcJob = 4;
    theirs.srcName = u8"铁壁";
    theirs.dstId = kOwnId;
    theirs.dstJob = 0;
    theirs.dstName = u8"勇者";
    theirs.result = 1;
    // One text for two reports: the second has none to take.
    addReports({mine, theirs}, {u8"你挑战了铁壁"});
    ASSERT_EQ(reports().getReportCount(), 2);
    // The batch is read last to first, so the report sent first sits at index 1 and the second one
    // at index 0.
    const KPvpChallengeReport::ReportData* first = reports().getReport(1);
    EXPECT_EQ(first->text, u8"你挑战了铁壁");
    EXPECT_EQ(first->flag, 2);
    EXPECT_EQ(first->srcId, kOwnId);
    EXPECT_EQ(first->srcName, u8"勇者");
    EXPECT_EQ(first->srcValue, 11);
    EXPECT_EQ(first->dstId, 7001);
    EXPECT_EQ(first->dstJob, 4);
    EXPECT_EQ(first->dstName, u8"铁壁");
    EXPECT_EQ(first->dstValue, 12);
    EXPECT_EQ(first->result, 1);
    ASSERT_EQ(first->battleData.length(), 3);
    // The byte 0xff comes back as -1, as the battle data is kept in signed chars.
    EXPECT_EQ(first->battleData[2], -1);
    const KPvpChallengeReport::ReportData* second = reports().getReport(0);
    EXPECT_EQ(second->result, -1) << "the challenger's win is the player's loss";
    EXPECT_EQ(second->text, "") << "no text for it";
    EXPECT_EQ(second->srcJob, 4);
}

// Room in a full list must be made for each report that reads whole, not for the batch size. The
// list holds 10 down to 1; the good report pushes out 10, and the bad one must not take 9 with it.
TEST_F(KPvpDataTest, AReportThatDoesNotReadWholeIsDroppedAndTakesNoOlderOne) {
    const ArenaReportRecord good;
    ArenaReportRecord bad;
    bad.battle = "abcd";
    bad.lengthGiven = true;
    struct Case {
        const char* name;
        // The battle data has 4 bytes, so 5 is the smallest length that runs over the end. In the
        // rows with 4 the length is right and only the cut does the damage.
        int64_t length;
        int cut;  // bytes taken off the end
    } cases[] = {
        {"a negative length", -1, 0},
        {"the largest length", INT_MAX, 0},
        {"one past the end", 5, 0},
        {"a name cut short", 4, 16},
        {"no bytes at all", 4, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addReports(numbered(1, 10), textsOf(1, 10));
        bad.length = c.length;
        DynArray<signed char> bytes = records::write(bad.rows());
        // A cut longer than the record, such as 1000, comes down to an empty array instead of a
        // negative length.
        const int kept = bytes.length() > c.cut ? bytes.length() - c.cut : 0;
        DynArray<DynArray<signed char> > arrays(2);
        arrays[0] = DynArray<signed char>(bytes.getPtr(), kept);
        // The good report has the higher index and is therefore read first; the broken one follows
        // it and must leave what is already in place.
        arrays[1] = records::write(good.rows());
        reports().addWithData(records::arrayOf(std::vector<std::string>{u8"坏", u8"好"}), arrays, kOwnId);
        EXPECT_EQ(reports().getLastBatchCount(), 1) << "the good one only";
        // The closing 0 is the good report, whose srcValue was never set.
        EXPECT_EQ(numbers(), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        EXPECT_EQ(reports().getReport(9)->text, u8"好");
        reports().clear();
    }
}

// Entries are reached by pointer, so a copy that shared them would let one list change or free
// what the other still uses. The copy constructor and the assignment are both tried.
TEST_F(KPvpDataTest, ACopyOfTheListOwnsItsOwnEntries) {
    ArenaReportRecord one;
    one.battle = "xyz";
    addReports({one, one}, textsOf(1, 2));
    KPvpChallengeReport* copy = new KPvpChallengeReport(reports());
    ASSERT_EQ(copy->getReportCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_NE(copy->getReport(i), reports().getReport(i));
    EXPECT_EQ(copy->getReportCountMax(), 10);
    copy->getReport(0)->battleData[0] = 'Q';
    EXPECT_EQ(reports().getReport(0)->battleData[0], 'x') << "the battle bytes are its own too";
    KPvpChallengeReport assigned;
    assigned = *copy;
    // The source of the assignment is freed before the assigned list is read, so entries shared
    // between the two would already be gone.
    delete copy;
    EXPECT_EQ(assigned.getReport(1)->text, u8"战报1");
    reports().clear();
    EXPECT_EQ(assigned.getReportCount(), 2);
    EXPECT_EQ(reports().getLastBatchCount(), 2) << "a clear keeps the batch count";
    // The list was cleared above, so the 12 counted next are the new batch alone, two more than
    // the usual bound of 10 would keep.
    reports().setCountMax(0);
    addReports(numbered(1, 12), textsOf(1, 12));
    EXPECT_EQ(reports().getReportCount(), 12) << "0: no bound";
}

TEST_F(KPvpDataTest, RequestsCarryTheirWireNumbersAndFieldsWithoutAReplyWatch) {
    struct Case {
        std::function<void()> call;
        int sub;
        // Empty for the requests that have no field to compare; the loop tests it before calling,
        // since calling an empty std::function throws.
        std::function<void(const peer::GameTestMessage&)> check;
    } cases[] = {
        {[] { KPvpData::sARENA_RequestPlayerArenaDetail(); }, 1,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<ARENA_RequestPlayerArenaDetail>()->getPlayerId(), kOwnId);
         }},
        {[] { KPvpData::sARENA_RequestPlayerArenaReport(); }, 3,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<ARENA_RequestPlayerArenaReport>()->getPlayerId(), kOwnId);
         }},
        {[] { KPvpData::sARENA_ArenaChallenge(7001); }, 9,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<ARENA_ArenaChallenge>()->getChallengedPlayerId(), 7001);
         }},
        {[] { KPvpData::sARENA_ReceiveArenaReward(); }, 13, nullptr},
        {[] { KPvpData::sARENA_RequestArenaChallenge(); }, 18, nullptr},
        {[] { EXPECT_EQ(KPvpData::sARENA_RequestArenaCD(), 0); }, 21, nullptr},
        {[] { EXPECT_EQ(KPvpData::sARENA_ResetArenaCD(), 0); }, 23, nullptr},
        {[] { KPvpData::sARENA_BuyChallengeNum(3); }, 24,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<ARENA_BuyChallengeNum>()->getBuyNum(), 3); }},
        {[] { KPvpData::sARENA_RequestRankingReward(57); }, 25,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<ARENA_RequestRankingReward>()->getRanking(), 57); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub);
        const unsigned int watches = watchCount();
        c.call();
        auto request = sent(101, static_cast<signed char>(c.sub));
        ASSERT_TRUE(request.has_value());
        // The checks read fields through the message, so a missing one has to end the test here.
        ASSERT_NE(request->message, nullptr);
        EXPECT_EQ(watchCount(), watches) << "no reply timer";
        if (c.check) c.check(*request);
    }
}

TEST_F(KPvpDataTest, ARankingRowReadsItsNineFieldsAndRefusesARowCutShort) {
    records::ArenaRankRow row;
    // The flag and the trend are negative so that a read without sign extension would show.
    row.flag = -2;
    row.trend = -4;
    row.last = 77;
    const DynArray<signed char> bytes = records::write(row.rows());
    KPvpRankRecord record;
    // Both read -1 until a row has been loaded, which sets an unused record apart from one holding
    // a rank.
    EXPECT_EQ(record.getIndex(), -1);
    EXPECT_EQ(record.getRanking(), -1);
    ASSERT_TRUE(record.initWithData(bytes));
    EXPECT_EQ(record.getPlayerId(), 7001);
    EXPECT_EQ(record.getFlag(), -2);
    EXPECT_EQ(record.getRanking(), 3);
    EXPECT_EQ(record.getTrend(), -4);
    EXPECT_EQ(record.getName(), u8"铁壁");
    EXPECT_EQ(record.getNumberA(), 30);
    EXPECT_EQ(record.getTextB(), u8"风暴");
    EXPECT_EQ(record.getNumberC(), 5200);
    EXPECT_EQ(record.getNumberD(), 77);
    // Tries each shorter length down to a single byte, so the row is cut inside and between its
    // fields. A new record each time keeps an earlier attempt from hiding a failure.
    for (int cut = 1; cut < bytes.length(); ++cut) {
        KPvpRankRecord shorter;
        EXPECT_FALSE(shorter.initWithData(DynArray<signed char>(bytes.getPtr(), bytes.length() - cut))) << cut;
    }
}

// The shared instance, without the fixture's hold.
class KPvpDataLifeTest : public PvpFixture {};

// Both holders share one object, so the first release must leave the record as it is for the
// second; only the last one ends it.
TEST_F(KPvpDataLifeTest, TheLastReleaseStartsTheNextHolderFromAnEmptyBoundedRecord) {
    KPvpData* first = KPvpData::retainData(false);
    KPvpData* second = KPvpData::retainData(false);
    ASSERT_EQ(first, second);
    ARENA_UpdatePlayerArenaDetail message;
    detail(message, 57);
    first->onReceiveData(&message);
    ARENA_NotifyArenaReport batch;
    fill(batch, numbered(1, 2), textsOf(1, 2));
    first->onReceiveData(&batch);
    first->release();
    EXPECT_EQ(KPvpData::getShared(), second);
    EXPECT_EQ(second->getArenaInfo().getCurRank(), 57);
    second->release();
    // Only the shared pointer may be looked at from here on, as first and second both point to the
    // freed object.
    EXPECT_EQ(KPvpData::getShared(), nullptr);

    KPvpData* fresh = KPvpData::retainData(false);
    // The new object may well be given the old one's address, so its contents are compared and not
    // its pointer.
    EXPECT_EQ(fresh->getArenaInfo().getCurRank(), 0);
    EXPECT_EQ(fresh->getArenaInfo().getChallengeReport().getReportCount(), 0);
    EXPECT_EQ(fresh->getArenaInfo().getChallengeReport().getReportCountMax(), 10);
    EXPECT_EQ(KPvpData::retainData(true), nullptr);
    EXPECT_EQ(KPvpData::getShared(), nullptr) << "reset forgets it";
    // The reset only drops the shared pointer. The reference taken above is still held and has to
    // be given back here.
    fresh->release();
}

// The references go 1 from retainData(), 2 with retain(), still 2 when autorelease() hands one to
// the pool, 1 after release(), and 0 at the drain. The shared pointer must be cleared whichever
// way the last reference goes.
TEST_F(KPvpDataLifeTest, AnObjectFreedAtThePoolDrainLeavesNothingDangling) {
    KPvpData* pooled = KPvpData::retainData(false);
    pooled->retain();
    pooled->autorelease();
    pooled->release();  // not the last reference yet: the pool holds one
    EXPECT_EQ(KPvpData::getShared(), pooled);
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(KPvpData::getShared(), nullptr);
}

}  // namespace
}  // namespace pvptest
