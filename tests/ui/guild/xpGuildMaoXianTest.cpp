// The adventure hall: what its opening and its tabs ask for and report, the
// replies it takes and passes on, its info panel, the level-up with its
// question, closing and returning to the guild main screen, and how its two
// tabs look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MaoXianFixture.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "qor/base/qorScreenRegistry.h"
#include "ui/base/CQTabControl.h"
#include "ui/klib/KUiScrollLayer.h"

namespace guildtest {
namespace {

class xpGuildMaoXianTest : public MaoXianFixture {
  protected:
    static engine::MenuItem* tab(xpGuildMaoXian* hall, int index) {
        return dynamic_cast<engine::MenuItem*>(
            hall->getTabControl()->getChildren()[static_cast<size_t>(index)]);
    }
    static std::vector<std::string> infoLines(xpGuildMaoXian* hall) {
        return {stringOf(hall->getInfoLabel(1)), stringOf(hall->getInfoLabel(2)),
                stringOf(hall->getInfoLabel(3))};
    }
};

TEST_F(xpGuildMaoXianTest, OpeningAsksForTheListAndTheInfoAndTheTabsAskAgain) {
    // The registry makes the hall itself.
    bool registered = false;
    for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
        if (std::string(screen.name) != xpGuildMaoXian::kName) continue;
        engine::Layer* made = screen.create();
        registered = dynamic_cast<xpGuildMaoXian*>(made) != nullptr;
        frames(1);
    }
    EXPECT_TRUE(registered);
    EXPECT_EQ(operLogs(0x02010000), 2) << "the made hall reported its tab twice";

    auto* hall = dynamic_cast<xpGuildMaoXian*>(open(xpGuildMaoXian::kName));
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->getPosition(), engine::Point(480, 320));
    EXPECT_TRUE(hall->isTaskTab());
    EXPECT_EQ(hall->getTaskPage()->getParent(), hall->getBackground());
    EXPECT_EQ(hall->getTaskPage()->getPosition(), engine::Point(9, 9));
    EXPECT_EQ(hall->getOfferRewardPage()->getParent(), nullptr);
    // The task page enters first, then the hall asks for its guild's task info.
    ASSERT_TRUE(sent(32, 49).has_value());
    int list = -1, info = -1;
    const std::vector<peer::GameTestMessage> all = m_tServer.messages();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].mainType == 32 && all[i].subType == 51) list = static_cast<int>(i);
        if (all[i].mainType == 32 && all[i].subType == 49) {
            info = static_cast<int>(i);
            EXPECT_EQ(all[i].as<COMMUNITY_GetTaskInfo>()->getCommunityId(), 12);
        }
    }
    EXPECT_TRUE(list >= 0 && list < info);
    EXPECT_TRUE(sent(32, 51).has_value());
    EXPECT_EQ(operLogs(0x02010000), 2);
    // The answers end the busy spinner, which takes the taps while it shows.
    auto tasks = taskList({});
    auto details = taskInfo(1, 1000, 5, 6);
    ASSERT_TRUE(arrives(*tasks, 32, 51));
    ASSERT_TRUE(arrives(*details, 32, 49));

    // The task tab's handler while its page is shown: one more report and nothing else
    // (a tap on the current tab runs no handler).
    tapOn(tab(hall, 0));
    EXPECT_EQ(operLogs(0x02010000), 0);
    hall->onClickDownTask(nullptr);
    EXPECT_EQ(operLogs(0x02010000), 1);
    EXPECT_TRUE(nothingSent(32, 51));
    // The offer tab asks for the offers; back to the tasks asks for the list again.
    tapOn(tab(hall, 1));
    EXPECT_FALSE(hall->isTaskTab());
    EXPECT_EQ(hall->getTaskPage()->getParent(), nullptr);
    EXPECT_EQ(hall->getOfferRewardPage()->getParent(), hall->getBackground());
    EXPECT_TRUE(sent(32, 61).has_value());
    EXPECT_EQ(operLogs(0x02010000), 0);
    auto offers = offerList({});
    ASSERT_TRUE(arrives(*offers, 32, 61));
    hall->onClickDownXuanShang(nullptr);
    EXPECT_TRUE(nothingSent(32, 61)) << "already shown";
    tapOn(tab(hall, 0));
    EXPECT_TRUE(sent(32, 51).has_value());
    EXPECT_EQ(operLogs(0x02010000), 1);

    // The operation log switched off by the server: no report.
    xpOperLog::sharedXpOperLog()->setClose(1);
    hall->onClickDownTask(nullptr);
    EXPECT_EQ(operLogs(0x02010000), 0);
}

TEST_F(xpGuildMaoXianTest, TheHallTakesItsFourRepliesAndPassesTheRestOn) {
    xpGuildMaoXian* hall = openHall();
    auto* witness = klibtest::PassedOn::attach(32);
    auto list = taskList({{71}});
    auto info = taskInfo(2, 100, 5, 6);
    COMMUNITY_TaskUpgradeOk upgraded;
    COMMUNITY_AwardCommunityTaskOk award;
    COMMUNITY_ApplyJoinCommunityOk other;
    for (AbstractData* reply :
         std::initializer_list<AbstractData*>{list.get(), info.get(), &upgraded, &award}) {
        ASSERT_TRUE(m_tServer.push(0, answerTo(*reply)));
    }
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(other)));
    const bool passed = framesUntil([&] { return witness->count(32, 31) == 1; });
    const std::vector<std::pair<int, int>> seen = witness->m_vSeen;
    witness->detach();
    ASSERT_TRUE(passed);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{32, 31}}));
    EXPECT_EQ(hall->getTaskPage()->getCard(0)->getTask().taskId, 71);
    EXPECT_EQ(hall->getLevel(), 2);
}

TEST_F(xpGuildMaoXianTest, TheInfoPanelShowsTheLevelTheDailyNumbersOrTheOfferHelp) {
    xpGuildMaoXian* hall = openHall(false);
    frames(1);
    EXPECT_EQ(infoLines(hall), (std::vector<std::string>{u8"冒险大厅建筑等级越高,每日可接任务次数越多",
                                                         u8"当前效果:每日可接任务次数为0次",
                                                         u8"下级效果:每日可接任务次数为0次"}));
    EXPECT_EQ(stringOf(hall->getLevelLabel()), u8"0级");
    auto info = taskInfo(3, 2000, 5, 6, 25);
    ASSERT_TRUE(arrives(*info, 32, 49));
    frames(1);
    EXPECT_EQ(infoLines(hall), (std::vector<std::string>{u8"冒险大厅建筑等级越高,每日可接任务次数越多",
                                                         u8"当前效果:每日可接任务次数为5次",
                                                         u8"下级效果:每日可接任务次数为6次"}));
    EXPECT_EQ(stringOf(hall->getLevelLabel()), u8"3级");
    EXPECT_EQ(hall->getTaskPage()->getRefreshToken(), 25);
    EXPECT_EQ(hall->getTaskPage()->getTotalTask(), 5);
    // The offer tab: the page's help lines; the level stays.
    hall->onClickDownXuanShang(nullptr);
    frames(1);
    EXPECT_EQ(infoLines(hall),
              (std::vector<std::string>{u8"完成【冒险任务】可增加相应的悬赏【活跃度】！",
                                        u8"悬赏【活跃度】达到100%后方可激活【公会悬赏】！",
                                        u8"悬赏【活跃度】统计的是所有公会成员的【冒险任务】！"}));
    EXPECT_EQ(stringOf(hall->getLevelLabel()), u8"3级");
    const engine::Color3 colour = hall->getInfoLabel(2)->getColor();
    EXPECT_EQ(colour, engine::Color3(253, 201, 120));
}

TEST_F(xpGuildMaoXianTest, RaisingTheLevelAsksItsPriceAndTheReplyRaisesTheTasksLeft) {
    xpGuildMaoXian* hall = openHall(false);
    // Before any task info the button does nothing.
    hall->onLevelUp(nullptr);
    EXPECT_EQ(takeNotice(), "");
    EXPECT_EQ(takeBox(), nullptr);
    // At the highest level: the notice, no question.
    auto top = taskInfo(9, 0, 10, 10);
    ASSERT_TRUE(arrives(*top, 32, 49));
    hall->onLevelUp(nullptr);
    EXPECT_EQ(takeNotice(), u8"不能再升了,已经是最大等级!");
    EXPECT_EQ(takeBox(), nullptr);

    auto info = taskInfo(2, 3000, 5, 6);
    ASSERT_TRUE(arrives(*info));
    auto list = taskList({{71}}, 2, 5);
    ASSERT_TRUE(arrives(*list, 32, 51));
    tapOn(hall->getLevelUpButton());
    CQNotifyMsg* box = takeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), u8"花费3000公会资金升级冒险大厅");
    EXPECT_EQ(box->getShowType(), 0x10003);
    box->answer(kNotifyAnswerCancel);
    EXPECT_TRUE(nothingSent(32, 47));
    hall->onLevelUp(nullptr);
    box = takeBox();
    ASSERT_NE(box, nullptr);
    box->answer(kNotifyAnswerOk);
    ASSERT_TRUE(sent(32, 47).has_value());

    COMMUNITY_TaskUpgradeOk upgraded;
    ASSERT_TRUE(arrives(upgraded));
    EXPECT_EQ(hall->getTaskPage()->getRemainTask(), 3);
    frames(1);
    EXPECT_EQ(stringOf(hall->getTaskPage()->getCountLabel()), u8"今日剩余冒险任务:3/5");
    auto asked = sent(32, 49);
    ASSERT_TRUE(asked.has_value()) << "the new level's info";
    EXPECT_EQ(asked->as<COMMUNITY_GetTaskInfo>()->getCommunityId(), 12);
    auto raised = taskInfo(3, 4000, 6, 7);
    ASSERT_TRUE(arrives(*raised, 32, 49));
    EXPECT_EQ(hall->getUpgradeMoney(), 4000);
}

TEST_F(xpGuildMaoXianTest, CloseAndReturn) {
    // Close: the hall goes at once and the heads-up layer it hid shows again.
    m_pHud->setVisible(true);
    xpGuildMaoXian* hall = openHall();
    EXPECT_FALSE(m_pHud->isVisible());
    hall->onClose(nullptr);
    EXPECT_EQ(manager()->getLayer(xpGuildMaoXian::kName), nullptr);
    EXPECT_TRUE(m_pHud->isVisible());
    EXPECT_TRUE(queued().empty());
    frames(1);

    // Return: the guild main screen is opened, the heads-up layer stays hidden.
    hall = openHall();
    hall->onReturn(nullptr);
    EXPECT_EQ(manager()->getLayer(xpGuildMaoXian::kName), nullptr);
    EXPECT_FALSE(m_pHud->isVisible());
    EXPECT_EQ(queued(), (std::vector<std::string>{"push KGuildMainLayer"}));
}

TEST_F(xpGuildMaoXianTest, PicturesOfTheTaskTabAndTheOfferTab) {
    xpGuildMaoXian* hall = openHall(false);
    auto info = taskInfo(2, 3000, 5, 6);
    ASSERT_TRUE(arrives(*info, 32, 49));
    auto list = taskList({{501, 1, 2, 2, 0, 1800, 20, 1, 500, 10},
                          {502, 3, 3, 1, 1, 1500, 30, 2, 80, 15},
                          {503, 4, 4, 3, 2, 0, 40, 3, 60, 0},
                          {504, 6, 5, 5, 0, 3600, 50, 1, 1200, 30}},
                         4, 5, 3600);
    ASSERT_TRUE(arrives(*list, 32, 51));
    frames(2);
    snapshot("xpguildmaoxian_tasks");
    // The running card's countdown is drawn in its quality's blue.
    const engine::Point line =
        hall->getTaskPage()->getCard(1)->getLine2Label()->convertToWorldSpace(engine::Point(0, 0));
    int blue = 0;
    for (int x = 0; x < 90; ++x) {
        for (int y = 0; y < 18; ++y) {
            const engine::Color4 p =
                director()->frame().readPixel(static_cast<int>(line.x) + x, static_cast<int>(line.y) + y);
            blue += (p.b > 180 && p.r < 80) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 20);

    const std::string award =
        u8"[{\"itemId\":8801,\"iconId\":9100,\"itemCount\":3},"
        u8"{\"itemId\":8802,\"iconId\":9101}]";
    // The offer tab as the player picks it, so the tab bar shows it chosen.
    tapOn(tab(hall, 1));
    ASSERT_FALSE(hall->isTaskTab());
    auto offers = offerList({{601, u8"狩猎", 1, 100, 0, award}, {602, u8"巡逻", 3, 100, 45, "[]"}});
    ASSERT_TRUE(arrives(*offers, 32, 61));
    KGuildOfferRewardNode* page = hall->getOfferRewardPage();
    frames(2);
    snapshot("xpguildmaoxian_offers");
    ASSERT_EQ(page->getOfferList()->getNodeCount(), 2);
}

}  // namespace
}  // namespace guildtest
