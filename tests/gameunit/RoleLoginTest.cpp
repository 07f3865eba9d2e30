// The role's own handler: the main star level and the can-accept task list
// that makes a main task current; the reset before a login.
#include <gtest/gtest.h>

#include "STAR.h"
#include "TASK.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "qor/base/qorSharedData.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"

namespace {

using records::i16;
using records::Rows;
using records::TaskRecord;
using TOVRA::Role;
using TOVRA::Task;

// These tests share one role and one qorSharedData, so a main task or request flag left set by one
// test would reach the next unless it is cleared in between.
class RoleLoginTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Clears the current and last main task and the request flag; the last test of the fixture
        // checks these effects.
        Role::shareRole()->freeResource();
    }
    // The rows start with an i16 count, followed by the task records. The message comes from a
    // plain new, so the caller deletes it once the role has handled it.
    static TASK_SendCanAcceptTaskList* taskList(const Rows& rows) {
        auto* pMsg = new TASK_SendCanAcceptTaskList();
        pMsg->setToBytes(records::write(rows));
        return pMsg;
    }
    static Rows task(int id, int style) {
        TaskRecord tRecord;
        tRecord.id = id;
        tRecord.style = style;
        return tRecord.rows();
    }
    static Task* current(int id) {
        Task* pTask = Task::create();
        pTask->m_nTaskId = id;
        return pTask;
    }
};

TEST_F(RoleLoginTest, StarLevelIsStoredSignedAndPassedOn) {
    // Both values have the top bit of a byte set: read as unsigned bytes, -1 would arrive as 255
    // and -128 as 128.
    STAR_SendMainStarLevel tMsg;
    tMsg.setLevel(-1);
    tMsg.setLightStarCount(-128);
    Role* pRole = Role::shareRole();
    EXPECT_FALSE(pRole->handleSegment(&tMsg));
    EXPECT_EQ(pRole->m_nMainStarLevel, -1);
    EXPECT_EQ(pRole->m_nMainStarLightCount, -128);
}

TEST_F(RoleLoginTest, TaskListWhileNotRequestedChangesNothing) {
    Role* pRole = Role::shareRole();
    pRole->setCurMainTask(current(7));
    qorSharedData::sharedData()->setIsRoleGetTaskList(false);
    // Task 11 has style 0 and would become current if the list had been requested, so only the
    // cleared flag keeps task 7 in place.
    TASK_SendCanAcceptTaskList* pMsg = taskList(Rows{i16(1)} + task(11, 0));
    EXPECT_FALSE(pRole->handleSegment(pMsg));
    delete pMsg;
    ASSERT_NE(pRole->getCurMainTask(), nullptr);
    EXPECT_EQ(pRole->getCurMainTask()->m_nTaskId, 7);
    EXPECT_EQ(pRole->getLastMainTask(), nullptr);
}

TEST_F(RoleLoginTest, RequestedTaskListMakesTheFirstMainTaskCurrent) {
    struct Case {
        Rows rows;
        int current;  // -1: none
        bool flagAfter;
    };
    // Style 0 marks a main task. In the first case 11 (style 1) is passed over, 12 becomes current
    // and 13 is ignored. The second list has no main task, yet it still answers the request: the
    // flag falls and no task is current. The last message lacks even the count, so task 7 and the
    // flag stay as they were.
    const Case vCases[] = {
        {Rows{i16(3)} + task(11, 1) + task(12, 0) + task(13, 0), 12, false},
        {Rows{i16(1)} + task(11, 2), -1, false},
        // A cut second record ends the list; the first stays.
        {Rows{i16(2)} + task(11, 0) + Rows{i16(5)}, 11, false},
        {Rows{}, 7, true},
    };
    Role* pRole = Role::shareRole();
    for (const Case& tCase : vCases) {
        // The role carries over from case to case. With the last task emptied first, the final
        // case can show that nothing moved into it.
        pRole->setLastMainTask(nullptr);
        pRole->setCurMainTask(current(7));
        qorSharedData::sharedData()->setIsRoleGetTaskList(true);
        TASK_SendCanAcceptTaskList* pMsg = taskList(tCase.rows);
        EXPECT_FALSE(pRole->handleSegment(pMsg));
        delete pMsg;
        EXPECT_EQ(qorSharedData::sharedData()->getIsRoleGetTaskList(), tCase.flagAfter);
        Task* pCurrent = pRole->getCurMainTask();
        EXPECT_EQ(pCurrent != nullptr ? pCurrent->m_nTaskId : -1, tCase.current);
        if (tCase.flagAfter) {
            EXPECT_EQ(pRole->getLastMainTask(), nullptr);
        } else {
            // The task that was current moves to last even when the list offers no main task to
            // replace it.
            ASSERT_NE(pRole->getLastMainTask(), nullptr);
            EXPECT_EQ(pRole->getLastMainTask()->m_nTaskId, 7);
        }
    }
}

TEST_F(RoleLoginTest, OtherMessagesAreNotConsumed) {
    STAR_GetMainStarLevel tMsg;
    EXPECT_FALSE(Role::shareRole()->handleSegment(&tMsg));
    EXPECT_FALSE(Role::shareRole()->handleSegment(nullptr));
}

TEST_F(RoleLoginTest, FreeResourceForgetsTheMainTasksAndTheRequest) {
    Role* pRole = Role::shareRole();
    pRole->setCurMainTask(current(1));
    pRole->setLastMainTask(current(2));
    qorSharedData::sharedData()->setIsRoleGetTaskList(true);
    pRole->freeResource();
    EXPECT_EQ(pRole->getCurMainTask(), nullptr);
    EXPECT_EQ(pRole->getLastMainTask(), nullptr);
    EXPECT_EQ(pRole->getBodyPlayer(), nullptr);
    EXPECT_FALSE(qorSharedData::sharedData()->getIsRoleGetTaskList());
}

}  // namespace
