/*
 * Tests the manual clock, whose time stands still until a test advances it. Time is stored in
 * microseconds, while sleepFor takes milliseconds. Sleepers on other threads are released by
 * enough advancing, by wakeAll, or by a stop flag followed by wakeSleepers. The clock is a shared
 * instance, so the fixture sets its start before each test and sets it again afterwards.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/engine/base/AssertRecorder.h"

using namespace engine;

namespace {

class ClockTest : public ::testing::Test {
  protected:
    // Starts at 1000.25 s: 1000 seconds in microseconds plus 250000, which millis() reports as
    // 1000250.
    void SetUp() override { Clock::getInstance().useManualTime(1000LL * 1000000LL + 250000); }
    void TearDown() override { Clock::getInstance().useManualTime(); }
    Clock& clock() { return Clock::getInstance(); }
};

TEST_F(ClockTest, ManualTimeMovesOnlyWhenAdvanced) {
    EXPECT_EQ(1000250, clock().millis());
    EXPECT_EQ(1000250, clock().millis());
    // The step is in microseconds: 1000250000 + 1500 = 1000251500, which splits into 1000 s and
    // 251500 us.
    clock().advance(1500);
    EXPECT_EQ(1000251500LL, clock().micros());
    EXPECT_DOUBLE_EQ(1000.2515, clock().seconds());
    int64_t sec = 0, usec = 0;
    clock().timeOfDay(sec, usec);
    EXPECT_EQ(1000, sec);
    EXPECT_EQ(251500, usec);
    struct timeval tv = clock().timeOfDay();
    EXPECT_EQ(1000, tv.tv_sec);
    EXPECT_EQ(251500, tv.tv_usec);
}

TEST_F(ClockTest, LocalTimeBreaksDownTheClock) {
    clock().useManualTime(Clock::kDefaultEpochMicros);
    time_t expected = static_cast<time_t>(Clock::kDefaultEpochMicros / 1000000);
    struct tm reference {};
    // The reference uses the machine's own time zone, so the test holds in whatever zone it runs.
    localtime_r(&expected, &reference);
    struct tm parts = clock().localTime();
    EXPECT_EQ(reference.tm_year, parts.tm_year);
    EXPECT_EQ(reference.tm_yday, parts.tm_yday);
    EXPECT_EQ(reference.tm_hour, parts.tm_hour);
    EXPECT_EQ(reference.tm_sec, parts.tm_sec);
}

TEST_F(ClockTest, SleepReturnsOnceATestAdvancesTheClockFarEnough) {
    std::atomic<bool> started{false};
    std::atomic<bool> woke{false};
    std::thread sleeper([&] {
        started = true;
        clock().sleepFor(100);
        woke = true;
    });
    while (!started) {
        std::this_thread::yield();
    }
    clock().advance(99 * 1000);
    EXPECT_FALSE(woke.load());  // 99 ms of the 100 have passed
    // The sleeper may not have read its start time yet, so keep moving time in
    // small steps until it is out; every step is only ever forward.
    while (!woke) {
        // If the sleeper read its start time after the 99 ms step, that step does not count for it
        // and it needs the full 100 ms from here.
        clock().advance(1000);
        std::this_thread::yield();
    }
    sleeper.join();
    EXPECT_TRUE(woke.load());
}

TEST_F(ClockTest, WakeAllFreesSleepersUntilTheClockIsSetAgain) {
    std::thread sleeper([&] { clock().sleepFor(60 * 1000); });
    // This may run before the sleeper has begun to wait. The wake has to persist, or the join
    // would hang.
    clock().wakeAll();
    sleeper.join();
    clock().sleepFor(5000);  // returns at once after wakeAll
    int64_t before = clock().micros();
    clock().useManualTime(before);
    EXPECT_EQ(before, clock().micros());
}

TEST_F(ClockTest, SleepWithAStopFlagEndsWhenTheFlagIsSetWithoutMovingTime) {
    std::atomic<bool> stop{false};
    std::atomic<bool> woke{false};
    std::thread sleeper([&] {
        clock().sleepFor(60 * 1000, stop);
        woke = true;
    });
    int64_t before = clock().micros();
    // The flag must be set before the wake; a sleeper woken first could find it clear and go back
    // to waiting for a time that does not move.
    stop = true;
    clock().wakeSleepers();
    sleeper.join();
    EXPECT_TRUE(woke.load());
    EXPECT_EQ(before, clock().micros());
    clock().sleepFor(5000, stop);  // already stopped: returns at once
}

TEST_F(ClockTest, NegativeStepsAreRefused) {
    enginetest::AssertRecorder asserts;
    int64_t before = clock().micros();
    clock().advance(-5);
    EXPECT_EQ(before, clock().micros());
    EXPECT_EQ(1, asserts.count());
}

}  // namespace
