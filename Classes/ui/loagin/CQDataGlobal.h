// The login data: the build's application information, the chosen server,
// the DNS and login-path states, the account values the role re-login sends,
// and the start of the game and the return to the login screen.
#pragma once

#include <string>

class CQAppInfo;
class CQDataServerList;

class CQDataGlobal {
  public:
    // Tag and z order of the tip-prompt layer on the root layer.
    static constexpr int kTipLayerTag = 564;
    static constexpr int kTipLayerZOrder = 127997;

    static CQDataGlobal* sharedData();

    CQAppInfo* getAppInfo() const { return m_pAppInfo; }

    // Opens the first screen at once and adds the tip-prompt layer.
    void startGame();
    // DNS state and login path back to 0, then startGame.
    void restart();
    // Clears the socket delegate, closes every screen and queues the login screen.
    void gotoLoginLayer();
    // Sends the role re-login request (10/24), waiting for its reply.
    void requestActorRelogin();

    // The chosen server (retained), or null.
    CQDataServerList* getCurrentServerList() const { return m_pCurrentServerList; }
    void setCurrentServerList(CQDataServerList* server);

    int getDnsState() const { return m_nDnsState; }
    void setDnsState(int state) { m_nDnsState = state; }
    int getCurrLoginPath() const { return m_nCurrLoginPath; }
    void setCurrLoginPath(int path) { m_nCurrLoginPath = path; }
    const std::string& getGameAreaServer() const { return m_strGameAreaServer; }
    void setGameAreaServer(const std::string& address) { m_strGameAreaServer = address; }
    const std::string& getGameDns() const { return m_strGameDns; }
    void setGameDns(const std::string& dns) { m_strGameDns = dns; }
    const std::string& getSdkUserId() const { return m_strSdkUserId; }
    void setSdkUserId(const std::string& id) { m_strSdkUserId = id; }

    // What the role re-login request carries.
    const std::string& getUDID() const { return m_strUDID; }
    void setUDID(const std::string& udid) { m_strUDID = udid; }
    const std::string& getAccountName() const { return m_strAccountName; }
    void setAccountName(const std::string& name) { m_strAccountName = name; }
    const std::string& getPassword() const { return m_strPassword; }
    void setPassword(const std::string& password) { m_strPassword = password; }
    const std::string& getLastPlayerName() const { return m_strLastPlayerName; }
    void setLastPlayerName(const std::string& name) { m_strLastPlayerName = name; }
    const std::string& getClientVersion() const { return m_strClientVersion; }
    void setClientVersion(const std::string& version) { m_strClientVersion = version; }
    const std::string& getChannel() const { return m_strChannel; }
    void setChannel(const std::string& channel) { m_strChannel = channel; }

    CQDataGlobal(const CQDataGlobal&) = delete;
    CQDataGlobal& operator=(const CQDataGlobal&) = delete;

  private:
    CQDataGlobal();
    ~CQDataGlobal();

    CQAppInfo* m_pAppInfo;                             // owned
    CQDataServerList* m_pCurrentServerList = nullptr;  // retained
    int m_nDnsState = 0;
    int m_nCurrLoginPath = 0;
    std::string m_strGameAreaServer;
    std::string m_strGameDns;
    std::string m_strSdkUserId;
    std::string m_strUDID;
    std::string m_strAccountName;
    std::string m_strPassword;
    std::string m_strLastPlayerName;
    std::string m_strClientVersion = "1.0.0";
    std::string m_strChannel;
};
