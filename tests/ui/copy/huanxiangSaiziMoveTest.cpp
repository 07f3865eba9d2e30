// The illusion copy roulette on the engine clock: the steady steps, the
// slowing steps and where they end, a roll restarted while one runs, and a roll
// without a delegate.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/scene/FrameFixture.h"
#include "ui/copy/IhuanxiangSaiziMove.h"
#include "ui/copy/huanxiangSaiziMove.h"

namespace {

// Drives the roulette in very small frames and notes each step it reports with the time at which
// it came. The fixture advances its own clock next to the engine's, and the delegate reads that
// clock through a pointer, so a test can check both the order of the steps and the gaps between
// them. A frame of 0.0025 s is a tenth of the 0.025 s by which the slowing steps grow, fine enough
// to tell neighbouring gaps apart.
const float kDt = 0.0025f;

class Steps : public IhuanxiangSaiziMove {
  public:
    void saizeSetCurSel(int index) override { seen.emplace_back(*clock, index); }
    // Borrowed from the fixture and read without a check, so it must be set before the first step
    // arrives.
    const float* clock = nullptr;
    std::vector<std::pair<float, int>> seen;
};

class huanxiangSaiziMoveTest : public enginetest::FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        m_pMove = huanxiangSaiziMove::create();
        scene()->addChild(m_pMove);
        m_tSteps.clock = &m_fNow;
        m_pMove->setSaiziMoveDelegate(&m_tSteps);
    }
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame instead of cutting off: 8 s gives 3200
        // frames even if the division lands slightly below that.
        const int n = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame runs, so a step reported during the frame carries
            // the time at the frame's end.
            m_fNow += kDt;
            frames(1, kDt);
        }
    }
    std::vector<int> indexes() const {
        std::vector<int> out;
        for (const auto& step : m_tSteps.seen) out.push_back(step.second);
        return out;
    }

    huanxiangSaiziMove* m_pMove = nullptr;
    Steps m_tSteps;
    float m_fNow = 0;
};

TEST_F(huanxiangSaiziMoveTest, EightItemsFromZeroToFiveRunSixteenSteadyAndThirteenSlowingSteps) {
    m_pMove->setStepOne(0, 8);
    m_pMove->setStepTwo(5);
    EXPECT_TRUE(m_pMove->getIsMove());
    run(8.0f);
    std::vector<int> expected;
    // From 0 with 8 items, two steady rounds give 1 to 7 and then 0, twice. The 13 slowing steps
    // are one more round of 8 and then 5 steps to the result, 5.
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= 8; ++i) expected.push_back(i % 8);
    }
    for (int i = 1; i <= 13; ++i) expected.push_back(i % 8);
    ASSERT_EQ(indexes(), expected);
    EXPECT_EQ(m_tSteps.seen.back().second, 5);
    EXPECT_FALSE(m_pMove->getIsMove());
    // Steady steps each 0.1 s, then the slowing ones from 0.175 s up by 0.025 s.
    EXPECT_NEAR(m_tSteps.seen[15].first, 1.6f, 0.02f);
    // Entry 15 is the last steady step, so the first gap measured leads into the first slowing
    // step.
    for (int i = 0; i < 13; ++i) {
        const float gap = m_tSteps.seen[16 + i].first - m_tSteps.seen[15 + i].first;
        EXPECT_NEAR(gap, 0.175f + 0.025f * static_cast<float>(i), 0.01f) << i;
    }
    // 13 gaps of 0.175 s make 2.275 s, and the growth adds 0.025 times 0 + 1 + ... + 12 = 78,
    // which is 1.95 s; together 4.225 s.
    EXPECT_NEAR(m_tSteps.seen.back().first - m_tSteps.seen[15].first, 4.225f, 0.03f);
    EXPECT_EQ(m_pMove->numberOfRunningActions(), 0u);
}

TEST_F(huanxiangSaiziMoveTest, WithoutAResultTheSteadyStepsGoOn) {
    m_pMove->setStepOne(2, 4);
    run(3.0f);
    EXPECT_TRUE(m_pMove->getIsMove());
    // Steps of 0.1 s give about 30 in 3 s. The lower bound leaves room for frame rounding but is
    // well above the two rounds of 4 that a roll could stop after.
    ASSERT_GE(m_tSteps.seen.size(), 25u);
    EXPECT_EQ(m_tSteps.seen.front().second, 3);
    for (size_t i = 1; i < m_tSteps.seen.size(); ++i) {
        EXPECT_EQ(m_tSteps.seen[i].second, (m_tSteps.seen[i - 1].second + 1) % 4) << i;
    }
}

TEST_F(huanxiangSaiziMoveTest, ASecondRollRestartsFromItsOwnStart) {
    m_pMove->setStepOne(0, 8);
    m_pMove->setStepTwo(5);
    run(0.35f);
    // Drops what the first roll reported, so the list below holds the second roll alone.
    m_tSteps.seen.clear();
    // Starting again while a roll runs must replace it. Two rolls side by side would mix their
    // steps and break the count of 23 below.
    m_pMove->setStepOne(6, 8);
    run(8.0f);
    ASSERT_FALSE(m_tSteps.seen.empty());
    EXPECT_EQ(m_tSteps.seen.front().second, 7);
    // From 6 it wraps at the 2nd and the 10th step, then 13 slowing steps; the result stays given.
    EXPECT_EQ(m_tSteps.seen.size(), 2u + 8u + 13u);
    EXPECT_EQ(m_tSteps.seen.back().second, 5);
    EXPECT_FALSE(m_pMove->getIsMove());
}

TEST_F(huanxiangSaiziMoveTest, WithoutADelegateTheRollRunsAndEnds) {
    m_pMove->setSaiziMoveDelegate(nullptr);
    m_pMove->setStepOne(0, 3);
    m_pMove->setStepTwo(1);
    run(5.0f);
    EXPECT_TRUE(m_tSteps.seen.empty());
    EXPECT_FALSE(m_pMove->getIsMove());
    // With nobody to report to, the end position can still be read from the roulette itself.
    EXPECT_EQ(m_pMove->getCurrent(), 1);
}

}  // namespace
