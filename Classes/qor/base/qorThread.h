// A joinable POSIX thread that runs a runnable's run(). The runnable is not
// owned and must outlive join(); ending the body is the runnable's affair.
#pragma once

#include <pthread.h>

#include <cstdint>

#include "qor/base/qorRunnable.h"

class qorThread {
  public:
    qorThread();
    explicit qorThread(qorRunnable* pRunnable);
    // Joins a thread that was started and not joined yet.
    ~qorThread();

    // 0 on success (the thread is alive from then on), else the error code
    // of thread creation. A second start while one was started is refused
    // with EBUSY.
    int start();
    // Waits for the thread when it was started; harmless when never started,
    // when the start failed or when already joined.
    void join();
    // Does nothing: the runnable ends its loop through its own flags.
    void stop();
    bool isAlive() const { return m_bAlive; }

    // Suspends the calling thread for ms milliseconds of the engine clock.
    static void sleep(int32_t ms);

    qorThread(const qorThread&) = delete;
    qorThread& operator=(const qorThread&) = delete;

  private:
    static void* run(void* pArg);

    qorRunnable* m_pRunnable;
    pthread_t m_tThread;
    bool m_bAlive;
    bool m_bJoined;
};
