// The game's facade of the channel SDK. The game registers one callback and
// receives: 0 initialised, 2 login succeeded (the channel user id), 3 login
// or logout failed, 4 logout succeeded. getInstance gives the one
// implementation; callbacks reach the game on the main thread.
#pragma once

#include <string>

class ChannelSdk {
  public:
    typedef void (*GameCallback)(int nCode, const char* pText);

    static ChannelSdk* getInstance();

    virtual ~ChannelSdk() {}

    virtual void initChannelSdk() {}
    virtual void freeChannelSdk() {}
    virtual std::string getChannelId() { return "1101"; }
    virtual void setFloatBar(bool /*bShow*/, int /*nPlace*/) {}
    virtual void enterPlatform() {}
    virtual void submitRoleInfo(const std::string& /*strRoleJson*/) {}
    virtual void exitGame() {}
    virtual void login() {}
    virtual void logout() {}
    virtual void pay(const std::string& /*strPayJson*/) {}
    virtual void setCallback(GameCallback pCallback) { m_pCallback = pCallback; }

    GameCallback getCallback() const { return m_pCallback; }

  protected:
    ChannelSdk() : m_pCallback(nullptr) {}

    GameCallback m_pCallback;
};
