// The skill detail popup: its conditions and buttons by the owner's level and
// training points, the learn request, its rebuild from the server's update of
// its own skill (consumed; any other passed on, with or without the skill
// window), the close button's log, an exit callback that goes with the skill
// window, and the change button that leaves for the learning screen.
#include <gtest/gtest.h>

#include <functional>

#include "OPERATION.h"
#include "engine/menu/MenuItemSprite.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/xpOperLog.h"
#include "ui/skill/KSkillLearnLayer.h"
#include "ui/skill/SkillFixture.h"
#include "ui/skill/xpNewJiNengDescLayer.h"

using namespace skilltest;

namespace {

// Records the state of the screens at the moment the popup calls back.
class ExitWitness : public engine::Object {
  public:
    // Looks up both layers during the call itself, because a check made after the tap could not
    // tell whether the screens changed before or after the callback.
    void onExit() {
        ++calls;
        qorGameMgr* manager = qorGameMgr::sharedGameMgr();
        windowOpenAtCall = manager->getLayer(xpSkillLayer::kName) != nullptr;
        learnOpenAtCall = manager->getLayer(KSkillLearnLayer::kName) != nullptr;
    }
    int calls = 0;
    // Both flags start at the opposite of what the change button test expects, so a callback that
    // never comes cannot pass for a correct one.
    bool windowOpenAtCall = true;
    bool learnOpenAtCall = false;
};

// Tests get a popup in two ways. openFromCell() taps a real cell, which also sets the owner and
// slot and gives the popup the cell's exit callback. show() puts a popup for a handmade skill
// straight on the root, without a cell or a callback.
class xpNewJiNengDescLayerTest : public SkillFixture {
  protected:
    // The skill window on mercenary 77's lists (one active skill, 101) and the popup its cell opens.
    xpNewJiNengDescLayer* openFromCell() {
        // The mercenary must be in the role's list: for an owner that is not found the level
        // condition fails, and the main button would stay disabled.
        addMercenary(77, 30);
        answerWith(77, {active(101, 1)}, {});
        xpSkillLayer* window = openWindow();
        if (window == nullptr) return nullptr;
        // Clears what opening the window asked for, so that later checks see only the requests
        // made by the popup or its closing.
        drainRequests();
        xpJiNengItemDes* cell = cellsOf(window->getSkillPage()->getActiveList()).front();
        const engine::Point at = middleOf(cell->getButton());
        press(at.x, at.y);
        frames(1);
        release(at.x, at.y);
        frames(1);
        // Anything but exactly one popup gives null, so one left over from an earlier round makes
        // the caller's assertion fail.
        return popups().size() == 1 ? popups().front() : nullptr;
    }
    // Builds the skill by loading a written record, the way server data is read. The edit runs
    // last, so it can replace any of the default fields before the record is written.
    static TOVRA::Skill* skillOf(int id, int level, int needLevel, int cost,
                                 const std::function<void(records::SkillRecord&)>& edit = {}) {
        records::SkillRecord record;
        record.id = id;
        record.name = "S" + std::to_string(id);
        record.curLevel = level;
        record.needLevel = needLevel;
        record.upgradeCost = cost;
        record.curEffect = u8"造成<c00ff00>150%</c>伤害";
        record.nextEffect = u8"造成165%伤害";
        if (edit) edit(record);
        records::RecordStream in(record.rows());
        TOVRA::Skill* skill = TOVRA::Skill::create();
        skill->load(in.get(), false);
        // Takes the skill off the resource manager's callbacks, so that nothing the manager
        // finishes later calls back into it.
        qorNetResMgr::sharedResMgr()->cancleCallBack(skill);
        return skill;
    }
    xpNewJiNengDescLayer* show(TOVRA::Skill* skill, unsigned char change) {
        xpNewJiNengDescLayer* popup = xpNewJiNengDescLayer::create(skill, change);
        if (popup == nullptr) return nullptr;
        root()->addChild(popup);
        frames(1);
        return popup;
    }
    void addMercenary(int id, int level) {
        xpYongBingDes* mercenary = xpYongBingDes::create();
        mercenary->id = id;
        mercenary->level = static_cast<int16_t>(level);
        // A new array replaces the whole list each time, so only the mercenary added last exists.
        // Calling this twice does not give the role two.
        engine::Array* mercenaries = engine::Array::create();
        mercenaries->addObject(mercenary);
        role()->setMercenaryList(mercenaries);
    }
    // Press and release come with no frame between them, so whatever the item's handler does at
    // once can be checked right after this returns.
    static void tapItem(engine::Node* item) {
        const engine::Point at = middleOf(item);
        press(at.x, at.y);
        release(at.x, at.y);
    }
    // The fraction picks a point across the node's width: 0 is its left edge, 0.5 its middle and 1
    // its right edge. World coordinates let nodes with different parents be compared.
    static float worldX(engine::Node* node, float fraction) {
        return node->convertToWorldSpace(engine::Point(node->getContentSize().width * fraction, 0)).x;
    }
    // The owners whose lists and bars were asked for since the last look.
    std::vector<std::pair<int, int>> asked() {
        std::vector<std::pair<int, int>> owners;
        // Queued messages have to be sent before the server side can read them. The loop then
        // takes every message until none comes, including kinds it does not list, so a request
        // that a test wants to inspect must be fetched before this is called.
        net()->sendNetData();
        while (std::optional<peer::GameTestMessage> got = m_tServer.nextMessage(150)) {
            if (auto* lists = got->as<SKILL_GetAllSkill>()) owners.emplace_back(1, lists->getMerId());
            if (auto* bar = got->as<SKILL_GetBattleSkillBar>()) owners.emplace_back(20, bar->getMerId());
        }
        return owners;
    }
};

const engine::Color3 kMet(232, 230, 211);
const engine::Color3 kUnmet(255, 42, 42);

TEST_F(xpNewJiNengDescLayerTest, TheConditionsDecideTheMainButtonAndTheChangeFlagItsPlace) {
    // The role and the mercenary have different levels on purpose: the case that needs level 25
    // passes only if the mercenary's 25 is used and not the role's 20.
    addMercenary(77, 25);
    role()->setLevel(20);
    role()->m_nPractice = 500;
    // Both limits are inclusive: level 20 for 20 and 500 points for 500 are enough, while 21 and
    // 501 are not. The caption depends on the skill's current level, with level 0 giving the
    // learning text and 1 or more the upgrade text. An owner who is not found fails the level
    // condition even when only level 1 is needed.
    const struct {
        const char* name;
        int owner;
        int level;
        int needLevel;
        int cost;
        unsigned char change;
        bool levelMet;
        bool costMet;
        const char* caption;
    } cases[] = {
        {"the role's own level and all its points", -1, 1, 20, 500, 0, true, true, "升级"},
        {"one level short", -1, 1, 21, 0, 1, false, true, "升级"},
        {"one point short", -1, 0, 1, 501, 0, true, false, "学习"},
        {"the mercenary's level", 77, 2, 25, 10, 1, true, true, "升级"},
        {"above the mercenary's level", 77, 2, 26, 10, 0, false, true, "升级"},
        {"a mercenary the role no longer has", 88, 0, 1, 0, 1, false, true, "学习"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup takes its owner from this static, where -1 is the role itself, so it has to be
        // set before the popup is built.
        KSkillLearnLayer::mManId = c.owner;
        xpNewJiNengDescLayer* popup = show(skillOf(301, c.level, c.needLevel, c.cost), c.change);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(showsText(popup, std::string("技能详情")));
        EXPECT_TRUE(showsText(popup, std::string("当前效果: ")));
        EXPECT_TRUE(showsText(popup, std::string("升级条件:")));
        EXPECT_TRUE(showsText(popup, std::string("等级 ") + std::to_string(c.needLevel) +
                                         std::string("级")));
        EXPECT_TRUE(showsText(popup, std::string("历练 ") + std::to_string(c.cost)));
        EXPECT_TRUE(showsText(popup, "S301  lv." + std::to_string(c.level)));
        EXPECT_TRUE(popup->getLevelValue()->getColor() == (c.levelMet ? kMet : kUnmet));
        EXPECT_TRUE(popup->getCostValue()->getColor() == (c.costMet ? kMet : kUnmet));
        engine::MenuItemSprite* main = popup->getMainButton();
        ASSERT_NE(main, nullptr);
        // One unmet condition is enough to disable the button.
        EXPECT_EQ(main->isEnabled(), c.levelMet && c.costMet);
        EXPECT_TRUE(showsText(main, std::string(c.caption)));
        EXPECT_STREQ(popup->getPointsLabel()->getString(), "500");
        // With a change button, the pair stands around the middle of the bar: the main button's
        // right edge is one gap to the left and the change button's left edge one gap to the
        // right. Alone, the main button is centred.
        const float centre = worldX(popup->getBottomBar(), 0.5f);
        if (c.change != 0) {
            ASSERT_NE(popup->getChangeButton(), nullptr);
            EXPECT_TRUE(showsText(popup->getChangeButton(), std::string("更换")));
            EXPECT_NEAR(worldX(main, 1), centre - xpNewJiNengDescLayer::kButtonGap, 0.5f);
            EXPECT_NEAR(worldX(popup->getChangeButton(), 0), centre + xpNewJiNengDescLayer::kButtonGap, 0.5f);
        } else {
            EXPECT_EQ(popup->getChangeButton(), nullptr);
            EXPECT_NEAR(worldX(main, 0.5f), centre, 0.5f);
        }
        popup->removeFromParent();
    }
    // The points label follows the role from frame to frame.
    xpNewJiNengDescLayer* popup = show(skillOf(302, 1, 1, 1), 0);
    // The owner is still 88 from the last case. That does not matter here, because the points are
    // the role's whoever owns the skill.
    role()->m_nPractice = 1234;
    frames(1);
    EXPECT_STREQ(popup->getPointsLabel()->getString(), "1234");
    snapshot("skill-detail-popup");
}

TEST_F(xpNewJiNengDescLayerTest, TheMainButtonAsksAndTheServersUpdateRebuildsThePopupAndStopsThere) {
    role()->m_nPractice = 1000;
    xpNewJiNengDescLayer* popup = openFromCell();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(showsText(popup, "A101  lv.1"));
    // Attached once the popup is there, so it counts only the messages of group 42 that the popup
    // lets through.
    klibtest::PassedOn* after = klibtest::PassedOn::attach(42);

    tapItem(popup->getMainButton());
    std::optional<peer::GameTestMessage> learn = request(42, 3);
    ASSERT_TRUE(learn.has_value());
    auto* sent = learn->as<SKILL_LearnSkill>();
    ASSERT_NE(sent, nullptr);
    // Skill 101 sits in the first cell of mercenary 77's active list, so the tap that opened the
    // popup leaves owner 77 and position 0 for the request.
    EXPECT_EQ(sent->getSkillId(), 101);
    EXPECT_EQ(sent->getMerId(), 77);
    EXPECT_EQ(sent->getPos(), 0);

    Entry raised = active(101, 2);
    records::SkillRecord record = skillRecord(raised);
    record.curEffect = u8"新效果";
    SKILL_SkillUpdate update;
    // The payload starts with the skill id as a 32-bit value, followed by the record's rows. The
    // popup needs the id to tell whether the update is for its own skill.
    update.setSkillBytes(records::write(records::Rows{records::i32(101)} + record.rows(false)));
    update.setMerId(77);
    push(update);
    frames(1);
    ASSERT_EQ(popups().size(), 1u);
    // The popup is rebuilt in place: it is the same object, and the old level text must be gone,
    // not merely covered by the new one.
    EXPECT_EQ(popups().front(), popup);
    EXPECT_TRUE(showsText(popup, "A101  lv.2"));
    EXPECT_FALSE(showsText(popup, "A101  lv.1"));
    EXPECT_EQ(after->count(42, 5), 0);
    after->detach();
}

TEST_F(xpNewJiNengDescLayerTest, ClosingAfterTheWindowHasGoneLogsAndAsksForNothing) {
    xpNewJiNengDescLayer* popup = openFromCell();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->hasExitCallback());
    // The window (and with it the cell) closes under the popup: its callback goes with it.
    manager()->popLayerAtOnce(xpSkillLayer::kName, false);
    // Lets the window and its cell go away completely. The popup sits outside the window and must
    // live on, without a callback into the cell that has been destroyed.
    frames(2);
    EXPECT_FALSE(popup->hasExitCallback());
    EXPECT_TRUE(asked().empty());

    tapItem(popup->getCloseButton());
    frames(1);
    EXPECT_TRUE(popups().empty());
    // The log entry is sent by the close button itself and does not depend on the exit callback,
    // so it arrives although the window has gone.
    std::optional<peer::GameTestMessage> log = request(20, 120);
    ASSERT_TRUE(log.has_value());
    ASSERT_NE(log->as<OPERATION_ClientOperLog>(), nullptr);
    EXPECT_EQ(log->as<OPERATION_ClientOperLog>()->getOperId(), xpOperLog::toOperId(2, 2, 1, 7));
    // Gives late requests time to show up before checking that closing asked for no lists.
    frames(2);
    EXPECT_TRUE(asked().empty());
}

TEST_F(xpNewJiNengDescLayerTest, OnlyAnUpdateOfItsOwnSkillIsAppliedAndTaken) {
    // An update is taken only if its id matches and its record can be read in full. In the last
    // row the id matches but the data ends early, so the popup must leave its skill alone and pass
    // the message on.
    const struct Row {
        const char* name;
        bool windowGone;
        int skillId;
        bool whole;
        bool taken;
    } rows[] = {
        {"its skill with the window there", false, 101, true, true},
        {"its skill after the window has gone", true, 101, true, true},
        {"another skill with the window there", false, 102, true, false},
        {"another skill after the window has gone", true, 102, true, false},
        {"its skill cut short", true, 101, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row opens a new popup on a skill at level 1, so level 2 can only come from the
        // update pushed in that row.
        xpNewJiNengDescLayer* popup = openFromCell();
        ASSERT_NE(popup, nullptr);
        if (row.windowGone) {
            manager()->popLayerAtOnce(xpSkillLayer::kName, false);
            frames(2);
        }
        klibtest::PassedOn* after = klibtest::PassedOn::attach(42);
        records::Rows bytes = records::Rows{records::i32(row.skillId)} + skillRecord(active(row.skillId, 2)).rows(false);
        DynArray<signed char> written = records::write(bytes);
        // The short form has the right id and then a single 32-bit value, far less than a record
        // needs.
        if (!row.whole) written = records::write(records::Rows{records::i32(row.skillId), records::i32(7)});
        SKILL_SkillUpdate update;
        update.setSkillBytes(written);
        update.setMerId(77);
        push(update);
        frames(1);
        // A message that is not taken must reach the next listener exactly once.
        EXPECT_EQ(after->count(42, 5), row.taken ? 0 : 1);
        EXPECT_EQ(showsText(popup, "A101  lv.2"), row.taken);
        EXPECT_EQ(showsText(popup, "A101  lv.1"), !row.taken);
        // The skill object is checked as well as the text, since a failed read must not leave it
        // half changed.
        EXPECT_EQ(popup->getSkill()->getCurLevel(), row.taken ? 2 : 1);
        after->detach();
        popup->removeFromParent();
        // In the rows where the window has already gone there is nothing left for this to close.
        manager()->popLayerAtOnce(xpSkillLayer::kName, false);
        frames(2);
        // Removing the popup while its window is open runs the cell's callback, which asks for the
        // lists and bar again. Those requests must not leak into the next row.
        drainRequests();
    }
}

// The skill's name and effects are the server's: each is cut before the popup
// lays it out, so a hostile one builds about what an ordinary one does.
TEST_F(xpNewJiNengDescLayerTest, HostileSkillTextsAreCutBeforeLayout) {
    // The same skill with ordinary texts gives the baseline, so the limits below apply to what the
    // hostile text adds and not to the popup's own size.
    xpNewJiNengDescLayer* usual = show(skillOf(303, 1, 1, 1), 0);
    ASSERT_NE(usual, nullptr);
    const int usualNodes = scenesupport::countNodes(usual);
    const double usualArea = scenesupport::labelArea(usual);
    usual->removeFromParent();
    using Field = std::string records::SkillRecord::*;
    // Pointers to members let the loop put the hostile text into one field at a time while the
    // others stay ordinary, so a failure names the field that was not cut.
    const std::pair<const char*, Field> fields[] = {{"name", &records::SkillRecord::name},
                                                    {"current effect", &records::SkillRecord::curEffect},
                                                    {"next effect", &records::SkillRecord::nextEffect}};
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        for (const auto& field : fields) {
            SCOPED_TRACE(std::string(hostile.name) + " in the " + field.first);
            xpNewJiNengDescLayer* popup =
                show(skillOf(303, 1, 1, 1, [&](records::SkillRecord& r) { r.*field.second = hostile.text; }), 0);
            ASSERT_NE(popup, nullptr);
            // With a usual popup of 60 nodes, for example, a hostile one may have at most 179. The
            // area limit catches a text that makes few labels but very large ones.
            EXPECT_LT(scenesupport::countNodes(popup) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(popup) - usualArea, 300000);
            popup->removeFromParent();
        }
    }
}

TEST_F(xpNewJiNengDescLayerTest, TheChangeButtonSwapsTheWindowForTheLearningScreenThenCallsBack) {
    answerWith(-1, {}, {passive(201)});
    xpSkillLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    drainRequests();
    // The change flag of 1 is what gives the popup its change button.
    xpNewJiNengDescLayer* popup = show(skillOf(201, 1, 1, 0), 1);
    ASSERT_NE(popup, nullptr);
    ExitWitness* witness = new ExitWitness();
    popup->setExitCallback(witness, &ExitWitness::onExit);
    tapItem(popup->getChangeButton());
    // No frame has run since the tap: the window's closing, the learning screen's opening, the
    // popup's removal and the callback all happen within the touch.
    EXPECT_EQ(manager()->getLayer(xpSkillLayer::kName), nullptr);
    EXPECT_NE(manager()->getLayer(KSkillLearnLayer::kName), nullptr);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(witness->calls, 1);
    // Fixes the order: the callback comes after the screens have been swapped, so its target sees
    // the learning screen open and the skill window closed.
    EXPECT_FALSE(witness->windowOpenAtCall);
    EXPECT_TRUE(witness->learnOpenAtCall);
    // Only the reference from new is left, which shows that the removed popup no longer holds its
    // callback target.
    EXPECT_EQ(witness->retainCount(), 1u);
    // The witness is kept alive over these frames and released only afterwards, so anything still
    // pending would find a valid object.
    frames(2);
    witness->release();
}

}  // namespace
