/*
 * Checks when actions start, step and end, by running them on nodes and stepping the fixture's
 * frames by hand. A frame lasts 1/60 s unless a test passes its own length, so the frame counts
 * are durations times 60, and most checks sit just before and just after an expected end. Probe
 * nodes record the calls made on them. Tests that look at an action after its end retain it first,
 * because the manager drops its reference then.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Call.h"
#include "engine/actions/CallNode.h"
#include "engine/actions/CallNodeData.h"
#include "engine/actions/CallObject.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Orbit.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/SplineTo.h"
#include "engine/base/Clock.h"
#include "engine/scene/FrameFixture.h"
#include "engine/scene/TintNode.h"

using namespace engine;
using enginetest::FrameFixture;

namespace {

// A target that records what call actions do to it. The seen pointers hold no reference and serve
// for comparison; m_pKept stands for a reference the test took, which releaseKept gives back.
class Probe : public TintNode {
  public:
    static Probe* create() {
        Probe* p = new Probe();
        p->autorelease();
        return p;
    }
    void mark() {
        ++m_nCalls;
        // The call comes while its frame is not yet counted, so the running frame is the total
        // plus one.
        m_uCallFrame = Director::getInstance()->getTotalFrames() + 1;
        m_nCallMicros = Clock::getInstance().micros();
    }
    void stopAll() {
        ++m_nCalls;
        stopAllActions();
    }
    void withNode(Node* n) { m_pSeen = n; }
    void withObject(Object* o) { m_pSeenObject = o; }
    void withNodeData(Node* n, void* data) {
        m_pSeen = n;
        m_pSeenData = data;
    }
    // Drops the reference the test kept on the running action.
    void releaseKept() {
        ++m_nCalls;
        m_pKept->release();
        m_pKept = nullptr;
    }

    int m_nCalls = 0;
    unsigned int m_uCallFrame = 0;
    int64_t m_nCallMicros = 0;
    Node* m_pSeen = nullptr;
    Object* m_pSeenObject = nullptr;
    void* m_pSeenData = nullptr;
    Action* m_pKept = nullptr;
};

}  // namespace

class ActionTimingTest : public FrameFixture {
  protected:
    Probe* staged() {
        Probe* p = Probe::create();
        scene()->addChild(p);
        return p;
    }
};

// 0.3 s is 18 frames: after 17 the scale is still short of 2, and the 18th must set the end value
// exactly, hence the comparison without tolerance.
TEST_F(ActionTimingTest, ScaleToIsExactlyAtItsEndAfterItsDurationAndKeptActionAnswersDone) {
    Probe* p = staged();
    Action* a = p->runAction(ScaleTo::create(0.3f, 2.0f));
    a->retain();
    frames(17);
    EXPECT_FALSE(a->isDone());
    EXPECT_LT(p->getScale(), 2.0f);
    frames(1);
    EXPECT_EQ(p->getScaleX(), 2.0f);
    EXPECT_EQ(p->getScaleY(), 2.0f);
    EXPECT_TRUE(a->isDone());
    EXPECT_EQ(p->numberOfRunningActions(), 0u);
    EXPECT_EQ(a->retainCount(), 1u);  // the manager let go
    a->release();
}

// The move runs from the start read in runAction, 0, so one frame of 60 gives x = 1. Had it read
// the later position 30, the first frame would give 30.5.
TEST_F(ActionTimingTest, StartValuesAreReadAtRunActionAndFirstStepIsNextFrame) {
    Probe* p = staged();
    p->runAction(MoveTo::create(1.0f, Point(60, 0)));
    p->setPosition(30, 0);  // too late: the start was read already
    EXPECT_EQ(p->getPosition(), Point(30, 0));
    frames(1);
    EXPECT_NEAR(p->getPositionX(), 1.0f, 1e-4);
    // An instant never runs inside runAction.
    p->runAction(Hide::create());
    EXPECT_TRUE(p->isVisible());
    frames(1);
    EXPECT_FALSE(p->isVisible());
    // Duration 0 completes in its first step.
    p->runAction(MoveTo::create(0.0f, Point(5, 5)));
    EXPECT_NE(p->getPosition(), Point(5, 5));
    frames(1);
    // The one-second move is still running and also sets the position in this frame; the result is
    // (5, 5) because the action added later writes last.
    EXPECT_EQ(p->getPosition(), Point(5, 5));
}

TEST_F(ActionTimingTest, SequenceWithZeroDelayCallsNextFrameAndTrailingInstantsRunWhenLastStepEnds) {
    Probe* p = staged();
    // The delay of 0 ends in its first step and the sequence goes on to the call within that same
    // step.
    p->runAction(Sequence::create(Delay::create(0.0f), Call::create(p, &Probe::mark)));
    EXPECT_EQ(p->m_nCalls, 0);
    frames(1);
    EXPECT_EQ(p->m_nCalls, 1);
    EXPECT_EQ(p->m_uCallFrame, 1u);

    Probe* q = staged();
    q->runAction(Sequence::create(MoveBy::create(0.05f, Point(3, 0)), Show::create(),
                                  Call::create(q, &Probe::mark), Call::create(q, &Probe::mark)));
    // 0.05 s is three frames, so nothing is called after two. The third ends the move and runs the
    // show and both calls; with the frame already run for p, it is the test's fourth.
    frames(2);
    EXPECT_EQ(q->m_nCalls, 0);
    frames(1);
    EXPECT_EQ(q->m_nCalls, 2);
    EXPECT_EQ(q->m_uCallFrame, 4u);
    EXPECT_FLOAT_EQ(q->getPositionX(), 3);
}

// 0.5 s plus ten times 0.075 s is 1.25 s, which takes 75, 50, 10 and 25 frames at the four
// lengths. A frame of 0.125 s is longer than one repeated step, so time left over from a step has
// to flow into the next.
TEST_F(ActionTimingTest, DelayPlusTenStepsEndsAtExactly1250ms) {
    const float dts[] = {1.0f / 60.0f, 0.025f, 0.125f, 0.05f};
    for (float dt : dts) {
        Probe* p = staged();
        FiniteTimeAction* steps = Repeat::create(Delay::create(0.075f), 10);
        EXPECT_NEAR(steps->getDuration(), 0.75f, 1e-6);
        int64_t start = Clock::getInstance().micros();
        p->runAction(Sequence::create(Delay::create(0.5f), steps, Call::create(p, &Probe::mark)));
        int n = 0;
        // The bound ends the loop if the call does not come.
        while (p->m_nCalls == 0 && n < 1000) {
            frames(1, dt);
            ++n;
        }
        EXPECT_EQ(n, static_cast<int>(std::lround(1.25 / dt))) << "dt " << dt;
        // The clock moves in whole microseconds per frame.
        EXPECT_NEAR((p->m_nCallMicros - start) / 1e6, 1.25, 1e-4) << "dt " << dt;
        p->removeFromParent();
    }
}

// A frame of 1/60 s covers one and two thirds steps of 0.01 s. With the surplus carried, 30 frames
// give 50 points; ending at most one step a frame would give 30.
TEST_F(ActionTimingTest, SurplusCarriesThroughManyShortSteps) {
    Probe* p = staged();
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < 64; ++i) steps.push_back(MoveBy::create(0.01f, Point(1, 0)));
    Sequence* seq = Sequence::createWithArray(steps);
    EXPECT_NEAR(seq->getDuration(), 0.64f, 1e-5);
    seq->retain();
    p->runAction(seq);
    frames(30);  // 0.5 s
    EXPECT_NEAR(p->getPositionX(), 50, 1e-3);
    frames(9);  // 0.65 s
    EXPECT_FLOAT_EQ(p->getPositionX(), 64);
    EXPECT_TRUE(seq->isDone());
    seq->release();
}

// The move ends at 0.5 s while the scale runs on to 1 s, so the spawn is not done at frame 30.
TEST_F(ActionTimingTest, SpawnLastsItsLongestAndRepeatFiresCallsOncePerCycle) {
    Probe* p = staged();
    Spawn* spawn = Spawn::create(MoveTo::create(0.5f, Point(30, 0)), ScaleTo::create(1.0f, 3.0f));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    spawn->retain();
    p->runAction(spawn);
    frames(30);
    EXPECT_FLOAT_EQ(p->getPositionX(), 30);
    EXPECT_FALSE(spawn->isDone());
    frames(30);
    EXPECT_TRUE(spawn->isDone());
    EXPECT_FLOAT_EQ(p->getScale(), 3.0f);
    spawn->release();

    Repeat* rep = Repeat::create(Sequence::create(Delay::create(0.1f), Call::create(p, &Probe::mark)), 4);
    EXPECT_FLOAT_EQ(rep->getDuration(), 0.4f);
    rep->retain();
    p->runAction(rep);
    // A cycle of 0.1 s is six frames, so the calls fall in frames 6, 12, 18 and 24; the 60 frames
    // after that must add none.
    frames(23);
    EXPECT_EQ(p->m_nCalls, 3);
    frames(1);
    EXPECT_EQ(p->m_nCalls, 4);
    frames(60);
    EXPECT_EQ(p->m_nCalls, 4);
    EXPECT_TRUE(rep->isDone());
    rep->release();
}

TEST_F(ActionTimingTest, RepeatForeverIsNeverDoneAndKeepsItsPhase) {
    Probe* p = staged();
    Action* forever = p->runAction(RepeatForever::create(MoveBy::create(0.1f, Point(10, 0))));
    // Cycles of 0.1 s do not end on frames of 0.03 s, so the rest of a frame has to start the next
    // cycle: 0.3 s gives 30 points and 0.33 s gives 33.
    frames(10, 0.03f);  // 3 whole cycles
    EXPECT_NEAR(p->getPositionX(), 30, 1e-3);
    frames(1, 0.03f);
    EXPECT_NEAR(p->getPositionX(), 33, 1e-3);
    frames(1000, 0.03f);
    EXPECT_FALSE(forever->isDone());
    EXPECT_EQ(p->numberOfRunningActions(), 1u);
    // A cycle of no time runs once per frame rather than without end.
    p->stopAllActions();
    p->runAction(RepeatForever::create(Call::create(p, &Probe::mark)));
    frames(3);
    EXPECT_EQ(p->m_nCalls, 3);
}

TEST_F(ActionTimingTest, StopAllFreezesValuesAndANewMoveStartsThere) {
    Probe* p = staged();
    p->runAction(MoveTo::create(1.0f, Point(60, 0)));
    frames(30);
    p->stopAllActions();
    frames(30);
    EXPECT_NEAR(p->getPositionX(), 30, 1e-3);
    // The second move starts from the frozen 30, so half of the way to 90 is 60.
    p->runAction(MoveTo::create(1.0f, Point(90, 0)));
    frames(30);
    EXPECT_NEAR(p->getPositionX(), 60, 1e-3);
}

TEST_F(ActionTimingTest, CallThatStopsOrRemovesItsTargetEndsTheSequenceSafely) {
    Probe* p = staged();
    // stopAll and mark raise the same counter, so a count of 1 shows that the stop ran and the
    // mark after it did not.
    p->runAction(Sequence::create(Call::create(p, &Probe::stopAll), MoveBy::create(0.1f, Point(5, 0)),
                                  Call::create(p, &Probe::mark)));
    frames(20);
    EXPECT_EQ(p->m_nCalls, 1);
    EXPECT_FLOAT_EQ(p->getPositionX(), 0);

    // Removed with cleanup while the scene held its only reference.
    Probe* q = staged();
    int calls = 0;
    // Counts through a pointer to a local of the test, so the result can be read without touching
    // q, which may be gone after its removal.
    struct Counter : public Object {
        int* n;
        void hit() { ++*n; }
    };
    Counter* counter = new Counter();
    counter->n = &calls;
    // Neither the call behind the removal nor a further cycle may run. The one child left in the
    // scene is p.
    q->runAction(
        RepeatForever::create(Sequence::create(RemoveSelf::create(), Call::create(counter, &Counter::hit))));
    counter->release();  // the call action holds it now
    frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);

    // The call drops the last outside reference to the sequence it is part of.
    Probe* r = staged();
    Action* kept = Sequence::create(Call::create(r, &Probe::releaseKept), MoveBy::create(0.1f, Point(5, 0)));
    kept->retain();
    r->m_pKept = kept;
    // The manager's own reference has to carry the sequence through the call, so that the move
    // after it still reaches 5.
    r->runAction(kept);
    frames(10);
    EXPECT_EQ(r->m_nCalls, 1);
    EXPECT_FLOAT_EQ(r->getPositionX(), 5);
    EXPECT_EQ(r->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, OffStageTargetsWaitHiddenOnesAdvance) {
    Probe* off = Probe::create();
    off->runAction(MoveBy::create(0.5f, Point(10, 0)));
    Probe* hidden = staged();
    hidden->setVisible(false);
    hidden->runAction(MoveBy::create(0.5f, Point(10, 0)));
    frames(30);
    EXPECT_FLOAT_EQ(off->getPositionX(), 0);
    EXPECT_FLOAT_EQ(hidden->getPositionX(), 10);
    // Time off stage is not made up: the move starts at 0 here and needs its full 30 frames.
    scene()->addChild(off);
    frames(30);
    EXPECT_FLOAT_EQ(off->getPositionX(), 10);
}

TEST_F(ActionTimingTest, RelativeKindsReadTheirStartAndFadeInStartsFromZero) {
    Probe* p = staged();
    p->setPosition(10, 20);
    p->setRotation(30);
    p->setOpacity(200);
    p->runAction(MoveBy::create(0.5f, Point(5, -5)));
    p->runAction(RotateBy::create(0.5f, 90));
    p->runAction(FadeIn::create(1.0f));
    frames(1);
    EXPECT_EQ(p->getOpacity(), 4);  // trunc(255 / 60), not from 200
    frames(29);
    EXPECT_EQ(p->getPosition(), Point(15, 15));
    EXPECT_FLOAT_EQ(p->getRotation(), 120);
    frames(30);
    EXPECT_EQ(p->getOpacity(), 255);
    p->runAction(FadeOut::create(1.0f));
    frames(30);
    // Half of 255 is 127.5, cut to 127. The fade is stopped there, so the next one runs from 127
    // to 27 and passes 77 half way.
    EXPECT_EQ(p->getOpacity(), 127);
    p->stopAllActions();
    p->runAction(FadeTo::create(1.0f, 27));
    frames(30);
    EXPECT_EQ(p->getOpacity(), 77);
    frames(30);
    EXPECT_EQ(p->getOpacity(), 27);
    // The reverse of a move-by goes back.
    p->runAction(MoveBy::create(0.5f, Point(5, -5))->reverse());
    frames(30);
    EXPECT_EQ(p->getPosition(), Point(10, 20));
}

// Each case gives the start, the end and the angle half way: from 350 to 10 the turn is +20
// through 360, from 0 to 270 it is -90 through -45. Angles are compared modulo 360, with 720 added
// first so that -45 and 315 agree.
TEST_F(ActionTimingTest, RotateToTurnsTheShortestWay) {
    struct Case {
        float from, to, half;
    } cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 90, 45}, {0, 270, -45}, {720, 90, 45}};
    for (const Case& c : cases) {
        Probe* p = staged();
        p->setRotation(c.from);
        p->runAction(RotateTo::create(1.0f, c.to));
        frames(30);
        EXPECT_NEAR(std::fmod(p->getRotation() + 720.0f, 360.0f), std::fmod(c.half + 720.0f, 360.0f), 1e-3)
            << c.from << " -> " << c.to;
        frames(30);
        EXPECT_NEAR(std::fmod(p->getRotation() + 720.0f, 360.0f), std::fmod(c.to, 360.0f), 1e-3);
        p->removeFromParent();
    }
}

// Three points split the second into two halves, so the middle point is due at 0.5.
TEST_F(ActionTimingTest, SplineToPassesItsPointsAtEvenTimes) {
    Probe* p = staged();
    std::vector<Point> pts = {Point(0, 0), Point(100, 0), Point(100, 100)};
    SplineTo* spline = SplineTo::create(1.0f, pts, 0.0f);
    EXPECT_EQ(spline->pointAt(0.0f), pts[0]);
    EXPECT_EQ(spline->pointAt(0.5f), pts[1]);
    p->runAction(spline);
    frames(60);
    EXPECT_EQ(p->getPosition(), pts[2]);
}

TEST_F(ActionTimingTest, TagsAndCallActionsRetainTheirTargetsAndObject) {
    Probe* p = staged();
    Action* a = Delay::create(1.0f);
    a->setTag(7);
    Action* b = Delay::create(1.0f);
    b->setTag(7);
    p->runAction(a);
    p->runAction(b);
    EXPECT_EQ(p->getActionByTag(7), a);
    // With two actions under one tag, the first added is found and stopped, and the other stays.
    p->stopActionByTag(7);
    EXPECT_EQ(p->getActionByTag(7), b);
    EXPECT_EQ(p->getActionByTag(8), nullptr);

    Node* object = Node::create();
    unsigned int before = object->retainCount();
    unsigned int targetBefore = p->retainCount();
    CallObject* call = CallObject::create(p, &Probe::withObject, object);
    // Both references are taken when the action is created, before it runs.
    EXPECT_EQ(object->retainCount(), before + 1);
    EXPECT_EQ(p->retainCount(), targetBefore + 1);
    Probe* other = staged();
    other->runAction(call);
    // The method is called on p but is handed the node that runs the action, so p sees other.
    other->runAction(CallNode::create(p, &Probe::withNode));
    frames(1);
    EXPECT_EQ(p->m_pSeenObject, object);
    EXPECT_EQ(p->m_pSeen, other);

    int datum = 0;
    Probe* third = staged();
    third->runAction(CallNodeData::create(p, &Probe::withNodeData, &datum));
    frames(1);
    EXPECT_EQ(p->m_pSeen, third);
    EXPECT_EQ(p->m_pSeenData, &datum);
}

TEST_F(ActionTimingTest, ClonesRunIndependentlyAndSequenceReverseRunsBackwards) {
    Probe* a = staged();
    Probe* b = staged();
    Sequence* seq = Sequence::create(MoveBy::create(0.25f, Point(10, 0)), Place::create(Point(0, 50)),
                                     MoveBy::create(0.25f, Point(0, 10)));
    a->runAction(seq);
    frames(15);
    // The clone is taken half way through the original and still starts from the beginning. The
    // original's second move reads its start after the placing, so it ends at (0, 60).
    b->runAction(seq->clone());
    frames(15);
    EXPECT_EQ(a->getPosition(), Point(0, 60));
    EXPECT_EQ(b->getPosition(), Point(0, 50));  // half way: moved, then placed in the same frame
    // Reversed: down 10, placed, back 10.
    Probe* c = staged();
    c->setPosition(100, 100);
    // Reversing turns round both the order and each move: first (0, -10) to (100, 90), then (-10,
    // 0) to (90, 90). With the order kept, the first check would find (90, 100).
    Sequence* back =
        Sequence::create(MoveBy::create(0.25f, Point(10, 0)), MoveBy::create(0.25f, Point(0, 10)))->reverse();
    c->runAction(back);
    frames(15);
    EXPECT_EQ(c->getPosition(), Point(100, 90));
    frames(15);
    EXPECT_EQ(c->getPosition(), Point(90, 90));
    // An orbit only takes its time.
    Action* orbit = c->runAction(Orbit::create(0.5f, 1, 0, 0, 180, 0, 0));
    orbit->retain();
    // 0.5 s is 30 frames, so the orbit is one frame short here.
    frames(29);
    EXPECT_FALSE(orbit->isDone());
    frames(1);
    EXPECT_TRUE(orbit->isDone());
    EXPECT_EQ(c->getPosition(), Point(90, 90));
    orbit->release();
}
