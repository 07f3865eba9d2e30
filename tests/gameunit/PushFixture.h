// Fixture of the tests of server pushes applied to the game model: the
// shell's one scene with its root layer (and so the message processor), the
// loopback game server connected, and the shared resource manager ready on
// the loopback resource server, so that item and skill icons download for
// real. Frames are stepped at 1/60 s on the manual clock; the role starts and
// ends each test empty.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/network/HttpClient.h"
#include "gameunit/RecordFixture.h"
#include "net/socket/NetFixture.h"
#include "peer/game/GameTestServer.h"
#include "platform/IFileManager.h"
#include "qor/shell/ShellFixture.h"
#include "support/records/RoleModel.h"

namespace pushtest {

class PushFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        director()->setRenderingEnabled(false);
        records::clearRoleModel();
        m_strOldWritable = recordtest::useSharedResources([this] { frames(1); });
        ASSERT_TRUE(m_tServer.start());
        qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    }
    void TearDown() override {
        qorNetConnect::sharedNetConnect()->closeConnection();
        m_tServer.stop();
        records::clearRoleModel();
        engine::HttpClient::getInstance()->waitIdle(20000);
        IFileManager::m_strWriteablePath = m_strOldWritable;
        ShellFixture::TearDown();
    }

    // Pushes the message and steps frames until it was dispatched; true when
    // a handler behind the processor still saw it (it was not consumed).
    bool deliver(AbstractData& message) {
        return nettest::pushThrough(m_tServer, message, [this] { frames(1); });
    }
    // Frames, each after the HTTP worker went idle, until done() or 30 s
    // passed (a generous bound: the servers are real, the machine loaded).
    bool framesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            EXPECT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The resource server answers with the picture for that icon id (a
    // copy of the package's default icon); its relative path.
    static std::string serveIcon(int iconId) {
        const std::string name = "itemimage/itemImage_" + std::to_string(iconId) + ".png";
        recordtest::shared().served.write(name, recordtest::resourceBytes("cache/itemimage/itemImage_1000.png"));
        return name;
    }

    peer::GameTestServer m_tServer;
    std::string m_strOldWritable;
};

}  // namespace pushtest
