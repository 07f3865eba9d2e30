// The shared reward and guide flags: what a fresh object holds, the target
// times of 12/30 as the message processor stores them for the heads-up icons,
// and the more-attributes node held while it is the shared one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "REWARD.h"
#include "engine/base/AutoreleasePool.h"
#include "gameunit/CQProtocolProcessor.h"
#include "scene/CQFuncMenuLayer.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/xpOnlineReward.h"
#include "ui/activity/xpShareData.h"
#include "ui/role/xpRoleGengDuoShuXing.h"

namespace {

// A fresh object of its own, not the shared one.
class FreshShareData : public xpShareData {
  public:
    FreshShareData() = default;
};

class xpShareDataTest : public activitytest::ActivityFixture {};

TEST_F(xpShareDataTest, AFreshObjectHoldsTheDefaults) {
    // The new object carries one reference that belongs to the test and is given back by release()
    // on the last line. The checks in between are EXPECTs, so a failed row does not skip that
    // release.
    FreshShareData* data = new FreshShareData();
    struct Default {
        const char* field;
        int value;
        int expected;
    };
    // Each getter is read while the table is built, before the first check runs. Strings and
    // pointers are turned into 1 or 0 to fit the int columns. The scroll tag is the one field that
    // starts at -1, as 0 would be a usable number.
    const Default defaults[] = {
        {"openQiDaoGuide", data->getOpenQiDaoGuide(), 0},
        {"levelShow", data->getLevelShow(), 0},
        {"getNewMerShow", data->getGetNewMerShow(), 0},
        {"roleEquipGuide", data->getRoleEquipGuide(), 0},
        {"newMerGuide", data->getNewMerGuide(), 0},
        {"merScrollTag", data->getMerScrollTag(), -1},
        {"beiBaoState", data->getBeiBaoState(), 0},
        {"goal times", data->getTargetTimes(306), 0},
        {"daily times", data->getTargetTimes(302), 0},
        {"seven-day times", data->getTargetTimes(310), 0},
        {"tips empty", data->getLevelUpStrTips().empty() ? 1 : 0, 1},
        {"the icon", data->getOnlineReward() != nullptr ? 1 : 0, 1},
        {"the more-attributes node", data->getGengDuoShuXingNode() != nullptr ? 1 : 0, 1},
    };
    for (const Default& row : defaults) EXPECT_EQ(row.value, row.expected) << row.field;
    EXPECT_EQ(data->getOnlineReward()->getFinished(), 0);
    data->release();
}

TEST_F(xpShareDataTest, TargetTimesOfThePushedMessageByKind) {
    ASSERT_EQ(childrenOf<CQProtocolProcessor>(root()).size(), 1u) << "the root layer's message processor";
    xpShareData* share = xpShareData::shareXpShareData();
    // Two of the three counters start at values of their own, so a message stored under the wrong
    // id shows up as a changed 7 or 9.
    share->setTargetTimes(306, 7);
    share->setTargetTimes(310, 9);
    struct Case {
        int kind;
        int times;
        int goal, daily, sevenDay;
    };
    // Kind 1 twice: the last times stand, the other kinds keep theirs; kinds
    // outside 0 to 2 change nothing.
    const Case cases[] = {
        {1, 5, 7, 5, 9},   {1, 2, 7, 2, 9}, {3, 40, 7, 2, 9},
        {-1, 41, 7, 2, 9}, {0, 4, 4, 2, 9}, {2, 6, 4, 2, 6},
    };
    // The rows build on each other and cannot be reordered alone: kind 1 writes 302, kind 0 turns
    // the 7 of 306 into 4, and kind 2 turns the 9 of 310 into 6.
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " times " + std::to_string(c.times));
        // The wait below ends when this flag is set, so it has to be cleared first. Left over from
        // the previous row, it would end the wait before the new message was handled. Ignored
        // kinds set it too.
        CQFuncMenuLayer::setResetMenuItem(false);
        REWARD_CanDoTimesTarget message;
        message.setTimes(c.times);
        message.setCanDoType(static_cast<signed char>(c.kind));
        ASSERT_TRUE(pushAndWait(message, [] { return CQFuncMenuLayer::getResetMenuItem(); }))
            << "the function menu is marked for its rebuild";
        EXPECT_EQ(share->getTargetTimes(306), c.goal);
        EXPECT_EQ(share->getTargetTimes(302), c.daily);
        EXPECT_EQ(share->getTargetTimes(310), c.sevenDay);
        // Ids next to the three known ones, and the negative of one, read as 0 even after values
        // were stored.
        for (int other : {0, 300, 301, 303, 307, 311, -306})
            EXPECT_EQ(share->getTargetTimes(other), 0) << other;
    }
}

TEST_F(xpShareDataTest, TheMoreAttributesNodeIsHeldWhileItIsTheSharedOne) {
    FreshShareData* data = new FreshShareData();
    xpRoleGengDuoShuXing* first = xpRoleGengDuoShuXing::create();
    xpRoleGengDuoShuXing* second = xpRoleGengDuoShuXing::create();
    first->retain();
    second->retain();
    // Draining the pool drops the references held by create(), which leaves each node with just
    // the test's own. The exact counts below depend on that.
    engine::PoolManager::drainMainPool();
    data->setGengDuoShuXingNode(first);
    data->setGengDuoShuXingNode(first);
    EXPECT_EQ(first->retainCount(), 2u) << "held once, however often it is given";
    // The swap takes one reference on the new node and drops the one on the old: second goes from
    // 1 to 2, first from 2 to 1.
    data->setGengDuoShuXingNode(second);
    EXPECT_EQ(data->getGengDuoShuXingNode(), second);
    EXPECT_EQ(first->retainCount(), 1u) << "the node it replaced is let go";
    EXPECT_EQ(second->retainCount(), 2u);
    first->release();
    second->release();
    data->release();  // lets the second go as well; the leak check sees nothing left
}

}  // namespace
