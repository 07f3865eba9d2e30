// Fixture for the K requests and popups that talk to the server: the shell
// fixture's scene and root layer on a manual clock, the loopback game server
// connected, frames stepped one at a time while the real socket catches up,
// and pictures of the frame (saved when WIDGET_PICTURE_DIR is set).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AbstractData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Surface.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "qor/shell/ShellFixture.h"
#include "support/state/SharedState.h"
#include "ui/base/uiMessageBox.h"

namespace klibtest {

class KNetPopupFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        closeShownBox();
        ASSERT_TRUE(m_tServer.start());
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    }
    void TearDown() override {
        net()->closeConnection();
        m_tServer.stop();
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        closeShownBox();
        ShellFixture::TearDown();
    }
    // A message box an earlier test left on screen would take the taps of this one.
    static void closeShownBox() { testsupport::closeShownMessageBox(); }
    static qorNetConnect* net() { return qorNetConnect::sharedNetConnect(); }

    // Writes what waits to be sent; the first request of that type the server got.
    std::optional<peer::GameTestMessage> sent(signed char mainType, signed char subType, int timeoutMs = 10000) {
        net()->sendNetData();
        return m_tServer.waitForMessage(mainType, subType, timeoutMs);
    }
    // Whether such a request arrives within a short bound.
    bool nothingSent(signed char mainType, signed char subType) {
        net()->sendNetData();
        return !m_tServer.waitForMessage(mainType, subType, 150).has_value();
    }
    // Frames one at a time until the condition holds (a generous real-time bound for the socket:
    // a sanitized frame of a full screen on a loaded machine takes long).
    bool framesUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Dispatches a message as the connection does with a received one.
    static void deliver(AbstractData& message) { net()->processProtocol(&message); }
    // The same, as come in the packet of this serial: the answer to the request sent in it.
    static void deliver(AbstractData& message, int32_t serial) {
        message.setSerial(serial);
        net()->processProtocol(&message);
    }
    // The serial of the newest request of this type the server got, once every packet the
    // client made has arrived (what an answer to it echoes); -1 for none.
    int32_t lastSerialOf(signed char mainType, signed char subType) {
        net()->sendNetData();
        NetSocketConnection* connection = net()->getNetSocketConnection();
        if (connection == nullptr) return -1;
        const int32_t lastMade = connection->getConnection()->getSerialCounter() - 1;
        if (lastMade < 0) return -1;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(5000);
        while (std::chrono::steady_clock::now() < end) {
            const std::vector<peer::GameTestPacket> packets = m_tServer.packets();
            bool arrived = false;
            int32_t newest = -1;
            for (const peer::GameTestPacket& packet : packets) {
                arrived = arrived || packet.serial == lastMade;
                for (const peer::GameTestMessage& message : packet.messages) {
                    if (message.mainType == mainType && message.subType == subType) newest = packet.serial;
                }
            }
            if (arrived) return newest;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    }

    static void tap(float x, float y, int id = 1) {
        engine::Surface* surface = engine::Surface::getInstance();
        surface->handleTouchesBegin(id, x, 640 - y);
        surface->handleTouchesEnd(id, x, 640 - y);
    }
    void snapshot(const std::string& name) {
        engine::Renderer::instance().installIntoDirector();
        frames(1);
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
    }

    peer::GameTestServer m_tServer;
};

}  // namespace klibtest

namespace klibtest {

// A handler after the one under test (priority 0, registered later, so still
// ahead of the message processor at -1): the messages that got past it.
class PassedOn : public engine::Object {
  public:
    static PassedOn* attach(int mainType) {
        PassedOn* witness = new PassedOn();
        witness->m_nMainType = mainType;
        qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&PassedOn::onMessage),
                                                                 witness, mainType, 0);
        return witness;
    }
    void detach() {
        qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
        release();
    }
    bool onMessage(AbstractData* message) {
        m_vSeen.emplace_back(message->getMainType(), message->getSubType());
        return true;
    }
    int count(int mainType, int subType) const {
        int n = 0;
        for (const auto& seen : m_vSeen) n += (seen.first == mainType && seen.second == subType) ? 1 : 0;
        return n;
    }
    std::vector<std::pair<int, int>> m_vSeen;

  private:
    int m_nMainType = 0;
};

}  // namespace klibtest
