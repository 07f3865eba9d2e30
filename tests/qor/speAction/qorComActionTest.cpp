// The shake and dodge builders, run on a node one move per 0.05 s frame.
#include <gtest/gtest.h>

#include <vector>

#include "SpeActionFixture.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Assert.h"
#include "qor/speAction/qorComAction.h"

namespace speactiontest {
namespace {

class ComActionTest : public SpeActionFixture {
  protected:
    // The x moves of the action, one frame per move, after skipping the delay frames.
    std::vector<float> moves(engine::Sequence* action, int delayFrames) {
        // The node starts away from zero, so the results are true differences and a return to the
        // start is told apart from a jump to the origin. During the delay frames x must not
        // change, and y must be the same at the end.
        engine::Node* node = engine::Node::create();
        root()->addChild(node);
        node->setPosition(100, 50);
        node->runAction(action);
        steps(delayFrames);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
        std::vector<float> result;
        float last = node->getPositionX();
        // The limit of 100 frames ends the loop even if the action never finishes; the check of
        // the end position would then most likely fail.
        while (node->numberOfRunningActions() > 0 && result.size() < 100) {
            steps(1);
            result.push_back(node->getPositionX() - last);
            last = node->getPositionX();
        }
        EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
        EXPECT_FLOAT_EQ(node->getPositionY(), 50);
        return result;
    }
};

// One delay frame and 14 moves of 0.05 s make 0.75 s. Each swing reaches 0.8 times as far as the
// last, on the other side: -12, 9.6, -7.68, 6.144. The moves are the distances between these
// points, such as 12 + 9.6 = 21.6. The 12th swing reaches 12 x 0.8^12 = 0.825, the first value
// below 1, and the last move goes back from there.
TEST_F(ComActionTest, TheWindowShakeSwingsFourteenTimesAndEndsWhereItStarted) {
    engine::Sequence* shake = qorComAction::createShakeAction(0.05f, 12, 0.05f, 0.2f);
    EXPECT_NEAR(shake->getDuration(), 0.75, 1e-5);
    const std::vector<float> got = moves(shake, 1);
    ASSERT_EQ(got.size(), 14u);
    const float head[] = {-12, 21.6f, -17.28f, 13.824f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[size_t(i)], head[i], 1e-3) << i;
    EXPECT_NEAR(got[12], -1.855f, 1e-3);
    EXPECT_NEAR(got[13], 0.825f, 1e-3);
}

// The moves are the first one, the swings and the way back. From 24 with decay 0.4 the reach falls
// to 0.672 after 7 swings, so 1 + 7 + 1 = 9. A strength of 0.5 is below 1 from the start and still
// gets one swing, hence 3.
TEST_F(ComActionTest, ShakeSeriesLengths) {
    const struct {
        float strength;
        float decay;
        size_t moves;
    } cases[] = {{24, 0.4f, 9}, {1, 0.2f, 3}, {0.5f, 0.5f, 3}};
    for (const auto& c : cases) {
        const std::vector<float> got =
            moves(qorComAction::createShakeAction(0, c.strength, 0.05f, c.decay), 0);
        EXPECT_EQ(got.size(), c.moves) << c.strength;
        ASSERT_FALSE(got.empty());
        EXPECT_NEAR(got[0], -c.strength, 1e-4);
    }
}

TEST_F(ComActionTest, ADecayThatBarelyShrinksTheSwingStopsAfterTwoHundredFiftySixSwings) {
    // Millions of swings uncapped: the first move, 256 swings and the way back.
    engine::Sequence* shake = qorComAction::createShakeAction(0, 1000, 0.05f, 1e-6f);
    // Only the length is checked, 258 x 0.05 = 12.9 s, because the action is never run.
    EXPECT_NEAR(shake->getDuration(), 258 * 0.05, 1e-3);
}

TEST_F(ComActionTest, BadShakeArgumentsAreReportedAndGiveAnActionOfNoLength) {
    const struct {
        float strength;
        float time;
        float decay;
    } cases[] = {{0, 0.05f, 0.2f}, {-3, 0.05f, 0.2f}, {12, 0, 0.2f},     {12, 0.05f, 0},
                 {12, 0.05f, 1},   {12, 0.05f, 1.5f}, {12, 0.05f, 1e-8f}};  // 1 - 1e-8 is 1 in float
    for (const auto& c : cases) {
        // The counter is not reset between cases, so the check is on the difference: exactly one
        // report for each bad call.
        const long before = engine::assertCount();
        engine::Sequence* shake = qorComAction::createShakeAction(0.05f, c.strength, c.time, c.decay);
        EXPECT_EQ(engine::assertCount(), before + 1);
        ASSERT_NE(shake, nullptr);
        // Even the requested delay of 0.05 s is left out.
        EXPECT_FLOAT_EQ(shake->getDuration(), 0);
        // An action of no length may still need one frame before the node drops it, so one move is
        // allowed; the helper also checks that x ends at 100.
        EXPECT_LE(moves(shake, 0).size(), 1u);
    }
}

// The first argument gives only the size of the step, whatever its sign. The second gives the
// direction: 0 steps to the left, and both 1 and -1 step to the right.
TEST_F(ComActionTest, EvasionStepsAwayAndBackByTheSecondArgument) {
    const struct {
        float distance;
        float toRight;
        float step;
    } cases[] = {{-64, 0, -64}, {64, 0, -64}, {64, 1, 64}, {-64, -1, 64}};
    for (const auto& c : cases) {
        const std::vector<float> got =
            moves(qorComAction::createEvasionAction(c.distance, c.toRight, 0.05f), 0);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_FLOAT_EQ(got[0], c.step);
        EXPECT_FLOAT_EQ(got[1], -c.step);
    }
}

}  // namespace
}  // namespace speactiontest
