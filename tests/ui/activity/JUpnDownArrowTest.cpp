// The arrow hint beside a scrolled list: which arrows each list state shows,
// and the bobbing that returns every arrow to its place each cycle.
#include <gtest/gtest.h>

#include "engine/sprite/Sprite.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/JUpnDownArrow.h"

namespace {

class JUpnDownArrowTest : public activitytest::ActivityFixture {};

TEST_F(JUpnDownArrowTest, TheListStateChoosesTheArrows) {
    JUpnDownArrow* arrow = JUpnDownArrow::create();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->getUpArrow()->isVisible()) << "a fresh list is at its start";
    EXPECT_TRUE(arrow->getDownArrow()->isVisible());
    struct Case {
        int type;
        bool up, down;
    };
    // Each state from both arrows shown, so that an ignored value shows as unchanged.
    const Case cases[] = {{0, true, true},   {1, false, true}, {2, true, false},
                          {3, false, false}, {4, true, true},  {-1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        arrow->HideTarArrow(0);
        arrow->HideTarArrow(c.type);
        EXPECT_EQ(arrow->getUpArrow()->isVisible(), c.up);
        EXPECT_EQ(arrow->getDownArrow()->isVisible(), c.down);
    }
    arrow->HideTarArrow(3);
    arrow->HideTarArrow(7);
    EXPECT_FALSE(arrow->getUpArrow()->isVisible()) << "an unknown value leaves hidden arrows hidden";
    EXPECT_FALSE(arrow->getDownArrow()->isVisible());
    const engine::Size image = arrow->getDownArrow()->getContentSize();
    EXPECT_EQ(arrow->getContentSize().width, image.width * 1.5f + 15);
    EXPECT_EQ(arrow->getContentSize().height, image.height + 10);
}

TEST_F(JUpnDownArrowTest, ABobCycleLastsSixTenthsAndEndsWhereItBegan) {
    JUpnDownArrow* arrow = JUpnDownArrow::create();
    ASSERT_NE(arrow, nullptr);
    root()->addChild(arrow);
    engine::Sprite* up = arrow->getUpArrow();
    engine::Sprite* down = arrow->getDownArrow();
    const float upStart = up->getPositionY();
    const float downStart = down->getPositionY();
    const float x[2] = {up->getPositionX(), down->getPositionX()};
    frames(1, 0.15f);
    EXPECT_FLOAT_EQ(up->getPositionY(), upStart + 5) << "the up arrow rises first";
    EXPECT_FLOAT_EQ(down->getPositionY(), downStart - 5) << "the down arrow sinks first";
    frames(1, 0.15f);
    frames(1, 0.15f);
    EXPECT_FLOAT_EQ(up->getPositionY(), upStart - 5);
    EXPECT_FLOAT_EQ(down->getPositionY(), downStart + 5);
    frames(1, 0.15f);
    EXPECT_FLOAT_EQ(up->getPositionY(), upStart);
    EXPECT_FLOAT_EQ(down->getPositionY(), downStart);
    // Hidden, an arrow bobs on in step; ten more cycles in small frames end in place.
    arrow->HideTarArrow(3);
    frames(360, 1.0f / 60);
    EXPECT_NEAR(up->getPositionY(), upStart, 1e-3);
    EXPECT_NEAR(down->getPositionY(), downStart, 1e-3);
    EXPECT_EQ(up->getPositionX(), x[0]);
    EXPECT_EQ(down->getPositionX(), x[1]);
}

}  // namespace
