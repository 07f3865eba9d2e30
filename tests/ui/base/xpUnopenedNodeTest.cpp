// The placeholder panel: its frame and red text, and the touches it claims.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/label/TtfLabel.h"
#include "ui/base/xpUnopenedNode.h"

namespace {

class xpUnopenedNodeTest : public popuptest::PopupFixture {};

TEST_F(xpUnopenedNodeTest, FramedRedTextThatClaimsTheTouchesItGets) {
    xpUnopenedNode* panel = xpUnopenedNode::create("unused", u8"敬请期待");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(904, 558));
    engine::Node* frame = panel->getChildren().front();
    engine::TtfLabel* label = dynamic_cast<engine::TtfLabel*>(frame->getChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPosition(), engine::Point(452, 279));
    EXPECT_EQ(label->getColor(), engine::Color3(255, 0, 0));
    scene()->addChild(panel);
    tap(100, 100);
    // Registered after the screen below at the same priority, it is asked
    // first and claims; it does not swallow, so the screen still sees the touch.
    EXPECT_TRUE(panel->touchBegan(nullptr));
    EXPECT_EQ(m_pBelow->m_nTouches, 1);
}

}  // namespace
