/*
 * Feeds hand-made touch points to a qorUiScrollOpr and checks what it derives from them: the fling
 * at the lift, the direction of a move and the time a distance takes. Samples go in through
 * tagStart and then tagPush, and tagEnd turns them into an action or null. The frames run between
 * the calls matter as much as the points, since a long enough gap discards the earlier samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/touch/Touch.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/qorUiScrollOpr.h"

class qorUiScrollOprTest : public noticetest::NoticeFixture {
  protected:
    // Samples the view points, one frame apart, and returns where the fling
    // carries a node, with its duration (0, 0 without a fling).
    std::pair<engine::Point, float> fling(int axis, const std::vector<engine::Point>& points) {
        // One touch object is moved along for every sample, so the point has to be read out during
        // each call; a kept pointer would see just the newest position.
        qorUiScrollOpr opr(axis);
        engine::Touch touch;
        for (size_t i = 0; i < points.size(); ++i) {
            touch.setTouchInfo(1, points[i].x, points[i].y);
            if (i == 0) {
                opr.tagStart(&touch);
            } else {
                opr.tagPush(&touch);
            }
            frames(1);
        }
        engine::FiniteTimeAction* action = opr.tagEnd(10000, 10000);
        if (action == nullptr) return {engine::Point(), 0.0f};
        float duration = action->getDuration();
        engine::Node* node = engine::Node::create();
        scene()->addChild(node);
        node->runAction(action);
        // Rounded up to whole frames plus one: a 2 s fling gets 121 frames and has ended before
        // the position is read.
        frames(static_cast<int>(std::ceil(duration * 60)) + 1);
        engine::Point at = node->getPosition();
        node->removeFromParent();
        return {at, duration};
    }
};

TEST_F(qorUiScrollOprTest, FlingFromTheThreeNewestSamples) {
    struct Case {
        const char* name;
        int axis;
        std::vector<engine::Point> points;  // view coordinates, y down
        engine::Point carried;
        float duration;
    };
    // The carry is ten times the net travel across the last three samples, with y flipped: 300 to
    // 270 is 30 points up, hence +300. A net 2 points gives no fling, while 3 do.
    const Case cases[] = {
        {"30 points up", 0, {{0, 300}, {0, 285}, {0, 270}}, {0, 300}, 2.0f},
        {"only the last three count", 0, {{0, 500}, {0, 300}, {0, 299}, {0, 298}}, {0, 0}, 0.0f},
        {"2 points", 0, {{0, 300}, {0, 299}, {0, 298}}, {0, 0}, 0.0f},
        {"3 points down", 0, {{0, 300}, {0, 301}, {0, 303}}, {0, -30}, 0.5f},
        {"horizontal, 7 to the right", 1, {{100, 0}, {107, 0}, {107, 0}}, {70, 0}, 70.0f / 120},
        {"one sample", 0, {{0, 300}}, {0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [carried, duration] = fling(c.axis, c.points);
        if (c.duration == 0) {
            EXPECT_EQ(duration, 0.0f);
            continue;
        }
        EXPECT_NEAR(carried.x, c.carried.x, 0.01f);
        EXPECT_NEAR(carried.y, c.carried.y, 0.01f);
        EXPECT_FLOAT_EQ(duration, c.duration);
    }
}

TEST_F(qorUiScrollOprTest, APauseForgetsTheEarlierMovement) {
    for (int pauseFrames : {8, 9}) {  // 133 ms and 150 ms
        qorUiScrollOpr opr;
        engine::Touch touch;
        touch.setTouchInfo(1, 0, 300);
        opr.tagStart(&touch);
        frames(1);
        touch.setTouchInfo(1, 0, 250);
        opr.tagPush(&touch);
        frames(pauseFrames);
        opr.tagPush(&touch);
        // After 9 frames the late push leaves itself as the sole sample, too few for a fling.
        // After 8 all three remain, and their 50 points of travel make one.
        EXPECT_EQ(opr.getTagCount(), pauseFrames == 9 ? 1u : 3u) << pauseFrames;
        EXPECT_EQ(opr.tagEnd(10000, 10000) == nullptr, pauseFrames == 9);
    }
}

TEST(qorUiScrollOpr, DirectionAndTimeOfAMove) {
    struct Case {
        int axis;
        engine::Point from, to;
        int direction;
    };
    // In view coordinates 1 is left, 2 right, 3 down and 4 up; 0 means no movement along the axis,
    // or an axis other than 0 and 1.
    const Case cases[] = {
        {0, {0, 10}, {0, 20}, 3}, {0, {0, 20}, {0, 10}, 4}, {1, {10, 0}, {20, 0}, 2},
        {1, {20, 0}, {10, 0}, 1}, {0, {5, 5}, {5, 5}, 0},   {0, {0, 5}, {9, 5}, 0},
        {2, {0, 0}, {9, 9}, 0},
    };
    for (const Case& c : cases) {
        qorUiScrollOpr opr(c.axis);
        engine::Touch touch;
        touch.setTouchInfo(1, c.from.x, c.from.y);
        opr.tagStart(&touch);
        touch.setTouchInfo(1, c.to.x, c.to.y);
        opr.tagPush(&touch);
        EXPECT_EQ(opr.getScrollOprDirection(), c.direction) << c.axis << " " << c.to.x << "," << c.to.y;
    }
    // At 120 points a second, sign ignored, held between the two bounds: 30 would take 0.25 s and
    // is raised to 0.5, 600 would take 5 s and is cut to 2.
    EXPECT_FLOAT_EQ(qorUiScrollOpr::disNeedTime(30, 0.5f, 2), 0.5f);
    EXPECT_FLOAT_EQ(qorUiScrollOpr::disNeedTime(-120, 0.5f, 2), 1.0f);
    EXPECT_FLOAT_EQ(qorUiScrollOpr::disNeedTime(600, 0.5f, 2), 2.0f);
}
