// Task records with their requirements, rewards and plot: the fields, the
// plot's sections, reward order, descriptions, where automatic travel goes,
// the written form and records cut short.
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Requirement.h"
#include "gameunit/Reward.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "gameunit/TaskPlot.h"
#include "qor/base/qorSharedData.h"
#include "qor/speAction/qorSpeNotify.h"
#include "support/records/GameRecords.h"
#include "qor/base/qorGameMgr.h"
#include "ui/zhuangbei/xpZhuangBei.h"

namespace recordtest {
namespace {

using records::i16;
using records::i32;
using records::RecordStream;
using records::Rows;
using records::TaskRecord;
using records::text;
using TOVRA::Requirement;
using TOVRA::Reward;
using TOVRA::Task;

// A requirement of a kind that routes by value m (kind 1).
Rows killGoal(int id, int state, int valueM) {
    // The first i16, 12, is the map id that getUnfinishConditionMapId() gives for this goal while
    // it is unmet. The 0 and 5 are the count reached and the count wanted, printed as "[0/5]".
    // State 3 is a met goal and 2 an open one.
    return records::requirementRecord(
        id, 1, state, {text("Wolf"), i32(0), i32(5), text(""), i16(12), i16(1), i16(2), i32(valueM)});
}

// The record holds state 2 whatever the level, so a level goal that turns out met owes that to the
// role's level and not to its record.
Rows levelGoal(int id, int level) {
    return records::requirementRecord(id, 9, 2, {i32(level), text("Level")});
}

// Every field set, two goals, rewards of kinds 5, 1, 5, 2, an optional
// reward and a plot of three sections.
TaskRecord fullTask() {
    TaskRecord task;
    // Goal 1 is met (state 3) and goal 2 is open (state 2), so lookups for the first unmet goal
    // have to pass over goal 1.
    task.requirements = {killGoal(1, 3, 7), killGoal(2, 2, 9)};
    // The kinds come out of order and the two rewards of kind 5 differ in name, so a test can see
    // both the sorting by kind and the order kept among equals.
    task.rewards = {records::rewardRecord(5, {i32(1), i32(2), text("First"), i32(1)}),
                    records::rewardRecord(1, {i32(100)}),
                    records::rewardRecord(5, {i32(3), i32(4), text("Second"), i32(1)}),
                    records::rewardRecord(2, {i32(500)})};
    task.optionalRewards = {records::rewardRecord(3, {i32(6)})};
    // Section 501 is played and carries no lines or condition, 502 has two lines and a condition
    // of kind 1, and 503 has no lines but a condition of kind 3. Between them they cover the three
    // shapes a section takes when it is read.
    task.plot = records::plotBlock(
        {records::playedSection(501),
         records::plotSection(
             502, {records::plotLine(1, "Hello", 77, "Elder"), records::plotLine(2, "Go", 78, "Me")}, 1,
             {i32(9001)}),
         records::plotSection(503, {}, 3, {i32(5), i32(2), i32(3), i32(4), i32(1)})});
    return task;
}

// Tasks read and write shared singletons: the game manager, the queue of notices and the role's
// level. The fixture puts these back before and after each test, so that a queued screen or notice
// can't change the counts of the next one.
class TaskTest : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        qorGameMgr::sharedGameMgr()->reset();
        // popNotifyMsg() returns null once the queue is empty, so the loop needs no body. Tests
        // that expect exactly 0 or 1 notices rely on this.
        while (qorSharedData::sharedData()->popNotifyMsg() != nullptr) {
        }
        TOVRA::Role::shareRole()->m_nLevel = 20;
    }
    void TearDown() override {
        qorGameMgr::sharedGameMgr()->reset();
        while (qorSharedData::sharedData()->popNotifyMsg() != nullptr) {
        }
        TOVRA::Role::shareRole()->m_nLevel = 0;
        RecordFixture::TearDown();
    }
    // Loads a record that must be read completely: a reader that takes too few bytes shows up as a
    // remainder in left(). The checks are EXPECT because ASSERT can't be used in a function that
    // returns a value, so the task is returned even when loading failed.
    static Task* loaded(const TaskRecord& record) {
        RecordStream in(record.rows());
        Task* task = Task::create();
        EXPECT_TRUE(task->load(in.get()));
        EXPECT_EQ(in.left(), 0);
        return task;
    }
    // The cast is unchecked, so the index has to be below the count of getRewards().
    static Reward* reward(Task* task, unsigned int i) {
        return static_cast<Reward*>(task->getRewards()->objectAtIndex(i));
    }
    // Disposes of the value after writing it out, so pass a freshly built one that nothing uses
    // afterwards.
    static std::string json(KSpineJson value) {
        std::string out;
        value.toString(out);
        value.dispose();
        return out;
    }
};

TEST_F(TaskTest, FullRecordReadsEveryField) {
    Task* task = loaded(fullTask());
    // Values that fullTask() doesn't set, such as this id, are the defaults of TaskRecord.
    // Changing a default there means changing the expectation here.
    EXPECT_EQ(task->getTaskId(), 1001);
    EXPECT_EQ(task->m_nSortOrder, 5);
    EXPECT_EQ(task->m_cSpare, 7);
    EXPECT_TRUE(task->finishNeedNpc());
    EXPECT_EQ(task->m_nAcceptNpcPicId, 31);
    EXPECT_EQ(task->m_nFinishNpcPicId, 32);
    EXPECT_EQ(task->getSearchStartDrawID(), 33);
    EXPECT_EQ(task->getSearchEndDrawID(), 34);
    EXPECT_EQ(task->getStartNpcMapID(), 41);
    EXPECT_EQ(task->getEndNpcMapID(), 42);
    EXPECT_TRUE(task->isMainTask());
    EXPECT_EQ(task->m_nType, 2);
    EXPECT_EQ(task->taskTypeStr(), u8"【普通任务】");
    EXPECT_EQ(task->taskStyleStr(), "");
    EXPECT_EQ(task->getState(), 1);
    EXPECT_EQ(task->m_strName, "Into the hills");
    EXPECT_EQ(task->m_strAcceptText, "Go");
    EXPECT_EQ(task->m_strThirdText, "Third");
    EXPECT_EQ(task->m_strFinishText, "Done");
    ASSERT_EQ(task->getRequirements()->count(), 2u);
    // findCondition() looks up by the requirement's id, not by its index: id 2 is the second and
    // last goal, and id 3 doesn't exist and gives null.
    EXPECT_EQ(task->findCondition(2), task->getLastReq());
    EXPECT_EQ(task->findCondition(3), nullptr);
    EXPECT_EQ(task->getRewards()->count(), 4u);
    EXPECT_EQ(task->getSelectPrize(), 1);
    ASSERT_EQ(task->getOptionalRewards()->count(), 1u);
    EXPECT_EQ(static_cast<Reward*>(task->getOptionalRewards()->objectAtIndex(0))->m_nTrainingPoints, 6);
    // Both flags are derived from the record's state: state 1 gives accepted but not completed,
    // while state 3 sets m_uCompleted, as FinishedStateAndDescriptions checks.
    EXPECT_EQ(task->m_uCompleted, 0);
    EXPECT_EQ(task->m_uAccepted, 1);
    // Goal 1 is met, so the map id 12 comes from goal 2. Without an unmet goal that has a map the
    // result is -1.
    EXPECT_EQ(task->getUnfinishConditionMapId(), 12);
    ASSERT_NE(task->getTaskPlot(), nullptr);
}

TEST_F(TaskTest, PlotSectionsWithTheirPlayedFlagsLinesAndConditions) {
    Task* task = loaded(fullTask());
    engine::Array* sections = task->getTaskPlot()->getPlotDlgSecionArr();
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->count(), 3u);
    auto section = [&](unsigned int i) {
        return static_cast<TaskPlotDlgSection*>(sections->objectAtIndex(i));
    };
    EXPECT_TRUE(section(0)->getPlayed());
    EXPECT_FALSE(section(1)->getPlayed());
    EXPECT_FALSE(section(2)->getPlayed());
    EXPECT_EQ(section(0)->getPlotId(), 501);
    // A played section has null for its lines and its condition, so code that walks the sections
    // has to test for null first.
    EXPECT_EQ(section(0)->getDlgDataArr(), nullptr);
    EXPECT_EQ(section(0)->getCondition(), nullptr);
    ASSERT_EQ(section(1)->getDlgDataArr()->count(), 2u);
    auto* line = static_cast<TaskPlotDlgData*>(section(1)->getDlgDataArr()->objectAtIndex(0));
    EXPECT_EQ(line->getMode(), 1);
    EXPECT_EQ(line->getDlg(), "Hello");
    EXPECT_EQ(line->getImgId(), 77);
    EXPECT_EQ(line->getNpcName(), "Elder");
    // The condition's class follows from the kind in the record: 0 finish task, 1 touch NPC, 2
    // progress, 3 area. The dynamic_cast checks that choice before any field is read.
    auto* touch = dynamic_cast<TaskPlotConditionByTouchNpc*>(section(1)->getCondition());
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->getType(), 1);
    EXPECT_EQ(touch->getMapNpcId(), 9001);
    // Unlike a played section, an unplayed one without lines has an array, which is empty.
    ASSERT_NE(section(2)->getDlgDataArr(), nullptr);
    EXPECT_EQ(section(2)->getDlgDataArr()->count(), 0u);
    auto* area = dynamic_cast<TaskPlotConditionByArea*>(section(2)->getCondition());
    ASSERT_NE(area, nullptr);
    // The five values follow the order of the record: map, x, y, width, height, here 5, 2, 3, 4,
    // 1.
    EXPECT_EQ(area->getMapId(), 5);
    EXPECT_EQ(area->getTx(), 2);
    EXPECT_EQ(area->getTy(), 3);
    EXPECT_EQ(area->getTw(), 4);
    EXPECT_EQ(area->getTh(), 1);
}

TEST_F(TaskTest, UnknownConditionKindEndsThePlotAndFailsTheRecord) {
    TaskRecord record = fullTask();
    // Section 3 has kind 9, which no condition class takes. Reading stops there, so sections 1 and
    // 2 are kept, section 4 is never reached although its own kind 2 is valid, and load() returns
    // false.
    record.plot =
        records::plotBlock({records::playedSection(1), records::plotSection(2, {}, 0, {}),
                            records::plotSection(3, {}, 9, {}), records::plotSection(4, {}, 2, {i32(1)})});
    RecordStream in(record.rows() + Rows{i32(12345)});  // a next record must not be read from here
    Task* task = Task::create();
    EXPECT_FALSE(task->load(in.get()));
    ASSERT_NE(task->getTaskPlot(), nullptr);
    engine::Array* sections = task->getTaskPlot()->getPlotDlgSecionArr();
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->count(), 2u);
    // Kind 0 carries no values of its own; the class alone shows that it was understood.
    EXPECT_NE(dynamic_cast<TaskPlotConditionByFinishTask*>(
                  static_cast<TaskPlotDlgSection*>(sections->objectAtIndex(1))->getCondition()),
              nullptr);

    // Other plot blocks: no sections, and a progress condition.
    record.plot = records::plotBlock({});
    Task* plain = loaded(record);
    // A plot block with no sections still gives a plot object, but its section array is null
    // rather than empty.
    EXPECT_EQ(plain->getTaskPlot()->getPlotDlgSecionArr(), nullptr);
    record.plot = records::plotBlock({records::plotSection(8, {}, 2, {i32(4)})});
    Task* progress = loaded(record);
    auto* condition = dynamic_cast<TaskPlotConditionByTaskProgess*>(
        static_cast<TaskPlotDlgSection*>(progress->getTaskPlot()->getPlotDlgSecionArr()->objectAtIndex(0))
            ->getCondition());
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->getNum(), 4);
}

TEST_F(TaskTest, RewardsAreHeldByKindInRecordOrderWithOneLineBreak) {
    Task* task = loaded(fullTask());
    // The record's order 5, 1, 5, 2 becomes 1, 2, 5, 5.
    const int kinds[4] = {1, 2, 5, 5};
    for (unsigned int i = 0; i < 4; ++i) EXPECT_EQ(reward(task, i)->m_cKind, kinds[i]) << i;
    // "First" stays ahead of "Second", as in the record, so the sort has to be stable for rewards
    // of the same kind.
    EXPECT_EQ(reward(task, 2)->toDes(":"), u8"奖励物品:First");
    EXPECT_EQ(reward(task, 3)->toDes(":"), u8"奖励物品:Second");
    const std::string prise = json(task->toDescPrise());
    const std::string gold = "{\"type\":\"label\",\"string\":\"500\"}";
    const std::string lineBreak = "{\"type\":\"lineBreak\"}";
    // The break parts the rewards of kinds 1 and 2 from the items of kind 5: the 500 of kind 2
    // stands before it and "First" after it. The second search starts one past the first hit and
    // must find nothing, so two items still give a single break.
    const size_t at = prise.find(lineBreak);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(prise.find(lineBreak, at + 1), std::string::npos);
    EXPECT_LT(prise.find(gold), at);
    EXPECT_GT(prise.find(u8"奖励物品: First"), at);
    // The optional list holds one reward of kind 3 and no item, so there is nothing to part and no
    // break is written.
    EXPECT_EQ(json(task->toDescPrise(task->getOptionalRewards())).find(lineBreak), std::string::npos);
}

TEST_F(TaskTest, TypeAndStyleLabels) {
    struct Case {
        int type;
        int style;
        std::string typeLabel;
        std::string styleLabel;
    };
    // A type or style without a label gives an empty string, including negative values and those
    // just past the range, such as type 4 and style 10. Type 2 is covered by the full record. Of
    // the styles listed, only 0 makes a main task.
    for (const Case& c : std::vector<Case>{{0, 5, u8"【正常任务】", u8"【日】"},
                                           {1, 0, u8"【重复任务】", ""},
                                           {3, 9, u8"【收集任务】", ""},
                                           {4, 10, "", ""},
                                           {-1, -3, "", ""}}) {
        TaskRecord record;
        record.type = c.type;
        record.style = c.style;
        Task* task = loaded(record);
        EXPECT_EQ(task->taskTypeStr(), c.typeLabel) << c.type;
        EXPECT_EQ(task->taskStyleStr(), c.styleLabel) << c.style;
        EXPECT_EQ(task->isMainTask(), c.style == 0);
    }
}

TEST_F(TaskTest, FinishedStateAndDescriptions) {
    TaskRecord record;
    record.state = 3;
    // The met goal comes first and the open one is of kind 11, which has no map to offer. That is
    // why getUnfinishConditionMapId() gives -1 even though a goal is still open.
    record.requirements = {killGoal(1, 3, 7),
                           records::requirementRecord(2, 11, 2, {i32(1), i32(2), text("Gems")})};
    Task* task = loaded(record);
    EXPECT_EQ(task->m_uCompleted, 1);
    EXPECT_EQ(task->getUnfinishConditionMapId(), -1);
    // The mark for a finished goal follows the state and not the counter: state 3 prints it even
    // at 0/5.
    EXPECT_EQ(task->splitDescCondition(),
              (std::vector<std::string>{u8"杀死 Wolf [0/5](完成)", "Gems [1/2]"}));
    EXPECT_EQ(task->splitDescConditionState(), (std::vector<bool>{true, false}));
    // The lines of splitDescCondition() are numbered from 1 and joined by line breaks, with none
    // after the last.
    EXPECT_EQ(task->toDescCondition(), u8"1：杀死 Wolf [0/5](完成)\n2：Gems [1/2]");

    Task* empty = loaded(TaskRecord());
    EXPECT_EQ(empty->findConditionTranRtReq(), nullptr);
    EXPECT_EQ(empty->getLastReq(), nullptr);
    EXPECT_EQ(empty->toDescCondition(), "");
    EXPECT_EQ(empty->getUnfinishConditionMapId(), -1);
}

TEST_F(TaskTest, LevelGoalIsMetAtItsLevelAndOtherwiseQueuesOneNotice) {
    TaskRecord record;
    // The level goal comes before the kill goal, so the target 66 can only be reached once the
    // level goal counts as met.
    record.requirements = {levelGoal(1, 30), killGoal(2, 2, 66)};
    TOVRA::Role::shareRole()->m_nLevel = 30;
    Task* reached = loaded(record);
    int target = 0;
    reached->findConditionTran(target);
    EXPECT_EQ(target, 66);  // the level goal is skipped
    // The record said 2, so this 3 was set from the role's level, which equals the wanted 30;
    // reaching the level is enough.
    EXPECT_EQ(static_cast<Requirement*>(reached->getRequirements()->objectAtIndex(0))->m_cState, 3);
    EXPECT_EQ(reached->splitDescConditionState(), (std::vector<bool>{true, false}));

    // One level short of 30: the level goal is now the first unmet goal and decides the travel, so
    // the kill goal's 66 must not be used.
    TOVRA::Role::shareRole()->m_nLevel = 29;
    Task* below = loaded(record);
    target = 0;
    SmartPointer<Vector<int>> route = below->findConditionTran(target);
    EXPECT_EQ(target, 0);
    // The route is a valid but empty vector and the target keeps its 0, so a caller can't take a
    // null route as the sign that there is nowhere to go.
    ASSERT_TRUE(route);
    EXPECT_EQ(route->size(), 0);
    ASSERT_EQ(qorSharedData::sharedData()->getNotifyMsgCount(), 1u);
    // Popping takes the notice off the queue. Its text carries the level from the goal, 30, not
    // the role's 29.
    qorSpeNotify* notify = qorSharedData::sharedData()->popNotifyMsg();
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(notify->getText(), u8"达到30级才能完成任务，做副本可获得大量经验！");
    EXPECT_EQ(below->splitDescConditionState(), (std::vector<bool>{false, false}));
}

TEST_F(TaskTest, WhereAutomaticTravelGoes) {
    struct Case {
        const char* name;
        std::vector<Rows> requirements;
        bool accepted;
        int startNpc;
        int target;  // 0: none set
        bool enterance;
    };
    // The first unmet goal of an accepted task decides. Kinds 11 and 14 to 17 open a place and set
    // no target. Kinds 1, 4 and 18 go to their value m; when m is negative, kind 4 falls back to
    // its own NPC id, 0x50007, while kind 1 sets nothing. A task that isn't accepted, or has no
    // unmet goal, goes to the start NPC's map id, 41, unless that is 0.
    const std::vector<Case> cases = {
        {"kind 11", {records::requirementRecord(1, 11, 2, {i32(0), i32(1), text("a")})}, true, 41, 0, true},
        {"kind 14", {records::requirementRecord(1, 14, 2, {i32(0), i32(1), text("a")})}, true, 41, 0, true},
        {"kind 15", {records::requirementRecord(1, 15, 2, {i32(0), i32(1), text("a")})}, true, 41, 0, true},
        {"kind 16", {records::requirementRecord(1, 16, 2, {i32(0), i32(1), text("a")})}, true, 41, 0, true},
        {"kind 17",
         {records::requirementRecord(1, 17, 2, {text("a"), i32(0), i32(1), i32(0)})},
         true,
         41,
         0,
         true},
        {"kind 18 routes by m",
         {records::requirementRecord(1, 18, 2, {text("a"), i32(0), i32(1), i32(23)})},
         true,
         41,
         23,
         false},
        {"kind 4, negative m",
         {records::requirementRecord(1, 4, 2, {text("Talk"), text("Lin"), i32(0x50007), text(""), i32(-1)})},
         true,
         41,
         0x50007,
         false},
        {"kind 4, m",
         {records::requirementRecord(1, 4, 2, {text("Talk"), text("Lin"), i32(0x50007), text(""), i32(8)})},
         true,
         41,
         8,
         false},
        {"kill, negative m", {killGoal(1, 2, -1)}, true, 41, 0, false},
        {"kill, m", {killGoal(1, 2, 77)}, true, 41, 77, false},
        {"first goal met", {killGoal(1, 3, 77), killGoal(2, 2, 78)}, true, 41, 78, false},
        {"not accepted", {killGoal(1, 2, 77)}, false, 41, 41, false},
        {"every goal met", {killGoal(1, 3, 77)}, true, 41, 41, false},
        {"no goals", {}, true, 41, 41, false},
        {"no goals, no start NPC", {}, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The goal's place opens: a screen queued, or the forging screen at once.
        qorGameMgr* manager = qorGameMgr::sharedGameMgr();
        // The manager keeps queued screens and open layers, so without a reset for each case an
        // entrance opened by one would count for the next.
        manager->reset();
        ASSERT_TRUE(manager->registerLayerCreateFunc(
            "xpZhuangBei", []() -> engine::Layer* { return xpZhuangBei::create(); }));
        TaskRecord record;
        record.requirements = c.requirements;
        record.startNpcMapId = c.startNpc;
        Task* task = loaded(record);
        // Set after loading, because load() derives the flag from the record's state and would
        // overwrite an earlier value.
        task->m_uAccepted = c.accepted ? 1 : 0;
        // Starting at 0 lets the cases that set no target be told from those that do, as every
        // target set here is different from 0.
        int target = 0;
        task->findConditionTran(target);
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(manager->getQueuedOperatorCount() > 0 || manager->getLayer("xpZhuangBei") != nullptr,
                  c.enterance);
        EXPECT_EQ(qorSharedData::sharedData()->getNotifyMsgCount(), 0u);
    }
}

TEST_F(TaskTest, WrittenTaskReadsBackEqual) {
    TaskRecord record = fullTask();
    // Kinds 7 and 6 lay out their values differently from the kill goals, so the round trip covers
    // three layouts and four goals.
    record.requirements.push_back(records::requirementRecord(3, 7, 2, {i32(90)}));
    record.requirements.push_back(records::requirementRecord(
        4, 6, 2, {i32(81), i32(82), text("Ore"), i32(2), i32(2), text(""), i16(1), i16(2), i16(3)}));
    Task* task = loaded(record);
    DynArray<signed char> written = task->toBytes();
    // Rewards are written in the order they are held (sorted).
    RecordStream again(written);
    Task* copy = Task::create();
    ASSERT_TRUE(copy->load(again.get()));
    EXPECT_EQ(again.left(), 0);
    // The copy is compared with the first writing and not with the source rows, which hold the
    // rewards as 5, 1, 5, 2 where the writing has 1, 2, 5, 5. From the second writing on, the
    // bytes no longer change.
    EXPECT_EQ(copy->toBytes(), written);
    EXPECT_EQ(copy->m_strName, task->m_strName);
    EXPECT_EQ(copy->getRequirements()->count(), 4u);
    EXPECT_EQ(copy->splitDescCondition(), task->splitDescCondition());
    EXPECT_EQ(copy->getTaskPlot()->getPlotDlgSecionArr()->count(), 3u);

    // A section played since reading writes its id and flag only.
    auto* second =
        static_cast<TaskPlotDlgSection*>(task->getTaskPlot()->getPlotDlgSecionArr()->objectAtIndex(1));
    // Section 502 still has two lines and a condition in memory at this point; once it is marked
    // as played, neither reaches the written bytes.
    second->setPlayed(1);
    RecordStream played(task->toBytes());
    Task* after = Task::create();
    ASSERT_TRUE(after->load(played.get()));
    auto* reread =
        static_cast<TaskPlotDlgSection*>(after->getTaskPlot()->getPlotDlgSecionArr()->objectAtIndex(1));
    EXPECT_TRUE(reread->getPlayed());
    EXPECT_EQ(reread->getDlgDataArr(), nullptr);
}

TEST_F(TaskTest, RecordCutAtEveryOffsetFailsWithoutEntriesPastTheEnd) {
    const Rows rows = fullTask().rows();
    const DynArray<signed char> bytes = records::write(rows);
    // The full length is left out, since the complete record loads. A cut of 0 tests an empty
    // stream.
    for (int cut = 0; cut < bytes.length(); ++cut) {
        SCOPED_TRACE(cut);
        RecordStream in(bytes, cut);
        Task* task = Task::create();
        EXPECT_FALSE(task->load(in.get()));
        EXPECT_TRUE(in.overRead());
        // A cut list may keep the entries read so far, but never more than the full record has.
        EXPECT_LE(task->getRequirements()->count(), 2u);
        EXPECT_LE(task->getRewards()->count(), 4u);
        // The plot comes last in the record, so after an early cut it may be missing altogether.
        if (task->getTaskPlot() != nullptr && task->getTaskPlot()->getPlotDlgSecionArr() != nullptr) {
            // The third section's condition ends the record, so every cut damages at least that
            // section and it must not be added.
            EXPECT_LT(task->getTaskPlot()->getPlotDlgSecionArr()->count(), 3u);
        }
        // Lets go of what this round created, so that objects don't pile up over all the offsets.
        // The task must not be used after this.
        engine::PoolManager::drainMainPool();
    }
}

TEST_F(TaskTest, NegativeCountsGiveEmptyLists) {
    TaskRecord record;
    Rows rows = record.rows();
    // The record ends with the requirement, reward, select-prize, optional
    // reward and section counts: the three list counts read as 0x80 (-128).
    const size_t end = rows.size();
    // Counting from the end only works because the default record has no entries; any requirement,
    // reward or section would shift these positions. Offsets 3 and 1, the select-prize and section
    // counts, stay as they are.
    rows[end - 5].value = 0x80;
    rows[end - 4].value = 0x80;
    rows[end - 2].value = 0x80;
    RecordStream in(rows);
    Task* task = Task::create();
    // A negative count is no error: it reads as zero entries, and the load still succeeds.
    EXPECT_TRUE(task->load(in.get()));
    EXPECT_EQ(task->getRequirements()->count(), 0u);
    EXPECT_EQ(task->getRewards()->count(), 0u);
}

}  // namespace
}  // namespace recordtest
