// The strengthen page of the forging screen against the loopback game
// server: the required level and the buttons, the cost's colour, the
// attribute rows, a detail for another piece (dropped), the two strengthen requests,
// the result with its animation and sound, and what its handler takes.
#include <gtest/gtest.h>

#include "ForgingFixture.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/qorHyperTextLayer.h"

namespace forgingtest {
namespace {

class JStrengthenTest : public ForgingFixture {
  protected:
    // The page of a screen opened on the role's helmet.
    JStrengthen* page() {
        m_pScreen = openSettled();
        return m_pScreen != nullptr ? m_pScreen->getStrengthen() : nullptr;
    }
    void show(int makeId, int level, const std::string& required, int cost, const std::string& now,
              const std::string& next) {
        EQUIPMENT_SendEquipStrengthenDetail detail;
        fillDetail(detail, makeId, level, required, cost, now, next);
        arrive(detail);
    }
    static std::vector<std::string> row(JStrengthen* page, int r) {
        return {page->getAttributeLabel(r, 0)->getString(), page->getAttributeLabel(r, 1)->getString(),
                page->getAttributeLabel(r, 2)->getString()};
    }
    static int soundsPlayed() { return effectsPlayed("yinxiao5"); }

    xpZhuangBei* m_pScreen = nullptr;
};

TEST_F(JStrengthenTest, TheRequiredLevelAboveTheRolesDisablesBothButtonsInRed) {
    JStrengthen* strengthen = page();
    ASSERT_NE(strengthen, nullptr);
    const struct {
        const char* required;
        int roleLevel;
        bool enabled;
        engine::Color3 colour;
    } cases[] = {
        {"35", 35, true, engine::Color3(2, 242, 2)},
        {"35", 34, false, engine::Color3(255, 2, 2)},
        {u8"36级", 35, false, engine::Color3(255, 2, 2)},
        {u8"无", 1, true, engine::Color3(2, 242, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.required);
        role()->setLevel(static_cast<int16_t>(c.roleLevel));
        show(kHelmet, 3, c.required, 100, u8"生命&+1", "+2");
        EXPECT_EQ(strengthen->getRequiredLevel()->getText(), c.required);
        EXPECT_EQ(strengthen->getRequiredLevel()->getTextColor(), c.colour);
        EXPECT_EQ(strengthen->getStrengthenButton()->isEnabled(), c.enabled);
        EXPECT_EQ(strengthen->getOneKeyButton()->isEnabled(), c.enabled);
        EXPECT_TRUE(strengthen->getLevelArrows()->isVisible());
    }
}

TEST_F(JStrengthenTest, GoldEqualToTheCostIsEnoughOneLessShowsTheCostInRed) {
    JStrengthen* strengthen = page();
    ASSERT_NE(strengthen, nullptr);
    const struct {
        int gold;
        engine::Color3 colour;
    } cases[] = {
        {1200, engine::Color3(255, 217, 64)},
        {1199, engine::Color3(255, 42, 42)},
        {1201, engine::Color3(255, 217, 64)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        role()->m_nGold = c.gold;
        show(kHelmet, 3, "10", 1200, u8"生命&+1", "+2");
        EXPECT_EQ(strengthen->getCostLabel()->getString(), std::string(u8"1200 金币"));
        EXPECT_EQ(colourOf(strengthen->getCostLabel()), c.colour);
        // The cost never disables the buttons.
        EXPECT_TRUE(strengthen->getStrengthenButton()->isEnabled());
    }
}

TEST_F(JStrengthenTest, AttributeRowsShowOnlyWhatTheDetailHolds) {
    JStrengthen* strengthen = page();
    ASSERT_NE(strengthen, nullptr);
    show(kHelmet, 3, "10", 100, u8"生命&+120;防御&+35", u8"+150;+42");
    EXPECT_EQ(row(strengthen, 0), (std::vector<std::string>{u8"生命", "+120", "+150"}));
    EXPECT_EQ(row(strengthen, 1), (std::vector<std::string>{u8"防御", "+35", "+42"}));

    // One current line fills the first row only: nothing of the piece before stays.
    show(kHelmet, 4, "10", 100, u8"攻击&+8", "+9");
    EXPECT_EQ(row(strengthen, 0), (std::vector<std::string>{u8"攻击", "+8", "+9"}));
    EXPECT_EQ(row(strengthen, 1), (std::vector<std::string>{"", "", ""}));

    // Three next values: the first row takes line 0, the second the last line; a line of
    // three parts is left out.
    show(kHelmet, 5, "10", 100, u8"攻击&+8;暴击&+1&x", u8"+9;+2;+3");
    EXPECT_EQ(row(strengthen, 0), (std::vector<std::string>{u8"攻击", "+8", "+9"}));
    EXPECT_EQ(row(strengthen, 1), (std::vector<std::string>{"", "", "+3"}));
    EXPECT_EQ(strengthen->getLevelLabel()->getString(), std::string("LV 5"));
}

// The required level and the attribute texts are the server's: each is cut
// before the page lays it out, so a hostile one builds about what an ordinary one does.
TEST_F(JStrengthenTest, HostileDetailTextsAreCutBeforeLayout) {
    JStrengthen* strengthen = page();
    ASSERT_NE(strengthen, nullptr);
    show(kHelmet, 3, "10", 100, u8"生命&+120;防御&+35", u8"+150;+42");
    const int usualNodes = scenesupport::countNodes(strengthen);
    const double usualArea = scenesupport::labelArea(strengthen);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        for (int field = 0; field < 3; ++field) {
            SCOPED_TRACE(std::string(hostile.name) + " in field " + std::to_string(field));
            show(kHelmet, 3, field == 0 ? hostile.text : "10", 100,
                 field == 1 ? u8"生命&" + hostile.text : u8"生命&+120;防御&+35",
                 field == 2 ? hostile.text : u8"+150;+42");
            EXPECT_LT(scenesupport::countNodes(strengthen) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(strengthen) - usualArea, 300000);
        }
    }
}

TEST_F(JStrengthenTest, ADetailOfAnotherPieceChangesNothingAndTheButtonsKeepThePieceShown) {
    JStrengthen* strengthen = page();
    ASSERT_NE(strengthen, nullptr);
    // The helmet's own detail: its icon, its name in its grade's colour, its level into the model.
    show(kHelmet, 6, "10", 100, u8"生命&+1", "+2");
    EXPECT_EQ(strengthen->getIconFrame()->getChildrenCount(), 1u);
    EXPECT_EQ(strengthen->getNameLabel()->getString(), std::string(u8"青铜头盔"));
    EXPECT_EQ(colourOf(strengthen->getNameLabel()), engine::Color3(70, 150, 255));
    EXPECT_EQ(m_pScreen->getcurSelectItem()->getGameItem()->m_nStrengthenLevel, 6);
    EQUIPMENT_EquipStrengthenResult refused;
    refused.setResult(false);
    refused.setMsg(u8"金币不足");
    m_tServer.script(70, 5, peer::GameTestReply::of(refused));

    const struct {
        const char* name;
        int makeId;
    } others[] = {{"a late or repeated detail of the armour", kArmour}, {"a piece nobody asked for", 999}};
    for (const auto& other : others) {
        SCOPED_TRACE(other.name);
        show(other.makeId, 8, "10", 700, u8"攻击&+50", "+60");
        EXPECT_EQ(strengthen->getMakeId(), kHelmet);
        EXPECT_EQ(strengthen->getLevelLabel()->getString(), std::string("LV 6"));
        EXPECT_EQ(row(strengthen, 0), (std::vector<std::string>{u8"生命", "+1", "+2"}));
        EXPECT_EQ(strengthen->getCostLabel()->getString(), std::string(u8"100 金币"));
        EXPECT_EQ(strengthen->getIconFrame()->getChildrenCount(), 1u);
        EXPECT_EQ(m_pScreen->getcurSelectItem()->getGameItem()->m_nStrengthenLevel, 6);
        // Both buttons still strengthen the piece the page names.
        for (engine::MenuItemSprite* button : {strengthen->getStrengthenButton(), strengthen->getOneKeyButton()}) {
            tap(button);
            std::optional<peer::GameTestMessage> asked = sent(70, 5);
            ASSERT_TRUE(asked.has_value());
            EXPECT_EQ(asked->as<EQUIPMENT_EquipStrengthen>()->getMakeId(), kHelmet);
            settle();
            takeFloating();
        }
    }
}

TEST_F(JStrengthenTest, TheButtonsStrengthenThePieceShownOnceOrAtOneStroke) {
    JStrengthen* strengthen = page();
    ASSERT_NE(strengthen, nullptr);
    EQUIPMENT_EquipStrengthenResult refused;
    refused.setResult(false);
    refused.setMsg(u8"金币不足");
    m_tServer.script(70, 5, peer::GameTestReply::of(refused));
    for (signed char once : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(once));
        tap(once == 0 ? strengthen->getStrengthenButton() : strengthen->getOneKeyButton());
        std::optional<peer::GameTestMessage> asked = sent(70, 5);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->as<EQUIPMENT_EquipStrengthen>()->getMakeId(), kHelmet);
        EXPECT_EQ(asked->as<EQUIPMENT_EquipStrengthen>()->getMerId(), -1);
        EXPECT_EQ(asked->as<EQUIPMENT_EquipStrengthen>()->getOnce(), once);
        settle();
        // A refusal is its text alone.
        EXPECT_EQ(takeFloating(), std::vector<std::string>{u8"金币不足"});
        EXPECT_FALSE(strengthen->getAnimation()->isVisible());
    }
    EXPECT_EQ(soundsPlayed(), 0);
    // Disabled, they send nothing.
    strengthen->setInfoToNull();
    tap(strengthen->getStrengthenButton());
    EXPECT_TRUE(nothingSent(70, 5));
}

TEST_F(JStrengthenTest, SuccessPlaysTheAnimationOnceWithItsSoundAndLeavingStopsIt) {
    JStrengthen* strengthen = page();
    ASSERT_NE(strengthen, nullptr);
    TOVRA::AnimatePlayer* animation = strengthen->getAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->isVisible());
    EXPECT_FLOAT_EQ(animation->getScale(), 0.5f);
    EQUIPMENT_EquipStrengthenResult done;
    done.setResult(true);
    done.setMsg(u8"强化成功");
    arrive(done);
    EXPECT_EQ(takeFloating(), std::vector<std::string>{u8"强化成功"});
    EXPECT_TRUE(animation->isVisible());
    EXPECT_EQ(soundsPlayed(), 1);
    frames(120);
    EXPECT_FALSE(animation->isVisible());
    EXPECT_EQ(soundsPlayed(), 1);

    // Leaving the stage stops a play, which would otherwise hold the page through its end
    // callback (the leak check of the run sees it).
    arrive(done);
    takeFloating();
    EXPECT_TRUE(animation->isVisible());
    m_pScreen->OpenTargetPanel(xpZhuangBei::kComposeTab, -1);
    EXPECT_FALSE(animation->isVisible());
    EXPECT_TRUE(animation->isCurrentAnimationDone());
}

TEST_F(JStrengthenTest, ItTakesTheDetailAndTheResultAndLeavesTheCoolDownToTheProcessor) {
    JStrengthen* strengthen = page();
    ASSERT_NE(strengthen, nullptr);
    Witness& behind = watch(70);
    show(kHelmet, 3, "10", 100, u8"生命&+1", "+2");
    EQUIPMENT_EquipStrengthenResult result;
    result.setResult(false);
    result.setMsg(u8"失败");
    arrive(result);
    EQUIPMENT_SendEquipStrengthedCd cd;
    cd.setCdTime(30);
    arrive(cd);
    EXPECT_EQ(behind.count(70, 4), 0);
    EXPECT_EQ(behind.count(70, 6), 0);
    EXPECT_EQ(behind.count(70, 2), 1);

    // Off the stage it takes nothing and is empty.
    m_pScreen->OpenTargetPanel(xpZhuangBei::kComposeTab, -1);
    EXPECT_FALSE(strengthen->getStrengthenButton()->isEnabled());
    EXPECT_EQ(strengthen->getLevelLabel()->getString(), std::string());
    EXPECT_FALSE(strengthen->getLevelArrows()->isVisible());
    show(kHelmet, 3, "10", 100, u8"生命&+1", "+2");
    EXPECT_EQ(behind.count(70, 4), 1);
    EXPECT_EQ(strengthen->getLevelLabel()->getString(), std::string());
}

}  // namespace
}  // namespace forgingtest
