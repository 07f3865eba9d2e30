// The random task panel's statics: where a task's first unmet goal leads,
// and whether the role's random task is finished.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "gameunit/RoleTaskFixture.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "support/records/GameRecords.h"
#include "ui/task/KRandomTask.h"
#include "ui/zhuangbei/xpZhuangBei.h"

namespace recordtest {
namespace {

using records::i16;
using records::i32;
using records::requirementRecord;
using records::Rows;
using records::text;
using TOVRA::Task;

// Calls the static functions of KRandomTask without opening its screen. Tasks are built from
// records by taskWith() and goal(), then given to gotoTaskEnterance() or set as the role's random
// task. The effect is read from shared objects: the manager's queue, its open layers and the goto
// task in qorSharedData. Because these outlast a call, they are reset before each case. The
// forging screen is registered for real, since the test reads its tab.
engine::Layer* createForging() {
    return xpZhuangBei::create();
}

class KRandomTaskTest : public RoleTaskFixture {
  protected:
    // The reset clears what earlier tests left in the shared manager, and registering has to come
    // after it.
    void SetUp() override {
        RoleTaskFixture::SetUp();
        qorGameMgr::sharedGameMgr()->reset();
        ASSERT_TRUE(qorGameMgr::sharedGameMgr()->registerLayerCreateFunc("xpZhuangBei", &createForging));
    }
    void TearDown() override {
        qorGameMgr::sharedGameMgr()->reset();
        RoleTaskFixture::TearDown();
    }
    // Loads the task from a written record, so its goals pass through the normal reading code. A
    // record that can't be loaded fails the test here.
    static Task* taskWith(const std::vector<Rows>& requirements, int state = 1) {
        records::TaskRecord record;
        record.id = 31;
        record.style = 5;
        record.state = state;
        record.requirements = requirements;
        records::RecordStream in(record.rows());
        Task* t = Task::create();
        EXPECT_TRUE(t->load(in.get()));
        return t;
    }
    // The values differ by kind and must match what the task reads for that kind. State 2 is an
    // unmet goal, 3 a met one.
    static Rows goal(int kind, int state = 2) {
        if (kind == 12 || kind == 13) {
            return requirementRecord(1, kind, state, {i16(0), i16(1), text("x"), i32(3), i32(-1)});
        }
        if (kind == 17) return requirementRecord(1, kind, state, {text("x"), i32(0), i32(1), i32(0)});
        // Kinds 12 and 13 have returned above, so this covers 11, 14, 15 and 16.
        if (kind >= 11 && kind <= 16) return requirementRecord(1, kind, state, {i32(0), i32(1), text("x")});
        return requirementRecord(1, kind, state, {});
    }
};

TEST_F(KRandomTaskTest, TheFirstUnmetGoalsKindChoosesThePlace) {
    // A goal leads to one of three effects or to none: a screen in the queue, the forging screen
    // at once, or automatic travel. Each case checks all three, so an unwanted effect fails too.
    struct Case {
        const char* name;
        std::vector<Rows> goals;
        const char* queued;  // the screen queued by name, or null
        int forgingTab;      // the forging screen opened at once on this tab, or -1
        bool travels;        // automatic travel started
    };
    const std::vector<Case> cases = {
        {"11 arena", {goal(11)}, "KPvpArenaChallengeLayer", -1, false},
        {"12 travel", {goal(12)}, nullptr, -1, true},
        {"13 travel", {goal(13)}, nullptr, -1, true},
        {"14 refine", {goal(14)}, nullptr, 2, false},
        {"15 strengthen", {goal(15)}, nullptr, 0, false},
        {"16 bag", {goal(16)}, "xpBeiBao", -1, false},
        {"17 skills", {goal(17)}, "xpSkillLayer", -1, false},
        {"another kind", {goal(3)}, nullptr, -1, false},
        {"met first goal is passed over", {goal(11, 3), goal(16)}, "xpBeiBao", -1, false},
        {"no unmet goal", {goal(16, 3)}, nullptr, -1, false},
        {"no goals", {}, nullptr, -1, false},
    };
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->reset();
        ASSERT_TRUE(manager->registerLayerCreateFunc("xpZhuangBei", &createForging));
        // Cleared for each case, or the task of an earlier travel case would still be set.
        qorSharedData::sharedData()->setGotoTask(nullptr);
        Task* t = taskWith(c.goals);
        const unsigned int before = manager->getQueuedOperatorCount();
        KRandomTask::gotoTaskEnterance(t);
        EXPECT_EQ(manager->getQueuedOperatorCount(), before + (c.queued != nullptr ? 1u : 0u));
        auto* forging = dynamic_cast<xpZhuangBei*>(manager->getLayer("xpZhuangBei"));
        if (c.forgingTab >= 0) {
            ASSERT_NE(forging, nullptr);
            EXPECT_EQ(forging->getCurTabIndex(), c.forgingTab);
        } else {
            EXPECT_EQ(forging, nullptr);
        }
        // Travel leaves this very task in the shared data; in the other cases it must not be
        // there.
        EXPECT_EQ(qorSharedData::sharedData()->getGotoTask() == t, c.travels);
    }
    KRandomTask::gotoTaskEnterance(nullptr);  // nothing, no crash
    // Leaves no pointer to a task of this test behind in the shared data.
    qorSharedData::sharedData()->setGotoTask(nullptr);
}

// Three stages: no task held, a task in state 1, and one in state 3. Only the last counts as
// finished.
TEST_F(KRandomTaskTest, FinishedOnlyWithAHeldRandomTaskInStateThree) {
    EXPECT_FALSE(KRandomTask::isRandomTaskFinish());
    role()->setRandomTask(taskWith({goal(16)}, 1));
    EXPECT_FALSE(KRandomTask::isRandomTaskFinish());
    role()->setRandomTask(taskWith({goal(16, 3)}, 3));
    EXPECT_TRUE(KRandomTask::isRandomTaskFinish());
}

}  // namespace
}  // namespace recordtest
