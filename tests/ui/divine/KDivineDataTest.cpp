// The divination data against the loopback game server: the replies it
// reads, the turn of the day's two requests, the requests' wire numbers,
// matching today's star by position, lookups by id, the shared instance's
// life, and catalogue bytes cut at every offset.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "ui/divine/DivineFixture.h"

namespace divinetest {
namespace {

using records::StarCardRecord;

// Sends replies through the loopback server into the shared divination data and reads its state
// back, then calls its requests and reads what reached the server. The first fixture holds the
// shared instance for the length of a test and puts it on the wire as the receiver of replies. The
// life tests do without that hold, because they check what happens when the last holder lets go.
// The record tests skip the wire and give catalogue bytes straight to the parser.
class KDivineDataTest : public DivineFixture {
  protected:
    void SetUp() override {
        DivineFixture::SetUp();
        m_pData = KDivineData::retainDivineData(false);
        m_pWire->data = m_pData;
    }
    void TearDown() override {
        // Taken off the wire before the release: this may be the last hold, and the wire would be
        // left with a pointer to a deleted object.
        m_pWire->data = nullptr;
        if (m_pData != nullptr) m_pData->release();
        DivineFixture::TearDown();
    }
    // Points into the live data, so what setHand writes through it is what the matching reads.
    KDivineData::RoleInfo* hand() { return m_pData->getRoleInfo(); }
    // The watches on the game connection; one more after a call shows that the request started its
    // reply timer.
    static unsigned int watchCount() { return net()->getNetSocketConnection()->getConnection()->getWatchCount(); }
    // Changes the hand without a reply. The list needs at least four values, since places 0 to 3
    // are read unchecked.
    void setHand(const std::vector<int>& cards) {
        for (int i = 0; i < 4; ++i) hand()->cards[i] = cards[static_cast<size_t>(i)];
    }

    KDivineData* m_pData = nullptr;
};

// The cases share one instance and build on each other: the total of 8 set by the hand is still
// expected after the divination and the replacement. Moving or dropping a case changes what the
// later ones find.
TEST_F(KDivineDataTest, RepliesFillTheState) {
    const int today[4] = {3001, 3002, 3003, 3004};
    struct Case {
        const char* name;
        std::function<void()> send;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"the catalogue, camp before type",
         [this] {
             // Fields not set here keep the record's defaults, which is where id 3001, image 2305
             // and head 901 below come from.
             StarCardRecord a;
             // Camp and type get different values, so reading them in the wrong order would show.
             a.camp = 2;
             a.type = 4;
             a.name = u8"暗月";
             STARCARD_ResponseStarCards cards;
             fill(cards, {a, StarCardRecord()});
             ASSERT_TRUE(arrive(cards));
         },
         [this] {
             ASSERT_EQ(m_pData->getCardSet()->size(), 2u);
             const KDivineData::Card& first = (*m_pData->getCardSet())[0];
             EXPECT_EQ(first.camp, 2);
             EXPECT_EQ(first.type, 4);
             EXPECT_EQ(first.id, 3001);
             EXPECT_EQ(first.name, u8"暗月");
             EXPECT_EQ(first.imageId, 2305);
             EXPECT_EQ(first.headId, 901);
             // Camp 2 gives the first part, type 4 the second, and the name comes last.
             EXPECT_EQ(first.getCardDes(), u8"[魔/星/暗月]");
         }},
        {"an empty catalogue",
         [this] {
             // The two cards of the case before must go: a catalogue reply replaces the set and
             // does not add to it.
             STARCARD_ResponseStarCards cards;
             fill(cards, {});
             ASSERT_TRUE(arrive(cards));
         },
         [this] { EXPECT_TRUE(m_pData->getCardSet()->empty()); }},
        {"the pool",
         [this] {
             STARCARD_UpdatePoolConsume message;
             pool(message, 640);
             ASSERT_TRUE(arrive(message));
         },
         [this] { EXPECT_EQ(m_pData->getTokenPool(), 640); }},
        {"today's star",
         [&] {
             STARCARD_ResponseDayStarCard day;
             fill(day, today, 2, 15);
             ASSERT_TRUE(arrive(day));
         },
         [&] {
             // Six numbers in a row: the four card ids, the free replacements, then the fee.
             const int* info = m_pData->getTodayDivineInfo();
             EXPECT_EQ(std::vector<int>(info, info + 6), (std::vector<int>{3001, 3002, 3003, 3004, 2, 15}));
         }},
        {"the hand, with its award",
         [this] {
             Hand dealt;
             // Today's star from the case before, in reverse, so no place matches.
             const int cards[4] = {3004, 3003, 3002, 3001};
             std::copy(cards, cards + 4, dealt.cards);
             dealt.totalTimes = 8;
             dealt.dayTimes = 3;
             dealt.replaceTimes = 2;
             dealt.nextFatigue = 6;
             dealt.award.ids = {300, 7001};
             dealt.award.names = {"", u8"星之砂"};
             // The three award lists are read each by its own length, here 2, 2 and 3.
             dealt.award.desc = {1, 3, 9};
             STARCARD_ResponsePlayerStarCard message;
             fill(message, dealt);
             ASSERT_TRUE(arrive(message));
         },
         [this] {
             EXPECT_EQ(std::vector<int>(hand()->cards, hand()->cards + 4), (std::vector<int>{3004, 3003, 3002, 3001}));
             EXPECT_EQ(hand()->totalTimes, 8);
             EXPECT_EQ(hand()->dayTimes, 3);
             EXPECT_EQ(hand()->maxTimes, 20);
             // A new instance starts with 2 here, so 1 shows that the flag came from the reply.
             EXPECT_EQ(hand()->drawFlag, 1);
             EXPECT_EQ(hand()->replaceTimes, 2);
             EXPECT_EQ(m_pData->getNextFatigue(), 6);
             EXPECT_EQ(hand()->awardId, (std::vector<int>{300, 7001}));
             EXPECT_EQ(hand()->awardName, (std::vector<std::string>{"", u8"星之砂"}));
             EXPECT_EQ(hand()->awardDesc, (std::vector<int>{1, 3, 9}));
             EXPECT_EQ(m_pData->getMatchDayStarCardCount(), 0) << "the same cards in another order";
         }},
        {"a divination keeps the counts",
         [this] {
             Hand dealt;
             // Only the third place differs from today's star, which leaves 3 matches.
             const int cards[4] = {3001, 3002, 3009, 3004};
             std::copy(cards, cards + 4, dealt.cards);
             dealt.nextFatigue = 12;
             // Empty lists must clear the award of the hand before, not leave 300 and 7001
             // standing.
             dealt.award.ids = {};
             dealt.award.names = {};
             dealt.award.desc = {};
             STARCARD_ResponseDivine message;
             fill(message, dealt);
             ASSERT_TRUE(arrive(message));
         },
         [this] {
             EXPECT_EQ(m_pData->getMatchDayStarCardCount(), 3);
             EXPECT_EQ(m_pData->getNextFatigue(), 12);
             // Hand's own default is 10, but a divination reply has no total to carry, so the 8
             // from before stays.
             EXPECT_EQ(hand()->totalTimes, 8);
             EXPECT_TRUE(hand()->awardId.empty());
         }},
        {"a replacement keeps the cost and the counts",
         [this] {
             Hand replaced;
             const int cards[4] = {3001, 3002, 3003, 3004};
             std::copy(cards, cards + 4, replaced.cards);
             replaced.replaceTimes = 5;
             // Neither this total nor the fatigue below is copied into a replacement reply; a 99
             // turning up in the data would mean it had been changed from elsewhere.
             replaced.totalTimes = 99;
             replaced.nextFatigue = 99;
             STARCARD_ResponseReplace message;
             fill(message, replaced);
             ASSERT_TRUE(arrive(message));
         },
         [this] {
             EXPECT_EQ(m_pData->getMatchDayStarCardCount(), 4);
             EXPECT_EQ(hand()->replaceTimes, 5);
             // The default award of a Hand, filling the list that the divination had emptied.
             EXPECT_EQ(hand()->awardId, (std::vector<int>{500}));
             EXPECT_EQ(m_pData->getNextFatigue(), 12);
             EXPECT_EQ(hand()->totalTimes, 8);
             EXPECT_EQ(hand()->dayTimes, 3);
         }},
        {"the cool-down",
         [this] {
             STARCARD_UpdateDivineCD cd;
             cd.setCdTime(130);
             cd.setCdCold(1);
             cd.setColdTime(300);
             cd.setClearFeeUnit(60);
             cd.setClearFee(5);
             ASSERT_TRUE(arrive(cd));
         },
         [this] {
             EXPECT_EQ(m_pData->getCD()->getCdTime(), 130);
             EXPECT_TRUE(m_pData->getCD()->isCold());
             // Started units count in full: 130 s over units of 60 s makes 3, and 3 * 5 = 15.
             // Rounding down would give 10.
             EXPECT_EQ(m_pData->getCD()->computeToken(), 15);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed ASSERT inside send leaves only that lambda, so check still runs and the later
        // cases follow.
        c.send();
        c.check();
    }
    // No reply touches the marks of the cards turned down.
    EXPECT_EQ(std::vector<int>(hand()->backFlags, hand()->backFlags + 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(KDivineDataTest, TheTurnOfTheDayAsksForTodaysStarThenTheHand) {
    STARCARD_NotifyDayStarCard turned;
    ASSERT_TRUE(arrive(turned));
    // The hand request is the second of the two, so once it is found the list below can be
    // compared whole.
    ASSERT_TRUE(sent(103, 14).has_value());
    EXPECT_EQ(requests(), (std::vector<int>{5, 14}));
}

TEST_F(KDivineDataTest, RequestsCarryTheWireNumbersAndWaitForTheirReplies) {
    // A -1 must reach the server as -1 and in its own place; leaving it out would shift the ids
    // after it.
    const int ids[4] = {3001, -1, 3003, -1};
    struct Case {
        std::function<int(KDivineData*)> call;
        int sub;
        bool cards;  // carries the four ids
    } cases[] = {
        {[](KDivineData* d) { return d->sSTARCARD_RequestStarCards(); }, 1, false},
        {[](KDivineData* d) { return d->sSTARCARD_RequestPoolConsume(); }, 3, false},
        {[](KDivineData* d) { return d->sSTARCARD_RequestDayStarCard(); }, 5, false},
        {[&](KDivineData* d) { return d->sSTARCARD_RequestDivine(ids); }, 7, true},
        {[](KDivineData* d) { return d->sSTARCARD_RequestRedraw(); }, 9, false},
        {[](KDivineData* d) { return d->sSTARCARD_RequestDivineCD(); }, 11, false},
        {[](KDivineData* d) { return d->sSTARCARD_ResetDivineCD(); }, 13, false},
        {[](KDivineData* d) { return d->sSTARCARD_RequestPlayerStarCard(); }, 14, false},
        {[&](KDivineData* d) { return d->sSTARCARD_RequestReplace(ids); }, 16, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub);
        // Counted anew for each case, because earlier requests may still be waiting for their
        // replies.
        const unsigned int watches = watchCount();
        EXPECT_EQ(c.call(m_pData), 0);
        auto request = sent(103, static_cast<signed char>(c.sub));
        ASSERT_TRUE(request.has_value());
        ASSERT_NE(request->message, nullptr);
        EXPECT_EQ(watchCount(), watches + 1) << "a reply timer runs";
        if (!c.cards) continue;
        // The two requests that carry cards are separate message types, so each needs its own cast
        // before its ids can be read.
        if (c.sub == 7) {
            auto* divine = request->as<STARCARD_RequestDivine>();
            ASSERT_NE(divine, nullptr);
            EXPECT_EQ(std::vector<int>({divine->getCardId1(), divine->getCardId2(), divine->getCardId3(),
                                        divine->getCardId4()}),
                      (std::vector<int>{3001, -1, 3003, -1}));
        } else {
            auto* replace = request->as<STARCARD_RequestReplace>();
            ASSERT_NE(replace, nullptr);
            EXPECT_EQ(std::vector<int>({replace->getCardId1(), replace->getCardId2(), replace->getCardId3(),
                                        replace->getCardId4()}),
                      (std::vector<int>{3001, -1, 3003, -1}));
        }
    }
}

TEST_F(KDivineDataTest, TodaysStarMatchesByPositionAndCardsAreFoundByTheirFirstId) {
    EXPECT_EQ(std::vector<int>(m_pData->getTodayDivineInfo(), m_pData->getTodayDivineInfo() + 6),
              (std::vector<int>{-1, -1, -1, -1, 0, 0}))
        << "before the first reply";
    // Hand and star both start as -1 in all four places. Equal values of -1 must not count, or
    // this would give 4.
    EXPECT_EQ(m_pData->getMatchDayStarCardCount(), 0) << "no hand matches no star";
    const int today[4] = {3001, 3002, 3003, 3004};
    STARCARD_ResponseDayStarCard day;
    fill(day, today);
    deliver(day);
    struct Case {
        std::vector<int> cards;
        int matches;
    } cases[] = {{{3001, 3002, 3003, 3004}, 4}, {{3004, 3003, 3002, 3001}, 0}, {{3001, 3001, 3001, 3001}, 1},
                 {{-1, 3002, -1, 3004}, 2}, {{-1, -1, -1, -1}, 0}};
    // Places are compared, not contents: 3001 four times matches only the first place and gives 1,
    // while {-1, 3002, -1, 3004} gives 2.
    for (const Case& c : cases) {
        setHand(c.cards);
        EXPECT_EQ(m_pData->getMatchDayStarCardCount(), c.matches);
    }

    // first and twin both keep the default id 3001. The catalogue may hold such a pair, and the
    // lookup gives the earlier card.
    StarCardRecord first, twin, other;
    first.name = u8"甲";
    twin.name = u8"乙";  // the same id
    other.id = 3007;
    STARCARD_ResponseStarCards cards;
    fill(cards, {first, twin, other});
    deliver(cards);
    KDivineData::Card found;
    ASSERT_TRUE(m_pData->getCardById(found, 3001));
    EXPECT_EQ(found.name, u8"甲");
    // Changed by hand, so that a failed lookup which still wrote to its output would be noticed.
    found.name = "kept";
    EXPECT_FALSE(m_pData->getCardById(found, 4000));
    EXPECT_EQ(found.name, "kept") << "left as it was";
}

// The shared instance: without the fixture's hold.
class KDivineDataLifeTest : public DivineFixture {};

TEST_F(KDivineDataLifeTest, TheLastHolderTakesTheStateWithIt) {
    // Both calls give the same object and each adds a hold, so it takes two releases to end it.
    KDivineData* first = KDivineData::retainDivineData(false);
    KDivineData* second = KDivineData::retainDivineData(false);
    ASSERT_EQ(first, second);
    STARCARD_UpdatePoolConsume message;
    pool(message, 90);
    first->onReceiveData(&message);
    first->release();
    // getShared only looks: if it added a hold, the second release would not be the last.
    EXPECT_EQ(KDivineData::getShared(), second);
    EXPECT_EQ(second->getTokenPool(), 90);
    second->release();
    EXPECT_EQ(KDivineData::getShared(), nullptr);

    // With the old object gone this call builds a new one, which starts from the defaults; the 90
    // tokens must not come back.
    KDivineData* fresh = KDivineData::retainDivineData(false);
    EXPECT_EQ(fresh->getTokenPool(), 0);
    EXPECT_TRUE(fresh->getCardSet()->empty());
    EXPECT_EQ(fresh->getRoleInfo()->cards[0], -1);
    EXPECT_EQ(fresh->getRoleInfo()->drawFlag, 2);
    fresh->release();
}

TEST_F(KDivineDataLifeTest, APoolDropLeavesNothingDangling) {
    KDivineData* pooled = KDivineData::retainDivineData(false);
    // Hands this hold to the pool, which gives it up when drained, so the test must not call
    // release as well.
    pooled->autorelease();
    engine::PoolManager::drainMainPool();
    // The shared pointer has to be cleared however the last hold ends, or the next retain would
    // return a deleted object.
    EXPECT_EQ(KDivineData::getShared(), nullptr);
    KDivineData* next = KDivineData::retainDivineData(false);
    EXPECT_EQ(next->getTokenPool(), 0);
    next->release();
}

TEST_F(KDivineDataLifeTest, AHoldThroughASwitchLastsUntilTheNextFrame) {
    KDivineData* data = KDivineData::retainDivineData(false);
    data->holdThroughSwitch();
    data->holdThroughSwitch();  // one hold, however often asked
    // Gives back the test's own hold; from here only the one taken for the switch keeps the object
    // alive.
    data->release();
    EXPECT_EQ(KDivineData::getShared(), data) << "the switch keeps it";
    KDivineData* again = KDivineData::retainDivineData(false);
    EXPECT_EQ(again, data);
    // Matches the retain just above, so the switch's hold is again the only one when the frame
    // runs.
    again->release();
    // The switch's hold ends within this frame. Had the second holdThroughSwitch added another
    // that nobody gives back, the object would outlive it.
    frames(1);
    EXPECT_EQ(KDivineData::getShared(), nullptr);
}

// Catalogue bytes cut at every offset, and counts beyond the bytes: only whole cards.
class KDivineCardRecordsTest : public ::testing::Test {};

TEST_F(KDivineCardRecordsTest, CutBytesGiveTheWholeCardsBeforeTheCut) {
    KDivineData* data = KDivineData::retainDivineData(false);
    // The names differ in length, one of them empty, so the records differ in size and the cuts
    // reach each field at different offsets.
    StarCardRecord a, b, c;
    b.name = u8"北斗";
    c.name = "";
    const std::vector<StarCardRecord> cards = {a, b, c};
    std::vector<int> ends;
    int at = 0;
    // Running end offsets of the cards. If the records took 40, 43 and 38 bytes, ends would be 40,
    // 83 and 121.
    for (const StarCardRecord& card : cards) ends.push_back(at += static_cast<int>(records::write(card.rows()).length()));
    const DynArray<signed char> bytes = records::write(records::rowsOf(cards));
    // Runs up to and including the full length, so the last round loads the uncut catalogue.
    for (int cut = 0; cut <= bytes.length(); ++cut) {
        SCOPED_TRACE(cut);
        records::RecordStream in(bytes, cut);
        DynArray<signed char> prefix(cut);
        for (int i = 0; i < cut; ++i) prefix[i] = bytes[i];
        // The count of 1000 is far beyond the three cards, so the bytes alone decide how many are
        // loaded, and a partly cut card must not be added.
        data->loadCardSet(1000, prefix);
        // Counts the cards that end at or before the cut. With ends of 40, 83 and 121, a cut at 82
        // gives 1 and a cut at 83 gives 2.
        size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= cut) ++whole;
        ASSERT_EQ(data->getCardSet()->size(), whole);
        // One card read straight from the stream: whole only when the cut leaves all of it.
        KDivineData::Card card;
        // This stream is separate from prefix, so loadCardSet has not moved it and the read starts
        // at the first card.
        EXPECT_EQ(KDivineData::initCardWithData(card, in.get()), cut >= ends[0]);
    }
    // The last round left all three cards loaded; this looks at the middle one, with others on
    // both sides.
    EXPECT_EQ((*data->getCardSet())[1].name, u8"北斗");
    // A negative count reads nothing, yet still clears the three cards loaded before.
    data->loadCardSet(-1, bytes);
    EXPECT_TRUE(data->getCardSet()->empty());
    // Here the count is the smaller limit: the bytes hold three cards and only two are taken.
    data->loadCardSet(2, bytes);
    EXPECT_EQ(data->getCardSet()->size(), 2u);
    KDivineData::Card none;
    // A missing stream is refused with false, like a cut one.
    EXPECT_FALSE(KDivineData::initCardWithData(none, nullptr));
    data->release();
}

}  // namespace
}  // namespace divinetest
