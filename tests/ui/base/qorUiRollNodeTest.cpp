// The marquee: one pass across the window at a constant speed, the next
// pass from the start again, a restart on re-entering, and the clip.
#include <gtest/gtest.h>

#include "WidgetDrawFixture.h"
#include "engine/scene/ColorLayer.h"
#include "ui/base/qorUiRollNode.h"

namespace {

class qorUiRollNodeTest : public widgettest::WidgetDrawFixture {
  protected:
    // A 100 x 40 green block rolling through a 200 x 50 window at (300, 200).
    qorUiRollNode* marquee(int direction, float duration) {
        m_pContent = engine::ColorLayer::create(kGreen, 100, 40);
        m_pContent->setPlacedByCorner(false);
        qorUiRollNode* roll = qorUiRollNode::create(m_pContent, direction, duration);
        roll->setClipContentSize(engine::Size(200, 50));
        roll->setPosition(300, 200);
        return roll;
    }
    engine::ColorLayer* m_pContent = nullptr;
};

TEST_F(qorUiRollNodeTest, HorizontalPassesRunFromRightToLeftAndStartAgain) {
    qorUiRollNode* roll = marquee(0, 3.0f);
    EXPECT_EQ(roll->getRollNode(), m_pContent);
    EXPECT_EQ(roll->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(m_pContent->getAnchorPoint().x, 0);
    scene()->addChild(roll);
    EXPECT_FLOAT_EQ(m_pContent->getPositionX(), 200);  // just right of the window
    const struct {
        int frames;  // since entering
        float x;
    } steps[] = {{60, 100}, {120, 0}, {150, -50}, {179, -98.333336f}, {180, 200}, {240, 100}, {360, 200}};
    int done = 0;
    for (const auto& s : steps) {
        frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(m_pContent->getPositionX(), s.x, 0.01f) << "after frame " << s.frames;
        EXPECT_FLOAT_EQ(m_pContent->getPositionY(), 0);
    }
}

TEST_F(qorUiRollNodeTest, VerticalPassesRunFromAboveDownward) {
    qorUiRollNode* roll = marquee(1, 1.0f);
    scene()->addChild(roll);
    EXPECT_FLOAT_EQ(m_pContent->getPositionY(), 50);
    frames(30);
    EXPECT_NEAR(m_pContent->getPositionY(), 5, 0.01f);  // 50 down to -40 in 1 s
    EXPECT_FLOAT_EQ(m_pContent->getPositionX(), 0);
    frames(30);
    EXPECT_NEAR(m_pContent->getPositionY(), 50, 0.01f);
}

TEST_F(qorUiRollNodeTest, ReenteringRestartsThePass) {
    qorUiRollNode* roll = marquee(0, 3.0f);
    roll->retain();
    scene()->addChild(roll);
    frames(90);
    EXPECT_NEAR(m_pContent->getPositionX(), 50, 0.01f);
    roll->removeFromParentAndCleanup(false);
    frames(30);
    scene()->addChild(roll);
    roll->release();
    EXPECT_FLOAT_EQ(m_pContent->getPositionX(), 200);
    EXPECT_EQ(m_pContent->numberOfRunningActions(), 1u);  // the paused pass did not come back
    frames(60);
    EXPECT_NEAR(m_pContent->getPositionX(), 100, 0.01f);
}

TEST_F(qorUiRollNodeTest, ShowsOnlyTheWindowAndReplacesItsContent) {
    qorUiRollNode* roll = marquee(0, 3.0f);
    scene()->addChild(roll);
    frames(45);  // the block's left edge at x 125: 75 of its 100 points inside
    EXPECT_EQ(countColour(kGreen), 75 * 40);
    EXPECT_EQ(countColourIn(kGreen, 300 + 125, 200, 75, 40), 75 * 40);

    engine::ColorLayer* other = engine::ColorLayer::create(kRed, 30, 10);
    other->setPlacedByCorner(false);
    roll->setRollNode(other);
    EXPECT_EQ(roll->getChildrenCount(), 1u);
    EXPECT_EQ(roll->getRollNode(), other);
    EXPECT_EQ(other->getParent(), roll);
}

}  // namespace
