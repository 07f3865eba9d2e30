// Stand-in for the vendor channel framework: the agent manager that loads
// the channel's user, payment, push and analytics plug-ins. Which plug-ins
// exist and how they answer is configured by the host or a test; every call
// is recorded (secrets only as "set"). Configured answers are reported on
// the framework's own thread, as a channel SDK reports from its threads.
#pragma once

#include <jni.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace channel {

class AnalyticsPlugin;
class PaymentPlugin;
class PushPlugin;
class UserPlugin;

// A result a plug-in reports by itself after an operation.
struct Answer {
    bool enabled = false;
    int code = 0;
    std::string message;

    static Answer with(int code, const std::string& message) { return Answer{true, code, message}; }
};

struct Config {
    bool userPlugin = true;
    std::vector<std::string> paymentKeys;  // none, one or more payment plug-ins
    bool pushPlugin = true;
    bool analyticsPlugin = true;
    std::string channelId;
    std::string customParam;
    std::string userId;
    std::set<std::string> userFunctions;  // the names the user plug-in supports

    // User action reported once the loaded user plug-in has a listener (initialisation).
    Answer loadAnswer;
    Answer loginAnswer;  // user action reported after login
    Answer payAnswer;    // pay result reported after pay (with the product information)
    // User actions reported after a call of the user plug-in's function of that name (a logout
    // answers "logout" or what the player does on the channel's own account page).
    std::map<std::string, Answer> functionAnswers;
};

class Framework {
  public:
    enum class Reporter { User, Push };

    static Framework& getInstance();

    // Takes effect at the next loadPlugins.
    void configure(const Config& config);
    Config config() const;
    // Unloads, forgets the log, the answers not yet reported, the paying
    // flag and the configuration (tests).
    void reset();

    // The JVM the framework's own JNI bridge uses (null without one).
    void setJavaVM(JavaVM* vm);
    JavaVM* getJavaVM() const;

    // --- the agent manager ----------------------------------------------------------
    void init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
              const std::string& loginCheckUrl);
    bool isInitialised() const;
    void loadPlugins();
    void unloadPlugins();
    UserPlugin* userPlugin() const;
    // Asks the user plug-in from any thread: the plug-in stays alive for the
    // call even when the main thread unloads it meanwhile. False without one.
    bool userSupportsFunction(const std::string& name) const;
    // Key -> payment plug-in; empty until the plug-ins are loaded. The map
    // belongs to the framework and stays valid (it is emptied on unload).
    std::map<std::string, PaymentPlugin*>* paymentPlugins();
    PushPlugin* pushPlugin() const;
    AnalyticsPlugin* analyticsPlugin() const;
    std::string channelId() const;
    std::string customParam() const;

    // --- reports, on the calling thread ---------------------------------------------
    // Calls the listener of the user or push plug-in (nothing without one).
    void emitAction(Reporter reporter, int code, const std::string& message);
    // Calls the result listener of the payment plug-in with that key (the
    // first one when the key is empty) and ends the payment in progress.
    void emitPay(int code, const std::string& message, const std::map<std::string, std::string>& productInfo,
                 const std::string& key = "");
    // Waits (real time) until the framework's thread has reported every
    // configured answer queued so far.
    bool waitIdle(int timeoutMs);

    // --- the shared paying flag of the payment plug-ins --------------------------------
    bool isPaying() const;
    void setPaying(bool paying);

    std::vector<std::string> callLog() const;
    void clearCallLog();
    void record(const std::string& call);

    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

  private:
    friend class UserPlugin;
    friend class PaymentPlugin;

    Framework();
    ~Framework();

    // Queues a report for the framework's thread.
    void post(std::function<void()> report);
    void reportLoop();
    // The user plug-in reports its initialisation to its first listener.
    void onUserListenerSet();
    void deletePlugins();

    mutable std::mutex m_mutex;
    Config m_tConfig;
    JavaVM* m_pVm = nullptr;
    bool m_bInitialised = false;
    bool m_bPaying = false;
    bool m_bLoadAnswerDue = false;
    std::shared_ptr<UserPlugin> m_pUser;  // shared with callers on other threads
    std::map<std::string, std::unique_ptr<PaymentPlugin>> m_mPaymentOwned;
    std::map<std::string, PaymentPlugin*> m_mPayment;
    std::unique_ptr<PushPlugin> m_pPush;
    std::unique_ptr<AnalyticsPlugin> m_pAnalytics;
    std::vector<std::string> m_vCalls;

    std::mutex m_reportMutex;
    std::condition_variable m_cvReport;
    std::deque<std::function<void()>> m_dqReports;
    bool m_bReporting = false;
    bool m_bStopping = false;
    std::thread m_tReporter;
};

}  // namespace channel
}  // namespace engine
