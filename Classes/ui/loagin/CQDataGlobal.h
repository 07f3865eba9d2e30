// The login data: the device identity, the account, the server list with the
// chosen server, the login, DNS and login-path states, and the memory of the
// last login kept in the key-value store (the password only in protected
// form). It also opens the first screen after launch, returns to the login
// screen, sends the role re-login after a reconnect and compares versions.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "ui/loagin/IPassportDelegate.h"

class CQAppInfo;
class CQDataServerList;
class qorSetting;
namespace engine {
class Array;
}

class CQDataGlobal : public engine::Object, public IPassportDelegate {
  public:
    // Where the login road stands; the login controller acts on 1, 3 and 5.
    typedef int LoginState;

    // Tag and z order of the tip-prompt layer on the root layer.
    static constexpr int kTipLayerTag = 564;
    static constexpr int kTipLayerZOrder = 127997;
    // The last-login list keeps at most this many ids.
    static constexpr size_t kMaxLastLoginServiceIds = 5;

    static CQDataGlobal* sharedData();

    // Passport callbacks: each logs its name and returns to the login screen.
    void OnLogonSuccess(const char* text) override;
    void OnLogoneFail(const char* text) override;
    void OnLogoutSuccess(const char* text) override;

    virtual engine::Array* getArrServerList() const { return m_pArrServerList; }
    // The chosen server (retained), or null.
    virtual CQDataServerList* getCurrentServerList() const { return m_pCurrentServerList; }
    virtual void setCurrentServerList(CQDataServerList* server);
    // The server the player chose (retained), or null.
    virtual CQDataServerList* getSwitchDstServer() const { return m_pSwitchDstServer; }
    virtual void setSwitchDstServer(CQDataServerList* server);
    // 0 not resolved, 1 a server list is available, 2 resolving or fetching failed.
    virtual int getDnsState() const { return m_nDnsState; }
    virtual void setDnsState(int state) { m_nDnsState = state; }
    virtual const std::string& getClientVersion() const { return m_strClientVersion; }
    virtual void setClientVersion(const std::string& version) { m_strClientVersion = version; }
    virtual const std::string& getUDID() const { return m_strUDID; }
    virtual void setUDID(const std::string& udid) { m_strUDID = udid; }
    virtual const std::string& getDeviceType() const { return m_strDeviceType; }
    virtual void setDeviceType(const std::string& type) { m_strDeviceType = type; }
    virtual const std::string& getSystemVersion() const { return m_strSystemVersion; }
    virtual void setSystemVersion(const std::string& version) { m_strSystemVersion = version; }
    // Oldest first.
    virtual const std::vector<std::string>& getLastLoginServiceIds() const { return m_vLastLoginServiceIds; }
    // 0 normal start, 1 back to the first screen, 2 after a logout or account
    // switch, 3 a server was chosen or switched.
    virtual int getCurrLoginPath() const { return m_nCurrLoginPath; }
    virtual void setCurrLoginPath(int path) { m_nCurrLoginPath = path; }
    virtual const std::string& getSdkUserId() const { return m_strSdkUserId; }
    virtual void setSdkUserId(const std::string& id) { m_strSdkUserId = id; }
    virtual const std::string& getAccountName() const { return m_strAccountName; }
    virtual void setAccountName(const std::string& name) { m_strAccountName = name; }
    // The plain password (the requests send it); stored only protected.
    virtual const std::string& getPassword() const { return m_strPassword; }
    virtual void setPassword(const std::string& password) {
        m_strPassword = password;
        m_strHeldSeal.clear();
    }
    virtual const std::string& getMail() const { return m_strMail; }
    virtual void setMail(const std::string& mail) { m_strMail = mail; }
    virtual const std::string& getChannel() const { return m_strChannel; }
    virtual void setChannel(const std::string& channel) { m_strChannel = channel; }
    virtual const std::string& getNewPassword() const { return m_strNewPassword; }
    virtual void setNewPassword(const std::string& password) { m_strNewPassword = password; }
    virtual const std::string& getDispatchIP() const { return m_strDispatchIP; }
    virtual void setDispatchIP(const std::string& ip) { m_strDispatchIP = ip; }
    virtual const std::string& getDispatchPort() const { return m_strDispatchPort; }
    virtual void setDispatchPort(const std::string& port) { m_strDispatchPort = port; }
    virtual const std::string& getLastGroupName() const { return m_strLastGroupName; }
    virtual void setLastGroupName(const std::string& name) { m_strLastGroupName = name; }
    virtual const std::string& getLastLoginServiceId() const { return m_strLastLoginServiceId; }
    virtual void setLastLoginServiceId(const std::string& id) { m_strLastLoginServiceId = id; }
    virtual int getLastServerAreaId() const { return m_nLastServerAreaId; }
    virtual void setLastServerAreaId(int id) { m_nLastServerAreaId = id; }
    virtual const std::string& getLastServerId() const { return m_strLastServerId; }
    virtual void setLastServerId(const std::string& id) { m_strLastServerId = id; }
    virtual const std::string& getLastPlayerName() const { return m_strLastPlayerName; }
    virtual void setLastPlayerName(const std::string& name) { m_strLastPlayerName = name; }
    virtual int getLastCompanyCode() const { return m_nLastCompanyCode; }
    virtual void setLastCompanyCode(int code) { m_nLastCompanyCode = code; }
    virtual int getLastMachineCode() const { return m_nLastMachineCode; }
    virtual void setLastMachineCode(int code) { m_nLastMachineCode = code; }
    // The DNS and configuration document's address.
    virtual const std::string& getGameDns() const { return m_strGameDns; }
    virtual void setGameDns(const std::string& dns) { m_strGameDns = dns; }
    // The area server's base address (server list and server detail).
    virtual const std::string& getGameAreaServer() const { return m_strGameAreaServer; }
    virtual void setGameAreaServer(const std::string& address) { m_strGameAreaServer = address; }
    virtual int getGuideProcess() const { return m_nGuideProcess; }
    virtual void setGuideProcess(int process) { m_nGuideProcess = process; }
    virtual const std::string& getAreaCode() const { return m_strAreaCode; }
    virtual void setAreaCode(const std::string& code) { m_strAreaCode = code; }
    virtual int getMachineCode() const { return m_nMachineCode; }
    virtual void setMachineCode(int code) { m_nMachineCode = code; }
    virtual const std::string& getLanguage() const { return m_strLanguage; }
    virtual void setLanguage(const std::string& language) { m_strLanguage = language; }

    LoginState getLoginState() const { return m_nLoginState; }
    void setLoginState(LoginState state) { m_nLoginState = state; }
    CQAppInfo* getAppInfo() const { return m_pAppInfo; }

    // Reads the login memory from the key-value store (the constructor does
    // this once); a missing key gives its default.
    void readStore();
    // Writes the login memory (the password protected) and the last-login list.
    void save();
    void loadLastLoginServiceIds();
    void saveLastLoginServiceIds();
    // Moves or appends the id to the end, dropping the oldest beyond five.
    void addLastLoginServiceId(const std::string& id);

    // A quick-registered account: longer than two characters, starting "JX".
    bool isDefaultAccount() const;
    CQDataServerList* getServerListByIndex(int index) const;
    CQDataServerList* getDefaultServerList() const;
    CQDataServerList* getServerListByGroupName(const std::string& name) const;
    CQDataServerList* getServerListByServiceId(const std::string& id) const;
    // Empties the account values in memory only.
    void logoutAccountClear();
    // Empties the remembered login (not the guide step, area and machine codes) and saves.
    void clearUserDefault();

    // Opens the first screen at once and adds the tip-prompt layer.
    void startGame();
    // DNS state and login path back to 0, then startGame.
    void restart();
    // Clears the socket delegate, closes every screen and queues the login screen.
    void gotoLoginLayer();
    // Ends the game link before a road back to the login screen: what was
    // already asked (a logout) goes out first, then the link, its threads and
    // its reconnects close, and nobody hears of its end.
    static void closeGameLink();
    // Sends the role re-login request (10/24), waiting for its reply.
    void requestActorRelogin();
    // Opens the channel SDK's account page.
    void enterThirdPlatform();

    // The server's version matches the client's (cut before the third dot),
    // or the setting "matchServerVersion" starts with '0'.
    bool isMatchServerVersion(const CQDataServerList* server) const;
    // The text before its third dot, the whole text with fewer dots.
    static std::string getVersionForCompare(const std::string& version);
    // Review mode: the current server's open UDID is "0".
    bool isExamine() const;

    // The area server address with the scheme in front and "/" at the end.
    std::string getAreaServerBase() const;
    // The device id scrambled with the build's key, as comma-separated hex pairs.
    std::string getScrambledUDID() const;

    // The settings read from now on (the shared ones when null; not owned);
    // the application info is read again from them.
    void useSettings(const qorSetting* settings);

    CQDataGlobal(const CQDataGlobal&) = delete;
    CQDataGlobal& operator=(const CQDataGlobal&) = delete;

  private:
    struct StoreKey;

    CQDataGlobal();
    ~CQDataGlobal() override;

    // The keys of the login memory, in the order they are read and written.
    static const std::vector<StoreKey>& storeKeys();

    const qorSetting& settings() const;
    bool settingStartsWith(const char* key, char first) const;

    engine::Array* m_pArrServerList;                   // retained
    CQDataServerList* m_pCurrentServerList = nullptr;  // retained
    CQDataServerList* m_pSwitchDstServer = nullptr;    // retained
    int m_nDnsState = 0;
    std::string m_strClientVersion;
    std::string m_strUDID;
    std::string m_strDeviceType;
    std::string m_strSystemVersion;
    std::vector<std::string> m_vLastLoginServiceIds;
    int m_nCurrLoginPath = 0;
    LoginState m_nLoginState = 0;
    std::string m_strSdkUserId;
    std::string m_strAccountName;
    std::string m_strPassword;
    // The stored seal while the install key cannot be read: saved back as it is.
    std::string m_strHeldSeal;
    std::string m_strMail;
    std::string m_strChannel;
    std::string m_strNewPassword;
    std::string m_strDispatchIP;
    std::string m_strDispatchPort;
    std::string m_strLastGroupName;
    std::string m_strLastLoginServiceId;
    int m_nLastServerAreaId = 0;
    std::string m_strLastServerId;
    std::string m_strLastPlayerName;
    int m_nLastCompanyCode = 0;
    int m_nLastMachineCode = 0;
    std::string m_strGameDns;
    std::string m_strGameAreaServer;
    int m_nGuideProcess = 0;
    std::string m_strAreaCode;
    int m_nMachineCode = -1;
    std::string m_strLanguage;
    CQAppInfo* m_pAppInfo = nullptr;           // owned
    const qorSetting* m_pSettings = nullptr;   // not owned; null: the shared settings
};
