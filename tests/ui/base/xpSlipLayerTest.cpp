// The swipe detector: the summed distances from the start point, the
// horizontal test first, the vertical and time limits, and touches left to others.
#include <gtest/gtest.h>

#include <vector>

#include "PopupFixture.h"
#include "ui/base/xpSlipLayer.h"

namespace {

class xpSlipLayerTest : public popuptest::PopupFixture {};

// One step of a touch: a move to the offset from the start, or a release
// (moves and releases are followed by a frame unless noFrame).
struct Step {
    float dx, dy;
    bool release = false;
    bool noFrame = false;
};

TEST_F(xpSlipLayerTest, ReportsQuickHorizontalSwipesOnly) {
    struct Case {
        const char* name;
        float holdSeconds;  // before the first move
        std::vector<Step> steps;
        // Each entry is the whole list received so far, not only what that step added; {0} twice
        // in a row means one report and no repeat.
        std::vector<std::vector<int>> reportsAfter;  // after each step
    };
    // Offsets add up move by move: 30, 90, 150 reports left (0) at the third move, and 60, 120
    // reports right (1) at the second. In the vertical case the sums are 25 across and 110 down
    // after two moves, which ends the detection, so the later 105 across reports nothing. With 120
    // both ways in one frame the horizontal test wins. The last case also reaches 120, but the
    // release comes before any frame has looked at it.
    const Case cases[] = {
        {"left in three events", 0, {{-30, 0}, {-60, 0}, {-60, 0}, {-60, 0}}, {{}, {}, {0}, {0}}},
        {"right", 0, {{60, 0}, {60, 0}, {80, 0}}, {{}, {1}, {1}}},
        {"mostly vertical", 0, {{10, -50}, {15, -60}, {80, 0}, {80, 0}}, {{}, {}, {}, {}}},
        {"both in one frame, horizontal first", 0, {{60, 60}, {60, 60}}, {{}, {1}}},
        {"held 500 ms", 0.5f, {{-60, 0}, {-60, 0}, {-60, 0}}, {{}, {}, {}}},
        {"released before the frame",
         0,
         {{-60, 0, false, true}, {-60, 0, false, true}, {0, 0, true}},
         {{}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popuptest::Answers* answers = new popuptest::Answers();
        xpSlipLayer* layer = xpSlipLayer::create(answers, notifymsg_selector(&popuptest::Answers::onAnswer));
        scene()->addChild(layer);
        frames(1);
        const float x = 480, y = 320;
        down(x, y);
        seconds(c.holdSeconds);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.release) {
                up(x + s.dx, y + s.dy);
            } else {
                move(x + s.dx, y + s.dy);
            }
            if (!s.noFrame) frames(1);
            EXPECT_EQ(answers->m_vValues, c.reportsAfter[i]) << "after step " << i;
        }
        // Cases without a release step still have their finger down; lifting it here ends the
        // touch before the next case begins one.
        if (!c.steps.back().release) up(x, y);
        // The layer goes first because it holds no reference to its target, and the release below
        // may free that target.
        layer->removeFromParent();
        answers->release();
    }
    // Six cases with one touch each; the count runs on across the loop.
    EXPECT_EQ(m_pBelow->m_nTouches, 6) << "every touch still reached the screen below";
}

TEST_F(xpSlipLayerTest, CallbackCanBeReplacedWithoutCountingReferences) {
    popuptest::Answers* first = new popuptest::Answers();
    popuptest::Answers* second = new popuptest::Answers();
    xpSlipLayer* layer = xpSlipLayer::create(first, notifymsg_selector(&popuptest::Answers::onAnswer));
    layer->setTarget(second);
    EXPECT_EQ(layer->getTarget(), second);
    // One is the reference from new alone, so neither create nor setTarget has added its own.
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(second->retainCount(), 1u);
    scene()->addChild(layer);
    down(480, 320);
    // A single move of 120 pixels is enough for a report at the next frame.
    move(600, 320);
    frames(1);
    up(600, 320);
    EXPECT_TRUE(first->m_vValues.empty());
    EXPECT_EQ(second->m_vValues, std::vector<int>{1});
    layer->removeFromParent();
    first->release();
    second->release();
}

TEST_F(xpSlipLayerTest, ReplacingTheTargetTwiceCountsNeither) {
    popuptest::Answers* first = new popuptest::Answers();
    popuptest::Answers* second = new popuptest::Answers();
    xpSlipLayer* layer = xpSlipLayer::create(nullptr, notifymsg_selector(&popuptest::Answers::onAnswer));
    layer->setTarget(first);
    layer->setTarget(second);
    EXPECT_EQ(layer->getTarget(), second);
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(second->retainCount(), 1u);
    // Makes first the target again, so that the layer is destroyed while pointing at it; a release
    // on destruction would then show in its count.
    layer->setTarget(first);
    // The layer was never added to the scene, so the pool holds its last reference.
    engine::PoolManager::drainMainPool();  // the layer goes and lets go of nothing
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(second->retainCount(), 1u);
    first->release();
    second->release();
}

}  // namespace
