// The award panel against the loopback game server: its five tabs built once
// and moved in and out, each asking afresh on every visit; the pushes that
// reach the message processor while a tab is shown; its openers (the
// online-reward icon and the heads-up icon 316) and its close button.
#include <gtest/gtest.h>

#include <string>

#include "PLAYER.h"
#include "REWARD.h"
#include "SIGN.h"
#include "engine/menu/MenuItem.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "gameunit/Role.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/JAwardPanel.h"
#include "ui/activity/JContinuousLogin.h"
#include "ui/activity/JOnlineAward.h"
#include "ui/activity/xpCheckIn.h"
#include "ui/activity/xpOnlineReward.h"
#include "ui/base/CQTabControl.h"

namespace {

// Drives the real award panel from outside and reads it back through the node tree. SetUp puts the
// registry's creator in place, opened() pushes the screen and steps the frame that makes it, and
// select() changes tabs. From there a test looks for requests with sent(), feeds server messages
// with deliver(), and asks shownTab() which layer is in the content node. The role and the share
// data outlive a single test, so what the pushes write there is cleared between tests.
class JAwardPanelTest : public activitytest::ActivityFixture {
  protected:
    // The creator is set on a layer info that must already be registered, so the base SetUp runs
    // first.
    void SetUp() override {
        ActivityFixture::SetUp();
        useRealScreen(JAwardPanel::kName);
    }
    // Runs after each test though one alone adds the friend, so the removal also meets an id that
    // is not in the list.
    void TearDown() override {
        TOVRA::Role::shareRole()->removeFriend(kFriendId);
        ActivityFixture::TearDown();
    }
    // EXPECT does not stop the caller, so a failed open comes back as null and each test asserts
    // it before use.
    JAwardPanel* opened() {
        JAwardPanel* panel = openScreen<JAwardPanel>(JAwardPanel::kName);
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Null for an empty content node and for one with two children alike, so an old tab left
    // attached beside the new one fails the comparisons.
    engine::Node* shownTab(JAwardPanel* panel) const {
        const auto& children = panel->getContentNode()->getChildren();
        return children.size() == 1 ? children[0] : nullptr;
    }
    // Goes straight to the tab control without a touch, so it works even while the busy spinner is
    // taking touches.
    void select(JAwardPanel* panel, int index) {
        panel->getTabControl()->setSelected(panel->getTabItem(index));
    }
    static constexpr int kFriendId = 880011;
};

TEST_F(JAwardPanelTest, TheOnlineTabShowsFirstAndEachVisitAsksAgain) {
    JAwardPanel* panel = opened();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(dynamic_cast<JOnlineAward*>(shownTab(panel)), nullptr);
    EXPECT_TRUE(sent(12, 22).has_value());
    for (int i = 0; i < JAwardPanel::kTabs; ++i) EXPECT_NE(panel->getTabLayer(i), nullptr) << i;

    select(panel, 1);
    EXPECT_EQ(shownTab(panel), panel->getTabLayer(1));
    EXPECT_TRUE(sent(12, 42).has_value());
    auto* online = dynamic_cast<JOnlineAward*>(panel->getTabLayer(0));
    // Delivered while tab 1 is shown: the 30 seconds must not reach the online tab, whose counter
    // stays at 0.
    REWARD_OnlineRewardRemainTime remain;
    remain.setRemainTime(30);
    deliver(remain);
    EXPECT_EQ(online->getRemainSeconds(), 0) << "the hidden tab no longer listens";

    select(panel, 0);
    EXPECT_TRUE(sent(12, 22).has_value()) << "back on the tab it asks again";
    deliver(remain);
    // One frame of two seconds: 30 - 2 = 28.
    frames(1, 2.0f);
    EXPECT_EQ(online->getRemainSeconds(), 28) << "its countdown runs again";
}

TEST_F(JAwardPanelTest, PushesReachTheProcessorWhileEveryTabIsShown) {
    JAwardPanel* panel = opened();
    ASSERT_NE(panel, nullptr);
    xpShareData* share = xpShareData::shareXpShareData();
    for (int i = 0; i < JAwardPanel::kTabs; ++i) {
        SCOPED_TRACE(i);
        select(panel, i);
        EXPECT_EQ(shownTab(panel), panel->getTabLayer(i));
        REWARD_CanDoTimesTarget times;
        // The count differs on each round, 10 to 14 over the five tabs, so a value left by the tab
        // before cannot pass for this one's.
        times.setTimes(10 + i);
        times.setCanDoType(1);
        deliver(times);
        EXPECT_EQ(share->getTargetTimes(xpShareData::kDailyIcon), 10 + i);
        // Removed before each push, so finding the friend proves that this round's message
        // arrived.
        TOVRA::Role::shareRole()->removeFriend(kFriendId);
        PLAYER_AddFriendOk added;
        added.setId(kFriendId);
        added.setName("friend");
        deliver(added);
        EXPECT_NE(TOVRA::Role::shareRole()->getFriend(kFriendId), nullptr)
            << "a PLAYER push reaches the role";
    }
}

TEST_F(JAwardPanelTest, TheSignInTabLeavesTheTabBarAndTheCloseButtonWorking) {
    JAwardPanel* panel = opened();
    ASSERT_NE(panel, nullptr);
    // The list requests wait for their replies, which hold the spinner that takes every touch.
    SIGN_SendSignInList list;
    list.setTotalSign(1);
    // Scripted before the tab is selected, because entering it sends the request that this reply
    // answers.
    m_tServer.script(11, 1, peer::GameTestReply::of(list));
    select(panel, 2);
    auto* signIn = dynamic_cast<xpCheckIn*>(shownTab(panel));
    ASSERT_NE(signIn, nullptr);
    EXPECT_FALSE(signIn->isOwnScreen());
    ASSERT_TRUE(repliesIn());
    EXPECT_EQ(signIn->getTotalSign(), 1);
    // A real touch on the continuous-login tab, with the sign-in entered last.
    engine::MenuItem* tab = panel->getTabItem(1);
    const engine::Point centre = tab->convertToWorldSpace(
        engine::Point(tab->getContentSize().width / 2, tab->getContentSize().height / 2));
    tap(centre.x, centre.y);
    EXPECT_EQ(shownTab(panel), panel->getTabLayer(1));
    select(panel, 2);
    // Entering the tab again sends its requests again. Without this wait the spinner would swallow
    // the tap on the close button.
    ASSERT_TRUE(repliesIn());
    engine::MenuItem* close = panel->getCloseButton();
    const engine::Point corner = close->convertToWorldSpace(
        engine::Point(close->getContentSize().width / 2, close->getContentSize().height / 2));
    tap(corner.x, corner.y);
    EXPECT_TRUE(framesUntil([this] { return !isOpen(JAwardPanel::kName); }));
}

TEST_F(JAwardPanelTest, TheOnlineRewardIconOpensOnePanel) {
    xpOnlineReward* icon = xpOnlineReward::create();
    ASSERT_NE(icon, nullptr);
    root()->addChild(icon);
    engine::Node* button = icon->getButton();
    const engine::Point centre = button->convertToWorldSpace(
        engine::Point(button->getContentSize().width / 2, button->getContentSize().height / 2));
    // Both taps use the same point, worked out before the panel covers the icon. The first opens
    // the panel on the next frame.
    tap(centre.x, centre.y);
    frames(1);
    ASSERT_TRUE(isOpen(JAwardPanel::kName));
    // The open panel takes the second tap.
    tap(centre.x, centre.y);
    frames(1);
    int panels = 0;
    // Counted on the root, since getLayer returns a single layer and would not reveal a second
    // panel.
    for (engine::Node* child : root()->getChildren())
        panels += dynamic_cast<JAwardPanel*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(panels, 1);
    auto* panel = dynamic_cast<JAwardPanel*>(manager()->getLayer(JAwardPanel::kName));
    ASSERT_NE(panel, nullptr);
    panel->getCloseButton()->activate();
    EXPECT_TRUE(framesUntil([this] { return !isOpen(JAwardPanel::kName); }));
}

TEST_F(JAwardPanelTest, TheDayTitlesStayBelowTheTabRow) {
    JAwardPanel* panel = opened();
    ASSERT_NE(panel, nullptr);
    select(panel, 1);
    auto* days = dynamic_cast<JContinuousLogin*>(shownTab(panel));
    ASSERT_NE(days, nullptr);
    engine::MenuItem* tab = panel->getTabItem(0);
    // The node's origin is its lower edge and y grows upward, so a title clear of the tabs has its
    // top at or below this value.
    const float tabBottom = tab->convertToWorldSpace(engine::Point(0, 0)).y;
    for (int i = 0; i < 4; ++i) {
        engine::Node* card = days->getCard(i);
        ASSERT_NE(card, nullptr) << i;
        auto* title = dynamic_cast<engine::TtfLabel*>(card->getChildByTag(JContinuousLogin::kTitleTag));
        ASSERT_NE(title, nullptr) << i;
        // The title's 24-point line, centred on its position, ends below the tabs.
        const float top = title->getParent()->convertToWorldSpace(title->getPosition()).y + 12;
        EXPECT_LE(top, tabBottom) << i;
    }
}

TEST_F(JAwardPanelTest, PictureOfThePanel) {
    JAwardPanel* panel = opened();
    ASSERT_NE(panel, nullptr);
    // Two more frames before the picture; shoot() switches rendering on for the snapshot alone.
    frames(2);
    shoot("award-panel");
    EXPECT_EQ(panel->getTabControl()->getSelectedItem(), panel->getTabItem(0));
}

}  // namespace
