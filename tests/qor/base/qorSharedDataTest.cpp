/*
 * These tests cover the state that screens share: role position, reconnect record, travel and
 * battle objects, the travelled task and the queue of special notices. Much of it is about
 * ownership, so the tests count references, drain the autorelease pool at chosen points and watch
 * a destructor to see which members the shared state keeps alive. The rest checks starting values
 * and the rules for picking a task map or the next notice.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "gameunit/Requirement.h"
#include "gameunit/Task.h"
#include "gameunit/qorAutoTransData.h"
#include "qor/base/qorBattleReport.h"
#include "qor/base/qorSharedData.h"
#include "qor/speAction/qorSpeNotify.h"

namespace {

// A report that tells when it is destroyed.
class WatchedReport : public qorBattleReport {
  public:
    // The flag is written from the destructor, so the bool must outlive the report.
    explicit WatchedReport(bool* destroyed) : m_pDestroyed(destroyed) {}
    ~WatchedReport() override { *m_pDestroyed = true; }

  private:
    bool* m_pDestroyed;
};

// The notice belongs to the autorelease pool until something retains it.
qorSpeNotify* notice(short showType) {
    qorSpeNotify* n = qorSpeNotify::create();
    n->setShowType(showType);
    return n;
}

}  // namespace

TEST(qorSharedDataTest, FreshStateHasUnknownPositionOneGoalMapAndEmptyRecords) {
    qorSharedData data;
    ASSERT_NE(data.getRolePos(), nullptr);
    EXPECT_EQ(data.getRolePos()->getMapId(), -1);
    EXPECT_EQ(data.getRolePos()->getMapPt(), engine::Point(0, 0));
    // The goal map list is not empty at the start: it holds a single -1, the same value that marks
    // the unknown map of the role.
    ASSERT_EQ(data.getTaskMapIdArr()->count(), 1u);
    EXPECT_EQ(static_cast<engine::Integer*>(data.getTaskMapIdArr()->objectAtIndex(0))->getValue(), -1);
    EXPECT_EQ(data.getNotifyMsgCount(), 0u);
    EXPECT_EQ(data.getReConnect()->getReconnectTimes(), 0);
    EXPECT_FALSE(data.getReConnect()->getIsRoleReLogin());
    EXPECT_FALSE(data.getReConnect()->getIsConnectAreadySuccess());
    EXPECT_EQ(data.getGotoTaskMapId(), -1);
    EXPECT_FALSE(data.isCopyTypeWorldBoss());
    data.m_nCopyType = 2;
    EXPECT_TRUE(data.isCopyTypeWorldBoss());
}

TEST(qorSharedDataTest, ConnectSuccessResetsTheReloginCountAndFailureLeavesIt) {
    qorReConnect record;
    record.setReconnectTimes(3);
    record.setIsConnectAreadySuccess(false);
    EXPECT_EQ(record.getReconnectTimes(), 3);
    // Only setting the flag to true clears the count. Setting it to false keeps the count, so
    // tries add up until a connection succeeds.
    record.setIsConnectAreadySuccess(true);
    EXPECT_TRUE(record.getIsConnectAreadySuccess());
    EXPECT_EQ(record.getReconnectTimes(), 0);
    record.setReconnectTimes(2);
    record.setIsConnectAreadySuccess(false);
    EXPECT_EQ(record.getReconnectTimes(), 2);
}

TEST(qorSharedDataTest, RetainedMembersAreKeptReleasedOnReplaceAndAtTeardownBorrowedOnesNot) {
    engine::PoolManager::drainMainPool();
    qorAutoTransData* first = qorAutoTransData::create();
    qorAutoTransData* second = qorAutoTransData::create();
    engine::Array* npcs = engine::Array::create();
    first->retain();
    second->retain();
    npcs->retain();
    // Creation leaves one reference with the pool and retain() adds the test's own. After this
    // drain the count is exactly 1, the base for the numbers below.
    engine::PoolManager::drainMainPool();
    {
        // The inner scope destroys the shared state before the last counts are read, which tests
        // its teardown too.
        qorSharedData data;
        data.setAutoTransData(first);
        data.setAutoTransData(first);  // the same object again changes nothing
        EXPECT_EQ(first->retainCount(), 2u);
        data.setAutoTransData(second);
        EXPECT_EQ(first->retainCount(), 1u);
        EXPECT_EQ(second->retainCount(), 2u);
        data.setSceneNpcArr(npcs);
        // The count stays at 1 because this array is only borrowed: whoever sets it must keep it
        // alive while it is in use.
        EXPECT_EQ(npcs->retainCount(), 1u);
        data.clean();
        EXPECT_EQ(data.getAutoTransData(), nullptr);
        EXPECT_EQ(second->retainCount(), 1u);
        // This is left set on purpose when the scope ends; the count of first must still be 1
        // afterwards.
        data.setBattleMaster(first);
    }
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(npcs->retainCount(), 1u);
    first->release();
    second->release();
    npcs->release();
}

TEST(qorSharedDataTest, BattleReportSurvivesBeingSetAgainAndDiesWhenCleared) {
    bool destroyed = false;
    qorSharedData data;
    WatchedReport* report = new WatchedReport(&destroyed);
    data.setBattleReport(report);
    report->release();  // the shared state holds the only reference now
    // The report's only reference is the one held here. A setter that released the old value
    // before retaining the new one would destroy the report on this line.
    data.setBattleReport(report);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(data.getBattleReport(), report);
    data.setBattleReport(nullptr);
    EXPECT_TRUE(destroyed);
}

TEST(qorSharedDataTest, GotoTaskMapIdIsTheTravelledTasksUnfinishedConditionMap) {
    qorSharedData data;
    TOVRA::Task* task = TOVRA::Task::create();
    TOVRA::Requirement* goal = TOVRA::Requirement::create();
    // A value other than -1 is needed, because -1 is the answer for no map.
    goal->m_nMapId = -7;
    task->getRequirements()->addObject(goal);
    data.setGotoTask(task);
    EXPECT_EQ(data.getGotoTaskMapId(), -7);
    // In state 3 the task no longer gives a condition map, although its goal is still in the list.
    task->setState(3);
    EXPECT_EQ(data.getGotoTaskMapId(), -1);
    data.setGotoTask(nullptr);
    EXPECT_EQ(data.getGotoTaskMapId(), -1);
    engine::PoolManager::drainMainPool();
}

TEST(qorSharedDataTest, PopTakesTheFirstNoticeAllowedWhileTheWorldSceneIsNotShown) {
    qorSharedData data;
    qorSpeNotify* worldOnly = notice(1);
    qorSpeNotify* odd = notice(2);
    qorSpeNotify* anywhere = notice(0);
    data.pushNotifyMsg(worldOnly);
    data.pushNotifyMsg(odd);
    data.pushNotifyMsg(anywhere);
    engine::PoolManager::drainMainPool();  // the queue holds the only references
    // The two notices ahead are passed over, since types 1 and 2 are not allowed here and type 0
    // is. They stay queued in their places, so the next pop finds nothing even though the count is
    // 2.
    EXPECT_EQ(data.popNotifyMsg(), anywhere);
    EXPECT_EQ(data.popNotifyMsg(), nullptr);
    EXPECT_EQ(data.getNotifyMsgCount(), 2u);
    // The taken notice lives on until the frame's pool drains.
    EXPECT_EQ(anywhere->retainCount(), 1u);
    // A skipped notice keeps just the queue's reference; looking at it must not add one.
    EXPECT_EQ(worldOnly->retainCount(), 1u);
}
