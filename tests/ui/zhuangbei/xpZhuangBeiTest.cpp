// The forging screen opened by the screen manager against the loopback game
// server: the page it opens on with its first request, the tab switches and
// their requests, OpenTargetPanel, the locked tabs' hints, the first
// selection's silence, closing, the touches it keeps from what lies below,
// and its picture.
#include <gtest/gtest.h>

#include "ForgingFixture.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "qor/base/qorSharedData.h"
#include "ui/base/CQTabControl.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/guide/GuideTables.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/system/SystemFixture.h"
#include "ui/zhuangbei/JComPose.h"
#include "ui/zhuangbei/JInlay.h"
#include "ui/zhuangbei/JPromote.h"
#include "ui/zhuangbei/xpJingLian.h"
#include "ui/zhuangbei/xpZhuangBeiDes.h"

namespace forgingtest {
namespace {

class xpZhuangBeiTest : public ForgingFixture {
  protected:
    void TearDown() override {
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(false);
        ForgingFixture::TearDown();
    }
    static bool clicked() { return effectsPlayed("yinxiao1") > 0; }
    // The tab bar's captions, left to right.
    static std::vector<std::string> barCaptions(xpZhuangBei* screen) {
        std::vector<std::string> captions;
        for (engine::Node* item : screen->getTabBar()->getChildren()) captions.push_back(captionOf(item));
        return captions;
    }
};

TEST_F(xpZhuangBeiTest, ItOpensOnTheRolesPageAndAsksOnceForTheFirstPieceThenOnEachReturnToStrengthen) {
    manager()->pushLayer("xpZhuangBei", 0, true);
    EXPECT_EQ(manager()->getLayer("xpZhuangBei"), nullptr);
    frames(1);
    auto* screen = dynamic_cast<xpZhuangBei*>(manager()->getLayer("xpZhuangBei"));
    ASSERT_NE(screen, nullptr);
    JEquipmentLefPanel* panel = screen->getLeftPanel();
    EXPECT_EQ(screen->getCurTabIndex(), xpZhuangBei::kStrengthenTab);
    EXPECT_EQ(screen->getCurPage(), screen->getStrengthen());
    EXPECT_EQ(screen->getStrengthen()->getParent(), screen->getFrame());
    EXPECT_EQ(screen->getTabBar()->getSelectedItem(), screen->getTabItem(0));
    EXPECT_EQ(panel->getCurSelRoleOrMer(), -1);
    EXPECT_EQ(panel->getPageCount(), 1);
    EXPECT_TRUE(showsText(panel, u8"流云"));
    // The helmet in cell 0 is selected and asked for; the first tab made no click.
    ASSERT_EQ(screen->getcurSelectItem(), panel->getCell(0));
    EXPECT_EQ(panel->getCell(0)->getItemMakeId(), kHelmet);
    EXPECT_EQ(panel->getSelectionFrame()->getParent(), panel->getCell(0));
    std::optional<peer::GameTestMessage> asked = sent(70, 3);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<EQUIPMENT_GetEquipStrengthenDetail>()->getMakeId(), kHelmet);
    EXPECT_EQ(asked->as<EQUIPMENT_GetEquipStrengthenDetail>()->getMerId(), -1);
    EXPECT_FALSE(clicked());
    settle();

    // The tab shown again: nothing.
    tap(screen->getTabItem(xpZhuangBei::kStrengthenTab));
    EXPECT_TRUE(nothingSent(70, 3));
    EXPECT_FALSE(clicked());

    // Compose works on the bag: the panel hides and nothing is asked.
    tap(screen->getTabItem(xpZhuangBei::kComposeTab));
    EXPECT_TRUE(clicked());
    EXPECT_EQ(screen->getCurTabIndex(), xpZhuangBei::kComposeTab);
    EXPECT_EQ(screen->getCurPage(), screen->getComPose());
    EXPECT_EQ(screen->getComPose()->getPosition(), engine::Point(15, 15));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(screen->getStrengthen()->getParent(), nullptr);
    EXPECT_TRUE(nothingSent(70, 3));

    // Back on strengthen: the panel shows and the piece still selected is asked for again.
    tap(screen->getTabItem(xpZhuangBei::kStrengthenTab));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(screen->getComPose()->getParent(), nullptr);
    asked = sent(70, 3);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<EQUIPMENT_GetEquipStrengthenDetail>()->getMakeId(), kHelmet);
}

TEST_F(xpZhuangBeiTest, OpenTargetPanelShowsTheTabOfTheIndexAndNothingForAnUnknownOne) {
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    const struct {
        int tab;
        int itemId;
        int shown;           // the tab index after the call
        engine::Node* page;  // the page in the frame
        bool panel;          // the side panel shows
    } cases[] = {
        {7, -1, xpZhuangBei::kStrengthenTab, screen->getStrengthen(), true},
        {xpZhuangBei::kComposeTab, 5001, xpZhuangBei::kComposeTab, screen->getComPose(), false},
        {xpZhuangBei::kInlayTab, -1, xpZhuangBei::kInlayTab, screen->getInlay(), true},
        {-1, -1, xpZhuangBei::kInlayTab, screen->getInlay(), true},
        {xpZhuangBei::kRefineTab, -1, xpZhuangBei::kRefineTab, screen->getJingLian(), true},
        {xpZhuangBei::kPromoteTab, -1, xpZhuangBei::kPromoteTab, screen->getPromote(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        screen->OpenTargetPanel(c.tab, c.itemId);
        EXPECT_EQ(screen->getCurTabIndex(), c.shown);
        EXPECT_EQ(screen->getCurPage(), c.page);
        EXPECT_EQ(c.page->getParent(), screen->getFrame());
        EXPECT_EQ(screen->getTabBar()->getSelectedItem(), screen->getTabItem(c.shown));
        EXPECT_EQ(screen->getLeftPanel()->isVisible(), c.panel);
    }
    // Each tab on the panel's side was told of the selected helmet when it came.
    EXPECT_EQ(screen->getInlay()->getMakeId(), kHelmet);
    EXPECT_EQ(screen->getInlay()->getOwnerId(), -1);
    std::optional<peer::GameTestMessage> refine = sent(70, 15);
    ASSERT_TRUE(refine.has_value());
    EXPECT_EQ(refine->as<EQUIPMENT_GetEquipRefineDetail>()->getMakeId(), kHelmet);
    std::optional<peer::GameTestMessage> promote = sent(70, 21);
    ASSERT_TRUE(promote.has_value());
    EXPECT_EQ(promote->as<EQUIPMENT_GetEquipUpdateQualityDetail>()->getMakeId(), kHelmet);
    EXPECT_TRUE(nothingSent(70, 3));
}

TEST_F(xpZhuangBeiTest, ATabLockedWhenBuiltShowsItsHintInsteadOfSwitchingYetOpenTargetPanelOpensIt) {
    // Tutorials on at level 10: promote (level 2) is open, refine (level 30),
    // inlay (main task 90) and compose (VIP 4) are not.
    guidetest::loadFixtureTables();
    guide()->closeGuide(false);
    role()->setLevel(10);
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    auto tipsOf = [](engine::Node* item) -> KTOVRA::TouchTipsArea* {
        for (engine::Node* child : item->getChildren()) {
            if (auto* area = dynamic_cast<KTOVRA::TouchTipsArea*>(child)) return area;
        }
        return nullptr;
    };
    EXPECT_EQ(tipsOf(screen->getTabItem(xpZhuangBei::kStrengthenTab)), nullptr);
    EXPECT_EQ(tipsOf(screen->getTabItem(xpZhuangBei::kPromoteTab)), nullptr);
    EXPECT_NE(tipsOf(screen->getTabItem(xpZhuangBei::kInlayTab)), nullptr);
    EXPECT_NE(tipsOf(screen->getTabItem(xpZhuangBei::kComposeTab)), nullptr);
    KTOVRA::TouchTipsArea* refine = tipsOf(screen->getTabItem(xpZhuangBei::kRefineTab));
    ASSERT_NE(refine, nullptr);

    // The hint shows while the finger is down; the tab stays.
    const engine::Point at = middleOf(screen->getTabItem(xpZhuangBei::kRefineTab));
    press(at.x, at.y);
    frames(1);
    ASSERT_NE(refine->getTipsNode(), nullptr);
    EXPECT_TRUE(showsText(refine->getTipsNode(), u8"30级开放精炼"));
    release(at.x, at.y);
    frames(1);
    EXPECT_EQ(refine->getTipsNode(), nullptr);
    EXPECT_EQ(screen->getCurTabIndex(), xpZhuangBei::kStrengthenTab);
    EXPECT_TRUE(nothingSent(70, 15));

    // The lock was read when the screen was built: reaching the level now changes nothing.
    role()->setLevel(40);
    tap(screen->getTabItem(xpZhuangBei::kRefineTab));
    EXPECT_EQ(screen->getCurTabIndex(), xpZhuangBei::kStrengthenTab);

    tap(screen->getTabItem(xpZhuangBei::kPromoteTab));
    EXPECT_EQ(screen->getCurTabIndex(), xpZhuangBei::kPromoteTab);
    screen->OpenTargetPanel(xpZhuangBei::kRefineTab, -1);
    EXPECT_EQ(screen->getCurTabIndex(), xpZhuangBei::kRefineTab);
    EXPECT_EQ(screen->getCurPage(), screen->getJingLian());
}

TEST_F(xpZhuangBeiTest, ClosingFadesOutShowsTheHeadsUpLayerAndEndsTheIllusionReturnOnlyWhenUnderWay) {
    for (bool illusion : {false, true}) {
        SCOPED_TRACE(illusion);
        engine::Layer* hud = open("CQMainSceneLayer");
        ASSERT_NE(hud, nullptr);
        xpZhuangBei* screen = openSettled();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(hud->isVisible());
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(illusion);
        const int ended = huanxiangLayer::getBackToEndCount();
        screen->retain();
        tap(screen->getCloseButton());
        // The way back into the illusion copies opens the map scene again, which hides the heads-up layer.
        EXPECT_EQ(hud->isVisible(), !illusion);
        EXPECT_EQ(huanxiangLayer::getBackToEndCount(), ended + (illusion ? 1 : 0));
        // The closing fades the screen out.
        EXPECT_EQ(manager()->getLayer("xpZhuangBei"), nullptr);
        EXPECT_NE(screen->getParent(), nullptr);
        frames(60);
        EXPECT_EQ(screen->getParent(), nullptr);
        // Its page and panel left the stage with it.
        EXPECT_FALSE(screen->getStrengthen()->isRunning());
        EXPECT_FALSE(screen->getLeftPanel()->isRunning());
        screen->release();
        manager()->popLayerAtOnce("CQMainSceneLayer", false);
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(false);
    }
}

TEST_F(xpZhuangBeiTest, NoTouchReachesTheLayersBelow) {
    systemtest::TouchWitness* below = systemtest::TouchWitness::create(-128);
    systemtest::TouchWitness* map = systemtest::TouchWitness::create(256);
    root()->addChild(map);
    root()->addChild(below);
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    // On the frame, the panel's grid and card, the page, outside the window.
    for (const engine::Point& at : {engine::Point(480, 600), engine::Point(100, 300), engine::Point(200, 480),
                                    engine::Point(650, 250), engine::Point(5, 5), engine::Point(955, 635)}) {
        press(at.x, at.y);
        frames(1);
        release(at.x, at.y);
        frames(1);
    }
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(map->touches, 0);
    map->removeFromParent();
    below->removeFromParent();
}

TEST_F(xpZhuangBeiTest, PictureOfTheStrengthenTab) {
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    deliverDownloads();
    EQUIPMENT_SendEquipStrengthenDetail detail;
    fillDetail(detail, kHelmet, 3, "10", 1200, u8"生命&+120;防御&+35", u8"+150;+42");
    arrive(detail);
    snapshot("forging-strengthen");
    EXPECT_EQ(barCaptions(screen),
              (std::vector<std::string>{u8"强化", u8"升阶", u8"精炼", u8"镶嵌", u8"合成"}));
    JEquipmentLefPanel* panel = screen->getLeftPanel();
    // The owner card, the grid of nine in its frame, the money.
    EXPECT_TRUE(showsText(panel, u8"流云"));
    EXPECT_EQ(panel->getGrid()->getParent(), panel->getEquipmentFrame());
    EXPECT_EQ(panel->getGrid()->getChildrenCount(), 9u);
    EXPECT_EQ(panel->getGoldLabel()->getString(), std::to_string(kRoleGold));
    EXPECT_EQ(panel->getDiamondLabel()->getString(), std::to_string(kRoleDiamonds));
    EXPECT_TRUE(showsText(screen->getStrengthen(), "LV 3"));
    EXPECT_TRUE(showsText(screen->getStrengthen(), u8"强化费用："));
    EXPECT_TRUE(showsText(screen->getStrengthen(), u8"1200 金币"));
    // The frame is drawn: a pixel of the panel and of the page are not the cleared black.
    const engine::Color4 panelPixel = director()->frame().readPixel(200, 300);
    const engine::Color4 pagePixel = director()->frame().readPixel(650, 400);
    EXPECT_NE(panelPixel.r + panelPixel.g + panelPixel.b, 0);
    EXPECT_NE(pagePixel.r + pagePixel.g + pagePixel.b, 0);
}

TEST_F(xpZhuangBeiTest, TheWindowAboveEveryPagesBackgroundIsLined) {
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getWindowLining(), nullptr);
    // The pages' background is the dark framed panel; the frame under the window is cream.
    const engine::Color4 panel(48, 40, 46, 255);
    for (int tab : {xpZhuangBei::kStrengthenTab, xpZhuangBei::kPromoteTab, xpZhuangBei::kRefineTab,
                    xpZhuangBei::kInlayTab, xpZhuangBei::kComposeTab}) {
        SCOPED_TRACE(tab);
        screen->OpenTargetPanel(tab, -1);
        snapshot("forging-window-" + std::to_string(tab));
        // 20 under the window's top rim, above the page's own background and beside the
        // compose page's caption plate.
        const engine::Color4 above = director()->frame().readPixel(450, 512);
        EXPECT_EQ(std::vector<int>({above.r, above.g, above.b}), std::vector<int>({panel.r, panel.g, panel.b}));
    }
}

}  // namespace
}  // namespace forgingtest
