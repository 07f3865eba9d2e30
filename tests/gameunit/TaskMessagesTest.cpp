// The task messages no screen took: progress of a task or one of its goals
// (19/12) and a task added, replaced or removed (19/2), with the goal map
// list rebuilt after each change.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProtocolCreator.h"
#include "TASK.h"
#include "gameunit/RoleTaskFixture.h"
#include "qor/base/qorErrProtocol.h"
#include "support/records/GameRecords.h"

namespace recordtest {
namespace {

using records::i32;
using records::TaskRecord;
using TOVRA::Requirement;
using TOVRA::Task;

// A marker in the goal map list. If the list still holds just 999 after a message, no rebuild took
// place; the tasks here use other map numbers.
constexpr int kUntouched = 999;

// Gives each test three held tasks and helpers that fill a message and pass it straight to
// Task::handleCommonProtocol. The return value tells whether the message was consumed, which is
// separate from whether it changed anything.
class TaskMessagesTest : public RoleTaskFixture {
  protected:
    void SetUp() override {
        RoleTaskFixture::SetUp();
        // Main task 7 (handed in anywhere) with goals 1 (met) and 2 on map 5,
        // side task 8 handed in at its NPC, the random task 9.
        mainTask = task(7, 0, 1, {goal(1, 3, 4), goal(2, 2, 5)});
        mainTask->m_cFinishNeedNpc = 0;
        sideTask = task(8, 2, 1, {goal(1, 2, 6)});
        sideTask->m_cFinishNeedNpc = 1;
        randomTask = task(9, 5, 1, {goal(1, 2, 11)});
        randomTask->m_cFinishNeedNpc = 0;
        role()->TaskArr->addObject(mainTask);
        role()->TaskArr->addObject(sideTask);
        role()->setRandomTask(randomTask);
        // Done last, so that whatever the setup itself may have put in the list is replaced by the
        // marker.
        markGoalMapsUntouched();
    }
    static void markGoalMapsUntouched() {
        engine::Array* maps = engine::Array::create();
        maps->addObject(engine::Integer::create(kUntouched));
        qorSharedData::sharedData()->setTaskMapIdArr(maps);
    }
    static Requirement* goalOf(Task* t, int id) { return t->findCondition(id); }

    // The id is either a plain task id or a goal address with the task in the upper 16 bits: (7 <<
    // 16) | 2 = 458754 is goal 2 of task 7. An endMap of -1 means that no end map is given.
    static bool progress(int id, int count, int state, const std::string& text = "", int endMap = -1,
                         int endX = -1, int endY = -1) {
        TASK_TaskProgress message;
        message.setId(id);
        message.setCurrCount(count);
        message.setState(static_cast<signed char>(state));
        message.setMsg(text);
        message.setEndMapId(static_cast<short>(endMap));
        message.setEndMapX(static_cast<short>(endX));
        message.setEndMapY(static_cast<short>(endY));
        return Task::handleCommonProtocol(&message);
    }
    // A remove of 0 adds or replaces the task from the record bytes in data; with 1 the task id is
    // enough and data can be empty.
    static bool sendTask(int id, const DynArray<signed char>& data, int remove) {
        TASK_SendTask message;
        message.setTaskId(id);
        message.setData(data);
        message.setRemove(static_cast<signed char>(remove));
        return Task::handleCommonProtocol(&message);
    }
    static DynArray<signed char> recordOf(const TaskRecord& record) { return records::write(record.rows()); }

  public:
    // Public because the check functions reach these through a TaskMessagesTest reference. The
    // test bodies live in derived classes, which may not use protected members of an object typed
    // as the base.
    Task* mainTask = nullptr;
    Task* sideTask = nullptr;
    Task* randomTask = nullptr;
};

TEST_F(TaskMessagesTest, ProgressOfTasksAndGoals) {
    struct Case {
        const char* name;
        int id;
        int count;
        int state;
        int endMap;
        // Takes the fixture as an argument instead of capturing task pointers, since each case
        // runs on newly built tasks.
        std::function<void(TaskMessagesTest&)> check;
        std::vector<int> maps;  // the goal map list afterwards
    };
    const std::vector<int> untouched = {kUntouched};
    const std::vector<Case> cases = {
        {"state -1 changes nothing", 7, -1, -1, 12,
         [](TaskMessagesTest& t) {
             // State -1 stops the message before the text and the end map are used, although both
             // are filled in.
             EXPECT_EQ(t.mainTask->getState(), 1);
             EXPECT_EQ(t.mainTask->m_strFinishText, "");
         },
         untouched},
        {"a goal's count and state", (7 << 16) | 2, 3, 3, -1,
         [](TaskMessagesTest& t) {
             // Meeting goal 2 leaves the main task without an open goal, so its place in the list
             // becomes -1 instead of 5. The task's own state stays 1; it does not follow from its
             // goals.
             EXPECT_EQ(goalOf(t.mainTask, 2)->m_nDoneCount, 3);
             EXPECT_EQ(goalOf(t.mainTask, 2)->m_cState, 3);
             EXPECT_EQ(goalOf(t.mainTask, 1)->m_nDoneCount, 0);
             EXPECT_EQ(t.mainTask->getState(), 1);
         },
         {-1, 6, 11}},
        {"a goal of the random task", (9 << 16) | 1, 2, 2, -1,
         [](TaskMessagesTest& t) { EXPECT_EQ(goalOf(t.randomTask, 1)->m_nDoneCount, 2); }, {5, 6, 11}},
        {"a goal the task does not have", (7 << 16) | 5, 3, 3, -1,
         [](TaskMessagesTest& t) { EXPECT_EQ(goalOf(t.mainTask, 2)->m_cState, 2); }, untouched},
        {"a goal of a task not held", (70 << 16) | 2, 3, 3, -1,
         [](TaskMessagesTest& t) { EXPECT_EQ(goalOf(t.mainTask, 2)->m_nDoneCount, 0); }, untouched},
        {"the whole task to another state", 7, -1, 2, 12,
         [](TaskMessagesTest& t) {
             // Any state is stored along with the text, but state 2 is not a finish: the end map
             // 12 in the message is ignored and the list still holds map 5.
             EXPECT_EQ(t.mainTask->getState(), 2);
             EXPECT_EQ(t.mainTask->m_strFinishText, "Words");
             EXPECT_EQ(t.mainTask->m_uCompleted, 0);
             EXPECT_EQ(t.mainTask->m_nCompleteMapId, 0);
             EXPECT_EQ(qorSharedData::sharedData()->getFinishTask(), nullptr);
         },
         {5, 6, 11}},
        {"the main task finished with an end map", 7, -1, 3, 12,
         [](TaskMessagesTest& t) {
             // State 3 marks the task completed, makes it the finish task and copies the end
             // position, with the task's own name as the label.
             EXPECT_EQ(t.mainTask->getState(), 3);
             EXPECT_EQ(t.mainTask->m_strFinishText, "Words");
             EXPECT_EQ(t.mainTask->m_uCompleted, 1);
             EXPECT_EQ(qorSharedData::sharedData()->getFinishTask(), t.mainTask);
             EXPECT_EQ(t.mainTask->m_nCompleteMapId, 12);
             EXPECT_EQ(t.mainTask->m_nCompleteX, 30);
             EXPECT_EQ(t.mainTask->m_nCompleteY, 40);
             EXPECT_EQ(t.mainTask->m_strCompleteName, "Task 7");
         },
         {-1, 6, 11}},
        {"finished without an end map", 7, -1, 3, -1,
         [](TaskMessagesTest& t) {
             // Being the finish task does not depend on an end map; with -1 the completion
             // position just keeps its initial values.
             EXPECT_EQ(qorSharedData::sharedData()->getFinishTask(), t.mainTask);
             EXPECT_EQ(t.mainTask->m_nCompleteMapId, 0);
             EXPECT_EQ(t.mainTask->m_strCompleteName, "");
         },
         {-1, 6, 11}},
        {"finished, to be handed in at an NPC", 8, -1, 3, 12,
         [](TaskMessagesTest& t) {
             // A task handed in at its NPC is completed and gets its end map, yet does not become
             // the finish task. Its map 6 leaves the list, and no -1 takes its place.
             EXPECT_EQ(t.sideTask->m_uCompleted, 1);
             EXPECT_EQ(qorSharedData::sharedData()->getFinishTask(), nullptr);
             EXPECT_EQ(t.sideTask->m_nCompleteMapId, 12);
         },
         {5, 11}},
        {"the random task finished", 9, -1, 3, 12,
         [](TaskMessagesTest& t) {
             // The random task needs no NPC either, but it still does not become the finish task,
             // and its map 11 goes without a -1.
             EXPECT_EQ(t.randomTask->m_uCompleted, 1);
             EXPECT_EQ(qorSharedData::sharedData()->getFinishTask(), nullptr);
         },
         {5, 6}},
        {"a task not held", 70, -1, 3, 12,
         [](TaskMessagesTest& t) {
             EXPECT_EQ(t.mainTask->getState(), 1);
             EXPECT_EQ(qorSharedData::sharedData()->getFinishTask(), nullptr);
         },
         untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs fresh tasks and shared data, because the handler changes both. The first
        // TearDown closes the SetUp the framework ran, and the framework's own TearDown closes the
        // last SetUp here.
        TearDown();
        SetUp();
        // True is expected in the cases that change nothing as well: an unknown task or goal still
        // consumes the message.
        EXPECT_TRUE(progress(c.id, c.count, c.state, "Words", c.endMap, 30, 40));
        c.check(*this);
        EXPECT_EQ(goalMaps(), c.maps);
    }
}

// The steps build on each other: each message acts on the tasks left by the one before, so their
// order matters.
TEST_F(TaskMessagesTest, TasksAddedReplacedAndRemoved) {
    TaskRecord added;
    added.id = 20;
    added.style = 2;
    added.requirements = {records::requirementRecord(1, 1, 2,
                                                     {records::text("Wolf"), i32(0), i32(5), records::text(""),
                                                      records::i16(13), records::i16(1), records::i16(2), i32(4)})};
    EXPECT_TRUE(sendTask(20, recordOf(added), 0));
    ASSERT_NE(role()->getTaskByID(20), nullptr);
    // Task 20 joins behind task 8, and its map 13 comes before 11 because the random task is
    // listed last.
    EXPECT_EQ(goalMaps(), (std::vector<int>{5, 6, 13, 11}));

    TaskRecord replacement;
    replacement.id = 8;
    replacement.style = 2;
    replacement.name = "Replaced";
    markGoalMapsUntouched();
    EXPECT_TRUE(sendTask(8, recordOf(replacement), 0));
    // Tasks 7, 8 and 20: the record with a known id took the old task's place instead of adding a
    // second 8.
    EXPECT_EQ(role()->TaskArr->count(), 3u);
    ASSERT_NE(role()->getTaskByID(8), nullptr);
    EXPECT_EQ(role()->getTaskByID(8)->m_strName, "Replaced");
    EXPECT_EQ(goalMaps(), (std::vector<int>{5, 13, 11}));

    TaskRecord daily;
    daily.id = 30;
    // Style 5 sends the record to the random task slot, where it replaces task 9, and keeps it out
    // of TaskArr.
    daily.style = 5;
    EXPECT_TRUE(sendTask(30, recordOf(daily), 0));
    EXPECT_EQ(role()->getRandomTask()->getTaskId(), 30);
    EXPECT_EQ(role()->getTaskByID(30), nullptr);

    markGoalMapsUntouched();
    EXPECT_TRUE(sendTask(20, DynArray<signed char>(), 1));
    EXPECT_EQ(role()->getTaskByID(20), nullptr);
    // Map 13 left with task 20 and map 11 with the replaced random task, which leaves the main
    // task's open goal.
    EXPECT_EQ(goalMaps(), (std::vector<int>{5}));

    // Removing a task that is neither held nor the random task is consumed.
    EXPECT_TRUE(sendTask(77, DynArray<signed char>(), 1));
    EXPECT_EQ(role()->TaskArr->count(), 2u);
    EXPECT_EQ(role()->getRandomTask()->getTaskId(), 30);
}

TEST_F(TaskMessagesTest, RecordsThatCannotBeReadWholeAddNothing) {
    TaskRecord record;
    // Id 7 is held on purpose: a handler that dropped the old task before reading the new record
    // to its end would lose the main task here.
    record.id = 7;
    record.name = "Broken";
    const DynArray<signed char> whole = recordOf(record);
    DynArray<signed char> truncated(whole.length() - 3);
    for (int i = 0; i < truncated.length(); ++i) truncated[i] = whole[i];
    // Set after the whole record was written, so these bytes are complete and fail on their
    // content, not on their length.
    record.plot = records::plotBlock({records::plotSection(2, {}, 9, {i32(1)})});
    const DynArray<signed char> unknownKind = recordOf(record);
    for (const DynArray<signed char>& bytes : {truncated, unknownKind, DynArray<signed char>()}) {
        EXPECT_TRUE(sendTask(7, bytes, 0));
        EXPECT_EQ(role()->TaskArr->count(), 2u);
        // Compares the pointer, so a new task with equal fields would not pass. The message still
        // counts as consumed, and the list is not rebuilt.
        EXPECT_EQ(role()->getTaskByID(7), mainTask);
        EXPECT_EQ(mainTask->m_strName, "Task 7");
        EXPECT_EQ(goalMaps(), (std::vector<int>{kUntouched}));
    }
}

TEST_F(TaskMessagesTest, OtherMessagesAreLeftAlone) {
    EXPECT_FALSE(Task::handleCommonProtocol(nullptr));
    // The first three share main type 19 with other subtypes, the last two share the subtypes 12
    // and 2 under main type 10. Both numbers have to match before a message is taken.
    for (auto types : {std::pair<int, int>{19, 17}, {19, 6}, {19, 21}, {10, 12}, {10, 2}}) {
        std::unique_ptr<AbstractData> message(ProtocolCreator::New(types.first, types.second));
        ASSERT_NE(message, nullptr);
        EXPECT_FALSE(Task::handleCommonProtocol(message.get()));
    }
    // A request that could not be sent comes back as the error pseudo-message.
    qorErrProtocol error;
    error.setSubType(qorErrProtocol::kSubError);
    // The failed request's 19/2 sits in the error fields, not in the message's own type. Taking it
    // for a real 19/2 would treat an error as task data.
    error.setErrMainType(19);
    error.setErrSubType(2);
    EXPECT_FALSE(Task::handleCommonProtocol(&error));
    EXPECT_EQ(role()->TaskArr->count(), 2u);
    EXPECT_EQ(goalMaps(), (std::vector<int>{kUntouched}));
}

}  // namespace
}  // namespace recordtest
