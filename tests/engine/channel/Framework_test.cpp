#include "engine/channel/Framework.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/channel/AnalyticsPlugin.h"
#include "engine/channel/Listeners.h"
#include "engine/channel/PaymentPlugin.h"
#include "engine/channel/PushPlugin.h"
#include "engine/channel/UserPlugin.h"

namespace {

using namespace engine::channel;

constexpr int kWaitMs = 10000;

struct Report {
    int code;
    std::string message;
    std::map<std::string, std::string> info;
    std::thread::id thread;
};

class RecordingListener : public UserActionListener, public PayResultListener, public PushActionListener {
  public:
    void onActionResult(UserPlugin*, int code, const std::string& message) override {
        std::lock_guard<std::mutex> lock(mutex);
        actions.push_back(Report{code, message, {}, std::this_thread::get_id()});
    }
    void onPayResult(int code, const std::string& message,
                     const std::map<std::string, std::string>& info) override {
        std::lock_guard<std::mutex> lock(mutex);
        payments.push_back(Report{code, message, info, std::this_thread::get_id()});
    }
    void onActionResult(PushPlugin*, int code, const std::string& message) override {
        std::lock_guard<std::mutex> lock(mutex);
        pushes.push_back(Report{code, message, {}, std::this_thread::get_id()});
    }
    std::mutex mutex;
    std::vector<Report> actions, payments, pushes;
};

class ChannelFrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override { Framework::getInstance().reset(); }
    void TearDown() override { Framework::getInstance().reset(); }
    static Framework& fw() { return Framework::getInstance(); }
    static bool logged(const std::string& call) {
        const auto calls = fw().callLog();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(ChannelFrameworkTest, LoginAndPaymentAnswerOnTheFrameworksThread) {
    Config config;
    config.paymentKeys = {"wallet"};
    config.channelId = "1101";
    config.userId = "user-77";
    config.loadAnswer = Answer::with(0, "init ok");
    config.loginAnswer = Answer::with(2, "login ok");
    config.payAnswer = Answer::with(0, "paid");
    fw().configure(config);

    engine::LogCapture logs;
    fw().init("0A1B2C3D-0000-1111-2222-333344445555", "secret-app", "secret-private",
              "http://check.example/l");
    RecordingListener listener;
    fw().loadPlugins();
    ASSERT_NE(fw().userPlugin(), nullptr);
    fw().userPlugin()->setActionListener(&listener);
    ASSERT_EQ(fw().paymentPlugins()->size(), 1u);
    PaymentPlugin* wallet = fw().paymentPlugins()->at("wallet");
    wallet->setResultListener(&listener);
    ASSERT_TRUE(fw().waitIdle(kWaitMs));

    fw().userPlugin()->login();
    ASSERT_TRUE(fw().waitIdle(kWaitMs));
    const std::map<std::string, std::string> product = {{"Product_Id", "9"}, {"Product_Price", "6"}};
    wallet->pay(product);
    ASSERT_TRUE(fw().waitIdle(kWaitMs));
    EXPECT_FALSE(PaymentPlugin::isPaying()) << "the result ends the payment";

    ASSERT_EQ(listener.actions.size(), 2u);
    EXPECT_EQ(listener.actions[0].code, 0);
    EXPECT_EQ(listener.actions[1].code, 2);
    EXPECT_EQ(listener.actions[1].message, "login ok");
    EXPECT_EQ(fw().userPlugin()->userId(), "user-77");
    ASSERT_EQ(listener.payments.size(), 1u);
    EXPECT_EQ(listener.payments[0].code, 0);
    EXPECT_EQ(listener.payments[0].info, product);
    for (const Report* r : {&listener.actions[0], &listener.actions[1], &listener.payments[0]}) {
        EXPECT_NE(r->thread, std::this_thread::get_id());
    }

    EXPECT_TRUE(
        logged("framework.init(appKey=set, appSecret=set, privateKey=set, "
               "loginCheckUrl=http://check.example/l)"));
    EXPECT_TRUE(logged("user.login()"));
    EXPECT_TRUE(logged("payment[wallet].pay({Product_Id=9, Product_Price=6})"));
    for (const std::string& call : fw().callLog()) {
        EXPECT_EQ(call.find("secret"), std::string::npos) << call;
        EXPECT_EQ(call.find("0A1B2C3D"), std::string::npos) << call;
    }
    EXPECT_FALSE(logs.contains("secret"));
}

// A function with a configured answer reports it after each call, on the framework's
// thread; the other functions report nothing.
TEST_F(ChannelFrameworkTest, FunctionsWithAnAnswerReportItAfterEachCall) {
    Config config;
    config.userFunctions = {"logout", "enterPlatform", "showToolBar"};
    config.functionAnswers = {{"logout", Answer::with(7, "logout ok")},
                              {"enterPlatform", Answer::with(7, "left on the page")}};
    fw().configure(config);
    fw().loadPlugins();
    RecordingListener listener;
    UserPlugin* user = fw().userPlugin();
    user->setActionListener(&listener);
    user->callFunction("showToolBar", {Param(4)});
    user->callFunction("logout");
    user->callFunction("enterPlatform", {Param(1)});
    user->callFunction("logout");
    ASSERT_TRUE(fw().waitIdle(kWaitMs));
    ASSERT_EQ(listener.actions.size(), 3u);
    const char* const messages[] = {"logout ok", "left on the page", "logout ok"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(listener.actions[i].code, 7);
        EXPECT_EQ(listener.actions[i].message, messages[i]);
        EXPECT_NE(listener.actions[i].thread, std::this_thread::get_id());
    }
}

TEST_F(ChannelFrameworkTest, ConfiguredPluginSetsAnswerAsSet) {
    struct Case {
        const char* name;
        bool user;
        std::vector<std::string> payments;
        bool push;
    };
    const Case cases[] = {{"none", false, {}, false},
                          {"one payment", true, {"wallet"}, true},
                          {"two payments", true, {"card", "wallet"}, true},
                          {"no user plug-in", false, {"wallet"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw().reset();
        Config config;
        config.userPlugin = c.user;
        config.paymentKeys = c.payments;
        config.pushPlugin = c.push;
        config.analyticsPlugin = c.push;
        config.customParam = "param";
        fw().configure(config);
        fw().loadPlugins();
        EXPECT_EQ(fw().userPlugin() != nullptr, c.user);
        EXPECT_EQ(fw().paymentPlugins()->size(), c.payments.size());
        for (const std::string& key : c.payments) {
            EXPECT_EQ(fw().paymentPlugins()->count(key), 1u);
        }
        EXPECT_EQ(fw().pushPlugin() != nullptr, c.push);
        EXPECT_EQ(fw().analyticsPlugin() != nullptr, c.push);
        EXPECT_EQ(fw().customParam(), "param");
        fw().unloadPlugins();
        EXPECT_EQ(fw().userPlugin(), nullptr);
        EXPECT_TRUE(fw().paymentPlugins()->empty());
    }
}

TEST_F(ChannelFrameworkTest, PayingFlagRefusesASecondPaymentUntilReset) {
    Config config;
    config.paymentKeys = {"wallet"};
    fw().configure(config);
    fw().loadPlugins();
    PaymentPlugin* wallet = fw().paymentPlugins()->at("wallet");
    wallet->pay({{"Product_Id", "1"}});
    wallet->pay({{"Product_Id", "2"}});
    EXPECT_TRUE(logged("payment[wallet].pay({Product_Id=2}) refused: paying"));
    PaymentPlugin::resetPayState();
    EXPECT_FALSE(PaymentPlugin::isPaying());
    wallet->pay({{"Product_Id", "2"}});
    EXPECT_TRUE(logged("payment[wallet].pay({Product_Id=2})"));
}

TEST_F(ChannelFrameworkTest, EveryOperationIsRecordedAndEmitsReachTheListeners) {
    Config config;
    config.paymentKeys = {"wallet"};
    config.userFunctions = {"showToolBar"};
    fw().configure(config);
    fw().loadPlugins();
    RecordingListener listener;
    UserPlugin* user = fw().userPlugin();
    PushPlugin* push = fw().pushPlugin();
    AnalyticsPlugin* analytics = fw().analyticsPlugin();
    user->setActionListener(&listener);
    push->setActionListener(&listener);
    fw().paymentPlugins()->at("wallet")->setResultListener(&listener);
    fw().clearCallLog();

    EXPECT_TRUE(user->supportsFunction("showToolBar"));
    EXPECT_FALSE(user->supportsFunction("logout"));
    user->callFunction("showToolBar", {Param(4)});
    user->callFunction("submitLoginGameRole", {Param({{"roleId", "5"}, {"zoneName", "world"}})});
    push->start();
    EXPECT_TRUE(push->isStarted());
    push->setAlias("5");
    push->deleteTags({"easy", "fast"});
    push->close();
    analytics->setCaptureUncaughtException(true);
    analytics->setSessionContinueMillis(15000);
    analytics->logEvent("pay", {{"Product_Id", "0"}});
    analytics->logError("login", "fail");
    analytics->logTimedEventBegin("Load");

    const std::vector<std::string> expected = {
        "user.supportsFunction(showToolBar)",
        "user.supportsFunction(logout)",
        "user.callFunction(showToolBar, 4)",
        "user.callFunction(submitLoginGameRole, {roleId=5, zoneName=world})",
        "push.start()",
        "push.setAlias(5)",
        "push.deleteTags([easy, fast])",
        "push.close()",
        "analytics.setCaptureUncaughtException(true)",
        "analytics.setSessionContinueMillis(15000)",
        "analytics.logEvent(pay, {Product_Id=0})",
        "analytics.logError(login, fail)",
        "analytics.logTimedEventBegin(Load)"};
    EXPECT_EQ(fw().callLog(), expected);

    std::thread sdk([] {
        fw().emitAction(Framework::Reporter::User, 8, "logout failed");
        fw().emitAction(Framework::Reporter::Push, 0, "registered");
        fw().emitPay(1, "cancelled", {{"Product_Id", "3"}});
    });
    const std::thread::id sdkThread = sdk.get_id();
    sdk.join();
    ASSERT_EQ(listener.actions.size(), 1u);
    EXPECT_EQ(listener.actions[0].code, 8);
    EXPECT_EQ(listener.actions[0].thread, sdkThread);
    ASSERT_EQ(listener.pushes.size(), 1u);
    EXPECT_EQ(listener.pushes[0].message, "registered");
    ASSERT_EQ(listener.payments.size(), 1u);
    EXPECT_EQ(listener.payments[0].info.at("Product_Id"), "3");
}

}  // namespace
