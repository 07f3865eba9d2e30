// The one implementation of the channel SDK facade: it drives PluginChannel
// and maps the user plug-in's results to the game callback's codes.
#pragma once

#include "platform/ChannelSdk.h"
#include "platform/IPluginCallback.h"

class AnyChannelSdk : public ChannelSdk, public IPluginCallback {
  public:
    static AnyChannelSdk* getInstance();

    void initChannelSdk() override;
    void freeChannelSdk() override;
    std::string getChannelId() override;
    // Shows the toolbar at place 4 whatever place is given, or hides it.
    void setFloatBar(bool bShow, int nPlace) override;
    void enterPlatform() override;
    void submitRoleInfo(const std::string& strRoleJson) override;
    void exitGame() override;
    void login() override;
    void logout() override;
    void pay(const std::string& strPayJson) override;

    ~AnyChannelSdk() override;
    // Loads the plug-ins with this facade as the driver's callback, unless
    // the SDK has already reported its initialisation.
    virtual void initChannelSdkInUiThread();
    void onPayCallback(int nCode, const std::string& strMsg,
                       std::map<std::string, std::string> mProductInfo) override;
    void onSdkCallback(engine::channel::UserPlugin* pPlugin, int nCode, const std::string& strMsg) override;

    bool isInitialised() const { return m_bInited; }

  private:
    AnyChannelSdk();
    void callGame(int nCode, const std::string& strText);

    bool m_bInited;
};
