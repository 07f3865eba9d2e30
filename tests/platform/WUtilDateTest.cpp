// The current date text follows the engine clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/base/Clock.h"
#include "platform/WUtil.h"

namespace {

TEST(WUtilDateTest, CurrentDateComesFromTheEngineClock) {
    const char* savedZone = std::getenv("TZ");
    const std::string saved = savedZone ? savedZone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // 2026-03-05 12:00:00 UTC
    engine::Clock::getInstance().useManualTime(1772712000LL * 1000000);
    EXPECT_EQ(WUtil::GetCurrentDate(), "2026/03/05");
    engine::Clock::getInstance().advance(30LL * 24 * 3600 * 1000000);
    EXPECT_EQ(WUtil::GetCurrentDate(), "2026/04/04");
    if (savedZone) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
