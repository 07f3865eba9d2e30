// Fixture for the connection tests: a manual engine clock, the loopback game
// server, fresh shared reconnect state and notice queue, and helpers that step
// frames of the network manager while the real socket catches up.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AbstractData.h"
#include "net/socket/HandlersOf.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorReConnect.h"
#include "qor/base/qorSharedData.h"

namespace nettest {

// What a handler saw.
struct Seen {
    int tag;
    signed char mainType;
    signed char subType;
    signed char errMainType;
    signed char errSubType;
    std::string cause;
    int32_t serial = 0;  // the serial of the packet that brought it
};

// A handler target that records every message offered to it.
class Recorder : public engine::Object {
  public:
    Recorder(std::vector<Seen>* log, int tag, bool consume) : m_pLog(log), m_nTag(tag), m_bConsume(consume) {}
    bool onMessage(AbstractData* message) {
        Seen seen{m_nTag, message->getMainType(), message->getSubType(), 0, 0, ""};
        seen.serial = message->getSerial();
        if (qorErrProtocol* error = dynamic_cast<qorErrProtocol*>(message)) {
            seen.errMainType = error->getErrMainType();
            seen.errSubType = error->getErrSubType();
            seen.cause = error->getCause();
        }
        m_pLog->push_back(seen);
        if (m_fnAfter) {
            m_fnAfter(message);
        }
        return m_bConsume;
    }
    void setConsume(bool consume) { m_bConsume = consume; }
    std::function<void(AbstractData*)> m_fnAfter;

  private:
    std::vector<Seen>* m_pLog;
    int m_nTag;
    bool m_bConsume;
};

// Has the server push the message and runs frame until the dispatch offered
// it to a handler ahead of every other one, or 30 s passed (a generous bound:
// the socket is real and the machine may be loaded). True when a handler
// behind the catch-all processor (priority -2) still saw it: nobody consumed it.
inline bool pushThrough(peer::GameTestServer& server, AbstractData& message, const std::function<void()>& frame) {
    std::vector<Seen> seen;
    Recorder* head = new Recorder(&seen, 0, false);
    Recorder* tail = new Recorder(&seen, 1, false);
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    const int mainType = message.getMainType();
    net->registerHandleSegment(handlesegment_selector(&Recorder::onMessage), head, mainType, 1);
    net->registerHandleSegment(handlesegment_selector(&Recorder::onMessage), tail, mainType, -2);
    EXPECT_TRUE(server.push(0, peer::GameTestReply::of(message)));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (seen.empty() && std::chrono::steady_clock::now() < end) {
        frame();
        if (seen.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(seen.empty()) << "the message never arrived";
    net->unRegisterHandleSegment(head);
    net->unRegisterHandleSegment(tail);
    head->release();
    tail->release();
    for (const Seen& s : seen) {
        if (s.tag == 1) return true;
    }
    return false;
}

class NetFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::getInstance().useManualTime();
        ASSERT_TRUE(m_tServer.start());
        resetShared();
    }
    void TearDown() override {
        net()->closeConnection();
        net()->setSocketDelegate(nullptr);
        for (Recorder* recorder : m_vRecorders) {
            net()->unRegisterHandleSegment(recorder);
            recorder->release();
        }
        m_tServer.stop();
        resetShared();
        engine::Clock::getInstance().useManualTime();
    }
    static void resetShared() {
        qorSharedData* shared = qorSharedData::sharedData();
        shared->setIsServerOnGoing(false);
        shared->getReConnect()->setIsConnectAreadySuccess(false);
        shared->getReConnect()->setIsRoleReLogin(false);
        shared->getReConnect()->setReconnectTimes(0);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    }

    static qorNetConnect* net() { return qorNetConnect::sharedNetConnect(); }
    static WNetSocketConnection* packets() {
        NetSocketConnection* facade = net()->getNetSocketConnection();
        return facade != nullptr ? facade->getConnection() : nullptr;
    }

    // Connects to the test server and waits until it accepted the link.
    void connect() {
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    }

    Recorder* handler(int mainType, int tag, bool consume = false, int priority = 0) {
        Recorder* recorder = new Recorder(&m_vSeen, tag, consume);
        m_vRecorders.push_back(recorder);
        net()->registerHandleSegment(handlesegment_selector(&Recorder::onMessage), recorder, mainType,
                                     priority);
        return recorder;
    }

    // One frame of the network manager.
    static void frame() {
        engine::PoolScope pool;
        net()->handleSegment();
    }
    // Frames until the condition holds or the real-time bound passed (the socket is real). The
    // bound is generous: a sanitized frame of a full screen on a loaded machine takes long.
    static bool framesUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Writes the waiting message now, as the sending thread's step does.
    static void sendStep() { net()->sendNetData(); }
    static void advanceSeconds(double seconds) {
        engine::Clock::getInstance().advance(static_cast<int64_t>(seconds * 1000000.0));
    }

    // Takes every waiting message box out; the number with this text.
    static int takeBoxesWith(const std::string& text) {
        engine::PoolScope pool;
        int count = 0;
        while (CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox()) {
            count += box->getMsg() == text ? 1 : 0;
        }
        return count;
    }

    std::vector<Seen> m_vSeen;
    std::vector<Recorder*> m_vRecorders;
    peer::GameTestServer m_tServer;
};

}  // namespace nettest
