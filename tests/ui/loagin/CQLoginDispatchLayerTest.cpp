// The dispatch of a chosen server: its detail from the loopback HTTP server,
// the version check with the update box, and the game connection to the
// loopback game peer with its retries, on the engine clock. The DNS fallback
// and the background layer come at the end.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "LoginFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/jni/JavaShell.h"
#include "engine/platform/Files.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorSetting.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQLoginBackgroundLayer.h"
#include "ui/loagin/CQLoginDispatchLayer.h"
#include "ui/loagin/CQLoginDnsLayer.h"

namespace logintest {
namespace {

// The notices are compared as UTF-8 text: the first tells of a connection that failed after its
// tries, the second of an address that cannot be dialled.
const char kConnectFailed[] = u8"服务器连接失败，请稍后重试";
const char kBadAddress[] = u8"该服务器地址无效, 请选择其它服务器!";

// Stands in for the login controller: the layer on the stage that owns the
// dispatch and hears its outcome.
class TestLoginLayer : public engine::Node {
  public:
    static TestLoginLayer* create() {
        TestLoginLayer* layer = new TestLoginLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    void onDispatchSuccess() { ++successes; }
    void onDispatchFail() { ++failures; }
    int successes = 0;
    int failures = 0;
};

// A dispatch starts with connect(record): the detail comes from the HTTP server, names the game
// peer's port, and the dispatch dials it. TestLoginLayer counts the outcomes. The fixture keeps
// the login layer and the records, while the dispatch layer belongs to its parent alone, so a test
// can destroy it by removing it.
class DispatchTest : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        engine::JavaShell::getInstance().reset();
        engine::JavaShell::getInstance().install();
        ASSERT_TRUE(m_tGame.start());
        data()->setClientVersion("2.1.0.15");
        data()->setGameAreaServer(server().url("/detail"));
        m_pLogin = kept(TestLoginLayer::create());
        root()->addChild(m_pLogin);
        root()->pushProtectChild(m_pLogin);  // a return to the login screen leaves it in place
        m_pDispatch =
            CQLoginDispatchLayer::create(m_pLogin, logincallfunc_selector(&TestLoginLayer::onDispatchSuccess),
                                         logincallfunc_selector(&TestLoginLayer::onDispatchFail));
        m_pLogin->addChild(m_pDispatch, 12, 4);
        m_pServer = record();
        engine::PoolManager::drainMainPool();  // the layers live by their parents alone
    }
    void TearDown() override {
        // The protection goes first, then the layer and with it the dispatch; the game connection
        // is closed before the peer that serves it stops.
        root()->popProtectChild(m_pLogin);
        m_pLogin->removeFromParent();
        qorNetConnect::sharedNetConnect()->closeConnection();
        m_tGame.stop();
        engine::JavaShell::getInstance().uninstall();
        LoginFixture::TearDown();
    }
    CQDataServerList* record() {
        CQDataServerList* server = kept(CQDataServerList::create());
        server->setAreaCode("cn1");
        server->setServiceId("svc");
        return server;
    }
    // A detail reply for a server at this port of the loopback host.
    static std::string detail(int port, const std::string& version = "2.1.0",
                              const std::string& update = "") {
        return "1,127.0.0.1," + std::to_string(port) + ",3,4," + version + "," + update + ",,f,udid,Alpha";
    }
    void replyDetail(const std::string& body, int delayMs = 0) {
        peer::HttpTestReply reply = peer::HttpTestReply::withBody(200, body);
        reply.delayMs = delayMs;
        server().setReply("/detail/", reply);
    }
    // Frames of dt seconds, the HTTP worker and the socket catching up, until done.
    template <typename Done>
    bool runUntil(Done done, float dt = 1.0f / 60.0f, int limit = 2000) {
        // One round is a frame of dt, a wait of up to 20 s for the HTTP worker and half a
        // millisecond of real time for the socket. The engine time is thus bounded by limit times
        // dt: the defaults allow 2000/60, about 33 s. The condition is read once more at the end,
        // so one met in the last round still counts.
        for (int i = 0; i < limit && !done(); ++i) {
            frames(1, dt);
            if (!engine::HttpClient::getInstance()->waitIdle(20000)) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    peer::GameTestServer m_tGame;
    TestLoginLayer* m_pLogin = nullptr;
    CQLoginDispatchLayer* m_pDispatch = nullptr;
    CQDataServerList* m_pServer = nullptr;
};

TEST_F(DispatchTest, ADetailNamingThePeerConnectsOnceAndSucceedsTwoSecondsLater) {
    replyDetail(detail(m_tGame.port()));
    m_pDispatch->connect(m_pServer);
    settle();
    ASSERT_TRUE(m_tGame.waitForClients(1, 2000));
    EXPECT_EQ(m_pDispatch->getIp(), "127.0.0.1");
    EXPECT_EQ(m_pDispatch->getPort(), m_tGame.port());
    EXPECT_GE(spinnerCount(), 1);
    frames(119);  // 1.98 s of engine time
    EXPECT_EQ(m_pLogin->successes, 0);
    EXPECT_GE(spinnerCount(), 1);
    // 121 frames of 1/60 s make 2.02 s, just past the two seconds.
    frames(2);
    EXPECT_EQ(m_pLogin->successes, 1);
    EXPECT_EQ(m_pLogin->failures, 0);
    EXPECT_EQ(spinnerCount(), 0);
    EXPECT_EQ(m_pServer->getServerState(), 2);
    EXPECT_EQ(m_tGame.clientCount(), 1u);
    frames(200);
    EXPECT_EQ(m_pLogin->successes, 1);
}

TEST_F(DispatchTest, ALinkDroppedDuringTheWaitCancelsThatSuccessAndDispatchesAgain) {
    replyDetail(detail(m_tGame.port()));
    m_pDispatch->connect(m_pServer);
    settle();
    ASSERT_TRUE(m_tGame.waitForClients(1, 2000));
    frames(30);  // half a second into the wait
    m_tGame.closeClient(0);
    ASSERT_TRUE(m_tGame.waitForClosed(0, 2000));
    // Small steps: the break is seen long before the success was due.
    ASSERT_TRUE(runUntil([&] { return m_pDispatch->getTryCount() == 1; }, 1.0f / 6000.0f));
    // The steps above add at most 2000/6000 s, a third of a second, to the half second already
    // spent, so the first success is not yet due here.
    EXPECT_EQ(m_pLogin->successes, 0);
    ASSERT_TRUE(runUntil([&] { return m_tGame.clientCount() == 2; }));
    EXPECT_EQ(m_pLogin->successes, 0);
    EXPECT_EQ(server().requestCount(), 2u);  // the detail is fetched anew
    ASSERT_TRUE(runUntil([&] { return m_pLogin->successes > 0; }));
    frames(200);
    // A wait left over from the dropped link would have reported as well by now; one success shows
    // that it was cancelled.
    EXPECT_EQ(m_pLogin->successes, 1);
    EXPECT_EQ(m_pLogin->failures, 0);
    EXPECT_EQ(m_pDispatch->getTryCount(), 0);
}

TEST_F(DispatchTest, APortNobodyListensOnFailsAfterThreeAttemptsOnce) {
    // Starting and stopping a peer gives a port that was free a moment ago and has no listener, so
    // the dial fails.
    peer::GameTestServer gone;
    ASSERT_TRUE(gone.start());
    const int port = gone.port();
    gone.stop();
    replyDetail(detail(port));
    m_pDispatch->connect(m_pServer);
    ASSERT_TRUE(runUntil([&] { return m_pLogin->failures > 0; }, 0.05f));
    EXPECT_TRUE(floats(kConnectFailed));
    // Each try fetches the detail again before it dials, so three requests stand for three
    // attempts.
    EXPECT_EQ(server().requestCount(), 3u);
    EXPECT_EQ(spinnerCount(), 0);
    EXPECT_EQ(m_pDispatch->getTryCount(), 0);
    // The condition is never met, so this just runs 40 rounds, 2 s of engine time, in which a
    // further try or report would show.
    runUntil([] { return false; }, 0.05f, 40);
    EXPECT_EQ(m_pLogin->failures, 1);
    EXPECT_EQ(m_pLogin->successes, 0);
    EXPECT_EQ(server().requestCount(), 3u);
}

TEST_F(DispatchTest, ARetryDialsWhereTheServerIsNowAndAFailedRetryEndsTheDispatch) {
    peer::GameTestServer gone;
    ASSERT_TRUE(gone.start());
    const int deadPort = gone.port();
    gone.stop();

    // A retry whose detail request fails ends that dispatch: the next one starts from its first try.
    replyDetail(detail(deadPort));
    m_pDispatch->connect(record());
    // Stops after the first detail request and before the retry, so the reply can be changed in
    // between.
    ASSERT_TRUE(runUntil([&] { return server().requestCount() == 1u; }, 0.05f));
    server().setReply("/detail/", peer::HttpTestReply::withBody(500, "busy"));
    ASSERT_TRUE(runUntil([&] { return m_pLogin->failures > 0; }, 0.05f));
    EXPECT_EQ(server().requestCount(), 2u);
    // The count must be back at 0, or the next dispatch would begin with one try already spent.
    EXPECT_EQ(m_pDispatch->getTryCount(), 0);

    // The server moved between the first try and the retry: the retry dials where it is now.
    replyDetail(detail(deadPort));
    m_pDispatch->connect(m_pServer);
    ASSERT_TRUE(runUntil([&] { return server().requestCount() == 3u; }, 0.05f));
    replyDetail(detail(m_tGame.port()));
    ASSERT_TRUE(runUntil([&] { return m_pLogin->successes > 0; }, 0.05f));
    EXPECT_EQ(m_tGame.clientCount(), 1u);
    // The new address took the place of the dead one; had it been added behind, the first address
    // would still be the dead port.
    EXPECT_EQ(m_pServer->getAddressList()->count(), 1u);
    EXPECT_EQ(m_pLogin->failures, 1);
}

TEST_F(DispatchTest, DetailsThatCannotBeConnectedToFailWithoutAConnection) {
    struct Case {
        const char* name;
        std::string reply;
        const char* notice;  // null: this layer shows nothing
    };
    // The last two details pass the version check and fail on the address, which is where
    // kBadAddress comes from; the first three end earlier.
    const Case cases[] = {
        {"maintenance", "0,closed for the night", nullptr},
        {"no version", "1,127.0.0.1,9,3,4,", nullptr},
        {"not found", "", nullptr},
        {"no host", "1,,9,3,4,2.1.0,,,f,u,n", kBadAddress},
        {"port zero", "1,127.0.0.1,0,3,4,2.1.0,,,f,u,n", kBadAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        const int failures = m_pLogin->failures;
        // An empty reply in the table stands for a 404, not for an empty body.
        if (c.reply.empty()) {
            server().setReply("/detail/", peer::HttpTestReply::withBody(404, "missing"));
        } else {
            replyDetail(c.reply);
        }
        m_pDispatch->connect(record());
        settle();
        EXPECT_EQ(m_pLogin->failures, failures + 1);
        // With a notice named, it must float. Without one the && stops before floats is called
        // with null, and both sides are false.
        EXPECT_EQ(c.notice != nullptr && floats(c.notice), c.notice != nullptr);
        EXPECT_FALSE(floats(kConnectFailed));
    }
    EXPECT_EQ(m_tGame.clientCount(), 0u);
    EXPECT_EQ(m_pLogin->successes, 0);
}

TEST_F(DispatchTest, TheUpdateBoxOpensOnlyWebAddressesAndAlwaysComesBack) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://update.test/app", true},
        {"http://update.test/app", true},
        {"javascript:alert(1)", false},
        {"file:///sdcard/app.apk", false},
        {"//host/x", false},
        {"", false},
        {"market://details?id=app", false},
    };
    NotifyManager* notices = NotifyManager::shareNotifyManager();
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        notices->clearAllNotifyMsg();
        replyDetail(detail(m_tGame.port(), "3.0.0", c.url));
        m_pDispatch->connect(m_pServer);
        settle();
        ASSERT_NE(notices->frontNotifyMsg(), nullptr);
        const std::string box = notices->frontNotifyMsg()->getMsg();
        EXPECT_EQ(notices->frontNotifyMsg()->getShowType(), 2);
        EXPECT_EQ(box, u8"游戏已更新, 请下载最新版本!\nclient: 2.1.0.15\nserver: 3.0.0");
        // The box is cleared before each press, so the one found afterwards was put up by
        // onConfirmUpdateClient itself. expected grows by one entry per web address over the three
        // presses, so one press of the three opens it.
        for (int button : {3, 4, 2}) {
            notices->clearAllNotifyMsg();
            m_pDispatch->onConfirmUpdateClient(button);
            ASSERT_NE(notices->frontNotifyMsg(), nullptr) << button;
            EXPECT_EQ(notices->frontNotifyMsg()->getMsg(), box);
            EXPECT_EQ(notices->frontNotifyMsg()->getListener(), m_pDispatch);
        }
        // The shell's list runs on through the cases, hence the growing expectation: a refused
        // address must leave it as it was.
        if (c.opened) expected.push_back(c.url);
        EXPECT_EQ(engine::JavaShell::getInstance().openedUrls(), expected);
    }
    EXPECT_EQ(m_tGame.clientCount(), 0u);
    // While the box is up the dispatch is undecided: it neither dials nor reports.
    EXPECT_EQ(m_pLogin->successes + m_pLogin->failures, 0);
}

TEST_F(DispatchTest, WithoutTheVersionMatchAnotherVersionIsConnectedToWithoutTheBox) {
    qorSetting settings(TEST_FIXTURES_DIR "/ui/loagin/chooser.plist");  // "matchServerVersion" 0
    data()->useSettings(&settings);
    replyDetail(detail(m_tGame.port(), "3.0.0", "https://update.test/app"));
    m_pDispatch->connect(m_pServer);
    settle();
    EXPECT_TRUE(m_tGame.waitForClients(1, 2000));
    EXPECT_EQ(NotifyManager::shareNotifyManager()->frontNotifyMsg(), nullptr);
    frames(121);
    EXPECT_EQ(m_pLogin->successes, 1);
    data()->useSettings(nullptr);
}

TEST_F(DispatchTest, AReplacedServersDetailReachesNobody) {
    // Transfers run in sending order: the first server's answer comes first.
    server().setHandler([this](const peer::HttpTestRequest& request) {
        // The first server's detail would lead to a connection and the second's to a failure, so
        // the outcome tells which answer was acted on.
        return request.query("serverid") == "first"
                   ? peer::HttpTestReply::withBody(200, detail(m_tGame.port()))
                   : peer::HttpTestReply::withBody(200, "0,down");
    });
    CQDataServerList* first = record();
    first->setServiceId("first");
    m_pDispatch->connect(first);
    m_pDispatch->connect(record());
    settle();
    EXPECT_EQ(m_pLogin->failures, 1);  // the second server's maintenance alone
    EXPECT_EQ(m_tGame.clientCount(), 0u);
    // The first answer did arrive and fill its record; just its report was dropped.
    EXPECT_EQ(first->getServerVersion(), "2.1.0");
}

TEST_F(DispatchTest, ALayerDestroyedWhileItsDetailRunsHearsNothing) {
    // The delay of 150 ms keeps the answer open until the layer is gone.
    replyDetail(detail(m_tGame.port()), 150);
    m_pDispatch->connect(m_pServer);
    ASSERT_TRUE(server().waitForRequests(1, 2000));
    m_pDispatch->removeFromParent();  // the last reference
    m_pDispatch = nullptr;
    settle();
    // 150 frames are 2.5 s, longer than the two-second wait, so a success still pending would
    // show.
    frames(150);
    EXPECT_EQ(m_pLogin->successes + m_pLogin->failures, 0);
    EXPECT_EQ(m_tGame.clientCount(), 0u);
    EXPECT_EQ(m_pServer->getServerVersion(), "2.1.0");  // the reply was still read
}

TEST_F(DispatchTest, TheDnsFallbackMakesOneRecordFromTheLastServiceId) {
    for (const char* id : {"77", ""}) {
        SCOPED_TRACE(id);
        data()->setLastLoginServiceId(id);
        data()->setDnsState(2);
        CQLoginDnsLayer* dns =
            CQLoginDnsLayer::create(m_pLogin, logincallfunc_selector(&TestLoginLayer::onDispatchSuccess));
        ASSERT_NE(dns, nullptr);
        ASSERT_EQ(dns->getDnsList()->count(), 1u);
        EXPECT_EQ(static_cast<engine::String*>(dns->getDnsList()->objectAtIndex(0))->getString(),
                  server().url("/detail"));
        m_pLogin->addChild(dns, 11, 3);
        const int reports = m_pLogin->successes;
        dns->retryConnectDns();
        // The report comes within retryConnectDns, without a frame in between, and the DNS state
        // goes back from 2 to 1.
        EXPECT_EQ(m_pLogin->successes, reports + 1);
        EXPECT_EQ(data()->getDnsState(), 1);
        // Still one record in the second pass, so the one made in the first was replaced, not
        // added to.
        ASSERT_EQ(data()->getArrServerList()->count(), 1u);
        CQDataServerList* record = data()->getServerListByIndex(0);
        EXPECT_EQ(record->getServiceId(), id);
        EXPECT_EQ(record->getName(), "");
        EXPECT_EQ(spinnerCount(), 0);

        // Its detail request asks for that service id.
        replyDetail("0,down");
        record->requestDetail(m_pLogin, logincallfunc_selector(&TestLoginLayer::onDispatchFail));
        settle();
        ASSERT_FALSE(server().requests().empty());
        // A non-empty id must send the parameter and an empty one must leave it out; both sides
        // are the same yes or no.
        EXPECT_EQ(server().requests().back().target.find("serverid=") != std::string::npos, *id != '\0');
        dns->removeFromParent();
    }
    // Without any DNS address a failure reports DNS state 2 at once.
    data()->setGameAreaServer("");
    data()->setDnsState(1);
    CQLoginDnsLayer* dns =
        CQLoginDnsLayer::create(m_pLogin, logincallfunc_selector(&TestLoginLayer::onDispatchFail));
    // The layer has a single callback, here onDispatchFail, so failures counts its report. The
    // detail requests above raised the counter too, hence the difference.
    const int failures = m_pLogin->failures;
    dns->dnsConnectSuccess("");
    EXPECT_EQ(m_pLogin->failures, failures + 1);
    EXPECT_EQ(data()->getDnsState(), 2);
}

TEST_F(DispatchTest, TheBackgroundLayerHoldsTheDefaultPictureAtItsCentre) {
    engine::Files& files = engine::Files::getInstance();
    const std::string resources = files.getResourceRoot();
    // Without the start-page picture there is no background.
    files.setResourceRoot(std::string(TEST_FIXTURES_DIR) + "/ui/loagin");
    EXPECT_EQ(CQLoginBackgroundLayer::create(), nullptr);
    files.setResourceRoot(resources);
    EXPECT_NE(CQLoginBackgroundLayer::create(), nullptr);  // the shipped one

    files.setResourceRoot(std::string(TEST_FIXTURES_DIR) + "/ui/loagin/bg");
    CQLoginBackgroundLayer* background = CQLoginBackgroundLayer::create();
    // The shared resource root is put back before the ASSERTs, since a failing one leaves the test
    // at once and later tests would load from the fixture folder.
    files.setResourceRoot(resources);
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(background->getChildrenCount(), 1u);
    engine::Node* picture = background->getChildren()[0];
    EXPECT_EQ(picture->getPosition().x, 0.0f);
    EXPECT_EQ(picture->getPosition().y, 0.0f);
    background->tipMsg("loading");
    EXPECT_EQ(background->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace logintest
