/*
 * Until the end flag is set, each round writes waiting packets, unless the frame loop does so,
 * then sleeps; setting the flag also cuts that sleep short.
 */
#include "net/socket/SocketThread.h"

#include "engine/base/Clock.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"

std::atomic<bool> SocketThread::m_isEnd{false};

void SocketThread::setIsEnd(bool end) {
    m_isEnd.store(end);
    if (end) {
        engine::Clock::getInstance().wakeSleepers();
    }
}

void SocketThread::run() {
    while (!m_isEnd.load()) {
        if (!WNetSocketConnection::isSteppedByFrames()) qorNetConnect::sharedNetConnect()->sendNetData();
        engine::Clock::getInstance().sleepFor(kSleepMillis, m_isEnd);
    }
}
