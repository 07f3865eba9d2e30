// Another player's details against the loopback game server: the request, a
// full and an empty answer, answers nobody waits for, two waiting objects,
// every cut of the answer, the job names and the release that stops listening.
#include <gtest/gtest.h>

#include "KNetPopupFixture.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "qor/base/qorErrProtocol.h"
#include "support/records/NetPlayerRecords.h"
#include "ui/klib/KNetPlayerInfo.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace klibtest {
namespace {

using records::NetPlayerDetailRecord;

// Counts the callbacks and keeps the object each one came with.
class Asker : public engine::Object {
  public:
    // The pointer is kept for comparison alone. Nothing is retained, so a test that reads through
    // it must hold the record itself.
    void onDetails(engine::Object* info) {
        ++m_nCalls;
        m_pLast = info;
    }
    int m_nCalls = 0;
    engine::Object* m_pLast = nullptr;
};

// The details travel as three separate byte arrays: the info with buffs and skills, the equipment
// and the mercenaries. The tests with cut answers shorten these one after the other.
void fill(PLAYER_SendNetPlayerDetail& answer, int playerId, const NetPlayerDetailRecord& record) {
    answer.setPlayerId(playerId);
    answer.setFrom(1);
    answer.setPlayerInfo(records::write(record.infoRows()));
    answer.setPlayerEquipment(records::write(record.equipmentRows()));
    answer.setBattleMercenary(records::write(record.mercenaryRows()));
}

class KNetPlayerInfoTest : public KNetPopupFixture {
  protected:
    void TearDown() override {
        // The records are released before the base tear-down, so they stop listening while the
        // rest of the fixture still stands.
        for (KNetPlayerInfo* info : m_vHeld) info->release();
        KNetPopupFixture::TearDown();
    }
    // A retained record that calls the asker back.
    KNetPlayerInfo* held() {
        KNetPlayerInfo* info = KNetPlayerInfo::create();
        // A created record lasts until the pool is emptied, so it is retained at once. The list
        // gives this reference back in TearDown, and a test must not release such a record itself.
        info->retain();
        info->setReceiveEndCB(&m_tAsker, &Asker::onDetails);
        m_vHeld.push_back(info);
        return info;
    }
    static int equipmentMakeId(KNetPlayerInfo* info, int slot) {
        // An empty slot and an object of another class both give -1, as a dynamic_cast of null is
        // null.
        auto* piece = dynamic_cast<TOVRA::Equipment*>(info->m_dictEquipment->objectForKey(slot));
        return piece != nullptr ? piece->m_nMakeId : -1;
    }
    Asker m_tAsker;
    std::vector<KNetPlayerInfo*> m_vHeld;
};

TEST_F(KNetPlayerInfoTest, TheRequestGoesOutAndTheScriptedAnswerFillsEveryFieldOnce) {
    PLAYER_SendNetPlayerDetail answer;
    fill(answer, 4242, NetPlayerDetailRecord::full());
    // The view request is 21 and 43, its answer 21 and 44. The script has to stand before the
    // request is made.
    m_tServer.script(21, 43, peer::GameTestReply::of(answer));
    KNetPlayerInfo* info = held();

    EXPECT_EQ(0, info->requestNetPlayerInfo(4242));
    // The flag is set by the request and cleared by the answer. While it is off, an answer is not
    // taken.
    EXPECT_TRUE(info->m_bRequesting);
    auto request = sent(21, 43);
    ASSERT_TRUE(request.has_value());
    ASSERT_NE(nullptr, request->as<PLAYER_ViewNetPlayer>());
    EXPECT_EQ(4242, request->as<PLAYER_ViewNetPlayer>()->getViewId());
    EXPECT_EQ(1, request->as<PLAYER_ViewNetPlayer>()->getFrom());

    ASSERT_TRUE(framesUntil([&] { return m_tAsker.m_nCalls > 0; }));
    // Three more frames give a second callback the time to show itself, so the count of 1 means
    // once and not merely so far.
    frames(3);
    EXPECT_EQ(1, m_tAsker.m_nCalls);
    EXPECT_EQ(info, m_tAsker.m_pLast);
    EXPECT_FALSE(info->m_bRequesting);
    EXPECT_EQ(4242, info->m_nPlayerId);
    EXPECT_EQ("Rival", info->m_strName);
    EXPECT_EQ(3, info->m_nInfoByte1);
    // A negative value makes sure that the sign survives the reading.
    EXPECT_EQ(-4, info->m_nInfoByte2);
    EXPECT_EQ(8, info->m_nJob);
    EXPECT_EQ(43210, info->m_nPower);
    EXPECT_EQ(57, info->m_nLevel);
    EXPECT_EQ(9090, info->m_nInfoInt);
    EXPECT_EQ("guild text", info->m_strInfoText);
    // Each attribute has its own value, 500, 501 and so on, so a shifted or swapped one would be
    // noticed.
    for (int n = 0; n < KNetPlayerInfo::kAttributeCount; ++n) EXPECT_EQ(500 + n, info->m_arrAttributes[n]);
    // The count is asserted first, because reading index 1 of a shorter array would not be valid.
    ASSERT_EQ(2u, info->m_arrBuffs->count());
    EXPECT_EQ("Shield", static_cast<TOVRA::Buff*>(info->m_arrBuffs->objectAtIndex(1))->m_strName.getStlString());
    ASSERT_EQ(2u, info->m_vecSkills.size());
    EXPECT_EQ("Fire", info->m_vecSkills[0].name);
    EXPECT_EQ(1000, info->m_vecSkills[0].iconId);
    EXPECT_EQ("<cFF0000>burns</c>", info->m_vecSkills[0].description);
    EXPECT_EQ(4, info->m_vecSkills[0].level);
    EXPECT_EQ("Frost", info->m_vecSkills[1].name);
    // Two pieces in slot 0: the later one stays.
    EXPECT_EQ(2u, info->m_dictEquipment->count());
    EXPECT_EQ(203, equipmentMakeId(info, 0));
    EXPECT_EQ(202, equipmentMakeId(info, 3));
    ASSERT_EQ(2u, info->m_arrMercenaries->count());
    EXPECT_EQ(77, static_cast<xpYongBingDes*>(info->m_arrMercenaries->objectAtIndex(0))->id);
    EXPECT_EQ(78, static_cast<xpYongBingDes*>(info->m_arrMercenaries->objectAtIndex(1))->id);
}

TEST_F(KNetPlayerInfoTest, AnAnswerWithZeroCountsEmptiesTheCollectionsFilledBefore) {
    KNetPlayerInfo* info = held();
    PLAYER_SendNetPlayerDetail first;
    fill(first, 1, NetPlayerDetailRecord::full());
    // Flag and asked id are set by hand to stand for a request, so the answer can be delivered
    // without the server. Both are needed: the flag says that an answer is awaited, the id says
    // whose.
    info->m_bRequesting = true;
    info->m_nAskedId = 1;
    deliver(first);
    ASSERT_EQ(2u, info->m_arrBuffs->count());
    PLAYER_SendNetPlayerDetail second;
    // The second record has no buffs, skills, equipment or mercenaries. What the first one filled
    // in must be cleared and not kept or added to.
    fill(second, 2, NetPlayerDetailRecord::empty());
    info->m_bRequesting = true;
    info->m_nAskedId = 2;
    deliver(second);
    EXPECT_EQ(2, m_tAsker.m_nCalls);
    EXPECT_EQ("Nobody", info->m_strName);
    EXPECT_EQ(0u, info->m_arrBuffs->count());
    EXPECT_TRUE(info->m_vecSkills.empty());
    EXPECT_EQ(0u, info->m_dictEquipment->count());
    EXPECT_EQ(0u, info->m_arrMercenaries->count());
}

TEST_F(KNetPlayerInfoTest, WithNoRequestPendingTheAnswerIsPassedOnAndChangesNothing) {
    KNetPlayerInfo* info = held();
    PassedOn* below = PassedOn::attach(21);
    PLAYER_SendNetPlayerDetail answer;
    fill(answer, 9, NetPlayerDetailRecord::full());
    deliver(answer);
    EXPECT_EQ(1, below->count(21, 44));
    EXPECT_EQ(0, m_tAsker.m_nCalls);
    // The name is still the empty one from creation, so not a single field was written before the
    // answer was passed on.
    EXPECT_EQ("", info->m_strName);
    EXPECT_EQ(0u, info->m_arrBuffs->count());
    below->detach();
}

TEST_F(KNetPlayerInfoTest, AFailedViewRequestKeepsTheRequestPendingAndIsPassedOn) {
    KNetPlayerInfo* info = held();
    PassedOn* below = PassedOn::attach(21);
    info->m_bRequesting = true;
    qorErrProtocol failure;
    failure.setMainType(qorErrProtocol::kMainType);
    failure.setSubType(qorErrProtocol::kSubError);
    failure.setErrMainType(21);
    failure.setErrSubType(43);
    // The handler is called directly to see its return value: false means that the message was not
    // taken and goes on to others. The request stays pending, as this failure does not end it.
    EXPECT_FALSE(info->onReceiveRemoteData(&failure));
    EXPECT_TRUE(info->m_bRequesting);
    EXPECT_EQ(0, m_tAsker.m_nCalls);
    below->detach();
}

TEST_F(KNetPlayerInfoTest, OfTwoWaitingObjectsEachTakesTheAnswerForItsOwnPlayerInEitherOrder) {
    // Both orders are tried because the two objects listen one behind the other. In one of them
    // the object asked first has to let the other's answer through.
    for (const bool firstAnsweredFirst : {true, false}) {
        SCOPED_TRACE(firstAnsweredFirst);
        m_tAsker.m_nCalls = 0;
        // The records of the first round are still held and listening in the second. Their
        // requests are done, so they must let these answers pass.
        KNetPlayerInfo* first = held();
        KNetPlayerInfo* second = held();
        first->requestNetPlayerInfo(100);
        second->requestNetPlayerInfo(200);
        NetPlayerDetailRecord forFirst = NetPlayerDetailRecord::full();
        forFirst.name = "First";
        // One full and one empty record make a mix-up visible: the first player has 2 mercenaries,
        // the second has none.
        NetPlayerDetailRecord forSecond = NetPlayerDetailRecord::empty();
        forSecond.name = "Second";
        PLAYER_SendNetPlayerDetail answers[2];
        fill(answers[0], 100, forFirst);
        fill(answers[1], 200, forSecond);
        PassedOn* below = PassedOn::attach(21);
        deliver(answers[firstAnsweredFirst ? 0 : 1]);
        deliver(answers[firstAnsweredFirst ? 1 : 0]);
        // Both answers were taken, so nothing is left for the handler below.
        EXPECT_EQ(0, below->count(21, 44));
        below->detach();
        EXPECT_EQ(2, m_tAsker.m_nCalls);
        EXPECT_EQ(100, first->m_nPlayerId);
        EXPECT_EQ("First", first->m_strName);
        EXPECT_EQ(2u, first->m_arrMercenaries->count());
        EXPECT_EQ(200, second->m_nPlayerId);
        EXPECT_EQ("Second", second->m_strName);
        EXPECT_EQ(0u, second->m_arrMercenaries->count());
        EXPECT_FALSE(first->m_bRequesting);
        EXPECT_FALSE(second->m_bRequesting);
    }
}

TEST_F(KNetPlayerInfoTest, AnAnswerForAnotherPlayerIsPassedOnAndTheRequestStaysPending) {
    KNetPlayerInfo* info = held();
    info->requestNetPlayerInfo(100);
    PassedOn* below = PassedOn::attach(21);
    PLAYER_SendNetPlayerDetail answer;
    fill(answer, 200, NetPlayerDetailRecord::full());
    // The answer is for player 200 while 100 was asked for. The object leaves it to others and
    // goes on waiting.
    deliver(answer);
    EXPECT_EQ(1, below->count(21, 44));
    EXPECT_EQ(0, m_tAsker.m_nCalls);
    EXPECT_TRUE(info->m_bRequesting);
    EXPECT_EQ("", info->m_strName);
    below->detach();
}

TEST_F(KNetPlayerInfoTest, AnAnswerCutAtAnyByteIsTakenButChangesNothingAndCallsNobody) {
    const NetPlayerDetailRecord record = NetPlayerDetailRecord::full();
    const DynArray<signed char> fields[3] = {records::write(record.infoRows()),
                                             records::write(record.equipmentRows()),
                                             records::write(record.mercenaryRows())};
    const int total = fields[0].length() + fields[1].length() + fields[2].length();
    KNetPlayerInfo* info = held();
    PLAYER_SendNetPlayerDetail earlier;
    // A complete answer for player 5 gives the object a known state. Each cut below must leave
    // this name, id and the empty collections as they are, although the cut record holds full
    // lists.
    fill(earlier, 5, NetPlayerDetailRecord::empty());
    info->m_bRequesting = true;
    info->m_nAskedId = 5;
    deliver(earlier);
    ASSERT_EQ(1, m_tAsker.m_nCalls);
    PassedOn* below = PassedOn::attach(21);
    // Each cut keeps the bytes before it: fields before the cut whole, the cut one short, later ones empty.
    for (int cut = 0; cut < total; ++cut) {
        SCOPED_TRACE(cut);
        engine::PoolScope pool;
        DynArray<signed char> kept[3];
        // With field lengths of 10, 6 and 4, for example, a cut at 12 takes 10 bytes of the first
        // field, 2 of the second and 0 of the third.
        int left = cut;
        for (int f = 0; f < 3; ++f) {
            const int take = std::min(left, fields[f].length());
            kept[f] = DynArray<signed char>(take);
            for (int i = 0; i < take; ++i) kept[f][i] = fields[f][i];
            left -= take;
        }
        PLAYER_SendNetPlayerDetail answer;
        answer.setPlayerId(77);
        answer.setPlayerInfo(kept[0]);
        answer.setPlayerEquipment(kept[1]);
        answer.setBattleMercenary(kept[2]);
        // The request is set up anew for each cut, since a damaged answer also ends the waiting.
        info->m_bRequesting = true;
        info->m_nAskedId = 77;
        deliver(answer);
        EXPECT_FALSE(info->m_bRequesting);
        // Unlike the item tip, this object takes a cut answer for itself: the id 77 is readable
        // and matches, so the message is not passed on, but neither is the asker called.
        EXPECT_EQ(0, below->count(21, 44));
        EXPECT_EQ(1, m_tAsker.m_nCalls);
        EXPECT_EQ(5, info->m_nPlayerId);
        EXPECT_EQ("Nobody", info->m_strName);
        EXPECT_EQ(0u, info->m_arrBuffs->count());
        EXPECT_TRUE(info->m_vecSkills.empty());
        EXPECT_EQ(0u, info->m_dictEquipment->count());
        EXPECT_EQ(0u, info->m_arrMercenaries->count());
    }
    below->detach();
}

TEST_F(KNetPlayerInfoTest, JobNamesComeFromTheTableAndOutOfRangeJobsAreWarriors) {
    KNetPlayerInfo* info = held();
    const struct {
        int job;
        const char* name;
    } cases[] = {{0, u8"战士"}, {5, u8"牧师转职1"}, {11, u8"法师转职3"}, {15, u8"游侠转职3"},
                 {16, u8"战士"}, {-1, u8"战士"}};
    for (const auto& c : cases) {
        info->m_nJob = c.job;
        EXPECT_EQ(c.name, info->getJob()) << c.job;
    }
}

TEST_F(KNetPlayerInfoTest, ARetainedRecordOutlivesTheFrameAndItsOwnReleaseStopsItListening) {
    KNetPlayerInfo* info = KNetPlayerInfo::create();
    info->retain();   // the asking screen
    info->retain();   // the details screen
    // The reference from creation goes with the pool here, which leaves the two taken above. The
    // release below brings the count to 1.
    frames(2);        // the end-of-frame drains
    info->setReceiveEndCB(&m_tAsker, &Asker::onDetails);
    info->release();  // the asking screen lets go through the record's own release
    EXPECT_EQ(1u, info->retainCount());
    PassedOn* below = PassedOn::attach(21);
    // The record is set up as if it were waiting for player 8, so the one reason left for passing
    // the answer on is that it no longer listens.
    info->m_bRequesting = true;
    info->m_nAskedId = 8;
    PLAYER_SendNetPlayerDetail answer;
    fill(answer, 8, NetPlayerDetailRecord::full());
    deliver(answer);
    EXPECT_EQ(0, m_tAsker.m_nCalls);
    EXPECT_EQ(1, below->count(21, 44));
    EXPECT_EQ("", info->m_strName);
    // The last reference is dropped here, as this record is not in the fixture's list and TearDown
    // will not release it.
    static_cast<engine::Object*>(info)->release();
    below->detach();
}

}  // namespace
}  // namespace klibtest
