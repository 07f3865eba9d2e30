/*
 * Pins down what one director frame does and in which order: actions, updates, timers, posted
 * functions, then drawing between two hooks, and last the drain of the autorelease pool. The tests
 * record steps in a log or read node positions and the clock after stepping whole frames. They
 * also cover work that starts during a frame, a stopped or ended director, disabled rendering and
 * the time scale.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/actions/Call.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

using namespace engine;
using enginetest::FrameFixture;

namespace {

// Records the frame steps as they reach it.
class StepNode : public Node {
  public:
    // The log belongs to the test and is merely pointed at, so it must outlive the node.
    explicit StepNode(std::vector<std::string>* log) : m_pLog(log) {}
    void update(float) override { m_pLog->push_back("update"); }
    void timer(float) { m_pLog->push_back("timer"); }
    void action() { m_pLog->push_back("action"); }
    void draw() override { m_pLog->push_back("draw"); }
    std::vector<std::string>* m_pLog;
};

// Counts its own destruction.
class Tracked : public Object {
  public:
    explicit Tracked(int* deaths) : m_pDeaths(deaths) {}
    ~Tracked() override { ++*m_pDeaths; }
    int* m_pDeaths;
};

}  // namespace

class FrameTest : public FrameFixture {};

TEST_F(FrameTest, StepsRunInOrderAndWhatStartsInFrameNFirstStepsInNPlusOne) {
    StepNode* node = new StepNode(&m_vLog);
    node->autorelease();
    scene()->addChild(node);
    int deaths = 0;
    director()->setDrawHooks([&] { m_vLog.push_back("begin"); },
                             [&] {
                                 m_vLog.push_back("end");
                                 (new Tracked(&deaths))->autorelease();
                             });
    node->runAction(RepeatForever::create(Call::create(node, &StepNode::action)));
    node->scheduleUpdate();
    // An interval of zero makes the timer fire in the very next frame.
    node->schedule(&StepNode::timer, 0.0f);
    director()->runOnMainThread([&] { m_vLog.push_back("queue"); });
    EXPECT_TRUE(m_vLog.empty());  // nothing runs inside the calls
    frames(1);
    EXPECT_EQ(m_vLog,
              (std::vector<std::string>{"action", "update", "timer", "queue", "begin", "draw", "end"}));
    EXPECT_EQ(deaths, 1);  // autoreleased during the frame, drained at its end
    EXPECT_EQ(director()->getTotalFrames(), 1u);
}

TEST_F(FrameTest, ThingsStartedDuringAFrameWaitForTheNext) {
    StepNode* node = new StepNode(&m_vLog);
    node->autorelease();
    scene()->addChild(node);
    // An update that, in frame 1, starts an action, a timer and a posted function.
    struct Starter : public Node {
        StepNode* target = nullptr;
        bool started = false;
        void update(float) override {
            if (started) return;
            started = true;
            target->runAction(Call::create(target, &StepNode::action));
            target->schedule(&StepNode::timer, 0.0f, 0, 0.0f);
            // Capturing this is enough because the scene keeps the starter alive into the next
            // frame.
            Director::getInstance()->runOnMainThread([this] { target->m_pLog->push_back("queue"); });
            target->m_pLog->push_back("started");
        }
    };
    Starter* starter = new Starter();
    starter->target = node;
    starter->autorelease();
    scene()->addChild(starter);
    starter->scheduleUpdate();
    frames(1);
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"started", "draw"}));
    m_vLog.clear();
    frames(1);
    EXPECT_EQ(m_vLog, (std::vector<std::string>{"action", "timer", "queue", "draw"}));
}

TEST_F(FrameTest, MainThreadQueueFilledFromAnotherThreadRunsNextFrameInPostingOrder) {
    std::vector<int> order;
    std::thread worker([&] {
        // Each function takes its own copy of i, while the order list is shared by reference.
        for (int i = 0; i < 5; ++i) director()->runOnMainThread([&order, i] { order.push_back(i); });
    });
    // Once the worker has ended, the main thread can read the list and the queue without a race.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(director()->pendingMainThreadCount(), 5u);
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    // Posted from inside the queue step: runs in the following frame.
    director()->runOnMainThread([&] { director()->runOnMainThread([&] { order.push_back(99); }); });
    frames(1);
    // This frame ran the outer function, which merely posted the inner one, so the size is still
    // 5.
    EXPECT_EQ(order.size(), 5u);
    frames(1);
    EXPECT_EQ(order.back(), 99);
}

TEST_F(FrameTest, ClockAdvancesByDtButTimeScaleOnlyScalesStepDt) {
    int64_t before = Clock::getInstance().micros();
    director()->getScheduler()->setTimeScale(2.0f);
    Node* node = Node::create();
    scene()->addChild(node);
    node->runAction(MoveTo::create(1.0f, Point(100, 0)));
    frames(15, 1.0f / 60.0f);
    // A sixtieth of a second rounds to 16667 microseconds, which gives 250005 for 15 frames. The
    // scale of 2 leaves the clock alone, but the action receives 15 times 2/60, or 0.5 s, and
    // covers half of its 100 points.
    EXPECT_EQ(Clock::getInstance().micros() - before, 15 * 16667);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 2.0f / 60.0f);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
}

TEST_F(FrameTest, StoppedAnimationAndEndSkipFrames) {
    Node* node = Node::create();
    scene()->addChild(node);
    node->runAction(MoveBy::create(1.0f, Point(60, 0)));
    director()->stopAnimation();
    int64_t before = Clock::getInstance().micros();
    frames(10);
    EXPECT_EQ(Clock::getInstance().micros(), before);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    director()->startAnimation();
    frames(1);
    // One frame of a move of 60 points a second is one point, so the ten skipped frames are not
    // made up for.
    EXPECT_NEAR(node->getPositionX(), 1, 1e-3);

    Scene* running = director()->getRunningScene();
    // Our own reference keeps the scene readable after the director lets go of it.
    running->retain();
    director()->end();
    EXPECT_TRUE(director()->isEnded());
    // The end is flagged at once but carried out by the next frame, which stops and releases the
    // scene. Later frames no longer count.
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(running->isRunning());
    EXPECT_EQ(running->retainCount(), 1u);
    unsigned int total = director()->getTotalFrames();
    frames(3);
    EXPECT_EQ(director()->getTotalFrames(), total);
    running->release();
}

TEST_F(FrameTest, RenderingDisabledSkipsTheDrawStep) {
    int begins = 0;
    director()->setDrawHooks([&] { ++begins; }, nullptr);
    director()->setRenderingEnabled(false);
    frames(2);
    EXPECT_EQ(begins, 0);
    director()->setRenderingEnabled(true);
    frames(2);
    EXPECT_EQ(begins, 2);
}

TEST_F(FrameTest, SecondSceneIsRefusedAndWinSizeConversions) {
    // The second scene raises an assertion, which this handler swallows; the old handler is put
    // back straight after.
    AssertHandler old = setAssertHandler([](const AssertReport&) {});
    director()->runWithScene(Scene::create());
    setAssertHandler(old);
    EXPECT_EQ(director()->getWinSize(), Size(960, 640));
    // The flip subtracts y from the window height, 640 - 40 = 600, and the same flip leads back.
    Point gl = director()->convertToGL(Point(10, 40));
    EXPECT_EQ(gl, Point(10, 600));
    EXPECT_EQ(director()->convertToUI(gl), Point(10, 40));
}
