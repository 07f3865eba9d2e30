// The online-reward icon: its count-down against the engine clock, the award
// panel its button opens, and its REWARD handler that only looks.
#include <gtest/gtest.h>

#include "REWARD.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/xpOnlineReward.h"

namespace {

// Sets a duration and a start time on the icon and reads the time left, the finished flag and both
// texts after an update. Because the time left comes from the clock and not from summed frame
// steps, a test can place the start anywhere in the past or future. The button and the message
// handler are tried on icons of their own.
class xpOnlineRewardTest : public activitytest::ActivityFixture {};

TEST_F(xpOnlineRewardTest, TheCountDownShowsTheTimeLeftThenTheCollectText) {
    xpOnlineReward* icon = xpOnlineReward::create();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getLabel(), nullptr) << "the count-down font ships";
    root()->addChild(icon);
    struct Case {
        double startedAgo;
        int remaining;
        int finished;
        std::string shown;
        std::string timeText;
    };
    // With a duration of 120 s: started 30 s ago leaves 90; 119.5 s ago leaves half a second,
    // which already counts as 0 and finished; 125 s ago would be -5 and is held at 0. A start 3600
    // s ahead leaves 3720, one hour and two minutes.
    const Case cases[] = {
        {30, 90, 0, "00：01：30", "00:01:30"},
        {119.5, 0, 1, "可领取", "00:00:00"},
        {125, 0, 1, "可领取", "00:00:00"},
        {-3600, 3720, 0, "01：02：00", "01:02:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startedAgo);
        icon->setDuration(120);
        // Start times are in milliseconds and the case gives seconds, hence the factor of 1000.
        icon->setStartTime(qorUtil::getCurrentTime() - c.startedAgo * 1000);
        icon->update(0);
        EXPECT_EQ(icon->getRemaining(), c.remaining);
        EXPECT_EQ(icon->getFinished(), c.finished);
        EXPECT_EQ(icon->getLabel()->getString(), c.shown);
        EXPECT_EQ(icon->getTimeText(), c.timeText);
    }
    // Left alone on the stage it counts on by itself.
    icon->setStartTime(qorUtil::getCurrentTime());
    // The duration is still 120 s from the table, so 61 s leave 59 and a further 60 s pass the
    // end.
    frames(1, 61.0f);
    EXPECT_EQ(icon->getRemaining(), 59);
    frames(1, 60.0f);
    EXPECT_EQ(icon->getFinished(), 1);
    EXPECT_EQ(icon->getLabel()->getString(), std::string("可领取"));
}

TEST_F(xpOnlineRewardTest, TheButtonOpensTheAwardPanelAScreenOfTheManager) {
    xpOnlineReward* icon = xpOnlineReward::create();
    ASSERT_NE(icon, nullptr);
    root()->addChild(icon);
    icon->getButton()->activate();
    EXPECT_FALSE(isOpen("JAwardPanel")) << "opened on the next tick";
    frames(1);
    EXPECT_TRUE(isOpen("JAwardPanel"));
    // Its close button pops it by name.
    manager()->popLayer("JAwardPanel", true);
    frames(30);
    EXPECT_FALSE(isOpen("JAwardPanel"));
}

TEST_F(xpOnlineRewardTest, RewardMessagesPassTheIcon) {
    xpOnlineReward* icon = xpOnlineReward::create();
    ASSERT_NE(icon, nullptr);
    // The icon has no parent here, so the test holds it itself while messages are delivered and
    // gives it back at the end.
    icon->retain();
    klibtest::PassedOn* after = klibtest::PassedOn::attach(12);
    REWARD_OnlineRewardRemainTime remain;
    remain.setRemainTime(30);
    REWARD_RewardResult result;
    result.setMsg("ok");
    deliver(remain);
    deliver(result);
    EXPECT_EQ(after->count(12, 20), 1);
    EXPECT_EQ(after->count(12, 4), 1);
    after->detach();
    icon->release();
}

}  // namespace
