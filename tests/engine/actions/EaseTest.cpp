/*
 * Checks easing curves at hand-computed points, then plays them on a node in a scene. The fixture
 * moves time in whole frames, 60 to the second, so the frame counts below are durations. An ease
 * wraps an interval action and keeps its duration; only the progress passed on to that action is
 * bent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/actions/Delay.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/IntervalOf.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/FrameFixture.h"

using namespace engine;
using enginetest::FrameFixture;

class EaseTest : public FrameFixture {};

TEST_F(EaseTest, ValuesAtFixedPointsAndExactEnds) {
    const double kPi = 3.14159265358979323846;
    // The expected values come from closed formulas: exponential out at 0.5 is 1 - 2^-5 = 0.96875,
    // and elastic out at 0.5 is 2^-5 * sin(150 degrees) + 1 = 1.015625. Back out gives about
    // 1.0877, so an eased value may pass 1 before the end.
    struct Case {
        const char* name;
        std::function<EaseAction*(IntervalAction*)> make;
        float t;
        double expected;
    } cases[] = {
        {"expOut", [](IntervalAction* a) { return EaseExponentialOut::create(a); }, 0.5f,
         1 - std::pow(2.0, -5)},
        {"expIn", [](IntervalAction* a) { return EaseExponentialIn::create(a); }, 0.5f, std::pow(2.0, -5)},
        {"expIn0", [](IntervalAction* a) { return EaseExponentialIn::create(a); }, 0.0f, 0.0},
        {"expInOut", [](IntervalAction* a) { return EaseExponentialInOut::create(a); }, 0.25f,
         0.5 * std::pow(2.0, -5)},
        {"expInOut", [](IntervalAction* a) { return EaseExponentialInOut::create(a); }, 0.75f,
         1 - 0.5 * std::pow(2.0, -5)},
        {"backOut", [](IntervalAction* a) { return EaseBackOut::create(a); }, 0.5f,
         0.25 * (2.70158 * -0.5 + 1.70158) + 1},
        {"rateOut", [](IntervalAction* a) { return EaseOut::create(a, 8.0f); }, 0.5f, std::pow(0.5, 1.0 / 8)},
        {"elasticOut", [](IntervalAction* a) { return EaseElasticOut::create(a); }, 0.5f,
         std::pow(2.0, -5) * std::sin((0.5 - 0.075) * 2 * kPi / 0.3) + 1},
        {"elasticOut0", [](IntervalAction* a) { return EaseElasticOut::create(a); }, 0.0f, 0.0},
    };
    for (const Case& c : cases) {
        EaseAction* ease = c.make(MoveTo::create(2.0f, Point(100, 0)));
        EXPECT_NEAR(ease->ease(c.t), c.expected, 1e-6) << c.name << " at " << c.t;
        EXPECT_FLOAT_EQ(ease->getDuration(), 2.0f) << c.name;
        // Run to the end through the frame: exactly at the target.
        Node* n = Node::create();
        scene()->addChild(n);
        // This reference keeps the ease usable once the node has finished with it, since isDone
        // and ease are still called then. The release below balances it.
        ease->retain();
        n->runAction(ease);
        frames(120);
        EXPECT_EQ(n->getPositionX(), 100.0f) << c.name;
        EXPECT_TRUE(ease->isDone()) << c.name;
        // The bare formula 1 - 2^(-10t) gives about 0.99902 at t = 1, so an exact end needs
        // handling of its own.
        EXPECT_EQ(ease->ease(1.0f), 1.0f) << c.name;
        ease->release();
        n->removeFromParent();
    }
}

// An ease over a spawn reshapes the time of every member and ends each exactly.
TEST_F(EaseTest, AnEasedSpawnPlaysItsMembersOnTheEasedTime) {
    Node* node = Node::create();
    scene()->addChild(node);
    Spawn* both = Spawn::create(MoveTo::create(1.0f, Point(100, 0)),
                                Sequence::create(Delay::create(0.5f), MoveTo::create(0.5f, Point(100, 80))));
    // Rate 2 raises the time to the power 1/2: 0.25 becomes 0.5, and 35/60 becomes about 0.76,
    // which is 0.26 s into the move behind the delay.
    node->runAction(EaseOut::create(IntervalOf::create(both), 2.0f));
    frames(15);  // 0.25 s: eased to 0.5 s of the spawn
    EXPECT_NEAR(node->getPositionX(), 50, 0.5);
    EXPECT_NEAR(node->getPositionY(), 0, 0.01);
    frames(20);  // 7/12 s: eased past the delay
    EXPECT_GT(node->getPositionY(), 0);
    // Completes the 60 frames of the one-second action. The two moves agree on x but not on y, so
    // the sequence's 80 must be what remains.
    frames(25);
    EXPECT_EQ(node->getPosition(), Point(100, 80));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}
