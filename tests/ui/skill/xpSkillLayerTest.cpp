// The skill window opened by the screen manager against the loopback game
// server: the role's requests before the first frame, the touches it keeps
// from what lies below while its page's widgets get them first, selecting an
// owner, the rage and combo pages, closing, and a picture with lists and a
// filled bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "SkillFixture.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/touch/TouchDispatcher.h"
#include "ui/skill/xpNewJiNengLayerLeftList.h"
#include "ui/skill/xpNewJiNengListItem.h"
#include "ui/skill/xpNuQiJi.h"
#include "ui/skill/xpZuHeJi.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/system/SystemFixture.h"

namespace skilltest {
namespace {

class xpSkillLayerTest : public SkillFixture {
  protected:
    // The role with two mercenaries, 77 and 78.
    void hireTwo() {
        engine::Array* mercenaries = engine::Array::create();
        for (int id : {77, 78}) {
            xpYongBingDes* mercenary = xpYongBingDes::create();
            mercenary->id = id;
            mercenary->name = id == 77 ? u8"青岚" : u8"赤羽";
            mercenary->iconId = 1000;
            mercenary->level = 20;
            mercenary->stars = 3;
            mercenaries->addObject(mercenary);
        }
        role()->setMercenaryList(mercenaries);
    }
    // The requests of main type 42 the server got, in order, with their owner ids.
    std::vector<std::pair<int, int>> skillRequests() {
        std::vector<std::pair<int, int>> seen;
        net()->sendNetData();
        while (std::optional<peer::GameTestMessage> got = m_tServer.nextMessage(300)) {
            if (got->mainType != 42) continue;
            int owner = -100;
            if (auto* lists = got->as<SKILL_GetAllSkill>()) owner = lists->getMerId();
            if (auto* bar = got->as<SKILL_GetBattleSkillBar>()) owner = bar->getMerId();
            seen.emplace_back(got->subType, owner);
        }
        return seen;
    }
    static engine::MenuItem* closeButton(xpSkillLayer* window) {
        for (engine::Node* child : window->getPanel()->getChildren()) {
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
                return dynamic_cast<engine::MenuItem*>(menu->getChildren().front());
            }
        }
        return nullptr;
    }
    static xpNewJiNengListItem* entryOf(xpNewJiNengLayer* page, int ownerId) {
        for (engine::Node* child : page->getOwnerList()->getStrip()->getChildren()) {
            auto* entry = dynamic_cast<xpNewJiNengListItem*>(child);
            if (entry != nullptr && entry->getMenuItem()->getTag() == ownerId) return entry;
        }
        return nullptr;
    }
    void tapAt(const engine::Point& at) {
        press(at.x, at.y);
        frames(1);
        release(at.x, at.y);
        frames(1);
    }
};

TEST_F(xpSkillLayerTest, OpeningAsksForTheRolesSkillsAndBarFirstAndKeepsTouchesFromWhatLiesBelow) {
    hireTwo();
    systemtest::TouchWitness* below = systemtest::TouchWitness::create(0);
    root()->addChild(below, -10);
    answerWith(-1, {active(101)}, {passive(201)});
    const unsigned int framesBefore = director()->getTotalFrames();
    auto* window = dynamic_cast<xpSkillLayer*>(open(xpSkillLayer::kName));
    ASSERT_NE(window, nullptr);
    // Before any frame: the window in the middle of the screen, its skill page in the panel,
    // the role's lists and bar asked for, both waiting for their replies.
    EXPECT_EQ(director()->getTotalFrames(), framesBefore);
    EXPECT_EQ(window->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(window->getSkillPage()->getParent(), window->getPanel());
    EXPECT_EQ(window->getSkillPage()->getPosition(), engine::Point(17, 19));
    EXPECT_EQ(waiting(), 2u);
    EXPECT_EQ(skillRequests(), (std::vector<std::pair<int, int>>{{1, -1}, {20, -1}}));
    settle();
    EXPECT_EQ(window->getSkillPage()->getSkillRecords()->count(), 2u);

    // Taps on the window and beside it never reach the layer below; the owner list, inside
    // the window, gets its tap first and asks for that mercenary's skills and bar.
    tapAt(engine::Point(480, 600));
    tapAt(engine::Point(5, 5));
    xpNewJiNengListItem* second = entryOf(window->getSkillPage(), 78);
    ASSERT_NE(second, nullptr);
    tapAt(middleOf(second->getMenuItem()));
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(skillRequests(), (std::vector<std::pair<int, int>>{{1, 78}, {20, 78}}));
    settle();
    EXPECT_EQ(window->getSkillPage()->getOwnerId(), -1);  // the scripted lists name the role
}

TEST_F(xpSkillLayerTest, SelectingAnOwnerAsksForItsSkillsAndAnUnknownOneChangesNothing) {
    hireTwo();
    answerWith(-1, {}, {});
    xpSkillLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    drainRequests();
    window->selectNewJiNengLayerItem(555);
    EXPECT_TRUE(skillRequests().empty());
    EXPECT_EQ(window->getSkillPage()->getOwnerList()->getSelection()->getSelectedItem(),
              entryOf(window->getSkillPage(), -1)->getMenuItem());
    window->selectNewJiNengLayerItem(77);
    EXPECT_EQ(skillRequests(), (std::vector<std::pair<int, int>>{{1, 77}, {20, 77}}));
    EXPECT_EQ(window->getSkillPage()->getOwnerList()->getSelection()->getSelectedItem(),
              entryOf(window->getSkillPage(), 77)->getMenuItem());
}

TEST_F(xpSkillLayerTest, TheRageAndComboPagesStayOffTheStageAndTakeNoTouch) {
    answerWith(-1, {}, {});
    xpSkillLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    xpNewJiNengLayer* skills = window->getSkillPage();
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    for (int round = 0; round < 2; ++round) {
        for (xpUnopenedSkillPage* page :
             {static_cast<xpUnopenedSkillPage*>(window->getRagePage()),
              static_cast<xpUnopenedSkillPage*>(window->getComboPage())}) {
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->getParent(), nullptr);
            if (page == window->getRagePage()) {
                window->onClickDown_nuQiJiBT(nullptr);
            } else {
                window->onClickDown_zuHeJiBT(nullptr);
            }
            // In the window in the skill page's place: the red notice, never entered, no touches.
            EXPECT_EQ(page->getParent(), window);
            EXPECT_EQ(skills->getParent(), nullptr);
            EXPECT_FALSE(page->isRunning());
            EXPECT_FALSE(touches->isRegistered(page));
            std::vector<std::string> texts;
            bagtest::BagFixture::labelTexts(page, texts);
            EXPECT_EQ(texts, std::vector<std::string>{u8"功能暂未开放"});
            window->onClickDown_jiNengBT(nullptr);
            EXPECT_EQ(page->getParent(), nullptr);
            EXPECT_EQ(skills->getParent(), window->getPanel());
            EXPECT_TRUE(skills->isRunning());
        }
    }
}

TEST_F(xpSkillLayerTest, TheCloseButtonClosesTheWindowWithItsPage) {
    answerWith(-1, {}, {});
    xpSkillLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    engine::MenuItem* close = closeButton(window);
    ASSERT_NE(close, nullptr);
    // The touch area is twice the picture's width.
    EXPECT_EQ(close->getContentSize().width, 2 * KTOVRA::getImageSize(xpSkillLayer::kCloseImage).width);
    tapAt(middleOf(close));
    frames(60);
    EXPECT_EQ(manager()->getLayer(xpSkillLayer::kName), nullptr);
}

TEST_F(xpSkillLayerTest, PictureWithListsAndAFilledBar) {
    hireTwo();
    std::vector<Entry> activeEntries = {active(101, 3), active(102, 0)};
    activeEntries[0].name = u8"烈焰斩";
    activeEntries[1].name = u8"寒冰箭";
    std::vector<Entry> passiveEntries = {passive(201, 2), passive(202, 1), freePosition(), lockedPosition()};
    passiveEntries[0].name = u8"坚韧";
    passiveEntries[1].name = u8"鹰眼";
    std::vector<Entry> all = activeEntries;
    all.insert(all.end(), passiveEntries.begin(), passiveEntries.end());
    serveIcons(all);
    answerWith(-1, activeEntries, passiveEntries, {101, 201, 202, -1});
    xpSkillLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    frames(30);
    xpNewJiNengLayer* page = window->getSkillPage();
    EXPECT_EQ(slotIds(page), (std::vector<int>{101, 201, 202, -1}));
    for (int i = 0; i < 3; ++i) EXPECT_NE(page->getSlot(i)->getIconButton(), nullptr) << i;
    std::vector<std::string> texts;
    bagtest::BagFixture::labelTexts(window, texts);
    for (const char* shown : {u8"技能", u8"主动技能", u8"被动技能", u8"烈焰斩", u8"寒冰箭", u8"坚韧", u8"鹰眼", u8"升级", u8"学习",
                              u8"名字:青岚", u8"名字:赤羽"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    }
    snapshot("skill_window");
}

}  // namespace
}  // namespace skilltest
