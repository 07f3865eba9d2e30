// Action lists on engine frames: steps one after another on different nodes,
// parallel steps over inner lists, stopping, and steps whose node is off stage.
#include <gtest/gtest.h>

#include "SpeActionFixture.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "qor/speAction/qorActionList.h"

namespace speactiontest {
namespace {

// Counts end callbacks and which list they came with; marks steps by frame.
class ListWatcher : public engine::Object {
  public:
    // Takes the ended list as its argument, so a test can check which list ended as well as how
    // often.
    void onEnd(engine::Object* list) {
        ++m_nEnds;
        m_pLastList = list;
    }
    // Stores the director's frame counter at the moment the action runs, so a mark proves that a
    // step ran and also in which frame.
    void mark() { m_vMarks.push_back(engine::Director::getInstance()->getTotalFrames()); }
    int m_nEnds = 0;
    // Compared by address only; the watcher holds no reference to the list.
    engine::Object* m_pLastList = nullptr;
    std::vector<unsigned int> m_vMarks;
};

class ActionListTest : public SpeActionFixture {
  protected:
    // The root takes the node as a child, which keeps it alive and puts it on stage, where its
    // actions advance with the frames.
    engine::Node* stagedNode() {
        engine::Node* node = engine::Node::create();
        root()->addChild(node);
        return node;
    }
    // Leaves a mark only if the whole delay has run out. A step stopped during the delay leaves
    // none, which is what the stop test relies on.
    engine::FiniteTimeAction* waitThenMark(float seconds) {
        return engine::Sequence::create(engine::Delay::create(seconds),
                                        engine::Call::create(&m_tWatcher, &ListWatcher::mark));
    }
    // The list comes back without a reference of the caller's own, so a test that reads it after
    // it has run must retain it first and release it at the end.
    qorActionList* watchedList() {
        qorActionList* list = qorActionList::create();
        list->setEndCBack(&m_tWatcher, actionlist_selector(&ListWatcher::onEnd));
        return list;
    }
    // A fixture member rather than a local, so the callback target outlives the test body and
    // TearDown.
    ListWatcher m_tWatcher;
};

// With no step to wait for, startRun reaches the end before it returns, so the callback is
// expected without a single frame having run.
TEST_F(ActionListTest, AnEmptyListEndsInsideStartRunWithItself) {
    qorActionList* list = watchedList();
    // Keeps the list readable after it has ended and frames have passed; the release at the end
    // pairs with it.
    list->retain();
    list->startRun();
    EXPECT_FALSE(list->isStartRun());
    EXPECT_EQ(m_tWatcher.m_nEnds, 1);
    EXPECT_EQ(m_tWatcher.m_pLastList, list);
    // Filled again, it runs again with the same end callback.
    list->addSequenceNode(stagedNode(), engine::Delay::create(0.1f));
    // The 0.1 s delay takes two frames of 0.05 s: still running after the first, ended after the
    // second. The total of two ends is one for the empty run and one for this run, so a second
    // startRun that started anything anew would show up here.
    list->startRun();
    list->startRun();  // already running: nothing changes
    steps(1);
    EXPECT_TRUE(list->isStartRun());
    steps(1);
    EXPECT_FALSE(list->isStartRun());
    EXPECT_EQ(m_tWatcher.m_nEnds, 2);
    list->release();
}

// Each move lasts 0.1 s, or two frames. Node a moves in frames 1 and 2, node b in frames 3 and 4,
// passing 10 x 0.05 / 0.1 = 5 after frame 3. The end callback comes with the last step only, not
// between steps.
TEST_F(ActionListTest, StepsOnDifferentNodesRunOneAfterAnother) {
    engine::Node* a = stagedNode();
    engine::Node* b = stagedNode();
    qorActionList* list = watchedList();
    list->retain();
    list->addSequenceNode(a, engine::MoveBy::create(0.1f, engine::Point(10, 0)));
    list->addSequenceNode(b, engine::MoveBy::create(0.1f, engine::Point(0, 10)));
    list->startRun();
    steps(2);
    EXPECT_FLOAT_EQ(a->getPositionX(), 10);
    EXPECT_FLOAT_EQ(b->getPositionY(), 0);  // starts only now
    steps(1);
    EXPECT_FLOAT_EQ(b->getPositionY(), 5);
    EXPECT_EQ(m_tWatcher.m_nEnds, 0);
    steps(1);
    EXPECT_FLOAT_EQ(b->getPositionY(), 10);
    EXPECT_EQ(m_tWatcher.m_nEnds, 1);
    list->release();
}

// Nominally the short list needs 0.1 s (2 frames) and the long one 0.1 + 0.2 s (6 frames). The
// test notes the frames in which the lists really end and compares those with each other, so it
// does not depend on the exact numbers.
TEST_F(ActionListTest, TheStepAfterAParallelStepStartsOnceInTheFrameTheLongestInnerListEnds) {
    engine::Node* node = stagedNode();
    qorActionList* shortList = qorActionList::create();
    shortList->addSequenceNode(node, engine::Delay::create(0.1f));
    qorActionList* longList = qorActionList::create();
    longList->addSequenceNode(node, engine::Delay::create(0.1f));
    longList->addSequenceNode(node, engine::Delay::create(0.2f));
    engine::Array* lists = engine::Array::create();
    lists->retain();  // the finished parallel step lets its lists go
    lists->addObject(shortList);
    lists->addObject(longList);
    qorActionList* outer = watchedList();
    outer->retain();
    outer->addSpawnNode(node, lists);
    // An instant action, so its mark shows the frame in which the step after the parallel one ran.
    outer->addSequenceNode(node, engine::Call::create(&m_tWatcher, &ListWatcher::mark));
    const unsigned int start = director()->getTotalFrames();
    outer->startRun();
    // Both inner lists are already running when startRun returns, before the first frame.
    EXPECT_TRUE(shortList->isStartRun());
    EXPECT_TRUE(longList->isStartRun());
    // Frame by frame: when each inner list ends and when the outer list takes its next step.
    unsigned int shortEnd = 0, longEnd = 0, nextTaken = 0;
    // Twelve frames are twice the nominal six, which leaves room for the long list and the step
    // after it.
    for (int i = 0; i < 12; ++i) {
        steps(1);
        const unsigned int frame = director()->getTotalFrames() - start;
        // Zero means not seen yet. That works because the frame number is at least 1 inside the
        // loop.
        if (shortEnd == 0 && !shortList->isStartRun()) shortEnd = frame;
        if (longEnd == 0 && !longList->isStartRun()) longEnd = frame;
        // No waiting step means the outer list has taken the Call off its queue; the Call itself
        // has not necessarily run by then.
        if (nextTaken == 0 && outer->getWaitingStepCount() == 0) nextTaken = frame;
    }
    EXPECT_LT(shortEnd, longEnd);
    EXPECT_EQ(nextTaken, longEnd);
    // An assertion that stops the test, because the next check reads element 0. Exactly one mark
    // also shows that the step was not started once for each inner list.
    ASSERT_EQ(m_tWatcher.m_vMarks.size(), 1u);
    // Its action runs in the next frame, while the counter still shows the frames before it.
    EXPECT_EQ(m_tWatcher.m_vMarks[0], start + longEnd);
    EXPECT_EQ(m_tWatcher.m_nEnds, 1);
    EXPECT_FALSE(outer->isStartRun());
    outer->release();
    lists->release();
}

// No inner list exists that could report its end, so the outer list has to move on by itself. A
// waiting count of 0 while the list still runs shows that the delay was already taken inside
// startRun.
TEST_F(ActionListTest, AParallelStepOverNoListsGoesOnAtOnce) {
    engine::Node* node = stagedNode();
    qorActionList* outer = watchedList();
    outer->retain();
    outer->addSpawnNode(node, engine::Array::create());
    outer->addSequenceNode(node, engine::Delay::create(0.05f));
    outer->startRun();
    EXPECT_EQ(outer->getWaitingStepCount(), 0u);
    EXPECT_TRUE(outer->isStartRun());
    steps(1);
    EXPECT_EQ(m_tWatcher.m_nEnds, 1);
    // Alone in its list it ends the list inside startRun.
    outer->addSpawnNode(node, engine::Array::create());
    outer->startRun();
    EXPECT_FALSE(outer->isStartRun());
    EXPECT_EQ(m_tWatcher.m_nEnds, 2);
    outer->release();
}

// Stopping must reach through the outer list into the running inner ones, and it must not count as
// an end: the end callback stays silent.
TEST_F(ActionListTest, StopRunDuringAParallelStepStopsEveryInnerListWithoutEnding) {
    engine::Node* node = stagedNode();
    engine::Array* lists = engine::Array::create();
    for (int i = 0; i < 2; ++i) {
        qorActionList* inner = qorActionList::create();
        // Delays of 0.2 s and 0.3 s, or 4 and 6 frames. The stop comes after 2 frames, so both
        // lists are caught in the middle of their step.
        inner->addSequenceNode(node, waitThenMark(0.2f + 0.1f * i));
        lists->addObject(inner);
    }
    qorActionList* outer = watchedList();
    outer->retain();
    outer->addSpawnNode(node, lists);
    outer->addSequenceNode(node, waitThenMark(0.05f));
    outer->startRun();
    steps(2);
    outer->stopRun();
    EXPECT_FALSE(outer->isStartRun());
    EXPECT_EQ(outer->getWaitingStepCount(), 0u);
    for (unsigned int i = 0; i < lists->count(); ++i) {
        qorActionList* inner = static_cast<qorActionList*>(lists->objectAtIndex(i));
        EXPECT_FALSE(inner->isStartRun());
        EXPECT_EQ(inner->getWaitingStepCount(), 0u);
    }
    // A full second, far longer than any of the delays, so an action that survived the stop would
    // have left its mark by now.
    steps(20);
    EXPECT_TRUE(m_tWatcher.m_vMarks.empty());
    EXPECT_EQ(m_tWatcher.m_nEnds, 0);
    // The actions must be gone from the node itself, not just ignored by the lists.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    outer->release();
}

TEST_F(ActionListTest, StopRunBeforeAParallelStepLetsEverythingGo) {
    // Under the leak checker: the waiting parallel step and its lists are freed.
    engine::Node* node = stagedNode();
    qorActionList* inner = qorActionList::create();
    inner->addSequenceNode(node, engine::Delay::create(0.1f));
    engine::Array* lists = engine::Array::create();
    lists->addObject(inner);
    qorActionList* outer = watchedList();
    outer->retain();
    // This delay of 20 frames keeps the parallel step waiting: the stop comes after one frame,
    // when the inner list has never been started.
    outer->addSequenceNode(node, engine::Delay::create(1));
    outer->addSpawnNode(node, lists);
    outer->startRun();
    steps(1);
    outer->stopRun();
    // The inner list loses its step as well, although it never ran.
    EXPECT_EQ(inner->getWaitingStepCount(), 0u);
    outer->release();
    steps(1);
}

TEST_F(ActionListTest, AStepOnANodeOffStageWaitsUntilItIsOnStage) {
    engine::Node* offStage = engine::Node::create();
    // No parent holds the node until it is added to the root, so the test needs its own reference
    // over the 40 frames.
    offStage->retain();
    qorActionList* list = watchedList();
    list->retain();
    list->addSequenceNode(offStage, engine::Delay::create(0.1f));
    list->startRun();
    // Two seconds, twenty times the delay: time spent off stage does not count towards the step.
    steps(40);
    EXPECT_TRUE(list->isStartRun());
    EXPECT_EQ(m_tWatcher.m_nEnds, 0);
    root()->addChild(offStage);
    // The delay still needs its full 0.1 s, two frames, once the node is on stage.
    steps(2);
    EXPECT_FALSE(list->isStartRun());
    EXPECT_EQ(m_tWatcher.m_nEnds, 1);
    list->release();
    offStage->release();
}

}  // namespace
}  // namespace speactiontest
