// The thread wrapper: start and join in every order, the per-thread release
// pool, and sleeping on the engine clock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Object.h"
#include "qor/base/qorThread.h"

namespace {

class CountingRunnable : public qorRunnable {
  public:
    void run() override {
        m_uPoolDepth = engine::PoolManager::depth();
        ++m_nRuns;
    }
    std::atomic<int> m_nRuns{0};
    std::atomic<size_t> m_uPoolDepth{0};
};

// Notes its own destruction, to see the thread's pool drained.
class Probe : public engine::Object {
  public:
    explicit Probe(std::atomic<bool>& bGone) : m_bGone(bGone) {}
    ~Probe() override { m_bGone = true; }
    std::atomic<bool>& m_bGone;
};

class AutoreleasingRunnable : public qorRunnable {
  public:
    void run() override { (new Probe(m_bGone))->autorelease(); }
    std::atomic<bool> m_bGone{false};
};

// Sleeps once and records that it woke.
class SleepingRunnable : public qorRunnable {
  public:
    explicit SleepingRunnable(int32_t nMs) : m_nMs(nMs) {}
    void run() override {
        m_bStarted = true;
        qorThread::sleep(m_nMs);
        m_bWoke = true;
    }
    int32_t m_nMs;
    std::atomic<bool> m_bStarted{false};
    std::atomic<bool> m_bWoke{false};
};

class qorThreadTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Clock::getInstance().useManualTime(); }
    void TearDown() override { engine::Clock::getInstance().useManualTime(); }

    // Moves the clock on until the sleeper wakes (it may not sleep yet when first moved), within
    // a generous real-time bound.
    static bool advanceUntil(const std::atomic<bool>& bFlag, int32_t nMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!bFlag && std::chrono::steady_clock::now() < end) {
            engine::Clock::getInstance().advance(nMs * 1000);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return bFlag;
    }
    // Waits (real time, bounded generously) for a flag another thread sets.
    static bool waitFor(const std::atomic<bool>& bFlag) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!bFlag && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return bFlag;
    }
};

TEST_F(qorThreadTest, JoinWithoutStartReturnsAtOnce) {
    qorThread tEmpty;
    tEmpty.join();
    EXPECT_FALSE(tEmpty.isAlive());
    CountingRunnable tRunnable;
    qorThread tUnstarted(&tRunnable);
    tUnstarted.stop();
    tUnstarted.join();
    EXPECT_EQ(tRunnable.m_nRuns, 0);
}

TEST_F(qorThreadTest, RunsTheBodyOnceInsideItsOwnPool) {
    CountingRunnable tRunnable;
    qorThread tThread(&tRunnable);
    ASSERT_EQ(tThread.start(), 0);
    EXPECT_TRUE(tThread.isAlive());
    tThread.join();
    tThread.join();  // a second join is harmless
    EXPECT_EQ(tRunnable.m_nRuns, 1);
    EXPECT_EQ(tRunnable.m_uPoolDepth, 2u);  // the bottom pool and the thread's scope
    EXPECT_TRUE(tThread.isAlive());         // never cleared once started
}

TEST_F(qorThreadTest, WhatTheBodyAutoreleasesIsReleasedWhenItReturns) {
    AutoreleasingRunnable tRunnable;
    qorThread tThread(&tRunnable);
    ASSERT_EQ(tThread.start(), 0);
    tThread.join();
    EXPECT_TRUE(tRunnable.m_bGone);
}

TEST_F(qorThreadTest, ThreadWithoutRunnableEndsAtOnce) {
    qorThread tThread;
    ASSERT_EQ(tThread.start(), 0);
    tThread.join();
    EXPECT_TRUE(tThread.isAlive());
}

TEST_F(qorThreadTest, SecondStartWhileRunningIsRefused) {
    SleepingRunnable tRunnable(30);
    qorThread tThread(&tRunnable);
    ASSERT_EQ(tThread.start(), 0);
    EXPECT_NE(tThread.start(), 0);
    ASSERT_TRUE(advanceUntil(tRunnable.m_bWoke, 30));
    tThread.join();
    EXPECT_TRUE(tRunnable.m_bWoke);
}

TEST_F(qorThreadTest, SleepCountsMillisecondsOfTheEngineClock) {
    SleepingRunnable tRunnable(30);
    qorThread tThread(&tRunnable);
    ASSERT_EQ(tThread.start(), 0);
    ASSERT_TRUE(waitFor(tRunnable.m_bStarted));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let it reach the sleep
    engine::Clock::getInstance().advance(29 * 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(tRunnable.m_bWoke);
    // 30 ms, not 30 s.
    engine::Clock::getInstance().advance(1 * 1000);
    EXPECT_TRUE(waitFor(tRunnable.m_bWoke));
    tThread.join();
}

TEST_F(qorThreadTest, DestructorJoinsARunningThread) {
    SleepingRunnable tRunnable(50);
    std::thread tWaker;
    {
        qorThread tThread(&tRunnable);
        ASSERT_EQ(tThread.start(), 0);
        tWaker = std::thread([&tRunnable] { advanceUntil(tRunnable.m_bWoke, 50); });
        // Leaving the scope waits for the body instead of abandoning it.
    }
    EXPECT_TRUE(tRunnable.m_bWoke);
    tWaker.join();
}

}  // namespace
