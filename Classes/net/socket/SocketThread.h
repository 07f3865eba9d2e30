// The sending thread's body: writes the waiting message every 30 ms until the
// class-wide end flag is set (idle while the frame loop steps the connection).
#pragma once

#include <atomic>

#include "qor/base/qorRunnable.h"

class SocketThread : public qorRunnable {
  public:
    void run() override;
    // Setting true also wakes the body from its sleep.
    static void setIsEnd(bool end);

    static std::atomic<bool> m_isEnd;
    static constexpr int kSleepMillis = 30;
};
