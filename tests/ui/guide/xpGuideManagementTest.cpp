/*
 * Tests the guide manager from table loading to the path arrow. Conditions put guides in a queue,
 * updateGuide starts a queued guide when no gate holds it, and guideStepNext walks its steps until
 * the guide ends. The manager, the role, the file search paths and the window size outlive a
 * single check, so tests that swap tables or resize the window put them back and reload the
 * tables. Loops over cases call guidetest::idle() first, because a running guide or a filled queue
 * would carry over into the next case.
 */
#include "ui/guide/xpGuideManagement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "gameunit/GameItem.h"
#include "gameunit/Task.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorLineMove.h"
#include "ui/guide/GuideFixture.h"
#include "ui/guide/xpGuideDesc.h"
#include "ui/guide/xpGuideLayer.h"

namespace {

using guidetest::GuideFixture;

class GuideManagementTest : public GuideFixture {
  protected:
    // The index is the row's place in the loaded table, not a guide id. The cast is unchecked, so
    // the caller must stay below the list's count.
    static xpGuideConditionDesc* condition(int index) {
        return static_cast<xpGuideConditionDesc*>(guide()->getConditionList()->objectAtIndex(index));
    }
    // Gives null for an unknown guide instead of crashing. Callers that use the result directly
    // rely on the fixture tables holding that step.
    static xpGuideStepDesc* step(int guideId, int stepId) {
        xpGuideRecordDesc* record = guide()->findGuideRecordById(guideId);
        return record != nullptr ? record->findGuideStepById(stepId) : nullptr;
    }
    // The top-left corner of the rectangle on display, in window-centre points.
    static engine::Point shownAt() { return overlay()->getGuideRect().origin; }
};

// The handler is a plain function without context, so the count has to live outside it. Tests set
// it to 0 before each load they measure.
long s_nAsserts = 0;
// Counts one particular report, matched by file text and line number, and ignores the others. If
// that assert moves in the manager, the count stays 0 and the table tests fail until the number
// here follows.
void countAssert(const engine::AssertReport& report) {
    if (std::string(report.file) == "jni/../../Classes/ui/guide/xpGuideManagement" && report.line == 249) {
        ++s_nAsserts;
    }
}

// Pins down what the loader delivers: -1 stands for "not set" in conditions and steps, while the
// task state falls back to 0.
TEST_F(GuideManagementTest, TablesAreReadWithTheirDefaultsAndTheWidthCorrection) {
    ASSERT_EQ(guide()->getConditionList()->count(), 9u);
    ASSERT_EQ(guide()->getRecordList()->count(), 15u);
    xpGuideConditionDesc* first = condition(0);
    EXPECT_EQ(first->getGuideId(), 1);
    EXPECT_EQ(first->getTaskId(), -1);
    EXPECT_EQ(first->getTaskState(), 0);
    EXPECT_EQ(first->getLevel(), -1);
    EXPECT_EQ(first->getNewFunction(), -1);
    EXPECT_EQ(first->getMenuItemTag(), -1);
    EXPECT_EQ(first->getTargetX(), -1);
    EXPECT_EQ(condition(3)->getTargetX(), 300);  // 960 wide: no correction
    EXPECT_EQ(qorUtil::atu_rtStr(condition(3)->getTipsStr().c_str()), "新功能：锻造");
    xpGuideStepDesc* tap = step(1, 1);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->getGuideRect().origin.x, -100);
    EXPECT_EQ(tap->getGuideRect().size.height, 100);
    EXPECT_EQ(tap->getDragFlag(), -1);
    EXPECT_EQ(tap->getNeedPlayer(), -1);
    EXPECT_EQ(tap->getMenuItemTag(), -1);
    // A record with an empty step list still loads. Guide 300 serves as broken data in a later
    // test.
    EXPECT_EQ(guide()->findGuideRecordById(300)->getStepArr()->count(), 0u);

    // A 1136-wide window moves a flying icon's target by 88; -1 (no flight) stays -1.
    qorUtil::setWinSize(engine::Size(1136, 640));
    // The correction is applied while the tables are read, so changing the window size alone would
    // leave the old targets in place.
    guidetest::loadFixtureTables();
    // Half of the extra width: (1136 - 960) / 2 = 88, and 300 + 88 = 388.
    EXPECT_EQ(condition(3)->getTargetX(), 388);
    EXPECT_EQ(condition(4)->getTargetX(), -1);
    qorUtil::setWinSize(engine::Size(960, 640));
    // Loads again at 960 wide, otherwise the shifted target 388 would remain in the shared
    // manager.
    guidetest::loadFixtureTables();
}

TEST_F(GuideManagementTest, MissingTablesReportAndLeaveNoGuideToStart) {
    enginetest::TempFolder empty;
    engine::Files& files = engine::Files::getInstance();
    const std::string oldRoot = files.getResourceRoot();
    // An empty folder as resource root makes the load in reset() find no guide tables.
    files.setResourceRoot(empty.path());
    engine::AssertHandler old = engine::setAssertHandler(&countAssert);
    s_nAsserts = 0;
    guide()->reset();
    // Handler and root go back before the checks, so nothing after the load runs with the test's
    // replacements.
    engine::setAssertHandler(old);
    files.setResourceRoot(oldRoot);
    // Conditions and records are both lost, yet the counted assert is reported once, not once per
    // list.
    EXPECT_EQ(s_nAsserts, 1);
    EXPECT_EQ(guide()->getConditionList()->count(), 0u);
    EXPECT_EQ(guide()->getRecordList()->count(), 0u);
    EXPECT_EQ(guide()->getMenuProgress().size(), 12u) << "the unlock table keeps what it had";
    // Task 12 normally queues guide 12. Without conditions there is nothing to match.
    EXPECT_EQ(guide()->checkGuideCondition(12, -1, 0), -1);
    guide()->addGuideByGuideId(1);
    EXPECT_EQ(guide()->getCurGuideListCount(), 0);
    // A direct start skips the queue and must still cope with a missing record.
    guide()->guideBegin(1);
    EXPECT_FALSE(guide()->isGuideing());
    guidetest::loadFixtureTables();
}

// Feeds broken JSON through a temporary search path and checks that bad elements are dropped and
// bad members fall back to their defaults.
TEST_F(GuideManagementTest, MalformedTablesAreReadSafely) {
    enginetest::TempFolder folder;
    engine::Files& files = engine::Files::getInstance();
    const std::string dir = folder.path() + "/ui/guide";
    std::filesystem::create_directories(dir);
    const std::vector<std::string> old = files.getSearchPaths();
    // The folder repeats the ui/guide path below it, so the usual relative file name leads to the
    // test's guide.json.
    files.addSearchPath(folder.path() + "/");
    struct Case {
        const char* what;
        const char* text;
        unsigned int conditions, records;
        // How often the counted assert must fire. It fires for a table that is unusable as a
        // whole, not for single bad elements.
        long reports;
    };
    // In the last case the 5 among the conditions and the "s" among the records are skipped, which
    // leaves two of each and no report.
    const Case cases[] = {
        {"not JSON", "{\"guidecondition\": [", 0, 0, 1},
        {"arrays of the wrong kind", R"({"guidecondition": {}, "guidedesc": []})", 0, 0, 1},
        {"odd elements and members",
         R"({"guidecondition": [5, {"guideid": "x", "taskid": 7}, {"guideid": 40, "taskid": 7, "x": "far"}],
             "guidedesc": [{"guideid": 40, "guidestep": {"x": 1}}, "s",
                           {"guideid": 41, "guidestep": [1, {"x": "a", "w": 5}]}]})",
         2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary and closes at the end of this statement, so the text is
        // completely on disk before reset() reads it.
        std::ofstream(dir + "/guide.json", std::ios::binary | std::ios::trunc) << c.text;
        engine::AssertHandler previous = engine::setAssertHandler(&countAssert);
        s_nAsserts = 0;
        guide()->reset();
        engine::setAssertHandler(previous);
        EXPECT_EQ(s_nAsserts, c.reports);
        EXPECT_EQ(guide()->getConditionList()->count(), c.conditions);
        EXPECT_EQ(guide()->getRecordList()->count(), c.records);
    }
    // The guide id is the text "x", not a number, so it reads as unset, and the condition itself
    // is kept.
    EXPECT_EQ(condition(0)->getGuideId(), -1);
    EXPECT_EQ(condition(1)->getTargetX(), -1);
    xpGuideRecordDesc* record = guide()->findGuideRecordById(41);
    ASSERT_NE(record, nullptr);
    // The step list is [1, {...}]. The bare number is dropped and the object becomes the only
    // step.
    ASSERT_EQ(record->getStepArr()->count(), 1u);
    const engine::Rect rect = static_cast<xpGuideStepDesc*>(record->getStepArr()->objectAtIndex(0))->getGuideRect();
    EXPECT_EQ(rect.origin, engine::Point(-1, -1));
    // Only the width 5 is a usable number. The text for x and the absent y and height each become
    // -1.
    EXPECT_EQ(rect.size, engine::Size(5, -1));
    // Nothing it starts can run: the guide ends, nothing breaks.
    EXPECT_EQ(guide()->checkGuideCondition(7, -1, 0), -1);
    guide()->updateGuide();
    EXPECT_FALSE(guide()->isGuideing());
    // Guide 40 has an object where its step array belongs, so there is no step to show.
    guide()->guideBegin(40);
    EXPECT_FALSE(guide()->isGuideing());
    // The list is emptied and refilled in its old order, which drops the temporary folder. The
    // reload has to come after that, or it could read the malformed file again.
    files.removeAllSearchPaths();
    for (const std::string& path : old) files.addSearchPath(path);
    guidetest::loadFixtureTables();
}

// checkGuideCondition returns the matched guide's id and queues it, but does not start it. A -1
// for task or level means that this part is not asked.
TEST_F(GuideManagementTest, TriggersMatchTasksAndLevels) {
    struct Case {
        const char* what;
        int taskId, level, state;
        // The returned guide id, or -1 without a match. The field below it is the queue length
        // afterwards.
        int result;
        int queued;
    };
    // A task matches only together with its state: task 12 with state 0 gives guide 12, with state
    // 1 nothing. Level 13 alone also finds guide 12, although that condition names a task.
    const Case cases[] = {
        {"nothing asked", -1, -1, 0, -1, 0},
        {"task accepted", 12, -1, 0, 12, 1},
        {"same task completed: other state", 12, -1, 1, -1, 0},
        {"task completed", 200, -1, 1, 200, 1},
        {"level reached", -1, 16, 0, 16, 1},
        {"level without a condition", -1, 15, 0, -1, 0},
        {"level of a condition that has a task too", -1, 13, 0, 12, 1},
        {"its task, with the level of another", 13, 5, 1, 2, 1},
        {"unknown task", 999, -1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guidetest::idle();
        EXPECT_EQ(guide()->checkGuideCondition(c.taskId, c.level, c.state), c.result);
        EXPECT_EQ(guide()->getCurGuideListCount(), c.queued);
        EXPECT_FALSE(guide()->isGuideing());
    }
    // The same task twice queues it twice; -1 and unknown guide ids queue nothing.
    guidetest::idle();
    guide()->checkGuideCondition(12, -1, 0);
    guide()->checkGuideCondition(12, -1, 0);
    guide()->addGuideByGuideId(-1);
    guide()->addGuideByGuideId(999);
    // The two come from asking for task 12 twice. The queue does not filter duplicates.
    EXPECT_EQ(guide()->getCurGuideListCount(), 2);
    // The first guide only for a new role.
    guidetest::idle();
    // Each obstacle is tried alone: first the done flag with progress 0, then progress 1 with the
    // flag cleared. Only with both at 0 is the guide queued.
    role()->m_bFirstGuideDone = 1;
    guide()->checkFistGuideCanBegin();
    role()->m_bFirstGuideDone = 0;
    role()->m_nMainTaskProgress = 1;
    guide()->checkFistGuideCanBegin();
    EXPECT_EQ(guide()->getCurGuideListCount(), 0);
    role()->m_nMainTaskProgress = 0;
    guide()->checkFistGuideCanBegin();
    EXPECT_EQ(guide()->getCurGuideListCount(), 1);
}

TEST_F(GuideManagementTest, NothingAskedLeavesTheUnlocksAlone) {
    guidetest::GuideHud* main = openMain();
    ASSERT_NE(main, nullptr);
    // With tutorials off every listed menu item counts as open, so any pass over the unlocks would
    // add items. An empty list afterwards shows that no pass took place.
    guide()->closeGuide(true);
    guide()->checkGuideCondition(-1, -1, 0);
    EXPECT_TRUE(main->getAddedMenuItems().empty());
    // Level 15 matches no condition, yet asking for it still runs the unlock pass.
    guide()->checkGuideCondition(-1, 15, 0);
    EXPECT_FALSE(main->getAddedMenuItems().empty());
}

// Guide 55 bypasses the queue: checkGuideCondition starts it itself, without updateGuide, and it
// takes the place of the running guide 1.
TEST_F(GuideManagementTest, Guide55StartsAtOnceEvenBehindADialogOrAnotherGuide) {
    qorNpcTaskDialog::setIsShowing(true);
    guide()->guideBegin(1);
    EXPECT_EQ(guide()->checkGuideCondition(55, -1, 0), 55);
    EXPECT_TRUE(guide()->isGuideing());
    EXPECT_EQ(guide()->getCurGuideId(), 55);
    EXPECT_EQ(guide()->getCurGuideListCount(), 0);
    EXPECT_EQ(overlay()->getParent(), root());
}

TEST_F(GuideManagementTest, EveryGateKeepsTheQueueThenOneConditionStartsPerFrame) {
    TOVRA::SceneLoader* scene = nullptr;
    struct Gate {
        const char* what;
        void (*on)(bool);
    };
    // The gates are plain function pointers, so their lambdas cannot capture. A static local can
    // be used without capturing and carries the scene to the battle master gate.
    static TOVRA::SceneLoader* s_scene = nullptr;
    const Gate gates[] = {
        {"tutorials off", [](bool on) { guide()->closeGuide(on); }},
        {"task dialog", [](bool on) { qorNpcTaskDialog::setIsShowing(on); }},
        {"plot", [](bool on) { qorPlotManager::setIsPlotShowing(on); }},
        {"battle loading", [](bool on) { TOVRA::qorBattleLoading::setIsShowing(on); }},
        {"copy type", [](bool on) { qorSharedData::sharedData()->m_nCopyType = on ? 1 : 0; }},
        {"battle master", [](bool on) { qorSharedData::sharedData()->setBattleMaster(on ? s_scene : nullptr); }},
        {"level-up display", [](bool on) { xpShareData::shareXpShareData()->setLevelShow(on); }},
    };
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    scene = dynamic_cast<TOVRA::SceneLoader*>(manager()->getLayer("SceneLoader"));
    ASSERT_NE(scene, nullptr);
    // Must be set before the loop, since the battle master gate would otherwise pass null and hold
    // nothing back.
    s_scene = scene;
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.what);
        guidetest::idle();
        guide()->addGuideByGuideId(1);
        gate.on(true);
        guide()->updateGuide();
        EXPECT_FALSE(guide()->isGuideing());
        // A closed gate delays the guide and does not drop it from the queue.
        EXPECT_EQ(guide()->getCurGuideListCount(), 1);
        gate.on(false);
    }
    // The level-up flag is cleared while the world shows its main menu 3.
    guidetest::idle();
    guide()->setLevelUp(true);
    scene->setMainMenuType(3);
    guide()->updateGuide();
    EXPECT_FALSE(guide()->getLevelUp());
    // Two queued conditions: one per frame, the second once the first is over.
    guide()->addGuideByGuideId(12);
    guide()->addGuideByGuideId(12);
    guide()->updateGuide();
    EXPECT_EQ(guide()->getCurGuideId(), 12);
    EXPECT_EQ(guide()->getCurGuideListCount(), 1);
    // A second call while guide 12 runs must leave the other entry waiting. It starts only after
    // guideEnd.
    guide()->updateGuide();
    EXPECT_EQ(guide()->getCurGuideListCount(), 1) << "a guide runs";
    guide()->guideEnd();
    guide()->updateGuide();
    EXPECT_EQ(guide()->getCurGuideId(), 12);
    EXPECT_EQ(guide()->getCurGuideListCount(), 0);
}

TEST_F(GuideManagementTest, EndingGuide16QueuesGuide17UnlessTheQueueIsEmptied) {
    guide()->guideBegin(16);
    guide()->guideEnd();
    EXPECT_EQ(guide()->getCurGuideListCount(), 1);
    // Guide 17 is only queued by the end of 16. It needs a later updateGuide to start.
    EXPECT_EQ(guide()->getCurGuideId(), -1);
    guidetest::idle();
    guide()->guideBegin(16);
    // Passing true also clears the queue, so the follow-up guide is lost with it.
    guide()->guideEndByUnForcibly(true);
    EXPECT_EQ(guide()->getCurGuideListCount(), 0);
}

TEST_F(GuideManagementTest, StepsRunInOrderAndEndTheGuideAfterTheLast) {
    guide()->guideBegin(1);
    EXPECT_EQ(overlay()->getParent(), root());
    EXPECT_EQ(overlay()->getZOrder(), 1000);
    // Measured from the window centre with y upwards: on 960 x 640 the left edge is 480 - 100 =
    // 380 and the top edge 320 + 50 = 370.
    EXPECT_EQ(shownAt(), engine::Point(-100, 50));
    EXPECT_TRUE(engine::Menu::getGuideState()) << "a tap step freezes the menus";
    guide()->guideStepNext();
    EXPECT_EQ(shownAt(), engine::Point(100, -100));
    // Guide 1 has two steps, so this second advance finds none left and ends the guide. That must
    // also take down the overlay, unfreeze the menus and reset the drag flag.
    guide()->guideStepNext();
    EXPECT_FALSE(guide()->isGuideing());
    EXPECT_EQ(overlay()->getParent(), nullptr);
    EXPECT_FALSE(engine::Menu::getGuideState());
    EXPECT_EQ(guide()->getDragFlag(), -1);
    // Tutorials off: a start ends at once.
    guide()->closeGuide(true);
    guide()->guideBegin(1);
    EXPECT_FALSE(guide()->isGuideing());
}

TEST_F(GuideManagementTest, BrokenGuideDataEndsTheGuideAtOnce) {
    openMain();
    // Different kinds of bad data: 300 has a record without steps, 302 has no record, and 999 is
    // unknown. None may leave an overlay or a pending menu tag behind.
    for (int id : {300, 301, 302, 999}) {
        SCOPED_TRACE(id);
        guidetest::idle();
        guide()->guideBegin(id);
        EXPECT_FALSE(guide()->isGuideing());
        EXPECT_EQ(guide()->getCurGuideId(), -1);
        EXPECT_EQ(overlay()->getParent(), nullptr);
        EXPECT_EQ(guide()->getCurMenuTag(), -1);
    }
    // Queued through the driver too (302 has a condition but no record).
    guidetest::idle();
    guide()->checkGuideCondition(302, -1, 0);
    guide()->updateGuide();
    EXPECT_FALSE(guide()->isGuideing());
    // The entry is used up although its guide could not run, so it cannot block the guides queued
    // after it.
    EXPECT_EQ(guide()->getCurGuideListCount(), 0);
}

TEST_F(GuideManagementTest, EquipmentGuideAimsAtTheBagCellOfTheWearableItem) {
    // This points at the step inside the loaded table. guideBegin rewrites that step in place, so
    // the same pointer shows the new rectangle later.
    xpGuideStepDesc* cell = step(200, 2);
    ASSERT_NE(cell, nullptr);
    // No wearable item: the rectangle from the file stays.
    engine::Array* bag = engine::Array::create();
    // In this test kind 1 stands for items the guide must pass over. Changing one to kind 0 makes
    // it the target.
    for (int i = 0; i < 8; ++i) {
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->m_nKind = 1;
        bag->addObject(item);
    }
    role()->setBagItemList(bag);
    guide()->guideBegin(200);
    EXPECT_EQ(cell->getGuideRect().origin, engine::Point(300, 300));
    guidetest::idle();
    // The wearable item in cell 7: second row, second column.
    static_cast<TOVRA::GameItem*>(bag->objectAtIndex(7))->m_nKind = 0;
    guide()->guideBegin(200);
    EXPECT_EQ(cell->getGuideRect().origin, engine::Point(20, 118));
    EXPECT_EQ(cell->getGuideRect().size, engine::Size(86, 86));
    guidetest::idle();
    // Guide 201 without a mercenary keeps its step.
    guide()->guideBegin(201);
    EXPECT_EQ(step(201, 3)->getGuideRect().origin, engine::Point(0, 0));
}

// Enabling is refused while tag 205 is pending, but not for tag 106 or for no tag at all.
TEST_F(GuideManagementTest, EnablingTheOverlayWaitsForAHiddenMenuItem) {
    struct Case {
        int pendingTag;
        bool enabledAfter;
    };
    for (const Case& c : {Case{-1, true}, Case{106, true}, Case{205, false}}) {
        SCOPED_TRACE(c.pendingTag);
        // Clears the tag of the previous case before disabling. The tag under test is set only
        // afterwards, so that just the enabling call meets it.
        guide()->setCurMenuTag(-1);
        guide()->setGuideLayerEnable(false);
        guide()->setCurMenuTag(c.pendingTag);
        guide()->setGuideLayerEnable(true);
        EXPECT_EQ(guide()->isGuideLayerEnable(), c.enabledAfter);
    }
}

// Compares two views of the unlocks: getMenuItemState says whether an item is open, setMenuItem
// adds items to the heads-up layer. They can differ: with progress 3, level 2 and VIP 3 the tags
// 101 to 103 are open, but setMenuItem(3) adds only 101.
TEST_F(GuideManagementTest, UnlocksFollowTheRoleAndTheTable) {
    struct Case {
        const char* what;
        int progress, level, vip;
        bool holdsTask, tutorialsOff;
        std::vector<int> open;   // of 101..105 and 4000
        std::vector<int> added;  // by setMenuItem(progress)
    };
    // Tag 4000 is open in every case and never added. With tutorials off 101 is expected twice,
    // because order and repeats are compared too.
    const Case cases[] = {
        {"new role", 0, 1, 0, false, false, {4000}, {}},
        {"progress 3, level 2, VIP 3", 3, 2, 3, false, false, {101, 102, 103, 4000}, {101}},
        {"level 20 holding task 88", 0, 20, 0, true, false, {101, 102, 104, 105, 4000}, {101, 104, 105}},
        {"progress 5 adds by progress only", 5, 1, 0, false, false, {101, 102, 4000}, {101, 102}},
        {"tutorials off", 0, 1, 0, false, true, {101, 102, 103, 104, 105, 4000}, {101, 101, 102, 103, 104, 105}},
    };
    guidetest::GuideHud* main = openMain();
    ASSERT_NE(main, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role()->m_nMainTaskProgress = c.progress;
        role()->setLevel(static_cast<int16_t>(c.level));
        role()->m_nVipLevel = static_cast<signed char>(c.vip);
        // A new list for each case, so task 88 does not stay with the role in the cases after it.
        engine::Array* tasks = engine::Array::create();
        if (c.holdsTask) {
            TOVRA::Task* task = TOVRA::Task::create();
            task->setTaskId(88);
            tasks->addObject(task);
        }
        role()->setTaskArr(tasks);
        guide()->closeGuide(c.tutorialsOff);
        std::vector<int> open;
        for (int tag : {101, 102, 103, 104, 105, 4000}) {
            if (guide()->getMenuItemState(tag)) open.push_back(tag);
        }
        EXPECT_EQ(open, c.open);
        // A tag missing from the table is closed, except when tutorials are off.
        EXPECT_EQ(guide()->getMenuItemState(999), c.tutorialsOff);
        // The layer's list keeps growing over the cases. The old size marks where this case's
        // additions begin.
        const size_t before = main->getAddedMenuItems().size();
        guide()->setMenuItem(c.progress);
        EXPECT_EQ(std::vector<int>(main->getAddedMenuItems().begin() + before, main->getAddedMenuItems().end()),
                  c.added);
    }
    // The last case left tutorials off, which opens items regardless of the role. They are back on
    // before the battle items are checked.
    guide()->closeGuide(false);
    role()->m_nMainTaskProgress = 0;
    EXPECT_TRUE(guide()->getBattleMenuItemState(100));
    EXPECT_FALSE(guide()->getBattleMenuItemState(101));
    EXPECT_STREQ(guide()->getMenuItemTisp(101), "第三章开放");
    EXPECT_STREQ(guide()->getMenuItemTisp(105), "");
    // An unknown tag gives null, while a known one without a text gives "". Callers must test for
    // null before reading the text.
    EXPECT_EQ(guide()->getMenuItemTisp(999), nullptr);
}

TEST_F(GuideManagementTest, PathArrowShowsOnceASecondAfterItsConditionsClear) {
    engine::Node* arrow = guide()->addPathGuideArrow();
    scene()->addChild(arrow);
    EXPECT_FALSE(arrow->isVisible()) << "progress below 1";
    EXPECT_EQ(arrow->getChildrenCount(), 1u);
    // Calls the update before each frame, at 60 frames a second. Adding 0.5 rounds to the nearest
    // frame: 0.9 s gives 54 frames and 1.1 s gives 66.
    auto run = [&](float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) {
            guide()->updatePathGuideArrow();
            frames(1);
        }
    };
    run(2);
    EXPECT_FALSE(arrow->isVisible());
    role()->m_nMainTaskProgress = 1;
    // 54 frames stay short of the one-second delay. The 12 frames of the next run bring it to 66,
    // past the delay.
    run(0.9f);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_TRUE(guide()->isPathArrowShowPending());
    run(0.2f);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FALSE(guide()->isPathArrowShowPending());

    // Each hiding condition hides it and cancels a pending show.
    manager()->pushLayerAtOnce("SceneLoader", 0, false);
    TOVRA::SceneLoader* world = dynamic_cast<TOVRA::SceneLoader*>(manager()->getLayer("SceneLoader"));
    ASSERT_NE(world, nullptr);
    struct Hide {
        const char* what;
        void (*on)(bool);
    };
    // Static for the same reason as in the gate test: the lambdas below convert to function
    // pointers and cannot capture.
    static TOVRA::SceneLoader* s_world = nullptr;
    s_world = world;
    const Hide hides[] = {
        {"progress 0", [](bool on) { role()->m_nMainTaskProgress = on ? 0 : 1; }},
        {"guide runs", [](bool on) { on ? guide()->guideBegin(1) : guide()->guideEnd(); }},
        {"auto walk", [](bool on) {
             // The role walks an automatic route on the shown map scene.
             s_world->setVisible(on);
             if (on) {
                 // Gives the walker a real route before the automatic-move flag is set. Switching
                 // off finishes the walk before the flag is cleared.
                 s_world->getRoleWalker()->setPath({qorPoint2D<short>(0, 0), qorPoint2D<short>(640, 0)});
             } else {
                 s_world->getRoleWalker()->setIsFinish();
             }
             s_world->setRoleSearchAutoMove(on);
         }},
        {"battle screen", [](bool on) {
             if (on) {
                 qorGameMgr::sharedGameMgr()->pushLayerAtOnce("qorBattleUI", 0, false);
             } else {
                 qorGameMgr::sharedGameMgr()->popLayerAtOnce("qorBattleUI", false);
             }
         }},
    };
    for (const Hide& hide : hides) {
        SCOPED_TRACE(hide.what);
        hide.on(true);
        run(0.1f);
        EXPECT_FALSE(arrow->isVisible());
        hide.on(false);
        // 30 frames are half the delay, so the show is pending but has not happened yet.
        run(0.5f);
        EXPECT_TRUE(guide()->isPathArrowShowPending());
        hide.on(true);
        // Together with the 30 frames before, this is 1.5 s since the show was scheduled. A show
        // that was not cancelled would have appeared by now.
        run(1.0f);
        EXPECT_FALSE(arrow->isVisible()) << "the pending show was cancelled";
        EXPECT_FALSE(guide()->isPathArrowShowPending());
        hide.on(false);
        // The delay starts over once the condition clears, so the full second has to pass again.
        run(1.1f);
        EXPECT_TRUE(arrow->isVisible());
    }
    // Above level 9 it leaves for good.
    role()->setLevel(10);
    // One update at level 10 takes the arrow off its parent instead of just hiding it.
    guide()->updatePathGuideArrow();
    EXPECT_EQ(arrow->getParent(), nullptr);
}

}  // namespace
