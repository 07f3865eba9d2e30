// The one engine clock every time-based behaviour reads. Manual in tests
// (moves only when advanced, by a test or the frame call), real on the host.
// Safe to read and advance from any thread.
#pragma once

#include <sys/time.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>

namespace engine {

class Clock {
  public:
    static Clock& getInstance();

    // Manual time starting at the given wall time in microseconds; rearms sleepers.
    void useManualTime(int64_t epochMicros = kDefaultEpochMicros);
    // Wall-clock time; rearms sleepers.
    void useRealTime();
    bool isManual() const { return m_bManual.load(); }

    // Moves manual time forward (real time ignores it) and wakes sleepers
    // whose time has come. Negative steps are refused.
    void advance(int64_t micros);

    int64_t micros() const;
    int64_t millis() const { return micros() / 1000; }
    double seconds() const { return static_cast<double>(micros()) / 1e6; }
    // Wall seconds and microseconds, as gettimeofday gives them.
    void timeOfDay(int64_t& sec, int64_t& usec) const;
    struct timeval timeOfDay() const;
    // The current time broken down in the local time zone.
    struct tm localTime() const;

    // Returns once the clock has moved by ms (manual: when someone advances
    // it), or at once after wakeAll().
    void sleepFor(int64_t ms);
    // As sleepFor, and also returns once stop is true: a thread that sets the
    // flag calls wakeSleepers() so that sleepers look at it at once.
    void sleepFor(int64_t ms, const std::atomic<bool>& stop);
    // Makes every sleeper look at its stop flag; the time does not move.
    void wakeSleepers();
    // Frees every sleeper; later sleeps return at once until the clock is
    // set again with useManualTime or useRealTime (shutdown).
    void wakeAll();

    static constexpr int64_t kDefaultEpochMicros = 1700000000LL * 1000000LL;

  private:
    Clock();

    std::atomic<bool> m_bManual;
    std::atomic<int64_t> m_nManualMicros;
    std::atomic<bool> m_bWoken;
    std::mutex m_mutex;
    std::condition_variable m_cvMoved;
};

}  // namespace engine
