/*
 * Checks that a qorRange is half-open, so 1 to 2 contains 1.0 but not 2.0, and that a default
 * qorPoint2D is zero in both coordinates.
 */
#include <gtest/gtest.h>

#include "qorPoint2D.h"
#include "qorRange.h"

TEST(qorRange, LowerBoundBelongsUpperDoesNot) {
    // The sample values are exact in binary, so plain equality works.
    const qorRange<float> range(1.0f, 2.0f);
    const struct {
        float x;
        bool inside;
    } cases[] = {{1.0f, true}, {1.5f, true}, {2.0f, false}, {0.5f, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.inside, range.isInRange(c.x)) << c.x;
    }
    EXPECT_EQ(1.0f, range.m_min);
    EXPECT_EQ(2.0f, range.m_max);
}

TEST(qorPoint2D, DefaultIsOrigin) {
    const qorPoint2D<short> origin;
    EXPECT_EQ(0, origin.x);
    EXPECT_EQ(0, origin.y);
    const qorPoint2D<float> p(1.5f, -2.0f);
    EXPECT_EQ(1.5f, p.x);
    EXPECT_EQ(-2.0f, p.y);
}
