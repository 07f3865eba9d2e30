// The channel SDK wrapper against the engine's stand-in channel framework:
// the payment table, the user-action code table, the toolbar places and the
// role submission, driven through the facade and the Java natives.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/channel/Framework.h"
#include "engine/jni/FakeJniEnv.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Director.h"
#include "platform/AnyChannelSdk.h"
#include "platform/BuildConfig.h"
#include "platform/PluginChannel.h"
#include "platform/Push.h"

extern "C" {
void Java_com_tovra_wrapper_nativeInitChannelSdk(JNIEnv*, jobject);
void Java_com_tovra_wrapper_nativeInitPlugins(JNIEnv*, jobject);
void Java_com_tovra_wrapper_nativePay(JNIEnv*, jobject);
void Java_com_tovra_wrapper_nativePayMode(JNIEnv*, jobject, jstring);
void Java_com_tovra_wrapper_nativeResetPayState(JNIEnv*, jobject);
void Java_com_tovra_wrapper_nativeShowToolBar(JNIEnv*, jobject);
void Java_com_tovra_wrapper_nativeSubmitLoginGameRole(JNIEnv*, jobject);
void Java_com_tovra_wrapper_nativeExcuteFunction(JNIEnv*, jobject, jstring);
jboolean Java_com_tovra_wrapper_nativeIsSupportFunction(JNIEnv*, jobject, jstring);
jstring Java_com_tovra_wrapper_nativeGetChannelId(JNIEnv*, jobject);
}

namespace {

using engine::channel::Framework;

const char kDefaultProduct[] =
    "{Product_Count=1, Product_Id=0, Product_Name=0, Product_Price=0, Role_Balance=0, Role_Grade=0, "
    "Role_Id=0, Role_Name=, Server_Id=0}";

std::vector<std::pair<int, std::string>> g_vGameCalls;

void recordGameCall(int nCode, const char* pText) {
    g_vGameCalls.emplace_back(nCode, pText != nullptr ? pText : "(null)");
}

class ChannelSdkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        // The channel's own shutdown, then a fresh framework.
        AnyChannelSdk::getInstance()->freeChannelSdk();
        PluginChannel::purge();
        Framework::getInstance().reset();
        engine::JavaBridge::getInstance().clearHandlers();
        engine::JavaBridge::getInstance().clearCallLog();
        engine::JavaShell::getInstance().reset();
        engine::JavaShell::getInstance().install();
        g_vGameCalls.clear();
    }
    void TearDown() override {
        AnyChannelSdk::getInstance()->freeChannelSdk();
        PluginChannel::purge();
        Framework::getInstance().reset();
        engine::JavaShell::getInstance().uninstall();
        engine::Director::getInstance()->reset();
    }

    static JNIEnv* env() { return engine::FakeJniEnv::getInstance().env(); }
    static jstring javaText(const char* pText) { return env()->NewStringUTF(pText); }

    // Loads the plug-ins through the facade, as the Java shell's start does.
    static void start(engine::channel::Config tConfig) {
        Framework::getInstance().configure(tConfig);
        AnyChannelSdk::getInstance()->setCallback(recordGameCall);
        Java_com_tovra_wrapper_nativeInitChannelSdk(env(), nullptr);
        settle();
    }
    // Lets the framework report and runs what was queued for the main thread.
    static void settle() {
        engine::Director::getInstance()->stepFrame(0.0f);
        ASSERT_TRUE(Framework::getInstance().waitIdle(10000));
        engine::Director::getInstance()->stepFrame(0.0f);
    }
    static std::vector<std::string> calls() { return Framework::getInstance().callLog(); }
    static bool called(const std::string& strCall) {
        const auto vCalls = calls();
        return std::find(vCalls.begin(), vCalls.end(), strCall) != vCalls.end();
    }
    static size_t countPrefix(const std::string& strPrefix) {
        const auto vCalls = calls();
        return std::count_if(vCalls.begin(), vCalls.end(), [&](const std::string& s) {
            return s.compare(0, strPrefix.size(), strPrefix) == 0;
        });
    }
    static engine::channel::Config withPayments(std::vector<std::string> vKeys) {
        engine::channel::Config tConfig;
        tConfig.channelId = "1112";
        tConfig.userId = "u-42";
        tConfig.paymentKeys = std::move(vKeys);
        tConfig.userFunctions = {"showToolBar", "hideToolBar", "logout", "submitLoginGameRole", "pause"};
        return tConfig;
    }
};

TEST_F(ChannelSdkTest, LoadingHandsTheConfiguredCredentialsAndNeverLogsThem) {
    engine::LogCapture tLog;
    start(withPayments({"alipay"}));
    const BuildConfig& tConfig = BuildConfig::get();
    ASSERT_FALSE(tConfig.m_strAppSecret.empty());
    EXPECT_TRUE(called("framework.init(appKey=set, appSecret=set, privateKey=set, loginCheckUrl=" +
                       tConfig.m_strLoginCheckUrl + ")"));
    EXPECT_TRUE(called("user.setActionListener(listener)"));
    EXPECT_TRUE(called("payment[alipay].setResultListener(listener)"));
    EXPECT_TRUE(called("push.start()"));
    EXPECT_TRUE(called("push.setTags([1112])"));
    EXPECT_TRUE(called("analytics.setCaptureUncaughtException(true)"));
    EXPECT_TRUE(called("analytics.setSessionContinueMillis(15000)"));
    EXPECT_TRUE(called("analytics.logTimedEventBegin(Load)"));
    for (const std::string& strSecret :
         {tConfig.m_strAppKey, tConfig.m_strAppSecret, tConfig.m_strPrivateKey}) {
        EXPECT_FALSE(tLog.contains(strSecret));
    }
}

TEST_F(ChannelSdkTest, NativePayBeforeLoadingDoesNothing) {
    Java_com_tovra_wrapper_nativePay(env(), nullptr);
    engine::Director::getInstance()->stepFrame(0.0f);
    EXPECT_EQ(countPrefix("payment"), 0u);
    EXPECT_EQ(countPrefix("analytics.logEvent(pay"), 0u);
}

TEST_F(ChannelSdkTest, OnePaymentPluginPaysAtOnceWithTheDefaults) {
    start(withPayments({"alipay"}));
    Framework::getInstance().clearCallLog();
    Java_com_tovra_wrapper_nativePay(env(), nullptr);
    settle();
    std::vector<std::string> vExpected = {std::string("analytics.logEvent(pay, ") + kDefaultProduct + ")"};
    // Only a build other than the release one puts the plugin in debug mode.
    if (!BuildConfig::isReleaseBuild()) vExpected.push_back("payment[alipay].setDebugMode(true)");
    vExpected.push_back(std::string("payment[alipay].pay(") + kDefaultProduct + ")");
    EXPECT_EQ(calls(), vExpected);
}

TEST_F(ChannelSdkTest, PaymentRequestMembersAreCopiedAndOthersDropped) {
    start(withPayments({"alipay"}));
    Framework::getInstance().clearCallLog();
    AnyChannelSdk::getInstance()->pay(
        "{\"Product_Price\":\"6\",\"Product_Id\":\"p1\",\"Product_Name\":\"gem\",\"Server_Id\":\"3\","
        "\"Product_Count\":\"2\",\"Role_Id\":\"77\",\"Role_Name\":\"hero\",\"Role_Grade\":\"9\","
        "\"Role_Balance\":\"5\",\"EXT\":\"x\"}");
    EXPECT_TRUE(
        called("payment[alipay].pay({Product_Count=2, Product_Id=p1, Product_Name=gem, Product_Price=6, "
               "Role_Balance=5, Role_Grade=9, Role_Id=77, Role_Name=hero, Server_Id=3})"));
    // Text that does not parse starts nothing and keeps the last request.
    Framework::getInstance().setPaying(false);
    Framework::getInstance().clearCallLog();
    AnyChannelSdk::getInstance()->pay("{not json");
    EXPECT_TRUE(calls().empty());
    EXPECT_NE(PluginChannel::getInstance()->getLastPayRequest().find("hero"), std::string::npos);
}

TEST_F(ChannelSdkTest, TwoPaymentPluginsWaitForThePayModeKey) {
    start(withPayments({"alipay", "wechat"}));
    Framework::getInstance().clearCallLog();
    AnyChannelSdk::getInstance()->pay("{\"Product_Id\":\"p9\"}");
    EXPECT_EQ(countPrefix("analytics.logEvent(pay"), 1u);
    EXPECT_EQ(countPrefix("payment["), 0u);

    jstring pUnknown = javaText("nobody");
    Java_com_tovra_wrapper_nativePayMode(env(), nullptr, pUnknown);
    env()->DeleteLocalRef(pUnknown);
    settle();
    EXPECT_EQ(countPrefix("payment["), 0u);

    jstring pKey = javaText("wechat");
    Java_com_tovra_wrapper_nativePayMode(env(), nullptr, pKey);
    env()->DeleteLocalRef(pKey);
    settle();
    const auto vCalls = calls();
    ASSERT_FALSE(vCalls.empty());
    EXPECT_EQ(vCalls.back(),
              "payment[wechat].pay({Product_Count=1, Product_Id=p9, Product_Name=0, Product_Price=0, "
              "Role_Balance=0, Role_Grade=0, Role_Id=0, Role_Name=, Server_Id=0})");
    EXPECT_EQ(countPrefix("payment[wechat].setDebugMode"), 0u);
}

TEST_F(ChannelSdkTest, ResetPayStateRepeatsTheLastRequest) {
    start(withPayments({"alipay"}));
    Framework::getInstance().clearCallLog();
    // Before any payment only the paying flag is cleared.
    Java_com_tovra_wrapper_nativeResetPayState(env(), nullptr);
    settle();
    EXPECT_EQ(calls(), std::vector<std::string>{"payment.resetPayState()"});

    AnyChannelSdk::getInstance()->pay("{\"Product_Id\":\"p5\"}");
    ASSERT_TRUE(Framework::getInstance().isPaying());
    Framework::getInstance().clearCallLog();
    Java_com_tovra_wrapper_nativeResetPayState(env(), nullptr);
    settle();
    EXPECT_EQ(calls().front(), "payment.resetPayState()");
    EXPECT_EQ(calls().back(),
              "payment[alipay].pay({Product_Count=1, Product_Id=p5, Product_Name=0, Product_Price=0, "
              "Role_Balance=0, Role_Grade=0, Role_Id=0, Role_Name=, Server_Id=0})");
}

// What each user-action code does, in the driver and for the game.
struct ActionCase {
    int nCode;
    std::vector<std::pair<int, std::string>> vGame;  // game callbacks
    std::string strDialogTitle;                      // "" when no dialog
    bool bExit;
    bool bLoginError;
    bool bEnded;
};

TEST_F(ChannelSdkTest, UserActionCodesReachTheGameAsTheTableSays) {
    const std::string m = "msg";
    const std::vector<ActionCase> vCases = {
        {0, {{0, m}}, "", false, false, false},
        {1, {}, "", true, false, false},
        {2, {{2, "u-42"}}, "", false, false, false},
        {3, {{3, m}}, "", false, true, false},
        {4, {}, "", false, false, false},
        {5, {{3, m}}, "", false, true, false},
        {6, {{3, m}}, "", false, true, false},
        {7, {{4, m}}, "", false, false, false},
        {8, {{3, m}}, u8"登出失败", false, false, false},
        {9, {}, "", false, false, false},
        {12, {}, "", true, false, true},
        {13, {}, u8"防沉迷查询回调", false, false, false},
        {14, {}, u8"实名注册回调", false, false, false},
        {15, {}, "", false, false, false},
    };
    for (const ActionCase& c : vCases) {
        SCOPED_TRACE("code " + std::to_string(c.nCode));
        SetUp();
        start(withPayments({}));
        g_vGameCalls.clear();
        Framework::getInstance().clearCallLog();
        Framework::getInstance().emitAction(Framework::Reporter::User, c.nCode, m);
        // Nothing touches the game before the main thread runs the queue.
        EXPECT_TRUE(g_vGameCalls.empty());
        settle();
        EXPECT_EQ(g_vGameCalls, c.vGame);
        const auto vDialogs = engine::JavaShell::getInstance().dialogs();
        if (c.strDialogTitle.empty()) {
            EXPECT_TRUE(vDialogs.empty());
        } else {
            ASSERT_EQ(vDialogs.size(), 1u);
            EXPECT_EQ(vDialogs[0], std::make_pair(c.strDialogTitle, m));
        }
        EXPECT_EQ(engine::JavaShell::getInstance().exitRequested(), c.bExit);
        EXPECT_EQ(called("analytics.logError(login, fail)"), c.bLoginError);
        EXPECT_EQ(engine::Director::getInstance()->isEnded(), c.bEnded);
        TearDown();
    }
}

TEST_F(ChannelSdkTest, InitialisationFlagFollowsCodesZeroAndOne) {
    engine::channel::Config tConfig = withPayments({});
    tConfig.loadAnswer = engine::channel::Answer::with(0, "ready");
    start(tConfig);
    EXPECT_TRUE(AnyChannelSdk::getInstance()->isInitialised());
    EXPECT_EQ(g_vGameCalls, (std::vector<std::pair<int, std::string>>{{0, "ready"}}));

    // A second start from the shell loads nothing again.
    Framework::getInstance().clearCallLog();
    Java_com_tovra_wrapper_nativeInitChannelSdk(env(), nullptr);
    settle();
    EXPECT_EQ(countPrefix("framework.loadPlugins"), 0u);

    Framework::getInstance().emitAction(Framework::Reporter::User, 1, "failed");
    settle();
    EXPECT_FALSE(AnyChannelSdk::getInstance()->isInitialised());
    Java_com_tovra_wrapper_nativeInitChannelSdk(env(), nullptr);
    settle();
    EXPECT_EQ(countPrefix("framework.loadPlugins"), 1u);
}

TEST_F(ChannelSdkTest, ToolbarPlacesAndNamedFunctions) {
    start(withPayments({}));
    Framework::getInstance().clearCallLog();
    AnyChannelSdk::getInstance()->setFloatBar(true, 9);
    EXPECT_TRUE(called("user.callFunction(showToolBar, 4)"));
    Java_com_tovra_wrapper_nativeShowToolBar(env(), nullptr);
    settle();
    EXPECT_TRUE(called("user.callFunction(showToolBar, 1)"));
    AnyChannelSdk::getInstance()->setFloatBar(false, 0);
    EXPECT_TRUE(called("user.callFunction(hideToolBar)"));

    // Functions the user plug-in does not support are not called.
    engine::LogCapture tLog;
    PluginChannel::getInstance()->destroy();
    EXPECT_TRUE(tLog.contains("----> PluginChannel::destroy"));
    EXPECT_EQ(countPrefix("user.callFunction(destroy"), 0u);
    jstring pName = javaText("pause");
    EXPECT_EQ(Java_com_tovra_wrapper_nativeIsSupportFunction(env(), nullptr, pName), JNI_TRUE);
    Java_com_tovra_wrapper_nativeExcuteFunction(env(), nullptr, pName);
    env()->DeleteLocalRef(pName);
    settle();
    EXPECT_TRUE(called("user.callFunction(pause)"));

    jstring pId = Java_com_tovra_wrapper_nativeGetChannelId(env(), nullptr);
    EXPECT_EQ(engine::jni::toString(env(), pId), "1112");
    env()->DeleteLocalRef(pId);
}

TEST_F(ChannelSdkTest, RoleSubmissionUsesDefaultsAndSetsThePushAlias) {
    start(withPayments({}));
    Framework::getInstance().clearCallLog();
    Java_com_tovra_wrapper_nativeSubmitLoginGameRole(env(), nullptr);
    settle();
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "user.supportsFunction(submitLoginGameRole)",
                           "user.callFunction(submitLoginGameRole, {dataType=0, ext=, roleId=0, roleLevel=1, "
                           "roleName=user, zoneId=0, zoneName=world})",
                           "push.setAlias(0)",
                       }));
}

TEST_F(ChannelSdkTest, FacadeChannelIdAndLoginWithoutUserPlugin) {
    engine::channel::Config tConfig = withPayments({});
    tConfig.userPlugin = false;
    start(tConfig);
    EXPECT_EQ(ChannelSdk::getInstance()->getChannelId(), "1112");
    Framework::getInstance().clearCallLog();
    ChannelSdk::getInstance()->login();
    ChannelSdk::getInstance()->logout();
    ChannelSdk::getInstance()->submitRoleInfo("{}");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(PluginChannel::getInstance()->getUserId(), "");
}

TEST_F(ChannelSdkTest, PushResultsOfCodeZeroAreLogged) {
    start(withPayments({}));
    Push::getInstance()->setListener();  // the plug-ins of earlier tests are gone
    engine::LogCapture tLog;
    Framework::getInstance().emitAction(Framework::Reporter::Push, 0, "pushed");
    Framework::getInstance().emitAction(Framework::Reporter::Push, 1, "ignored");
    const auto vLines = tLog.lines();
    ASSERT_EQ(vLines.size(), 1u);
    EXPECT_EQ(vLines[0].tag, "Push");
    EXPECT_EQ(vLines[0].text, "pushed");

    Framework::getInstance().clearCallLog();
    Push::getInstance()->delAlias();
    Push::getInstance()->delTags();
    EXPECT_EQ(calls(), (std::vector<std::string>{"push.deleteAlias(vendor channel)",
                                                 "push.deleteTags([easy, fast])"}));
}

TEST_F(ChannelSdkTest, SupportQueryFromTheJavaThreadSurvivesUnloadsOnTheMainThread) {
    engine::channel::Config tConfig = withPayments({});
    tConfig.userFunctions = {"logout"};
    Framework::getInstance().configure(tConfig);
    Framework::getInstance().loadPlugins();
    jstring pName = javaText("logout");
    std::atomic<bool> bStop(false);
    std::atomic<int> nAnswers(0);
    std::thread tJava([&] {
        for (int i = 0; i < 20000 && !bStop; ++i) {
            Java_com_tovra_wrapper_nativeIsSupportFunction(env(), nullptr, pName);
            ++nAnswers;
        }
    });
    // The queries must be under way while the plug-ins come and go.
    const auto tGiveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (nAnswers.load() == 0 && std::chrono::steady_clock::now() < tGiveUp) std::this_thread::yield();
    for (int i = 0; i < 300; ++i) {
        Framework::getInstance().unloadPlugins();
        Framework::getInstance().loadPlugins();
    }
    bStop = true;
    tJava.join();
    EXPECT_GT(nAnswers.load(), 0);
    EXPECT_EQ(Java_com_tovra_wrapper_nativeIsSupportFunction(env(), nullptr, pName), JNI_TRUE);
    Framework::getInstance().unloadPlugins();
    EXPECT_EQ(Java_com_tovra_wrapper_nativeIsSupportFunction(env(), nullptr, pName), JNI_FALSE);
}

}  // namespace
