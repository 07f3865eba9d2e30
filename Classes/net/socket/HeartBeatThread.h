// The heartbeat thread's body: a handshake message with the class-wide code
// leaves every 11 s (more than 10 s after the last) until the end flag is set.
#pragma once

#include <atomic>
#include <cstdint>

#include "qor/base/qorRunnable.h"

class HeartBeatThread : public qorRunnable {
  public:
    // The interval counts from construction.
    HeartBeatThread();
    void run() override;
    // The handshake, when the interval has passed: the body's step, which the frame loop takes
    // itself while it steps the connection.
    void beatWhenDue();

    static void setCode(int code) { m_code.store(code); }
    // Setting true also wakes the body from its sleep.
    static void setIsEnd(bool end);

    static std::atomic<int32_t> m_code;
    static std::atomic<bool> m_isEnd;
    static constexpr int kSleepMillis = 2;
    static constexpr int64_t kIntervalSeconds = 10;

  private:
    int64_t m_nLastHeartBeatTime;
};
