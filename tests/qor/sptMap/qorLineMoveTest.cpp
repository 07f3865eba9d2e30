// Walking a path on the engine clock: distance per call, carries between
// calls and segments, and paths too short to walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "qor/sptMap/qorLineMove.h"

namespace {

typedef qorPoint2D<short> P;

struct Call {
    int afterMs;  // since the previous call
    int x, y;
    bool finished;
};

// One walk: the path, the calls made along it, and the carry left after the last call. A carry is
// distance not yet spent; it is below zero after a step that cost more than was left.
struct Case {
    const char* what;
    qorPath path;
    std::vector<Call> calls;
    float carry;
};

class qorLineMoveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::getInstance().useManualTime();
        m_pWalker = new qorLineMove();
    }
    void TearDown() override { m_pWalker->release(); }
    // The clock counts in microseconds. The cast comes before the multiplication so that a long
    // wait cannot overflow int.
    void advanceMs(int ms) { engine::Clock::getInstance().advance(static_cast<int64_t>(ms) * 1000); }

    qorLineMove* m_pWalker = nullptr;
};

TEST_F(qorLineMoveTest, DistanceFollowsTheTimeBetweenCalls) {
    // The rows fit a budget of 6 per 16 ms, held between 6 and 12, where each call after the first
    // spends one step on the point already reached. So 16 ms gives 6 - 1 = 5 and 100 ms gives 12 -
    // 1 = 11. A diagonal step costs 1.414. In "two segments", 24 ms gives 9: 1 repeated, 6 to the
    // corner, 2 down.
    const Case cases[] = {
        {"short row", {P(0, 0), P(10, 0)}, {{0, 6, 0, false}, {16, 10, 0, true}}, 1.0f},
        {"long row, 16 ms", {P(0, 0), P(100, 0)},
         {{0, 6, 0, false}, {16, 11, 0, false}, {16, 16, 0, false}, {16, 21, 0, false}}, 0.0f},
        {"long row, 1 ms: one speed at least", {P(0, 0), P(100, 0)},
         {{0, 6, 0, false}, {1, 11, 0, false}, {1, 16, 0, false}, {1, 21, 0, false}}, 0.0f},
        {"long row, 100 ms: two speeds at most", {P(0, 0), P(100, 0)},
         {{0, 6, 0, false}, {100, 17, 0, false}}, 0.0f},
        {"three diagonal steps", {P(0, 0), P(3, 3)}, {{0, 3, 3, true}}, 6.0f - 3 * 1.414f},
        {"five diagonal steps overshoot", {P(0, 0), P(5, 5)}, {{0, 5, 5, false}, {16, 5, 5, true}},
         6.0f - 5 * 1.414f + 6.0f - 1.414f},
        {"two segments", {P(0, 0), P(12, 0), P(12, 12)},
         {{0, 6, 0, false}, {24, 12, 2, false}, {40, 12, 12, true}}, 1.0f},
        {"upwards and left", {P(10, 10), P(4, 10), P(4, 0)},
         {{0, 4, 10, false}, {16, 4, 5, false}, {16, 4, 0, false}, {16, 4, 0, true}}, 5.0f},
    };
    for (const Case& c : cases) {
        // Setting a walkable path also clears the carry: "five diagonal steps" follows a walk that
        // left 1.758, yet starts from 6.
        m_pWalker->setPath(c.path);
        ASSERT_FALSE(m_pWalker->getIsFinish()) << c.what;
        for (size_t i = 0; i < c.calls.size(); ++i) {
            const Call& call = c.calls[i];
            advanceMs(call.afterMs);
            engine::Point at;
            m_pWalker->move(&at);
            EXPECT_EQ(at.x, call.x) << c.what << ", call " << i;
            EXPECT_EQ(at.y, call.y) << c.what << ", call " << i;
            EXPECT_EQ(m_pWalker->getIsFinish(), call.finished) << c.what << ", call " << i;
        }
        EXPECT_NEAR(m_pWalker->getCarry(), c.carry, 1e-4) << c.what;
        advanceMs(1000);  // the next walk starts afresh
    }
}

TEST_F(qorLineMoveTest, ShortPathsAndStopping) {
    EXPECT_TRUE(m_pWalker->getIsFinish());
    m_pWalker->setPath({P(0, 0), P(100, 0)});
    engine::Point at;
    m_pWalker->move(&at);
    advanceMs(16);
    // The position is optional, so the walk can be stepped without reading it.
    m_pWalker->move(nullptr);
    const float carry = m_pWalker->getCarry();
    // An empty path and a single point give nothing to walk: the walker is finished at once and
    // the carry stays untouched.
    for (const qorPath& path : {qorPath{}, qorPath{P(7, 7)}}) {
        m_pWalker->setPath(path);
        EXPECT_TRUE(m_pWalker->getIsFinish());
        EXPECT_EQ(m_pWalker->getCarry(), carry);
    }

    m_pWalker->setPath({P(0, 0), P(100, 0)});
    m_pWalker->move(&at);
    EXPECT_EQ(at.x, 6);  // a new path restarts the timing
    m_pWalker->setIsFinish();
    EXPECT_TRUE(m_pWalker->getIsFinish());
}

}  // namespace
