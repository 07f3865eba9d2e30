// The world boss inspire popup against the loopback game server: what it
// shows of the player status the world boss data keeps, the gold cool-down on
// the engine clock, its requests, its touches and its rebuilds.
#include <gtest/gtest.h>

#include <string>

#include "BOSS.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "qor/base/qorBgMask.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/xpBossInspire.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/copy/KWorldBossData.h"

namespace {

// Drives the popup with real status messages: the helper pushes one through the loopback server
// and waits until the shared world boss data holds it, and the popup takes its headline, prices
// and cool-down from there. A status therefore has to be in before the popup opens, and a later
// one makes the open popup rebuild. Time moves only as the tests run frames, so the cool-down can
// be checked to the second. Requests are read back from what the client sent.
class xpBossInspireTest : public activitytest::ActivityFixture {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        useRealScreen(xpBossInspire::kName);
        // The map scene's hold on the world boss data, with its handler.
        m_pData = KWorldBossData::retainData();
        m_pData->setNetProtocolCallback(true);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the handler goes while this test still holds the
        // data, and the base fixture is torn down last.
        m_pData->setNetProtocolCallback(false);
        m_pData->release();
        ActivityFixture::TearDown();
    }
    // The status arrives from the server and the data keeps it.
    void status(int level, int percent, int gold, int token, int freeze) {
        BOSS_NotifyPlayerStatus message;
        message.setState(1);
        message.setInspireLevel(static_cast<signed char>(level));
        message.setProPercent(percent);
        message.setInspireGold(gold);
        message.setInspireToken(token);
        message.setFreezeInspire(freeze);
        // The wait ends as soon as the kept gold price equals the new one, so each call within a
        // test needs a gold price that differs from the last, or it returns before the message has
        // arrived.
        ASSERT_TRUE(pushAndWait(
            message, [this, gold] { return m_pData->getPlayerStatus().getInspireGold() == gold; }));
    }
    KWorldBossData* m_pData = nullptr;
};

TEST_F(xpBossInspireTest, TheStatusGivesTheHeadlineThePricesAndTheGoldCoolDown) {
    status(3, 15, 5000, 20, 60);
    xpBossInspire* popup = openScreen<xpBossInspire>(xpBossInspire::kName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getHeadline(), std::string("当前鼓舞层数 <c00ff00>3</c>,队伍属性＋15%"));
    EXPECT_TRUE(showsText(popup->getGoldButton()->getNormalImage(), u8"5000 金币"));
    EXPECT_TRUE(showsText(popup->getGoldButton()->getSelectedImage(), u8"5000 金币"));
    EXPECT_TRUE(showsText(popup->getDiamondButton()->getNormalImage(), u8"20 钻石"));
    EXPECT_EQ(popup->getBackground()->getContentSize().width, 367);
    EXPECT_EQ(popup->getBackground()->getContentSize().height, 298);

    // A freeze of 60 s less 29.5 s leaves 30.5 s, which the label shows as 30 because the fraction
    // is dropped.
    frames(1, 29.5f);
    EXPECT_FALSE(popup->getGoldButton()->isEnabled()) << "grey while the gold inspire cools";
    EXPECT_TRUE(popup->getDiamondButton()->isEnabled());
    EXPECT_EQ(popup->getCoolDownLabel()->getString(), std::string("00：00：30"));
    shoot("activity-inspire-cooling");
    frames(1, 31.5f);
    EXPECT_TRUE(popup->getGoldButton()->isEnabled()) << "61 s after the status arrived";
    EXPECT_EQ(popup->getCoolDownLabel()->getString(), std::string("00：00：00"));
    shoot("activity-inspire");
}

TEST_F(xpBossInspireTest, TheButtonsAskForTheirInspire) {
    status(0, 0, 100, 2, 0);
    xpBossInspire* popup = openScreen<xpBossInspire>(xpBossInspire::kName);
    ASSERT_NE(popup, nullptr);
    frames(1);
    popup->getGoldButton()->activate();
    // Taken before the other button is pressed, so that each lookup finds its own request; type 0
    // is the gold inspire and 1 the diamond one.
    auto gold = sent(109, 10);
    ASSERT_TRUE(gold.has_value());
    EXPECT_EQ(gold->as<BOSS_RequestInspire>()->getType(), 0);
    popup->getDiamondButton()->activate();
    auto diamond = sent(109, 10);
    ASSERT_TRUE(diamond.has_value());
    EXPECT_EQ(diamond->as<BOSS_RequestInspire>()->getType(), 1);
}

TEST_F(xpBossInspireTest, ATouchOutsideTheFrameClosesIt) {
    status(1, 5, 100, 2, 0);
    ASSERT_NE(openScreen<xpBossInspire>(xpBossInspire::kName), nullptr);
    frames(1);
    press(320, 440);  // inside the frame, above the buttons
    release(320, 440);
    frames(2);
    EXPECT_TRUE(isOpen(xpBossInspire::kName));
    press(100, 100);
    release(100, 100);
    frames(2);
    EXPECT_FALSE(isOpen(xpBossInspire::kName));
}

TEST_F(xpBossInspireTest, ANewStatusRebuildsUnderTheSameMaskAndPassesOn) {
    status(1, 5, 100, 2, 0);
    xpBossInspire* popup = openScreen<xpBossInspire>(xpBossInspire::kName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(childrenOf<qorUtil::qorBgMask>(popup).size(), 1u);
    // Attached once the popup is open, so it counts only what the popup's own handler has let
    // through.
    klibtest::PassedOn* after = klibtest::PassedOn::attach(109);
    status(2, 10, 200, 4, 0);
    EXPECT_EQ(after->count(109, 3), 1) << "the popup only looks at the status";
    after->detach();
    EXPECT_EQ(popup->getHeadline(), std::string("当前鼓舞层数 <c00ff00>2</c>,队伍属性＋10%"));
    EXPECT_TRUE(showsText(popup->getGoldButton()->getNormalImage(), u8"200 金币"));
    EXPECT_EQ(childrenOf<qorUtil::qorBgMask>(popup).size(), 1u) << "the mask of the opening stays";
    // One mask plus one content means the old content was removed and not left under the new one.
    EXPECT_EQ(childrenOf<engine::Node>(popup).size(), 2u) << "the mask and one content";
}

}  // namespace
