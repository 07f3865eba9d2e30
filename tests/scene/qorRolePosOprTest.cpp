// The position reporter against the loopback game server, and the reward
// carriers' shared arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ProtocolMessages.h"
#include "engine/base/AutoreleasePool.h"
#include "gameunit/Role.h"
#include "net/socket/NetFixture.h"
#include "qor/base/qorRolePos.h"
#include "scene/qorRolePosOpr.h"
#include "ui/copy/qorSendCommonCopyReward.h"
#include "ui/copy/qorSendCopyRewardDetail.h"

namespace nettest {
namespace {

// The stored map id and the sending flag are shared by all reporters and outlive a test, so both
// are reset before the network fixture shuts down.
class qorRolePosOprTest : public NetFixture {
  protected:
    void TearDown() override {
        qorSharedData::sharedData()->getRolePos()->setMapId(-1);
        TOVRA::qorRolePosOpr::setIsSendPosChanged(false);
        NetFixture::TearDown();
    }
};

// The reports fall on runs 4, 4 + 60 = 64 and 64 + 60 = 124. The next would be run 184, so 130
// runs must give exactly three.
TEST_F(qorRolePosOprTest, ReportsOnTheFourthRunAndEverySixtiethAfter) {
    connect();
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setMapId(5);
    role->setPixelPosition(320, 640);
    engine::PoolScope pool;
    TOVRA::qorRolePosOpr* opr = TOVRA::qorRolePosOpr::create();
    // This has to follow create(), which switches storing off; set earlier, the flag would be lost
    // and the role's position would not be stored.
    TOVRA::qorRolePosOpr::setIsSendPosChanged(true);

    // A report is a message queued on that run: still waiting, or already put into a packet by the
    // sending thread (the queue is read first: a message leaves it only as it is packed).
    packets()->takeMadeTypes();
    std::vector<int> reportRuns;
    for (int run = 1; run <= 130; ++run) {
        opr->update();
        bool reported = packets()->getSendQueueSize() > 0;
        const std::vector<std::pair<int, int>> made = packets()->takeMadeTypes();
        reported = reported || std::find(made.begin(), made.end(), std::make_pair(21, 92)) != made.end();
        if (reported) {
            reportRuns.push_back(run);
            // Sending empties the queue, and the call after it discards the packed types.
            // Otherwise the same report would be counted again on the next run.
            sendStep();
            packets()->takeMadeTypes();
        }
    }
    EXPECT_EQ((std::vector<int>{4, 64, 124}), reportRuns);
    for (int i = 0; i < 3; ++i) {
        // A generous bound: the socket is real and the machine may be loaded.
        std::optional<peer::GameTestMessage> message = m_tServer.waitForMessage(21, 92, 30000);
        ASSERT_TRUE(message);
        PLAYER_SendPosition* position = message->as<PLAYER_SendPosition>();
        ASSERT_NE(nullptr, position);
        EXPECT_EQ(5, position->getMapId());
        EXPECT_EQ(320, position->getX());
        EXPECT_EQ(640, position->getY());
    }
    // The three expected messages have been taken, so a short wait is enough to show that no
    // fourth one follows.
    EXPECT_FALSE(m_tServer.waitForMessage(21, 92, 50));
}

// The first reporter stores map 5 at (100, 200). The second one runs with storing off while the
// role is elsewhere, and must still report the first point.
TEST_F(qorRolePosOprTest, WhileStoringIsOffTheLastStoredPointIsKeptAndReported) {
    connect();
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setMapId(5);
    role->setPixelPosition(100, 200);
    engine::PoolScope pool;
    TOVRA::qorRolePosOpr::setIsSendPosChanged(true);
    // A new reporter (a new map scene) starts with storing off.
    TOVRA::qorRolePosOpr* ordinary = TOVRA::qorRolePosOpr::create();
    // The flag was set to true just before create(), so reading false here shows that creating a
    // reporter clears it, not that it was never set.
    EXPECT_FALSE(TOVRA::qorRolePosOpr::getIsSendPosChanged());
    TOVRA::qorRolePosOpr::setIsSendPosChanged(true);
    for (int run = 0; run < 4; ++run) ordinary->update();
    sendStep();

    // Inside a copy: another map, another point, storing off.
    TOVRA::qorRolePosOpr* inCopy = TOVRA::qorRolePosOpr::create();
    role->setMapId(40);
    role->setPixelPosition(900, 50);
    // Four runs bring a report again because each reporter counts its own runs. With a count
    // carried over, these would be runs 5 to 8 and nothing would be sent.
    for (int run = 0; run < 4; ++run) inCopy->update();
    sendStep();

    qorRolePos* rolePos = qorSharedData::sharedData()->getRolePos();
    EXPECT_EQ(5, rolePos->getMapId());
    EXPECT_EQ(engine::Point(100, 200), rolePos->getMapPt());
    // One message comes from each reporter. Had the second read the role directly, it would carry
    // map 40 and x 900 instead of 5 and 100.
    for (int i = 0; i < 2; ++i) {
        std::optional<peer::GameTestMessage> message = m_tServer.waitForMessage(21, 92, 2000);
        ASSERT_TRUE(message);
        EXPECT_EQ(5, message->as<PLAYER_SendPosition>()->getMapId());
        EXPECT_EQ(100, message->as<PLAYER_SendPosition>()->getX());
    }
}

TEST(qorCopyRewardCarrierTest, ArraysOutliveTheMessageAndUnsetOnesStayNull) {
    engine::PoolScope pool;
    qorSendCommonCopyReward* common = qorSendCommonCopyReward::create();
    qorSendCopyRewardDetail* detail = qorSendCopyRewardDetail::create();
    {
        // The message is deleted before anything is checked, so the carriers must keep the array
        // contents alive by themselves. The first constructor argument is the length: (3, 11, 12,
        // 13) holds three items, with 13 at index 2.
        COMMONCOPY_SendCommonCopyReward* message = new COMMONCOPY_SendCommonCopyReward();
        message->setRewardItemIds(DynArray<int>(3, 11, 12, 13));
        message->setRewardItemCounts(DynArray<int>(3, 1, 2, 3));
        std::string text = "first kill";
        common->setEndDesc(text);
        common->setRewardItemIds(message->getRewardItemIds());
        detail->setRewardItemCounts(message->getRewardItemCounts());
        // Changing the source string after the setter shows that the carrier holds its own copy:
        // the description still starts with a small f.
        text[0] = 'F';
        delete message;
    }
    ASSERT_EQ(3, common->getRewardItemIds().length());
    EXPECT_EQ(13, common->getRewardItemIds()[2]);
    EXPECT_EQ(3, detail->getRewardItemCounts()[2]);
    EXPECT_EQ("first kill", common->getEndDesc());
    EXPECT_TRUE(common->getRewardItemIconIds().isNull());
    EXPECT_TRUE(common->getRewardItemCounts().isNull());
    EXPECT_TRUE(detail->getRewardItemIds().isNull());
    // An array that was never set has length -1, not 0, so code that loops or compares lengths can
    // tell it from an empty one.
    EXPECT_EQ(-1, detail->getRewardItemIconIds().length());
    EXPECT_EQ(0, common->getCopyId());
    EXPECT_EQ(0, detail->getGrade());
}

}  // namespace
}  // namespace nettest
