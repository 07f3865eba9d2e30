// When a story plot of the held main task is due: the current section and
// the four trigger tests on it, and opening the plot screen.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "gameunit/Npc.h"
#include "gameunit/RoleTaskFixture.h"
#include "gameunit/TaskPlot.h"
#include "qor/base/qorGameMgr.h"
#include "support/records/GameRecords.h"
#include "ui/task/qorPlotManager.h"

namespace recordtest {
namespace {

using records::i32;
using records::plotBlock;
using records::plotSection;
using records::Rows;
using TOVRA::Task;

// The id of the NPC that the trigger tests touch. The "another NPC" case puts this id plus one in
// its plot, so the same touch must miss.
constexpr int kMapNpc = 9001;

// A bare layer will do for the plot screen, because the test checks whether it opens and at which
// z order, not what it draws.
engine::Layer* createPlotScreen() {
    return engine::Layer::create();
}

class qorPlotManagerTest : public RoleTaskFixture {
  protected:
    // The game manager and the showing flag are shared by all tests in the process, so both are
    // cleared before a test and again after it. A plotShow() in one test would otherwise leave the
    // flag true for the next.
    void SetUp() override {
        RoleTaskFixture::SetUp();
        qorGameMgr::sharedGameMgr()->reset();
        qorPlotManager::setIsPlotShowing(false);
    }
    void TearDown() override {
        qorPlotManager::setIsPlotShowing(false);
        qorGameMgr::sharedGameMgr()->reset();
        RoleTaskFixture::TearDown();
    }
    // A task of the style with that plot block, held by the role.
    static Task* held(int style, const Rows& plot, int state = 1) {
        records::TaskRecord record;
        record.id = 7;
        record.style = style;
        record.state = state;
        record.plot = plot;
        // The task is read from a record stream, so its sections come from the loader and are not
        // set by hand.
        records::RecordStream in(record.rows());
        Task* t = Task::create();
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(t->load(in.get()));
        // The task is added behind those already held; a test that needs this one alone must empty
        // TaskArr first.
        role()->TaskArr->addObject(t);
        return t;
    }
    static int currentPlotId(Task* t) {
        TaskPlotDlgSection* section = qorPlotManager::getCurrentDlgSection(t);
        // 0 stands for "no current section", so the plots in these tests use ids from 1 up.
        return section != nullptr ? section->getPlotId() : 0;
    }
    static TOVRA::Npc* npcOf(int id) {
        TOVRA::Npc* npc = TOVRA::Npc::create();
        npc->setID(id);
        return npc;
    }
};

TEST_F(qorPlotManagerTest, CurrentSectionIsTheFirstNotPlayed) {
    Task* t = held(0, plotBlock({records::playedSection(501), plotSection(502, {}, 0, {}),
                                 plotSection(503, {}, 0, {})}));
    EXPECT_EQ(currentPlotId(t), 502);
    // The overload without an argument looks for the role's main task itself. Both calls must give
    // the same section object, since setPlayed() on it is what moves the plot on.
    EXPECT_EQ(qorPlotManager::getCurrentDlgSection(), qorPlotManager::getCurrentDlgSection(t));
    qorPlotManager::getCurrentDlgSection(t)->setPlayed(1);
    EXPECT_EQ(currentPlotId(t), 503);
    qorPlotManager::getCurrentDlgSection(t)->setPlayed(1);
    EXPECT_EQ(qorPlotManager::getCurrentDlgSection(t), nullptr);

    EXPECT_EQ(qorPlotManager::getCurrentDlgSection(nullptr), nullptr);
    EXPECT_EQ(qorPlotManager::getCurrentDlgSection(task(8, 0, 1)), nullptr);  // no plot
    EXPECT_EQ(currentPlotId(held(0, plotBlock({}))), 0);                      // no sections

    // Only a main task's plot is the role's.
    role()->TaskArr->removeAllObjects();
    // Style 2 is a side task and style 0 a main one. Section 504 is not played yet, so the null
    // result can come only from the style.
    held(2, plotBlock({plotSection(504, {}, 0, {})}));
    EXPECT_EQ(qorPlotManager::getCurrentDlgSection(), nullptr);
}

// Each case fills a fresh task and asks all four triggers, so a trigger that answers for another
// kind of section is caught as well. The third argument of plotSection picks the kind: 0 finish, 1
// touch, 2 progress, 3 area.
TEST_F(qorPlotManagerTest, TriggerTestsOnTheCurrentSection) {
    struct Case {
        const char* name;
        Rows plot;
        int state;
        int firstGoalDone;  // -1: the task has no goals
        bool touch, progress, finish, area;
    };
    // Map 5, then a rectangle in tiles: left 2, top 3, width 4, height 1.
    const Rows areaBody = {i32(5), i32(2), i32(3), i32(4), i32(1)};
    const std::vector<Case> cases = {
        {"touch, that NPC", plotBlock({plotSection(1, {}, 1, {i32(kMapNpc)})}), 3, 5, true, false, false, false},
        {"touch, another NPC", plotBlock({plotSection(1, {}, 1, {i32(kMapNpc + 1)})}), 1, -1, false, false, false,
         false},
        {"touch, its section played", plotBlock({records::playedSection(1), plotSection(2, {}, 0, {})}), 1, -1,
         false, false, false, false},
        {"progress 0 without goals", plotBlock({plotSection(1, {}, 2, {i32(0)})}), 1, -1, false, false, false,
         false},
        {"progress 0 with a goal", plotBlock({plotSection(1, {}, 2, {i32(0)})}), 1, 0, false, true, false, false},
        {"progress 2, one below", plotBlock({plotSection(1, {}, 2, {i32(2)})}), 1, 1, false, false, false, false},
        {"progress 2, reached", plotBlock({plotSection(1, {}, 2, {i32(2)})}), 3, 2, false, true, false, false},
        {"finish, under way", plotBlock({plotSection(1, {}, 0, {})}), 2, 5, false, false, false, false},
        {"finish, finished", plotBlock({plotSection(1, {}, 0, {})}), 3, 5, false, false, true, false},
        {"area", plotBlock({plotSection(1, {}, 3, areaBody)}), 3, 5, false, false, false, true},
        {"area, after a played section", plotBlock({records::playedSection(1), plotSection(2, {}, 3, areaBody)}),
         1, -1, false, false, false, true},
    };
    const engine::Size tile(32, 32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role()->TaskArr->removeAllObjects();
        Task* t = held(0, c.plot, c.state);
        // The progress trigger compares the first goal's done count with the number in the
        // section: for 2, a count of 1 fails and 2 holds. With no goal even 0 fails, so a missing
        // goal is not read as a count of 0.
        if (c.firstGoalDone >= 0) {
            TOVRA::Requirement* first = goal(1, 2);
            first->m_nDoneCount = c.firstGoalDone;
            t->getRequirements()->addObject(first);
        }
        EXPECT_EQ(qorPlotManager::plotCheckShowByTouchNpc(npcOf(kMapNpc)), c.touch);
        EXPECT_EQ(qorPlotManager::plotCheckShowByTaskProgess(t), c.progress);
        EXPECT_EQ(qorPlotManager::plotCheckShowByFinshTask(t), c.finish);
        EXPECT_EQ(qorPlotManager::plotCheckShowByArea(5, engine::Point(64, 96), tile), c.area);

        // The same task as the role's side task, or another object of it, plays nothing.
        Task* copy = task(7, 0, c.state);
        // The copy shares the plot and the goals of the held task and has its id and state, so a
        // false answer shows that the triggers go by the object the role holds and not by the id.
        copy->setTaskPlot(t->getTaskPlot());
        for (engine::Object* requirement : *t->getRequirements()) copy->getRequirements()->addObject(requirement);
        EXPECT_FALSE(qorPlotManager::plotCheckShowByTaskProgess(copy));
        EXPECT_FALSE(qorPlotManager::plotCheckShowByFinshTask(copy));
        // Nothing but the style changes on the held task, so the trigger that was true above must
        // now turn false because of it.
        t->m_nStyle = 2;
        EXPECT_FALSE(qorPlotManager::plotCheckShowByTouchNpc(npcOf(kMapNpc)));
        EXPECT_FALSE(qorPlotManager::plotCheckShowByTaskProgess(t));
        EXPECT_FALSE(qorPlotManager::plotCheckShowByFinshTask(t));
        EXPECT_FALSE(qorPlotManager::plotCheckShowByArea(5, engine::Point(64, 96), tile));
    }
    EXPECT_FALSE(qorPlotManager::plotCheckShowByTouchNpc(nullptr));
    EXPECT_FALSE(qorPlotManager::plotCheckShowByTaskProgess(nullptr));
    EXPECT_FALSE(qorPlotManager::plotCheckShowByFinshTask(nullptr));
}

TEST_F(qorPlotManagerTest, AreaHoldsOnItsMapInsideItsTilesEdgesIncluded) {
    // With 32-point tiles the area spans x from 2*32 = 64 to (2+4)*32 = 192 and y from 3*32 = 96
    // to (3+1)*32 = 128. The cases take both corners, points one unit outside, and the right point
    // on another map.
    held(0, plotBlock({plotSection(1, {}, 3, {i32(5), i32(2), i32(3), i32(4), i32(1)})}));
    struct Case {
        int map;
        float x, y;
        bool holds;
    };
    const std::vector<Case> cases = {
        {5, 64, 96, true}, {5, 192, 128, true}, {5, 100, 110, true}, {5, 192, 129, false},
        {5, 63, 96, false}, {5, 193, 100, false}, {6, 64, 96, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + " " + std::to_string(c.x) + " " + std::to_string(c.y));
        EXPECT_EQ(qorPlotManager::plotCheckShowByArea(c.map, engine::Point(c.x, c.y), engine::Size(32, 32)), c.holds);
    }
    // The rectangle scales with the map's tiles.
    EXPECT_TRUE(qorPlotManager::plotCheckShowByArea(5, engine::Point(384, 256), engine::Size(64, 64)));
}

TEST_F(qorPlotManagerTest, PlotShowOpensThePlotScreenOnlyWithAMainTask) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    ASSERT_TRUE(manager->registerLayerCreateFunc("qorPlotLayer", &createPlotScreen));
    held(2, plotBlock({plotSection(1, {}, 0, {})}));
    // Opening is queued, so a lookup of the layer would be null here in either case. The count of
    // queued operations shows that nothing was asked for.
    const unsigned int queued = manager->getQueuedOperatorCount();
    qorPlotManager::plotShow();
    EXPECT_FALSE(qorPlotManager::getIsPlotShowing());
    EXPECT_EQ(manager->getQueuedOperatorCount(), queued);

    // The side task is still held and comes first in TaskArr, so the main task has to be found
    // behind it.
    held(0, plotBlock({plotSection(1, {}, 0, {})}));
    qorPlotManager::plotShow();
    EXPECT_TRUE(qorPlotManager::getIsPlotShowing());
    EXPECT_EQ(manager->getLayer("qorPlotLayer"), nullptr);  // queued for the next tick
    manager->tick();
    engine::Layer* screen = manager->getLayer("qorPlotLayer");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getZOrder(), 0);
}

// No creator is registered for the screen here. The flag goes up when the screen is asked for, not
// when it exists, and the tick must get past a request it cannot build.
TEST_F(qorPlotManagerTest, PlotShowOfAnUnbuiltScreenOpensNothing) {
    held(0, plotBlock({plotSection(1, {}, 0, {})}));
    qorPlotManager::plotShow();
    EXPECT_TRUE(qorPlotManager::getIsPlotShowing());
    qorGameMgr::sharedGameMgr()->tick();
    EXPECT_EQ(qorGameMgr::sharedGameMgr()->getLayer("qorPlotLayer"), nullptr);
}

}  // namespace
}  // namespace recordtest
