// The root layer's tick against the loopback game server: screen operations
// are applied before the frame's message is dispatched, and a re-login opens
// a new connection from the reconnect record and sends the role re-login.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ACCOUNT.h"
#include "CHANNEL.h"
#include "ShellFixture.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/MessageNotify.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

using shelltest::ShellFixture;

namespace {

// What the screen manager and the tick counter were when the chat message arrived.
class ChatWitness : public qorUiTouchLayer {
  public:
    static engine::Layer* create() {
        ChatWitness* screen = new ChatWitness();
        screen->init();
        screen->autorelease();
        qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&ChatWitness::onChat),
                                                                 screen, 22);
        return screen;
    }
    bool onChat(AbstractData*) {
        s_nScreensAtDispatch =
            static_cast<int>(qorGameMgr::sharedGameMgr()->getLayerInstanceCount("KGuildListLayer"));
        s_nTicksAtDispatch = qorGameMgr::sharedGameMgr()->getTickTimes();
        return true;
    }
    static int s_nScreensAtDispatch;
    static int s_nTicksAtDispatch;
};
int ChatWitness::s_nScreensAtDispatch = -1;
int ChatWitness::s_nTicksAtDispatch = -1;

class RootTickNetTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(m_tServer.start());
    }
    void TearDown() override {
        qorNetConnect::sharedNetConnect()->closeConnection();
        CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
        m_tServer.stop();
        ShellFixture::TearDown();
    }
    peer::GameTestServer m_tServer;
};

}  // namespace

TEST_F(RootTickNetTest, ScreenOperationsAndTheTickCountComeBeforeTheFramesMessage) {
    manager()->registerLayerCreateFunc("ChatWitness", &ChatWitness::create);
    open("ChatWitness");
    qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
    ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    CHANNEL_Chat chat;
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(chat)));
    ChatWitness::s_nScreensAtDispatch = -1;
    const int ticksBefore = manager()->getTickTimes();
    // Each frame queues one more screen; the chat is dispatched in whichever
    // frame its bytes have arrived by.
    int frame = 0;
    while (ChatWitness::s_nScreensAtDispatch < 0 && frame < 400) {
        manager()->pushLayer("KGuildListLayer", 0, false);
        frames(1);
        ++frame;
        if (ChatWitness::s_nScreensAtDispatch < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_GE(ChatWitness::s_nScreensAtDispatch, 0) << "the chat never arrived";
    EXPECT_EQ(ChatWitness::s_nScreensAtDispatch, frame);
    EXPECT_EQ(ChatWitness::s_nTicksAtDispatch, ticksBefore + frame);
}

TEST_F(RootTickNetTest, ReLoginConnectsFromTheReconnectRecordAndSendsTheRoleReLogin) {
    CQDataServerList* server = CQDataServerList::create();
    server->setServerState(5);
    CQDataGlobal::sharedData()->setCurrentServerList(server);
    CQDataGlobal::sharedData()->setAccountName("tester");
    CQDataGlobal::sharedData()->setLastPlayerName("hero");
    CQDataGlobal::sharedData()->setChannel("17");
    qorReConnect* reConnect = qorSharedData::sharedData()->getReConnect();
    reConnect->setConnectUrl(peer::GameTestServer::host());
    reConnect->setConnectPort(m_tServer.port());
    reConnect->setIsRoleReLogin(true);
    frames(1);
    ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    // The sending thread writes every 30 ms of the engine clock: frames move it on.
    std::optional<peer::GameTestMessage> request;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request && std::chrono::steady_clock::now() < end) {
        frames(1);
        request = m_tServer.waitForMessage(10, 24, 10);
    }
    ASSERT_TRUE(request.has_value());
    ACCOUNT_RoleActorReLogin* reLogin = request->as<ACCOUNT_RoleActorReLogin>();
    ASSERT_NE(reLogin, nullptr);
    EXPECT_EQ(reLogin->getAccountName(), "tester");
    EXPECT_EQ(reLogin->getPlayerName(), "hero");
    EXPECT_EQ(reLogin->getChannel(), 17);
    EXPECT_FALSE(reConnect->getIsRoleReLogin());
    CQDataGlobal::sharedData()->setAccountName("");
    CQDataGlobal::sharedData()->setLastPlayerName("");
    CQDataGlobal::sharedData()->setChannel("");
}

namespace {

// A lost link on an established connection, taken to the login screen by either
// road: straight (no usable server entry) or through the lost-connection box.
struct LoginRoad {
    const char* name;
    bool throughTheBox;
    bool serverStops;  // right after the road, before the login screen connects
};

class LinkLossToLoginTest : public RootTickNetTest, public ::testing::WithParamInterface<LoginRoad> {
  protected:
    void SetUp() override {
        RootTickNetTest::SetUp();
        director()->setRenderingEnabled(false);  // only the ticks matter here
    }
    void TearDown() override {
        qorSharedData::sharedData()->getReConnect()->setIsConnectAreadySuccess(false);
        RootTickNetTest::TearDown();
    }
    // Frames (with the real socket catching up) until the condition holds or 10 s passed (a
    // generous bound: the machine may be loaded).
    bool framesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Frames that give a connection left behind its chances to reconnect.
    void settleFrames() {
        for (int i = 0; i < 30; ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Boxes with this text, shown by the root layer or still queued.
    int boxesWith(const std::string& text) const {
        int count = 0;
        for (engine::Node* child : root()->getChildren()) {
            ErrShowLayer* errShow = dynamic_cast<ErrShowLayer*>(child);
            if (errShow != nullptr && errShow->getNotifyMsgBox() != nullptr) {
                count += errShow->getNotifyMsgBox()->getMsg() == text ? 1 : 0;
            }
        }
        while (CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox()) {
            count += box->getMsg() == text ? 1 : 0;
        }
        return count;
    }
};

}  // namespace

TEST_P(LinkLossToLoginTest, TheGameConnectionClosesAndOnlyTheLoginScreensOwnRemains) {
    const LoginRoad& road = GetParam();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    qorReConnect* reConnect = qorSharedData::sharedData()->getReConnect();
    net->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
    ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    ASSERT_TRUE(reConnect->getIsConnectAreadySuccess());
    CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
    if (road.throughTheBox) {
        CQDataServerList* server = CQDataServerList::create();
        server->setServerState(5);
        CQDataGlobal::sharedData()->setCurrentServerList(server);
        reConnect->setReconnectTimes(4);
    }
    m_tServer.closeClient(0);
    if (road.throughTheBox) {
        ASSERT_TRUE(framesUntil([] { return qorSharedData::sharedData()->getIsServerOnGoing(); }));
        root()->onServerOngoingClose(0);
    } else {
        ASSERT_TRUE(framesUntil([&] { return !order().empty() && order().back() == "CQLoginLayer"; }));
    }
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    EXPECT_EQ(net->getNetSocketConnection(), nullptr);
    if (road.serverStops) {
        m_tServer.stop();
        settleFrames();
        EXPECT_EQ(boxesWith(MessageNotify::GetNotifyString(0)), 0);
        return;
    }
    settleFrames();
    EXPECT_EQ(m_tServer.clientCount(), 1u);  // nothing reconnected behind the login screen
    // The login screen opens its own.
    net->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
    ASSERT_TRUE(m_tServer.waitForClients(2, 2000));
    settleFrames();
    EXPECT_EQ(m_tServer.clientCount(), 2u);
    EXPECT_EQ(m_tServer.openClientCount(), 1u);
    EXPECT_EQ(boxesWith(MessageNotify::GetNotifyString(0)), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, LinkLossToLoginTest,
                         ::testing::Values(LoginRoad{"Straight", false, false},
                                           LoginRoad{"StraightServerGone", false, true},
                                           LoginRoad{"ThroughTheBox", true, false},
                                           LoginRoad{"ThroughTheBoxServerGone", true, true}),
                         [](const ::testing::TestParamInfo<LoginRoad>& info) { return info.param.name; });
