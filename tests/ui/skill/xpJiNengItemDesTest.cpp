// The skill cell's learn and level-up button: the owner and slot it leaves
// for the learning screens, the learning screen in place of the skill window
// for a free position, the detail popup for a held skill (and its closing
// asking for the lists again when it came from an active skill), and a
// locked position's button that cannot be pressed.
#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/skill/KSkillLearnLayer.h"
#include "ui/skill/xpNewJiNengDescLayer.h"

namespace skilltest {
namespace {

class xpJiNengItemDesTest : public SkillFixture {
  protected:
    // The lists of mercenary 77: two active skills; a held, a free and a locked passive position.
    xpNewJiNengLayer* openPage() {
        answerWith(77, {active(101), active(102)}, {passive(201), freePosition(), lockedPosition()});
        xpSkillLayer* window = openWindow();
        if (window == nullptr) return nullptr;
        drainRequests();
        return window->getSkillPage();
    }
    void tapButton(xpJiNengItemDes* cell) {
        const engine::Point at = middleOf(cell->getButton());
        press(at.x, at.y);
        frames(1);
        release(at.x, at.y);
    }
    // The owners whose lists and bars were asked for since the last look.
    std::vector<std::pair<int, int>> asked() {
        std::vector<std::pair<int, int>> owners;
        net()->sendNetData();
        while (std::optional<peer::GameTestMessage> got = m_tServer.nextMessage(300)) {
            if (auto* lists = got->as<SKILL_GetAllSkill>()) owners.emplace_back(1, lists->getMerId());
            if (auto* bar = got->as<SKILL_GetBattleSkillBar>()) owners.emplace_back(20, bar->getMerId());
        }
        return owners;
    }
};

TEST_F(xpJiNengItemDesTest, AFreePositionLeavesTheWindowForTheLearningScreenAtOnce) {
    xpNewJiNengLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    xpJiNengItemDes* free = cellsOf(page->getPassiveList())[1];
    ASSERT_EQ(free->getEntryState(), -1);
    KSkillLearnLayer::mManId = -1;
    KSkillLearnLayer::mPos = 0;
    tapButton(free);
    // Within the touch: the window closed, the learning screen open, owner and slot set.
    EXPECT_EQ(manager()->getLayer(xpSkillLayer::kName), nullptr);
    EXPECT_NE(manager()->getLayer("KSkillLearnLayer"), nullptr);
    EXPECT_EQ(KSkillLearnLayer::mManId, 77);
    EXPECT_EQ(KSkillLearnLayer::mPos, 1);
    frames(10);
    EXPECT_EQ(KSkillLearnLayer::mManId, 77);
    EXPECT_EQ(KSkillLearnLayer::mPos, 1);
    EXPECT_TRUE(popups().empty());
}

TEST_F(xpJiNengItemDesTest, AHeldSkillOpensTheDetailPopupAndAnActiveOnesClosingAsksAgain) {
    xpNewJiNengLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    const struct {
        const char* name;
        bool activeList;
        int index;
        unsigned char change;
        std::vector<std::pair<int, int>> askedOnClose;
    } cases[] = {
        {"the second active skill", true, 1, 0, {{1, 77}, {20, 77}}},
        {"a held passive skill", false, 0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xpJiNengItemDes* cell = cellsOf(c.activeList ? page->getActiveList() : page->getPassiveList())[c.index];
        tapButton(cell);
        frames(1);
        EXPECT_EQ(KSkillLearnLayer::mManId, 77);
        EXPECT_EQ(KSkillLearnLayer::mPos, c.index);
        std::vector<xpNewJiNengDescLayer*> shown = popups();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getSkill(), cell->getSkill());
        EXPECT_EQ(shown[0]->getChange(), c.change);
        EXPECT_EQ(shown[0]->hasExitCallback(), c.change == 0);
        EXPECT_NE(manager()->getLayer(xpSkillLayer::kName), nullptr);
        EXPECT_TRUE(asked().empty());
        shown[0]->removeFromParent();
        EXPECT_EQ(asked(), c.askedOnClose);
        settle();
    }
}

TEST_F(xpJiNengItemDesTest, ALockedPositionsButtonCannotBePressed) {
    xpNewJiNengLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    xpJiNengItemDes* locked = cellsOf(page->getPassiveList())[2];
    ASSERT_EQ(locked->getEntryState(), -2);
    EXPECT_FALSE(locked->getButton()->isEnabled());
    KSkillLearnLayer::mPos = 9;
    tapButton(locked);
    frames(1);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(KSkillLearnLayer::mPos, 9);
    EXPECT_NE(manager()->getLayer(xpSkillLayer::kName), nullptr);
}

}  // namespace
}  // namespace skilltest
