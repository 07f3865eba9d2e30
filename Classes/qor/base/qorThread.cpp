/*
 * Wraps one POSIX thread whose body is the runnable's run(). A successful start sets m_bAlive,
 * which nothing clears afterwards, so one object starts at most one thread; join reads both flags
 * to wait for it at most once.
 */
#include "qor/base/qorThread.h"

#include <cerrno>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"

namespace {
const char kThreadDone[] = "thread all done";
}

qorThread::qorThread() : qorThread(nullptr) {}

qorThread::qorThread(qorRunnable* pRunnable)
    : m_pRunnable(pRunnable), m_tThread(), m_bAlive(false), m_bJoined(false) {}

// As stop asks nothing of the runnable, this blocks in join until run() returns.
qorThread::~qorThread() {
    stop();
    join();
}

int qorThread::start() {
    if (m_bAlive) {
        return EBUSY;
    }
    int nResult = pthread_create(&m_tThread, nullptr, &qorThread::run, this);
    if (nResult == 0) {
        m_bAlive = true;
        m_bJoined = false;
    }
    return nResult;
}

void qorThread::join() {
    if (!m_bAlive || m_bJoined) {
        return;
    }
    pthread_join(m_tThread, nullptr);
    m_bJoined = true;
}

void qorThread::stop() {}

void qorThread::sleep(int32_t ms) {
    if (ms <= 0) {
        return;
    }
    engine::Clock::getInstance().sleepFor(ms);
}

void* qorThread::run(void* pArg) {
    {
        // What the body autoreleases is released when it returns.
        engine::PoolScope pool;
        qorThread* pThread = static_cast<qorThread*>(pArg);
        if (pThread != nullptr && pThread->m_pRunnable != nullptr) {
            pThread->m_pRunnable->run();
        }
    }
    return const_cast<char*>(kThreadDone);
}
