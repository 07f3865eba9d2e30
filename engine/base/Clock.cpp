/*
 * Supplies time from either a manual counter or the system clock, and lets threads sleep against
 * whichever is in use. Sleepers hold the mutex while they check the time and flags, then wait on
 * one condition variable. Whatever should end a wait therefore changes its state, passes through
 * the mutex and notifies. A new clock starts in manual mode at the default epoch.
 */
#include "engine/base/Clock.h"

#include <chrono>

#include "engine/base/Assert.h"

namespace engine {

namespace {
int64_t wallMicros() {
    using namespace std::chrono;
    // The system clock can be adjusted while running, so real time may jump or go backwards.
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

Clock& Clock::getInstance() {
    static Clock clock;
    return clock;
}

Clock::Clock() : m_bManual(true), m_nManualMicros(kDefaultEpochMicros), m_bWoken(false) {}

void Clock::useManualTime(int64_t epochMicros) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nManualMicros.store(epochMicros);
    m_bManual.store(true);
    // Clears an earlier wakeAll(), after which sleepFor() waits again.
    m_bWoken.store(false);
    m_cvMoved.notify_all();
}

void Clock::useRealTime() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bManual.store(false);
    m_bWoken.store(false);
    m_cvMoved.notify_all();
}

void Clock::advance(int64_t micros) {
    // A negative step is reported, but in real mode a valid one is silently ignored.
    if (!ENGINE_ASSERT(micros >= 0) || !m_bManual.load()) {
        return;
    }
    {
        // Under the lock so a sleeper between its check and its wait sees it.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nManualMicros.fetch_add(micros);
    }
    // Wakes all sleepers because their deadlines differ; those not yet due wait again.
    m_cvMoved.notify_all();
}

int64_t Clock::micros() const {
    return m_bManual.load() ? m_nManualMicros.load() : wallMicros();
}

void Clock::timeOfDay(int64_t& sec, int64_t& usec) const {
    int64_t now = micros();
    sec = now / 1000000;
    usec = now % 1000000;
    // Division truncates toward zero, so times before the epoch need a borrow: -1 microsecond
    // gives 0 and -1, corrected to -1 second and 999999 microseconds.
    if (usec < 0) {
        usec += 1000000;
        sec -= 1;
    }
}

struct timeval Clock::timeOfDay() const {
    int64_t sec = 0;
    int64_t usec = 0;
    timeOfDay(sec, usec);
    struct timeval tv;
    tv.tv_sec = static_cast<time_t>(sec);
    tv.tv_usec = static_cast<suseconds_t>(usec);
    return tv;
}

struct tm Clock::localTime() const {
    int64_t sec = 0;
    int64_t usec = 0;
    timeOfDay(sec, usec);
    time_t t = static_cast<time_t>(sec);
    struct tm parts {};
    localtime_r(&t, &parts);
    return parts;
}

void Clock::sleepFor(int64_t ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (ms <= 0 || m_bWoken.load()) {
        return;
    }
    const int64_t until = micros() + ms * 1000;
    // Rechecked after every wakeup, since a wait can end spuriously or on a notice meant for
    // another sleeper.
    while (!m_bWoken.load() && micros() < until) {
        // Manual time moves only when someone changes it, so this wait has no timeout; real time
        // passes without a notice and needs one.
        if (m_bManual.load()) {
            m_cvMoved.wait(lock);
        } else {
            m_cvMoved.wait_for(lock, std::chrono::microseconds(until - micros()));
        }
    }
}

void Clock::sleepFor(int64_t ms, const std::atomic<bool>& stop) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (ms <= 0 || m_bWoken.load()) {
        return;
    }
    const int64_t until = micros() + ms * 1000;
    // The stop flag belongs to the caller and is only looked at on a wakeup, so setting it without
    // wakeSleepers() can leave a manual-mode sleeper waiting.
    while (!m_bWoken.load() && !stop.load() && micros() < until) {
        if (m_bManual.load()) {
            m_cvMoved.wait(lock);
        } else {
            m_cvMoved.wait_for(lock, std::chrono::microseconds(until - micros()));
        }
    }
}

void Clock::wakeSleepers() {
    {
        // Taking the lock orders the caller's flag store before a sleeper's next look.
        std::lock_guard<std::mutex> lock(m_mutex);
    }
    m_cvMoved.notify_all();
}

void Clock::wakeAll() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Stays set, unlike a plain notice, so sleeps that start later also return at once.
        m_bWoken.store(true);
    }
    m_cvMoved.notify_all();
}

}  // namespace engine
