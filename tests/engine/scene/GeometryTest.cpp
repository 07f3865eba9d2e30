/*
 * Checks the plain value types without a director or a frame: rectangles, text parsing, affine
 * transforms and colours. Expected numbers are worked out by hand, and tolerances appear where
 * rotation brings in rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Geometry.h"

using namespace engine;

TEST(RectTest, ContainsPointIncludesAllFourEdges) {
    // The rectangle spans x from 10 to 40 and y from 20 to 60, and points on the far edges count
    // as inside.
    const Rect r(10, 20, 30, 40);
    struct Case {
        Point p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},      {{40, 60}, true},      {{10, 60}, true},
        {{40, 20}, true},      {{25, 40}, true},      {{9.99f, 30}, false},
        {{40.01f, 30}, false}, {{20, 19.99f}, false}, {{20, 60.01f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(RectTest, IntersectsAndOffset) {
    Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5)));  // touching corner
    EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
    a.offset(Point(3, -2));
    EXPECT_TRUE(a.equals(Rect(3, -2, 10, 10)));
    // After the move, x runs from 3 to 13 with its middle at 8, and y from -2 to 8.
    EXPECT_FLOAT_EQ(a.getMidX(), 8);
    EXPECT_FLOAT_EQ(a.getMaxY(), 8);
}

TEST(GeometryParseTest, ParsesWellFormedAndZeroesMalformed) {
    EXPECT_EQ(pointFromString("{12.5,-3}"), Point(12.5f, -3));
    EXPECT_EQ(pointFromString(" { 1 , 2 } "), Point(1, 2));
    EXPECT_EQ(sizeFromString("{64,32}"), Size(64, 32));
    EXPECT_EQ(rectFromString("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    // Each text is malformed for both parsers, and the result is all zeros instead of the numbers
    // read so far.
    const char* bad[] = {"", "{1,2", "1,2", "{a,2}", "{1,2}x", "{{1,2},{3}}", "{1;2}"};
    for (const char* text : bad) {
        EXPECT_EQ(pointFromString(text), Point()) << text;
        EXPECT_EQ(rectFromString(text), Rect()) << text;
    }
    EXPECT_EQ(rectFromString(nullptr), Rect());
}

TEST(AffineTransformTest, MultiplyAppliesRightOperandFirstAndInvertUndoes) {
    // The point (1, 1) scales to (2, 3) and then moves to (7, 10). The other order would give (12,
    // 24).
    AffineTransform t = AffineTransform::translation(5, 7).multiply(AffineTransform::scaling(2, 3));
    Point p = t.apply(Point(1, 1));
    EXPECT_FLOAT_EQ(p.x, 7);  // scaled first, then moved
    EXPECT_FLOAT_EQ(p.y, 10);
    AffineTransform r = t.multiply(AffineTransform::rotation(0.7f));
    Point back = r.invert().apply(r.apply(Point(3, -4)));
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, -4, 1e-4);
}

TEST(AffineTransformTest, RectThroughRotationGivesEnclosingBox) {
    // Turned by 45 degrees, the corners land on (0, 0), (d, d), (0, 2d) and (-d, d), where d is
    // the root of 2.
    Rect box = AffineTransform::rotation(static_cast<float>(M_PI / 4)).apply(Rect(0, 0, 2, 2));
    const float d = std::sqrt(2.0f);
    EXPECT_NEAR(box.getMinX(), -d, 1e-5);
    EXPECT_NEAR(box.getMaxX(), d, 1e-5);
    EXPECT_NEAR(box.getMinY(), 0, 1e-5);
    EXPECT_NEAR(box.getMaxY(), 2 * d, 1e-5);
}

TEST(ColorTest, FloatColourIsByteOver255) {
    Color4F c(Color4(255, 0, 51, 102));
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    // 51 / 255 is 0.2 and 102 / 255 is 0.4.
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
}
