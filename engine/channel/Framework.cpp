#include "engine/channel/Framework.h"

#include <chrono>
#include <utility>

#include "engine/channel/AnalyticsPlugin.h"
#include "engine/channel/Listeners.h"
#include "engine/channel/PaymentPlugin.h"
#include "engine/channel/PushPlugin.h"
#include "engine/channel/UserPlugin.h"

namespace engine {
namespace channel {

namespace {
const char* secretState(const std::string& secret) {
    return secret.empty() ? "empty" : "set";
}
}  // namespace

Framework& Framework::getInstance() {
    static Framework instance;
    return instance;
}

Framework::Framework() {
    m_tReporter = std::thread(&Framework::reportLoop, this);
}

Framework::~Framework() {
    {
        std::lock_guard<std::mutex> lock(m_reportMutex);
        m_bStopping = true;
        m_dqReports.clear();
    }
    m_cvReport.notify_all();
    m_tReporter.join();
    deletePlugins();
}

void Framework::configure(const Config& config) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tConfig = config;
}

Config Framework::config() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tConfig;
}

void Framework::reset() {
    {
        std::lock_guard<std::mutex> lock(m_reportMutex);
        m_dqReports.clear();
    }
    waitIdle(10000);
    deletePlugins();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tConfig = Config();
    m_bInitialised = false;
    m_bPaying = false;
    m_vCalls.clear();
}

void Framework::setJavaVM(JavaVM* vm) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pVm = vm;
}

JavaVM* Framework::getJavaVM() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pVm;
}

void Framework::init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
                     const std::string& loginCheckUrl) {
    // Credentials are never kept or shown: the log says only whether each was given.
    record(std::string("framework.init(appKey=") + secretState(appKey) +
           ", appSecret=" + secretState(appSecret) + ", privateKey=" + secretState(privateKey) +
           ", loginCheckUrl=" + loginCheckUrl + ")");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bInitialised = true;
}

bool Framework::isInitialised() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bInitialised;
}

void Framework::loadPlugins() {
    record("framework.loadPlugins()");
    deletePlugins();
    Answer loadAnswer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_tConfig.userPlugin) {
            m_pUser = std::make_shared<UserPlugin>(*this, m_tConfig.userId, m_tConfig.userFunctions);
        }
        for (const std::string& key : m_tConfig.paymentKeys) {
            m_mPaymentOwned[key].reset(new PaymentPlugin(*this, key));
            m_mPayment[key] = m_mPaymentOwned[key].get();
        }
        if (m_tConfig.pushPlugin) {
            m_pPush.reset(new PushPlugin(*this));
        }
        if (m_tConfig.analyticsPlugin) {
            m_pAnalytics.reset(new AnalyticsPlugin(*this));
        }
        loadAnswer = m_tConfig.loadAnswer;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bLoadAnswerDue = loadAnswer.enabled && m_pUser != nullptr;
}

void Framework::onUserListenerSet() {
    Answer answer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bLoadAnswerDue) {
            return;
        }
        m_bLoadAnswerDue = false;
        answer = m_tConfig.loadAnswer;
    }
    post([this, answer] { emitAction(Reporter::User, answer.code, answer.message); });
}

void Framework::unloadPlugins() {
    record("framework.unloadPlugins()");
    deletePlugins();
}

void Framework::deletePlugins() {
    {
        // Answers of plug-ins that go away are not reported.
        std::lock_guard<std::mutex> lock(m_reportMutex);
        m_dqReports.clear();
    }
    if (std::this_thread::get_id() != m_tReporter.get_id()) {
        waitIdle(10000);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bLoadAnswerDue = false;
    m_pUser.reset();
    m_mPayment.clear();
    m_mPaymentOwned.clear();
    m_pPush.reset();
    m_pAnalytics.reset();
}

UserPlugin* Framework::userPlugin() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pUser.get();
}

bool Framework::userSupportsFunction(const std::string& name) const {
    std::shared_ptr<UserPlugin> user;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        user = m_pUser;
    }
    return user != nullptr && user->supportsFunction(name);
}

std::map<std::string, PaymentPlugin*>* Framework::paymentPlugins() {
    return &m_mPayment;
}

PushPlugin* Framework::pushPlugin() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pPush.get();
}

AnalyticsPlugin* Framework::analyticsPlugin() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pAnalytics.get();
}

std::string Framework::channelId() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tConfig.channelId;
}

std::string Framework::customParam() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tConfig.customParam;
}

void Framework::emitAction(Reporter reporter, int code, const std::string& message) {
    if (reporter == Reporter::User) {
        UserPlugin* user = userPlugin();
        UserActionListener* listener = user != nullptr ? user->actionListener() : nullptr;
        if (listener != nullptr) {
            listener->onActionResult(user, code, message);
        }
        return;
    }
    PushPlugin* push = pushPlugin();
    PushActionListener* listener = push != nullptr ? push->actionListener() : nullptr;
    if (listener != nullptr) {
        listener->onActionResult(push, code, message);
    }
}

void Framework::emitPay(int code, const std::string& message,
                        const std::map<std::string, std::string>& productInfo, const std::string& key) {
    PaymentPlugin* plugin = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bPaying = false;
        auto found = key.empty() ? m_mPayment.begin() : m_mPayment.find(key);
        if (found != m_mPayment.end()) {
            plugin = found->second;
        }
    }
    PayResultListener* listener = plugin != nullptr ? plugin->resultListener() : nullptr;
    if (listener != nullptr) {
        listener->onPayResult(code, message, productInfo);
    }
}

void Framework::post(std::function<void()> report) {
    {
        std::lock_guard<std::mutex> lock(m_reportMutex);
        m_dqReports.push_back(std::move(report));
    }
    m_cvReport.notify_all();
}

bool Framework::waitIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_reportMutex);
    return m_cvReport.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [this] { return m_dqReports.empty() && !m_bReporting; });
}

void Framework::reportLoop() {
    std::unique_lock<std::mutex> lock(m_reportMutex);
    for (;;) {
        m_cvReport.wait(lock, [this] { return m_bStopping || !m_dqReports.empty(); });
        if (m_bStopping) {
            return;
        }
        std::function<void()> report = std::move(m_dqReports.front());
        m_dqReports.pop_front();
        m_bReporting = true;
        lock.unlock();
        report();
        lock.lock();
        m_bReporting = false;
        m_cvReport.notify_all();
    }
}

bool Framework::isPaying() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bPaying;
}

void Framework::setPaying(bool paying) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPaying = paying;
}

std::vector<std::string> Framework::callLog() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vCalls;
}

void Framework::clearCallLog() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vCalls.clear();
}

void Framework::record(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vCalls.push_back(call);
}

}  // namespace channel
}  // namespace engine
