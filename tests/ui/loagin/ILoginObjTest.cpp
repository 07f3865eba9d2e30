// The channel-SDK login objects against the engine's channel stand-in and the
// loopback game peer, and the account logout they run on the SDK's logout.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ACCOUNT.h"
#include "LoginFixture.h"
#include "engine/channel/Framework.h"
#include "engine/jni/FakeJniEnv.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "platform/AnyChannelSdk.h"
#include "platform/PluginChannel.h"
#include "ui/loagin/CQActor.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/ILoginObj.h"
#include "ui/loagin/KAccountCentreDlg.h"
#include "ui/loagin/qorUiPassport.h"

// Drives the channel login object from both of its sources: SDK events reported on other threads,
// and channel login results pushed by a loopback game server. Events are only queued when reported
// and take effect in the next frames() call, so the tests check the state before and after a
// frame. The login object, SDK wrapper, framework, Java shell and connection are process-wide
// singletons, which the fixture resets before and after each test. This native entry point is
// called directly by the fixture, in the place of the Java side.
extern "C" void Java_com_tovra_wrapper_nativeInitChannelSdk(JNIEnv*, jobject);

namespace logintest {
namespace {

using engine::channel::Framework;

// Stands in for the login controller.
class TestLoginDelegate : public ILoginObjDelegate {
  public:
    void OnSDKLogonSuccess(engine::Object* message) override {
        ++successes;
        // Counts the calls that carried an object; the SDK road is expected to pass null, which
        // leaves this at 0.
        messages += message != nullptr ? 1 : 0;
    }
    void OnSDKLogoneFail(engine::Object* message) override {
        ++failures;
        messages += message != nullptr ? 1 : 0;
    }
    int successes = 0;
    int failures = 0;
    int messages = 0;
};

// Sees the account messages after the login object, at a lower priority.
class AccountWitness : public engine::Object {
  public:
    bool onAccount(AbstractData* message) {
        // Each pushed channel login result arrives with this subtype, so the count tells how many
        // the login object has passed on. Returning false leaves the message unclaimed here too.
        if (message->getSubType() == 58) ++results;
        return false;
    }
    int results = 0;
};

class LoginObjTest : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // Reset comes before install and configure, since it would wipe the scripted answers
        // below.
        resetChannel();
        engine::JavaShell::getInstance().install();
        engine::channel::Config config;
        // Channel id and user id are joined into the account name, here 000255_12345.
        config.channelId = "000255";
        config.userId = "12345";
        config.userFunctions = {"showToolBar", "hideToolBar"};
        // Code 0 on loading takes the login state to 1, and code 2 on login takes it to 3; the
        // first test follows both.
        config.loadAnswer = engine::channel::Answer::with(0, "ready");
        config.loginAnswer = engine::channel::Answer::with(2, "login ok");
        Framework::getInstance().configure(config);
    }
    void TearDown() override {
        qorNetConnect* net = qorNetConnect::sharedNetConnect();
        net->closeConnection();
        // The connection holds a plain pointer to a member of this fixture, so it must be
        // unregistered before the fixture is destroyed.
        net->unRegisterHandleSegment(&m_tWitness);
        // The delegates are locals of the test bodies and already gone by now; the singleton must
        // not keep a pointer to one.
        LoginObjAny::getInstance()->SetDelegate(static_cast<ILoginObjDelegate*>(nullptr));
        data()->setSdkUserId("");
        data()->setAccountName("");
        data()->setPassword("");
        resetChannel();
        engine::JavaShell::getInstance().uninstall();
        LoginFixture::TearDown();
    }
    static void resetChannel() {
        AnyChannelSdk::getInstance()->freeChannelSdk();
        AnyChannelSdk::getInstance()->setCallback(nullptr);
        PluginChannel::purge();
        Framework::getInstance().reset();
        engine::JavaBridge::getInstance().clearCallLog();
        engine::JavaShell::getInstance().reset();
    }
    // The Java shell answers the wrapper's request to initialise the SDK.
    static void javaInitialisesTheSdk() {
        Java_com_tovra_wrapper_nativeInitChannelSdk(engine::FakeJniEnv::getInstance().env(), nullptr);
    }
    // Lets the framework's thread report, then runs what reached the main thread.
    void settleChannel() {
        frames(1);
        ASSERT_TRUE(Framework::getInstance().waitIdle(10000));
        frames(1);
    }
    // Matches the whole log entry, arguments included.
    static bool called(const std::string& call) {
        const std::vector<std::string> calls = Framework::getInstance().callLog();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Frames with the real socket catching up, until the condition holds or the real-time
    // bound passed (generous: a sanitized run on a loaded machine is slow).
    template <typename Done>
    bool framesUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so a condition met by the last frame before the deadline
        // still counts.
        return done();
    }
    static peer::GameTestReply channelResult(const std::string& code, const std::string& message) {
        ACCOUNT_ChannelLoginResult result;
        result.setCode(code);
        result.setMessage(message);
        return peer::GameTestReply::of(result);
    }

    AccountWitness m_tWitness;
};

TEST_F(LoginObjTest, SdkEventsFromTheFrameworkThreadRunTheLoginRoadOnTheMainThread) {
    TestLoginDelegate controller;
    ILoginObj* object = qorUiPassport::createLoginObj(&controller);
    // The login object is a singleton, so every login screen shares it and only the delegate
    // changes.
    ASSERT_EQ(object, LoginObjAny::getInstance());
    EXPECT_EQ(engine::JavaShell::getInstance().channelSdkStarts(), 1);
    EXPECT_EQ(AnyChannelSdk::getInstance()->getCallback(), &LoginObjAny::onSdkCallback);

    javaInitialisesTheSdk();
    EXPECT_EQ(data()->getLoginState(), 0);  // reported on the framework's thread, handled later
    settleChannel();
    EXPECT_EQ(data()->getLoginState(), 1);
    EXPECT_TRUE(called("user.callFunction(showToolBar, 4)"));

    object->Login();
    settleChannel();
    EXPECT_EQ(data()->getSdkUserId(), "12345");
    EXPECT_EQ(data()->getLoginState(), 3);
    // The SDK login only stores the user id and the state; the controller hears of the success
    // from loginArea, which also fills in account and password.
    EXPECT_EQ(controller.successes, 0);

    object->loginArea();
    EXPECT_EQ(data()->getAccountName(), "000255_12345");
    EXPECT_EQ(data()->getPassword(), "12345");
    EXPECT_EQ(controller.successes, 1);
    EXPECT_EQ(controller.failures, 0);
    EXPECT_EQ(controller.messages, 0);

    // A login that did not succeed, then the logout, both from another thread.
    CQDataServerList* server = CQDataServerList::create();
    // State 5 and a current role are set so that the logout's reset, to state 2 and no role, can
    // be seen.
    server->setServerState(5);
    server->setCurrentActor(CQActor::create("hero", 1, 1));
    data()->setCurrentServerList(server);
    std::thread sdk([] {
        Framework::getInstance().emitAction(Framework::Reporter::User, 3, "cancelled");
        Framework::getInstance().emitAction(Framework::Reporter::User, 7, "logged out");
    });
    // After the join both events have been reported, yet nothing has changed, because no frame has
    // run since.
    sdk.join();
    EXPECT_EQ(controller.failures, 0);
    EXPECT_EQ(data()->getAccountName(), "000255_12345");
    frames(1);
    // One frame handles both events in order: code 3 gives the single failure, code 7 clears the
    // account and moves state and path.
    EXPECT_EQ(controller.failures, 1);
    EXPECT_EQ(data()->getAccountName(), "");
    EXPECT_EQ(data()->getPassword(), "");
    EXPECT_EQ(data()->getLoginState(), 1);
    EXPECT_EQ(data()->getCurrLoginPath(), 2);
    EXPECT_EQ(server->getServerState(), 2);
    EXPECT_EQ(server->getCurrentActor(), nullptr);
    EXPECT_TRUE(called("user.callFunction(hideToolBar)"));
    // The login screen follows one frame after the logout was handled.
    frames(1);
    EXPECT_EQ(order(), std::vector<std::string>{"CQLoginLayer"});
    // The logout found no connection: its failure is not the channel login's.
    EXPECT_EQ(controller.failures, 1);
}

TEST_F(LoginObjTest, OtherSdkCodesChangeNothing) {
    TestLoginDelegate controller;
    qorUiPassport::createLoginObj(&controller);
    // State 7 and the name below are marks that no handled event would leave; the codes tried are
    // other than the 0, 2, 3 and 7 used above.
    data()->setLoginState(7);
    data()->setAccountName("kept");
    for (int code : {1, 5, 6, 9, -1}) {
        LoginObjAny::onSdkCallback(code, "x");
    }
    frames(1);
    EXPECT_EQ(data()->getLoginState(), 7);
    EXPECT_EQ(data()->getAccountName(), "kept");
    EXPECT_EQ(data()->getSdkUserId(), "");
    EXPECT_EQ(controller.successes + controller.failures, 0);
    EXPECT_TRUE(order().empty());
}

TEST_F(LoginObjTest, ALaterLoginScreenKeepsOneRegistrationAndBecomesTheDelegate) {
    peer::GameTestServer game;
    ASSERT_TRUE(game.start());
    TestLoginDelegate first;
    TestLoginDelegate second;
    qorUiPassport::createLoginObj(&first);
    // Both calls return the same object. Had the second one added another registration, each
    // result below would be counted twice.
    qorUiPassport::createLoginObj(&second);
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->registerHandleSegment(handlesegment_selector(&AccountWitness::onAccount), &m_tWitness, 10, -1);
    net->startConnection(peer::GameTestServer::host(), game.port(), 3, 4);
    ASSERT_TRUE(game.waitForClients(1, 2000));

    struct Case {
        const char* code;
        const char* message;
        const char* account;  // null: a failure, the account untouched
    };
    // Whole numbers pass up to 9007199254740991. From 2^53 on neighbours share a double:
    // 9007199254740993 reads as 9007199254740992, so both are refused rather than naming another
    // account. 4294967301 is 2^32 + 5 and would turn into 5 in 32 bits; 123456789 and 123456790
    // would look alike if printed with six significant digits.
    const Case cases[] = {
        {"0", "{\"userid\":77}", "ANY_77"},
        {"0", "{\"userid\":123456789}", "ANY_123456789"},
        {"0", "{\"userid\":123456790}", "ANY_123456790"},
        {"0", "{\"userid\":4294967301}", "ANY_4294967301"},
        {"0", "{\"userid\":9007199254740991}", "ANY_9007199254740991"},
        {"0", "{\"userid\":9007199254740992}", nullptr},
        {"0", "{\"userid\":9007199254740993}", nullptr},
        {"0", "{\"userid\":-9007199254740993}", nullptr},
        {"0", "{\"userid\":\"u-88x\"}", "ANY_u-88x"},
        {"0", "{\"userid\":1.5}", nullptr},
        // Not whole, though the double read is: a fraction just below 2^53 no longer shows in it.
        {"0", "{\"userid\":4503599627370497.3}", nullptr},
        {"0", "{\"userid\":4503599627370497}", "ANY_4503599627370497"},
        {"0", "{\"userid\":77.0}", "ANY_77"},
        {"0", "{\"userid\":7.7e1}", "ANY_77"},
        {"0", "{\"userid\":7.75e1}", nullptr},
        {"0", "{\"userid\":1e300}", nullptr},
        {"0", "{\"userid\":\"\"}", nullptr},
        {"0", "{\"userid\":true}", nullptr},
        {"0", "not json", nullptr},
        {"0", "{\"name\":\"x\"}", nullptr},
        {"1", "{\"userid\":78}", nullptr},
    };
    int results = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A fixed earlier value shows that a refused result leaves account and password as they
        // were.
        data()->setAccountName("before");
        data()->setPassword("before");
        const int successes = second.successes;
        const int failures = second.failures;
        ASSERT_TRUE(game.push(0, channelResult(c.code, c.message)));
        ++results;
        ASSERT_TRUE(framesUntil([&] { return m_tWitness.results == results; }));
        // Two further frames give a repeated delivery the time to show up in the counts.
        frames(2);
        EXPECT_EQ(m_tWitness.results, results);  // offered on, once
        EXPECT_EQ(second.successes - successes, c.account != nullptr ? 1 : 0);
        EXPECT_EQ(second.failures - failures, c.account != nullptr ? 0 : 1);
        EXPECT_EQ(data()->getAccountName(), c.account != nullptr ? c.account : "before");
        // An accepted result stores the same text as account and password.
        EXPECT_EQ(data()->getPassword(), c.account != nullptr ? c.account : "before");
    }
    EXPECT_EQ(first.successes + first.failures, 0);

    // A channel login that cannot be sent fails the SDK login; other requests do not.
    net->closeConnection();
    const int failures = second.failures;
    // 10/27 is the logout request, as the next test shows; its failed sending must not be taken
    // for a failed login, while that of 10/57 must.
    net->sendRequest(ProtocolCreator::New(10, 27));
    frames(2);
    EXPECT_EQ(second.failures, failures);
    net->sendRequest(ProtocolCreator::New(10, 57));
    frames(2);
    EXPECT_EQ(second.failures, failures + 1);
    EXPECT_EQ(first.successes + first.failures, 0);
    game.stop();
}

TEST_F(LoginObjTest, TheAccountLogoutSendsItsRequestAndLeavesTheScreensAlone) {
    peer::GameTestServer game;
    ASSERT_TRUE(game.start());
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->startConnection(peer::GameTestServer::host(), game.port(), 3, 4);
    ASSERT_TRUE(game.waitForClients(1, 2000));
    data()->setAccountName("hero01");
    data()->setPassword("secret");
    // State 9 and path 3 differ from the 1 and 2 expected after the logout, so the change is
    // visible.
    data()->setLoginState(9);
    data()->setCurrLoginPath(3);
    KAccountCentreDlg::logout();
    EXPECT_EQ(data()->getAccountName(), "");
    EXPECT_EQ(data()->getPassword(), "");
    EXPECT_EQ(data()->getLoginState(), 1);
    EXPECT_EQ(data()->getCurrLoginPath(), 2);
    // The request is only queued by logout; no frame runs here, so the queue is sent by hand
    // before the server is asked for it.
    net->sendNetData();
    std::optional<peer::GameTestMessage> sent = game.waitForMessage(10, 27, 2000);
    ASSERT_TRUE(sent.has_value());
    ACCOUNT_Logout* logout = sent->as<ACCOUNT_Logout>();
    ASSERT_NE(logout, nullptr) << sent->decodeProblem;
    // The request goes out with account id 0 and an empty key.
    EXPECT_EQ(logout->getAccountId(), 0);
    EXPECT_EQ(logout->getKey(), "");
    EXPECT_EQ(spinnerCount(), 0);  // no reply is awaited
    frames(2);
    // Unlike the SDK's logout in the first test, this one opens no login screen, even after two
    // frames.
    EXPECT_TRUE(order().empty());
    game.stop();
}

}  // namespace
}  // namespace logintest
