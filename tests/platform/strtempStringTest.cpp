// Texts owned by the frame's release pool: itoa, Format and Strcat.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "platform/strtempString.h"

namespace {

TEST(strtempString, TextsAreCutAt1023BytesAndLiveInTheCurrentPool) {
    engine::PoolManager::drainMainPool();
    EXPECT_STREQ(itoa(-42), "-42");
    EXPECT_STREQ(Format("%s-%03d", "lv", 7), "lv-007");
    EXPECT_STREQ(Strcat("ab", nullptr), "ab");
    const std::string strLong(2000, 'x');
    EXPECT_EQ(std::string(Format("%s", strLong.c_str())), strLong.substr(0, 1023));
    EXPECT_EQ(std::string(Strcat(strLong.c_str(), "y")), strLong.substr(0, 1023));
    // Every text is one pending release of the pool that ends the frame.
    EXPECT_EQ(engine::PoolManager::pendingCount(), 5u);
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(engine::PoolManager::pendingCount(), 0u);
}

}  // namespace
