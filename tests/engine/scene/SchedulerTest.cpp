/*
 * Steps a scene frame by frame and checks when node timers and per-frame updates fire, how much
 * time they are handed and in what order they run. Nodes record their own calls; a test puts them
 * in the running scene, schedules callbacks, advances a set number of frames and compares the
 * counters. Expectations are frame counts at 60 frames a second, so a 0.5 s wait ends on frame 30.
 */
#include <gtest/gtest.h>

#include "engine/scene/FrameFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

using namespace engine;
using enginetest::FrameFixture;
using enginetest::kFrameDt;

namespace {

class TimerNode : public Node {
  public:
    static TimerNode* create() {
        TimerNode* n = new TimerNode();
        n->autorelease();
        return n;
    }
    void tick(float dt) {
        ++m_nTicks;
        m_fLastDt = dt;
        // The director's total does not yet include the frame in progress when timers run, hence
        // the added 1: a firing in the 900th frame reads 899.
        m_uLastFrame = Director::getInstance()->getTotalFrames() + 1;  // the frame being stepped
        if (m_bStopInside) unschedule(&TimerNode::tick);
        // Stays last, because leaving the parent drops a reference and the members may not be
        // touched afterwards.
        if (m_bRemoveInside) removeFromParentAndCleanup(true);
    }
    void other(float) { ++m_nOther; }
    void update(float dt) override {
        m_vUpdates.push_back(m_nPriorityTag);
        m_fUpdateDt = dt;
    }

    int m_nTicks = 0;
    int m_nOther = 0;
    float m_fLastDt = 0;
    unsigned int m_uLastFrame = 0;
    bool m_bStopInside = false;
    bool m_bRemoveInside = false;
    int m_nPriorityTag = 0;
    float m_fUpdateDt = 0;
    // Shared by all nodes so that it captures the order across them. It also outlives a test, so
    // tests that schedule updates clear it at their end.
    static std::vector<int> m_vUpdates;
};
std::vector<int> TimerNode::m_vUpdates;

}  // namespace

class SchedulerTest : public FrameFixture {
  protected:
    TimerNode* stagedNode() {
        TimerNode* n = TimerNode::create();
        scene()->addChild(n);
        return n;
    }
};

TEST_F(SchedulerTest, OneShotOf15SecondsFiresOnFrame900AndReschedulingRestarts) {
    TimerNode* n = stagedNode();
    n->scheduleOnce(&TimerNode::tick, 15.0f);
    frames(899);
    EXPECT_EQ(n->m_nTicks, 0);
    frames(1);
    EXPECT_EQ(n->m_nTicks, 1);
    EXPECT_EQ(n->m_uLastFrame, 900u);
    frames(1000);
    EXPECT_EQ(n->m_nTicks, 1);  // one-shot removed

    n->scheduleOnce(&TimerNode::tick, 15.0f);
    frames(600);
    // The 600 frames already waited are discarded. Were they kept, the timer would fire 300 frames
    // into the next 899 and the count would be 2 too early.
    n->scheduleOnce(&TimerNode::tick, 15.0f);  // restarts the wait
    frames(899);
    EXPECT_EQ(n->m_nTicks, 1);
    frames(1);
    EXPECT_EQ(n->m_nTicks, 2);
}

TEST_F(SchedulerTest, TimerFiresAtMostOncePerFrameKeepingTheCarry) {
    // An interval of 0.08 s spans 4.8 frames. Carrying the remainder gives firings at frames 5,
    // 10, 15, 20, 24, 29, 34, 39, 44 and 48, ten in all; restarting from zero after each firing
    // would give only nine.
    struct Case {
        float interval;
        int frames;
        int expected;
    } cases[] = {
        {0.08f, 48, 10},  // 0.8 s
        {0.0f, 7, 7},     // every frame
        {1.0f / 60, 5, 5}, {0.5f, 59, 1}, {0.5f, 60, 2},
    };
    for (const Case& c : cases) {
        TimerNode* n = stagedNode();
        n->schedule(&TimerNode::tick, c.interval);
        frames(c.frames);
        EXPECT_EQ(n->m_nTicks, c.expected) << "interval " << c.interval;
        n->removeFromParent();
    }
    // A 1 s timer stepped at 2.5 s frames still fires once per frame.
    TimerNode* n = stagedNode();
    n->schedule(&TimerNode::tick, 1.0f);
    // The 5 s that pass hold five whole intervals, yet two calls are expected: missed intervals
    // are not made up within a frame.
    frames(2, 2.5f);
    EXPECT_EQ(n->m_nTicks, 2);
}

TEST_F(SchedulerTest, TimerGetsTheTimeSinceItsLastFiring) {
    // The callback is handed elapsed time, not its nominal interval: the 0.08 s timer fires at
    // frame 10, five frames after the last firing, and gets about 0.0833 s.
    struct Case {
        float interval;
        int frames;
        float expectedDt;
    } cases[] = {
        {0.0f, 600, kFrameDt},    // the default interval: the frame's dt, not the 10 s since scheduled
        {0.005f, 600, kFrameDt},  // shorter than a frame: fires each frame with one frame's time
        {0.0f, 1, kFrameDt},       {0.08f, 10, 5 * kFrameDt},  // fired at frames 5 and 10
        {0.5f, 60, 30 * kFrameDt},
    };
    for (const Case& c : cases) {
        TimerNode* n = stagedNode();
        n->schedule(&TimerNode::tick, c.interval);
        frames(c.frames);
        EXPECT_NEAR(n->m_fLastDt, c.expectedDt, 1e-5) << "interval " << c.interval << " after " << c.frames;
        n->removeFromParent();
    }
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
    TimerNode* n = stagedNode();
    // The 2 counts repeats after the first call, so three calls come, at frames 30, 36 and 42. The
    // 60 extra frames below show that there is no fourth.
    n->schedule(&TimerNode::tick, 0.1f, 2, 0.5f);  // first at 0.5 s, then 0.6, 0.7
    frames(29);
    EXPECT_EQ(n->m_nTicks, 0);
    frames(1);
    EXPECT_EQ(n->m_nTicks, 1);
    frames(60);
    EXPECT_EQ(n->m_nTicks, 3);
}

TEST_F(SchedulerTest, OffStageSchedulesWaitForEnterAndExitPauses) {
    TimerNode* n = TimerNode::create();
    n->schedule(&TimerNode::tick, 0.0f);
    n->scheduleUpdate();
    frames(5);
    EXPECT_EQ(n->m_nTicks, 0);
    EXPECT_TRUE(TimerNode::m_vUpdates.empty());
    scene()->addChild(n);
    frames(2);
    EXPECT_EQ(n->m_nTicks, 2);
    // Removal takes away the parent's reference, so the test holds its own until the node is back
    // on stage.
    n->retain();
    // Without cleanup the schedules are paused but kept, so adding the node again resumes them
    // with no new schedule call.
    n->removeFromParentAndCleanup(false);
    frames(2);
    EXPECT_EQ(n->m_nTicks, 2);
    scene()->addChild(n);
    frames(1);
    EXPECT_EQ(n->m_nTicks, 3);
    n->release();
    TimerNode::m_vUpdates.clear();
}

TEST_F(SchedulerTest, UnschedulingInsideTheCallbackStopsFurtherCalls) {
    TimerNode* a = stagedNode();
    a->m_bStopInside = true;
    a->schedule(&TimerNode::tick, 0.0f);
    a->schedule(&TimerNode::other, 0.0f);
    // b removes itself with cleanup from its timer; c, later in the pass, still runs.
    TimerNode* b = stagedNode();
    b->m_bRemoveInside = true;
    b->schedule(&TimerNode::tick, 0.0f);
    TimerNode* c = stagedNode();
    c->schedule(&TimerNode::tick, 0.0f);
    frames(3);
    EXPECT_EQ(a->m_nTicks, 1);
    EXPECT_EQ(a->m_nOther, 3);
    EXPECT_EQ(c->m_nTicks, 3);
    EXPECT_EQ(scene()->getChildrenCount(), 2u);
}

TEST_F(SchedulerTest, UpdatesRunInPriorityThenRegistrationOrderWithScaledDt) {
    TimerNode::m_vUpdates.clear();
    // Pairs of tag and priority. Lower priorities run first and ties keep registration order: 2
    // and 5 at -3, then 4 at 0, then 1 and 3 at 5.
    int tags[][2] = {{1, 5}, {2, -3}, {3, 5}, {4, 0}, {5, -3}};
    for (auto& t : tags) {
        TimerNode* n = stagedNode();
        n->m_nPriorityTag = t[0];
        n->scheduleUpdateWithPriority(t[1]);
    }
    director()->getScheduler()->setTimeScale(1.618f);
    frames(1);
    EXPECT_EQ(TimerNode::m_vUpdates, (std::vector<int>{2, 5, 4, 1, 3}));
    auto* last = static_cast<TimerNode*>(scene()->getChildren().back());
    EXPECT_FLOAT_EQ(last->m_fUpdateDt, 1.618f / 60.0f);
    TimerNode::m_vUpdates.clear();
}

TEST_F(SchedulerTest, SchedulerRetainsTargetsWhileScheduled) {
    TimerNode* n = stagedNode();
    // Taken after staging, so it includes the parent's reference.
    unsigned int base = n->retainCount();
    n->schedule(&TimerNode::tick, 1.0f);
    n->schedule(&TimerNode::other, 1.0f);
    n->scheduleUpdate();
    EXPECT_GT(n->retainCount(), base);
    n->unscheduleAllSelectors();
    EXPECT_EQ(n->retainCount(), base);
}

TEST_F(SchedulerTest, UpdateRegisteredDuringThePassStartsNextFrameAndMovesNobody) {
    TimerNode::m_vUpdates.clear();
    // b's update registers c ahead of everyone; the walk must not call b twice.
    struct Registrar : public TimerNode {
        TimerNode* other = nullptr;
        void update(float dt) override {
            TimerNode::update(dt);
            // Holds for one frame only, since the node is running from then on.
            if (other && !other->isRunning()) {
                Director::getInstance()->getRunningScene()->addChild(other);
                other->scheduleUpdateWithPriority(-100);
            }
        }
    };
    TimerNode* a = stagedNode();
    a->m_nPriorityTag = 1;
    a->scheduleUpdateWithPriority(0);
    Registrar* b = new Registrar();
    b->autorelease();
    b->m_nPriorityTag = 2;
    b->other = TimerNode::create();
    b->other->m_nPriorityTag = 3;
    scene()->addChild(b);
    b->scheduleUpdateWithPriority(0);
    frames(1);
    // A 3 here would mean that c joined the pass under way; a second 2 would mean that inserting c
    // at the front shifted the walk back onto b.
    EXPECT_EQ(TimerNode::m_vUpdates, (std::vector<int>{1, 2}));
    TimerNode::m_vUpdates.clear();
    frames(1);
    EXPECT_EQ(TimerNode::m_vUpdates, (std::vector<int>{3, 1, 2}));
    TimerNode::m_vUpdates.clear();
}
