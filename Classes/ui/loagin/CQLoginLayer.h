// The login screen: drives the channel-SDK login through the login state,
// opens the server list, lets the dispatch layer connect to the chosen server,
// logs the account and then the role in and, once the role's data arrived,
// saves the login memory, fills the role and opens the world scene. While it
// is open it also shows the client-update notice and the failures of its
// requests, and hosts the older account flow and the role creation page.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"
#include "ui/loagin/CQLoginListener.h"
#include "ui/loagin/ILoginObj.h"
#include "ui/loagin/IPassportDelegate.h"

class AbstractData;
class CQAccountRegister;
class CQCreatePlayerLayer;
class CQLoginBackgroundLayer;
class CQLoginDispatchLayer;
class CQLoginDnsLayer;
class KAccountLoginDlg;

class CQLoginLayer : public qorUiTouchLayer,
                     public CLoginListener,
                     public CRegisterListener,
                     public ILoginObjDelegate,
                     public IPassportDelegate {
  public:
    static constexpr int kDnsLayerTag = 3;
    static constexpr int kDnsLayerZOrder = 11;
    static constexpr int kDispatchLayerTag = 4;
    static constexpr int kDispatchLayerZOrder = 12;
    static constexpr int kModifyPasswordTag = 6;
    static constexpr int kModifyPasswordZOrder = 14;
    static constexpr int kConnectedTag = 7;
    static constexpr int kConnectedZOrder = 15;
    // The items of the account panels.
    static constexpr int kItemChangePassword = 16;
    static constexpr int kItemLogout = 17;

    static CQLoginLayer* create();
    CQLoginLayer() = default;
    // Releases its layers; the login object forgets this screen as its delegate.
    ~CQLoginLayer() override;

    bool init() override;
    // Handlers for 10, 1, -127 and 20, then the per-frame update.
    void onEnter() override;
    void onExit() override;
    // Acts on the login state 1, 3 and 5.
    void update(float dt) override;

    // CLoginListener: the account login dialog.
    void onLoginClose() override;
    void onLoginOk(const std::string& account, const std::string& password) override;
    void onRegister() override;
    // CRegisterListener: the register panel.
    void onRegisterClose() override;
    void onRegisterOk(const std::string& account, const std::string& password) override;
    void onReturnLogin() override;
    // ILoginObjDelegate: the channel SDK's login.
    void OnSDKLogonSuccess(engine::Object* data) override;
    void OnSDKLogoneFail(engine::Object* data) override;

    virtual KAccountLoginDlg* getAccountLoginLayer() const { return m_pAccountLoginLayer; }
    // Retains the new dialog and releases the old one.
    virtual void setAccountLoginLayer(KAccountLoginDlg* dialog);
    virtual std::string getUpdateAppUrl() const { return m_strUpdateAppUrl; }

    // Requests.
    void requestLogin(const std::string& account, const std::string& password, const std::string& udid);
    void requestQuickRegister();
    void requestRandomPlayerName(int job);
    void requestActorList();
    void requestActorLogin();
    void requestRegister(const std::string& name, const std::string& password);
    void requestModifyPassword(const std::string& oldPassword, const std::string& newPassword);
    void requestLogout();

    // Screens and dialogs.
    void enterServerListLayer();
    void enterAccounLoginLayer();
    void enterCreatePlayerLayer();
    void enterAccountRegisterLayer();
    void enterModifyPasswordLayer();
    void enterConnectedLayer();
    void releaseLayerByTag(int tag);
    void enterGame() {}

    // The chosen server (a server record; null shows the role creation page).
    void selectServerCB(engine::Object* object);
    void onDispatchServerSuccess();
    void onDispatchServerFail();
    void onDnsCallback();

    // Consumes the messages this screen handles.
    bool handleNetProtocol(AbstractData* message);

    // Notice answers.
    void onRetryDns(int button);
    void onResumeFromMaintainNote(int button);
    void onResumeFromBadNetNote(int button);
    void onEndLoginFailNote(int button);
    void updateAppVersion(int button);
    void onChoiceOtherServer(int button);
    void loginFailCallBack();
    void onConnectedCallback(engine::Node* node);
    void onModifyPasswordCallback(engine::Node* node, void* data);

    CQLoginBackgroundLayer* getTipLayer() const { return m_pTipLayer; }
    CQLoginDnsLayer* getDnsLayer() const { return m_pDnsLayer; }
    CQLoginDispatchLayer* getDispatchLayer() const { return m_pDispatchLayer; }
    CQCreatePlayerLayer* getCreatePlayerLayer() const { return m_pCreatePlayerLayer; }
    CQAccountRegister* getRegisterLayer() const { return m_pRegisterLayer; }
    ILoginObj* getLoginObj() const { return m_pLoginObj; }

  private:
    void initNetProtocol();
    void uninitNetProtocol();
    void setProcessTip(const char* text);
    void clearLastPlayGameState();
    // The registered server list panel on the shared layer.
    void openServerPanel();

    void handleLoginOk(AbstractData* message);
    void handleLoginFail(AbstractData* message);
    void handleSendRoleActorList(AbstractData* message);
    void handleRoleActorLoginOk(AbstractData* message);
    void handleRegisterOk(AbstractData* message);
    void handleRandomPlayerName(AbstractData* message);
    void handleModifyPasswordOk();
    void handleUpdate(AbstractData* message);
    void handleError(AbstractData* message);

    CQLoginBackgroundLayer* m_pTipLayer = nullptr;        // retained
    CQLoginDnsLayer* m_pDnsLayer = nullptr;               // retained
    CQLoginDispatchLayer* m_pDispatchLayer = nullptr;     // retained
    CQCreatePlayerLayer* m_pCreatePlayerLayer = nullptr;  // retained
    KAccountLoginDlg* m_pAccountLoginLayer = nullptr;     // retained
    CQAccountRegister* m_pRegisterLayer = nullptr;        // retained
    std::string m_strUpdateAppUrl;
    ILoginObj* m_pLoginObj = nullptr;  // not owned
    std::string m_strAccountName;
    std::string m_strPassword;
};
