#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

TEST(Random, MatchesTheLrand48FamilyForTheSameSeed) {
    for (int32_t seed : {0, 1, 1700000000, -5}) {
        random::srand48(seed);
        ::srand48(seed);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(::lrand48(), random::lrand48()) << "seed " << seed;
            EXPECT_DOUBLE_EQ(::drand48(), random::uniform()) << "seed " << seed;
        }
    }
}

TEST(Random, UniformStaysInTheHalfOpenUnitRange) {
    random::srand48(7);
    for (int i = 0; i < 10000; ++i) {
        double u = random::uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        int32_t r = random::lrand48();
        ASSERT_GE(r, 0);
    }
}

}  // namespace
