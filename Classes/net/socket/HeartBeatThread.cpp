/*
 * Sends a handshake through the shared network object when the engine clock says one is due. The
 * code and the end flag are static atomics, so they apply to every instance and can change while
 * run is looping.
 */
#include "net/socket/HeartBeatThread.h"

#include "ProtocolMessages.h"
#include "engine/base/Clock.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"

std::atomic<int32_t> HeartBeatThread::m_code{1};
std::atomic<bool> HeartBeatThread::m_isEnd{false};

namespace {
int64_t nowSeconds() {
    return engine::Clock::getInstance().micros() / 1000000;
}
}  // namespace

HeartBeatThread::HeartBeatThread() : m_nLastHeartBeatTime(nowSeconds()) {}

void HeartBeatThread::setIsEnd(bool end) {
    m_isEnd.store(end);
    if (end) {
        // The flag is stored first, so a woken loop already sees it.
        engine::Clock::getInstance().wakeSleepers();
    }
}

void HeartBeatThread::run() {
    while (!m_isEnd.load()) {
        if (!WNetSocketConnection::isSteppedByFrames()) beatWhenDue();
        engine::Clock::getInstance().sleepFor(kSleepMillis, m_isEnd);
    }
}

void HeartBeatThread::beatWhenDue() {
    int64_t now = nowSeconds();
    // Strict comparison in whole seconds: after a beat at 100, 110 is not due and 111 is.
    if (now - m_nLastHeartBeatTime > kIntervalSeconds) {
        m_nLastHeartBeatTime = now;
        SYSTEM_ShakeHands* shake = new SYSTEM_ShakeHands();
        shake->setCode(m_code.load());
        qorNetConnect::sharedNetConnect()->sendRequest(shake);
    }
}
