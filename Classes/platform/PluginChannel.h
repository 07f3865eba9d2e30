// The channel driver: initialises the vendor channel framework with the
// game's credentials, loads and unloads its plug-ins, runs the user plug-in's
// operations, builds payment and role requests, and listens to the user and
// payment results. Results arrive on the framework's threads and are handled
// on the main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/channel/Listeners.h"

namespace engine {
namespace channel {
class PaymentPlugin;
}
}  // namespace engine

class IPluginCallback;

class PluginChannel : public engine::channel::PayResultListener, public engine::channel::UserActionListener {
  public:
    static PluginChannel* getInstance();
    static void purge();

    // Asks the Java shell to start the framework (it then calls nativeInitChannelSdk).
    void postInitChannelSdk();
    void loadPlugins();
    void unloadPlugins();

    void login();
    void logout();
    bool isSupportFunction(const std::string& strName);
    std::string getUserId();
    std::string getChannelId();
    std::string getCustomParam();
    void setPluginCallback(IPluginCallback* pCallback) { m_pCallback = pCallback; }

    void showToolBar(int nPlace);
    void hideToolBar();
    void enterPlatform();
    void pause();
    void destroy();
    void Exit();
    void antiAddictionQuery();
    void accountSwitch();
    void realNameRegister();
    // Calls a function of the user plug-in without parameters when it supports it.
    void callUserFunction(const std::string& strName);

    // Payment request (JSON object text); see the product keys in the source.
    void pay(const std::string& strPayJson);
    // Pays with the payment plug-in of that key, with the current product information.
    void payMode(const std::string& strKey);
    // Clears the paying flag, then pays the last request again.
    void resetPayState();
    // Role information (JSON object text) for the user plug-in.
    void submitLoginGameRole(const std::string& strRoleJson);

    const std::map<std::string, std::string>& getProductInfo() const { return m_mProductInfo; }
    const std::string& getLastPayRequest() const { return m_strLastPay; }

    // The framework's listeners (any thread): the result is handled on the main thread.
    void onPayResult(int nCode, const std::string& strMsg,
                     const std::map<std::string, std::string>& mProductInfo) override;
    void onActionResult(engine::channel::UserPlugin* pPlugin, int nCode, const std::string& strMsg) override;
    ~PluginChannel() override;


  private:
    PluginChannel();
    void handleActionResult(engine::channel::UserPlugin* pPlugin, int nCode, const std::string& strMsg);
    void handlePayResult(int nCode, const std::string& strMsg,
                         const std::map<std::string, std::string>& mInfo);
    // The pay-mode chooser and the tip hook of the shell; they do nothing.
    void ChoosePayMode(const std::vector<std::string>& vKeys);
    void ShowTipDialog();

    std::map<std::string, std::string> m_mProductInfo;
    std::map<std::string, engine::channel::PaymentPlugin*>* m_pPluginsIAPMap;
    std::string m_strLastPay;
    IPluginCallback* m_pCallback;
};
