// The battle-skill bar against the loopback game server: drops from the lists
// and moves between slots as one table of scripted touches on the engine
// clock, each row checking the bar the server got (42/22) and the notices;
// the tutorial's rules; a bar of empty slots; and what the bar does with a
// cancelled touch, a second finger during a drag, a bar message under a
// finger, the bar menu over many bar messages, a drop whose skill left the
// lists, an icon that comes too late and the tutorial's bar with too few skills.
#include <gtest/gtest.h>

#include <algorithm>

#include "SkillFixture.h"
#include "engine/touch/Touch.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideLayer.h"
#include "ui/loagin/CQDataGlobal.h"

namespace skilltest {
namespace {

const char* const kActiveOnly = u8"该技能栏只能装备主动技能";
const char* const kPassiveOnly = u8"该技能栏只能装备被动技能";

class xpJiNengBarTest : public SkillFixture {
  protected:
    void SetUp() override {
        SkillFixture::SetUp();
        m_vActive = {active(101, 3), active(102, 3)};
        m_vPassive = {passive(201, 1), passive(202, 1), passive(203, 1)};
        std::vector<Entry> all = m_vActive;
        all.insert(all.end(), m_vPassive.begin(), m_vPassive.end());
        serveIcons(all);
    }
    void TearDown() override {
        guidetest::idle();
        SkillFixture::TearDown();
    }
    xpNewJiNengLayer* openPage(const std::vector<int>& bar) {
        answerWith(-1, m_vActive, m_vPassive, bar);
        xpSkillLayer* window = openWindow();
        if (window == nullptr) return nullptr;
        drainRequests();
        takeNotices();
        return window->getSkillPage();
    }
    // The server's bar message arrives; the slots' icons are delivered.
    void setBar(const std::vector<int>& ids) {
        SKILL_SendBattleSkillBar bar;
        fillBar(bar, ids);
        push(bar);
        deliverDownloads();
    }
    static xpJiNengItemDes* cellOf(xpNewJiNengLayer* page, int skillId) { return page->findSkillItemDesInArrById(skillId); }
    static engine::Point iconOf(xpNewJiNengLayer* page, int skillId) {
        xpJiNengItemDes* cell = cellOf(page, skillId);
        return cell != nullptr && cell->getIconButton() != nullptr ? middleOf(cell->getIconButton())
                                                                   : engine::Point(-1000, -1000);
    }
    static engine::Point slotAt(xpNewJiNengLayer* page, int slot) { return middleOf(page->getSlot(slot)); }
    static int badges(xpJiNengBeiZhanDes* slot) { return static_cast<int>(slot->getChildrenCount()); }
    // A press held past the drag's start, and the drop: a move to the point and a release there.
    void hold(const engine::Point& at) {
        press(at.x, at.y);
        frames(6);
    }
    void dropAt(const engine::Point& at) {
        move(at.x, at.y);
        frames(1);
        release(at.x, at.y);
        frames(1);
    }

    std::vector<Entry> m_vActive;
    std::vector<Entry> m_vPassive;
};

// How a row touches: held past the 50 ms mark, let go before it, moved 33 units before
// it, moved 33 units in the frame that reaches it, moved exactly 32 units before it.
enum class Gesture { Hold, Quick, EarlyMove, MoveAtMark, Early32 };

TEST_F(xpJiNengBarTest, DropsAndMovesAsTheServerGetsThem) {
    constexpr int kList = -1;
    constexpr int kUp = 100;  // a target this many units and then some above the start
    const std::vector<int> bar = {101, 201, 202, -1};
    const struct Row {
        const char* name;
        std::vector<int> bar;
        int fromSlot;   // kList: from the list cell of fromSkill
        int fromSkill;
        int toSlot;     // kUp + n: n units straight up from the start
        Gesture gesture;
        bool sends;
        std::vector<int> after;  // the bar sent and shown after the row
        std::vector<std::string> notices;
    } rows[] = {
        {"a passive from the list onto slot 0 is refused", bar, kList, 203, 0, Gesture::Hold, true, bar, {kActiveOnly}},
        {"an active from the list onto a passive slot is refused", bar, kList, 102, 2, Gesture::Hold, true, bar,
         {kPassiveOnly}},
        {"an active from the list onto slot 0 takes its place", bar, kList, 102, 0, Gesture::Hold, true,
         {102, 201, 202, -1}, {}},
        {"a passive from the list onto an empty slot", {-1, -1, -1, -1}, kList, 203, 3, Gesture::Hold, true,
         {-1, -1, -1, 203}, {}},
        {"a list skill already in slot 2 onto slot 3 moves it", bar, kList, 202, 3, Gesture::Hold, true,
         {101, 201, -1, 202}, {}},
        {"a list skill already in slot 2 onto slot 1 swaps the two", bar, kList, 202, 1, Gesture::Hold, true,
         {101, 202, 201, -1}, {}},
        {"slot 2 onto the empty slot 3", bar, 2, 202, 3, Gesture::Hold, true, {101, 201, -1, 202}, {}},
        {"slot 1 onto slot 0, which both refuse, changes neither", bar, 1, 201, 0, Gesture::Hold, true, bar,
         {kActiveOnly, kPassiveOnly}},
        {"slot 0 onto itself", bar, 0, 101, 0, Gesture::Hold, false, bar, {}},
        {"slot 1 taken 101 units up off the bar empties it", bar, 1, 201, kUp + 101, Gesture::Hold, true,
         {101, -1, 202, -1}, {}},
        {"slot 1 taken 100 units up stays", bar, 1, 201, kUp + 100, Gesture::Hold, false, bar, {}},
        {"the same skill taken 101 units up from the list stays", bar, kList, 201, kUp + 101, Gesture::Hold, false,
         bar, {}},
        {"let go before 50 ms", bar, kList, 102, 0, Gesture::Quick, false, bar, {}},
        {"33 units before the 50 ms mark", bar, kList, 102, 0, Gesture::EarlyMove, false, bar, {}},
        {"33 units in the frame of the 50 ms mark", bar, kList, 102, 0, Gesture::MoveAtMark, true,
         {102, 201, 202, -1}, {}},
        {"32 units before the 50 ms mark", bar, kList, 102, 0, Gesture::Early32, true, {102, 201, 202, -1}, {}},
    };
    xpNewJiNengLayer* page = openPage(bar);
    ASSERT_NE(page, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setBar(row.bar);
        ASSERT_EQ(slotIds(page), row.bar);
        takeNotices();
        const engine::Point from = row.fromSlot == kList ? iconOf(page, row.fromSkill) : slotAt(page, row.fromSlot);
        const engine::Point to = row.toSlot >= kUp ? engine::Point(from.x, from.y + static_cast<float>(row.toSlot - kUp))
                                                   : slotAt(page, row.toSlot);
        press(from.x, from.y);
        switch (row.gesture) {
            case Gesture::Hold:
                frames(6);
                break;
            case Gesture::Quick:
                frames(1);
                release(from.x, from.y);
                frames(6);
                break;
            case Gesture::EarlyMove:
            case Gesture::Early32:
                frames(1);
                move(from.x, from.y + (row.gesture == Gesture::EarlyMove ? 33 : 32));
                frames(5);
                break;
            case Gesture::MoveAtMark:
                frames(2);
                move(from.x, from.y + 33);
                frames(4);
                break;
        }
        if (row.gesture != Gesture::Quick) {
            EXPECT_EQ(page->isDragging(), row.sends || row.toSlot >= kUp || row.fromSlot == row.toSlot);
            for (int i = 1; i <= 6; ++i) {
                move(from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6);
                frames(1);
            }
            release(to.x, to.y);
            frames(1);
        }
        // The drag image is gone with the touch.
        EXPECT_EQ(page->getDragNode()->getParent(), nullptr);
        if (row.sends) {
            std::optional<std::vector<int>> sentBar = barSent();
            ASSERT_TRUE(sentBar.has_value());
            EXPECT_EQ(*sentBar, row.after);
            EXPECT_EQ(m_nLastBarOwner, -1);
        } else {
            EXPECT_TRUE(nothingSent(42, 22));
        }
        EXPECT_EQ(slotIds(page), row.after);
        EXPECT_EQ(takeNotices(), row.notices);
        settle();
        drainRequests();
    }
}

TEST_F(xpJiNengBarTest, DuringTheTutorialBarSkillsMoveOnlyToSlotZero) {
    guidetest::loadFixtureTables();
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    guide->closeGuide(false);
    const std::vector<int> bar = {101, 201, 202, -1};
    xpNewJiNengLayer* page = openPage(bar);
    ASSERT_NE(page, nullptr);
    guide->guideBegin(xpNewJiNengLayer::kGuideSkillBar);
    ASSERT_EQ(guide->getCurGuideId(), xpNewJiNengLayer::kGuideSkillBar);
    ASSERT_EQ(guide->getDragFlag(), 1);

    // A bar skill to slot 3: ignored, nothing goes out, the tutorial stays on its step.
    drag(slotAt(page, 2), slotAt(page, 3));
    EXPECT_TRUE(nothingSent(42, 22));
    EXPECT_EQ(slotIds(page), bar);
    // To slot 0 it is handled as ever (both slots refuse, the bar goes out unchanged), and the
    // drag step of the tutorial is done.
    drag(slotAt(page, 1), slotAt(page, 0));
    std::optional<std::vector<int>> sentBar = barSent();
    ASSERT_TRUE(sentBar.has_value());
    EXPECT_EQ(*sentBar, bar);
    settle();
    // A list skill onto slot 3 works as ever.
    drag(iconOf(page, 203), slotAt(page, 3));
    sentBar = barSent();
    ASSERT_TRUE(sentBar.has_value());
    EXPECT_EQ(*sentBar, (std::vector<int>{101, 201, 202, 203}));
    EXPECT_EQ(guide->getCurGuideId(), xpNewJiNengLayer::kGuideSkillBar);
    settle();
    // Its third drag step is next: after it the tap step, whose flag is -1.
    drag(iconOf(page, 102), slotAt(page, 0));
    ASSERT_TRUE(barSent().has_value());
    EXPECT_EQ(guide->getDragFlag(), -1);
    takeNotices();
    settle();
}

TEST_F(xpJiNengBarTest, TheTutorialBarNeedsItsSecondRecordInSlotOne) {
    guidetest::loadFixtureTables();
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    guide->closeGuide(false);
    const struct Case {
        const char* name;
        std::vector<Entry> activeEntries;
        std::vector<Entry> passiveEntries;
        std::vector<int> bar;
        bool goesOn;
    } cases[] = {
        {"one record", {active(101)}, {}, {101, -1, -1, -1}, false},
        {"the second record in slot 1", {active(101)}, {passive(201)}, {101, 201, -1, -1}, true},
        {"another skill in slot 1", {active(101)}, {passive(201), passive(202)}, {101, 202, -1, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerWith(-1, c.activeEntries, c.passiveEntries, {-1, -1, -1, -1});
        xpSkillLayer* window = openWindow();
        ASSERT_NE(window, nullptr);
        CQDataGlobal::sharedData()->setGuideProcess(0);
        guide->guideBegin(xpNewJiNengLayer::kGuideSkillBar);
        ASSERT_TRUE(guide->isGuideing());
        setBar(c.bar);
        EXPECT_EQ(CQDataGlobal::sharedData()->getGuideProcess(), 1);
        EXPECT_EQ(guide->isGuideing(), c.goesOn);
        guidetest::idle();
        manager()->popLayerAtOnce(xpSkillLayer::kName, false);
        m_tServer.clearScript();
        drainRequests();
    }
}

TEST_F(xpJiNengBarTest, ABarOfEmptySlotsShowsFourBadgedSlots) {
    xpNewJiNengLayer* page = openPage({101, 201, 202, 203});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(slotIds(page), (std::vector<int>{101, 201, 202, 203}));
    setBar({-1, -1, -1, -1});
    for (int i = 0; i < xpNewJiNengLayer::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        xpJiNengBeiZhanDes* slot = page->getSlot(i);
        EXPECT_EQ(slot->getSkill(), nullptr);
        EXPECT_EQ(slot->getIsBeOwn(), 0);
        EXPECT_EQ(slot->getIconButton(), nullptr);
        EXPECT_EQ(slot->getType(), i == 0 ? 0 : 1);
        EXPECT_EQ(badges(slot), 1);
    }
    // A bar naming skills the page does not hold leaves those slots empty.
    setBar({999, 201, 998, -1});
    EXPECT_EQ(slotIds(page), (std::vector<int>{-1, 201, -1, -1}));
}

TEST_F(xpJiNengBarTest, ACancelledTouchTakesItsDragImageAlong) {
    xpNewJiNengLayer* page = openPage({-1, -1, -1, -1});
    ASSERT_NE(page, nullptr);
    const engine::Point from = iconOf(page, 101);
    hold(from);
    ASSERT_TRUE(page->isDragging());
    ASSERT_EQ(page->getDragNode()->getParent(), page);
    EXPECT_EQ(page->getDragNode()->getTag(), 101);
    engine::Surface::getInstance()->handleTouchesCancel(1, from.x, 640 - from.y);
    frames(1);
    EXPECT_FALSE(page->isDragging());
    EXPECT_EQ(page->getDragNode()->getParent(), nullptr);
    EXPECT_TRUE(nothingSent(42, 22));

    // The next drag shows its image once and drops as ever.
    hold(from);
    EXPECT_EQ(page->getDragNode()->getParent(), page);
    int images = 0;
    for (engine::Node* child : page->getChildren()) images += child == page->getDragNode() ? 1 : 0;
    EXPECT_EQ(images, 1);
    dropAt(slotAt(page, 0));
    std::optional<std::vector<int>> sentBar = barSent();
    ASSERT_TRUE(sentBar.has_value());
    EXPECT_EQ(*sentBar, (std::vector<int>{101, -1, -1, -1}));
}

TEST_F(xpJiNengBarTest, ADropWhoseSkillLeftTheListsChangesNothing) {
    xpNewJiNengLayer* page = openPage({-1, -1, -1, -1});
    ASSERT_NE(page, nullptr);
    hold(iconOf(page, 102));
    ASSERT_TRUE(page->isDragging());
    // New lists without skill 102 arrive during the drag.
    SKILL_SendAllSkill lists;
    fillLists(lists, -1, {active(101)}, m_vPassive);
    push(lists);
    dropAt(slotAt(page, 0));
    EXPECT_TRUE(nothingSent(42, 22));
    EXPECT_EQ(slotIds(page), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(page->getDragNode()->getParent(), nullptr);
}

TEST_F(xpJiNengBarTest, AnIconForASkillTheSlotNoLongerHoldsIsDropped) {
    xpNewJiNengLayer* page = openPage({-1, 201, -1, -1});
    ASSERT_NE(page, nullptr);
    xpJiNengBeiZhanDes* slot = page->getSlot(1);
    ASSERT_NE(slot->getIconButton(), nullptr);
    EXPECT_EQ(slot->getIconButton()->getTag(), 201);
    // The slot is given skill 202; the icon of 201 comes late, as the download manager would hand it.
    slot->setSkillToOwn(page->findSkillInArrById(202));
    const std::string icon = cachePath("itemimage/itemImage_201.png");
    slot->downloadRes_itemIcon_CB(icon.c_str(), "itemimage/itemImage_201.png", 201);
    EXPECT_EQ(slot->getIconButton(), nullptr);
    deliverDownloads();
    ASSERT_NE(slot->getIconButton(), nullptr);
    EXPECT_EQ(slot->getIconButton()->getTag(), 202);
    // Emptied, it takes no icon at all.
    slot->setSkillToNone();
    slot->downloadRes_itemIcon_CB(icon.c_str(), "itemimage/itemImage_202.png", 202);
    EXPECT_EQ(slot->getIconButton(), nullptr);
}

TEST_F(xpJiNengBarTest, ASecondFingerDuringADragLeavesTheDragToTheFirst) {
    xpNewJiNengLayer* page = openPage({-1, -1, -1, -1});
    ASSERT_NE(page, nullptr);
    hold(iconOf(page, 101));
    ASSERT_TRUE(page->isDragging());
    // A second finger rests on another icon long enough to start a drag of its own, and lifts.
    const engine::Point other = iconOf(page, 102);
    press(other.x, other.y, 2);
    frames(6);
    release(other.x, other.y, 2);
    frames(1);
    EXPECT_TRUE(page->isDragging());
    EXPECT_EQ(page->getDragNode()->getTag(), 101);
    EXPECT_TRUE(nothingSent(42, 22));
    // The first finger's drop is the one that counts.
    dropAt(slotAt(page, 0));
    std::optional<std::vector<int>> sentBar = barSent();
    ASSERT_TRUE(sentBar.has_value());
    EXPECT_EQ(*sentBar, (std::vector<int>{101, -1, -1, -1}));
    EXPECT_EQ(page->getDragNode()->getParent(), nullptr);
}

// A second finger that lands during the first one's press, before its drag
// starts, is not the page's: the drag is the first finger's skill, and only
// after the first touch ends does a new touch press again.
TEST_F(xpJiNengBarTest, ASecondFingerDuringThePressIsIgnoredUntilTheFirstTouchEnds) {
    xpNewJiNengLayer* page = openPage({-1, -1, -1, -1});
    ASSERT_NE(page, nullptr);
    const engine::Point first = iconOf(page, 101);
    const engine::Point other = iconOf(page, 102);
    press(first.x, first.y);
    frames(1);
    press(other.x, other.y, 2);
    frames(6);
    ASSERT_TRUE(page->isDragging());
    EXPECT_EQ(page->getDragNode()->getTag(), 101);
    const engine::Point slot1 = slotAt(page, 1);
    move(slot1.x, slot1.y, 2);
    release(slot1.x, slot1.y, 2);
    frames(1);
    EXPECT_TRUE(page->isDragging()) << "the second finger's end is not the drag's";
    EXPECT_TRUE(nothingSent(42, 22));
    dropAt(slotAt(page, 0));
    std::optional<std::vector<int>> sentBar = barSent();
    ASSERT_TRUE(sentBar.has_value());
    EXPECT_EQ(*sentBar, (std::vector<int>{101, -1, -1, -1}));
    // The first touch ended: the next one presses and drags again.
    hold(other);
    ASSERT_TRUE(page->isDragging());
    EXPECT_EQ(page->getDragNode()->getTag(), 102);
    release(other.x, other.y);
    frames(1);
}

TEST_F(xpJiNengBarTest, ABarMessageEndsAPressOrDragOnASlotItChanges) {
    const std::vector<int> bar = {101, 201, 202, -1};
    const struct Row {
        const char* name;
        int holdFrames;  // 1: a resting finger, 6: a drag under way
        std::vector<int> pushed;
        bool sends;
        std::vector<int> after;  // the bar after the drop on slot 3
    } rows[] = {
        {"a resting finger on a slot the server empties", 1, {101, -1, 202, -1}, false, {101, -1, 202, -1}},
        {"a drag from a slot the server empties", 6, {101, -1, 202, -1}, false, {101, -1, 202, -1}},
        {"a drag from a slot the server gives another skill", 6, {101, 203, 202, -1}, false, {101, 203, 202, -1}},
        {"a drag from a slot the message leaves as it is", 6, {101, 201, -1, -1}, true, {101, -1, -1, 201}},
    };
    xpNewJiNengLayer* page = openPage(bar);
    ASSERT_NE(page, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setBar(bar);
        drainRequests();
        const engine::Point from = slotAt(page, 1);
        press(from.x, from.y);
        frames(row.holdFrames);
        setBar(row.pushed);
        frames(6);
        EXPECT_EQ(page->isDragging(), row.sends);
        EXPECT_EQ(page->getDragNode()->getParent() != nullptr, row.sends);
        dropAt(slotAt(page, 3));
        if (row.sends) {
            std::optional<std::vector<int>> sentBar = barSent();
            ASSERT_TRUE(sentBar.has_value());
            EXPECT_EQ(*sentBar, row.after);
        } else {
            EXPECT_TRUE(nothingSent(42, 22));
        }
        EXPECT_EQ(slotIds(page), row.after);
        settle();
    }
}

TEST_F(xpJiNengBarTest, TheBarMenuHoldsOnlyTheIconsOnTheBar) {
    xpNewJiNengLayer* page = openPage({101, 201, 202, 203});
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 10; ++i) {
        setBar({102, 203, 202, 201});
        setBar({101, 201, -1, 203});
    }
    // A drag off the bar takes its icon out of the menu too.
    drag(slotAt(page, 1), slotAt(page, 1) + engine::Point(0, 120));
    ASSERT_TRUE(barSent().has_value());
    std::vector<engine::Object*> icons;
    for (int i = 0; i < xpNewJiNengLayer::kSlotCount; ++i) {
        if (engine::Node* icon = page->getSlot(i)->getIconButton()) icons.push_back(icon);
    }
    EXPECT_EQ(icons.size(), 2u);
    std::vector<engine::Object*> items = page->getBarMenu()->getItemArray()->objects();
    std::sort(items.begin(), items.end());
    std::sort(icons.begin(), icons.end());
    EXPECT_EQ(items, icons);
}

}  // namespace
}  // namespace skilltest
