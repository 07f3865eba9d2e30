// The account centre: the current account and server, and either quick
// registration (a quick-registered account) or the account functions (log
// out, change the password, retrieve it or bind a mail address), plus
// clearing the remembered login. It is a popup of the shared root layer.
// Its static logout is also what the SDK login object, the account login
// dialog and the server switch call.
#pragma once

#include <string>

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/klib/KUiMenuItems.h"

class AbstractData;
class KUiScrollLayer;
namespace engine {
class Layer;
class Menu;
class Object;
}  // namespace engine

class KAccountCentreDlg : public qorUiTouchLayer {
  public:
    // Null when a picture, label, menu or list cannot be made.
    static KAccountCentreDlg* create();
    KAccountCentreDlg() = default;
    // Creates the dialog, opens it on the shared root layer and hides the
    // heads-up screen; nothing when it cannot be made.
    static void popupDlg();
    ~KAccountCentreDlg() override;

    // The server switch dialog while it is open (retained).
    virtual engine::Layer* getSelectServerLayer() const { return m_pSelectServerLayer; }
    virtual void setSelectServerLayer(engine::Layer* layer);

    // Sends the logout, forgets the account, releases the current server's
    // role and asks for a new SDK login; changes no screen.
    static void logout();
    // The logout request 10/27 (account id 0, empty key); no reply is awaited.
    static void sACCOUNT_Logout();

    // The two faces of the list; a null list does nothing.
    void initUiUnregistered(KUiScrollLayer* layer);
    void initUiRegistered(KUiScrollLayer* layer);

    void onClickExitButton(engine::Object* sender);
    void onClickQuickRegisterButton(engine::Object* sender);
    void onClickClearRecordButton(engine::Object* sender);
    void onClickLogoutButton(engine::Object* sender);
    void onClickModifyPasswordButton(engine::Object* sender);
    void onClickRetrievePasswordButton(engine::Object* sender);
    void onClickBindMailButton(engine::Object* sender);
    void onClickSwitchServerButton(engine::Object* sender);
    // The confirmation boxes' answers (2 is OK).
    void onResumeFromConfirmClearRecord(int result);
    void onResumeFromConfirmLogout(int result);
    // The server switch dialog's choice, or null when it was left.
    void onResumeFromSwitchServer(engine::Object* server);

    void setNetProtocolCallback(bool on);
    // A request that could not be sent releases the lock; nothing is consumed.
    bool netProtocolCallback(AbstractData* message);

    bool init() override;
    // Base behaviour, the per-frame update and the dark mask beneath.
    void onEnter() override;
    void onExit() override;
    // Counts the input lock down.
    void update(float dt) override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

    KUiScrollLayer* getScrollLayer() const { return m_pScrollLayer; }
    KUiMenuItems* getMenuItems() { return &m_menuItems; }
    KTOVRA::DisableTouch& getDisableTouch() { return m_disableTouch; }
    engine::Menu* getMenu() const { return m_pMenu; }
    const qorFontSetting& getFontSetting() const { return m_fontSetting; }

  private:
    // Adds the node to the list at the cursor, top-centred; null passes through.
    engine::Node* place(KUiScrollLayer* layer, engine::Node* node, int y);
    // The header row; its height, or -1 when it cannot be made.
    int addHeader(KUiScrollLayer* layer, int y);
    // An information row of the GBK prefix and the value; its height, or -1.
    int addInfoRow(KUiScrollLayer* layer, int y, const char* gbkPrefix, const std::string& value);
    // The server row: its height, or -1 when there is no current server
    // (then only the row's picture is placed).
    int addServerRow(KUiScrollLayer* layer, int y);
    // A caption button in the list and the menu-item group; its height or -1.
    int addButton(KUiScrollLayer* layer, int y, const char* gbkText,
                  void (KAccountCentreDlg::*handler)(engine::Object*));
    // Opens the form in the centre's place; nothing when it cannot be made.
    void swapTo(engine::Node* form);
    // The confirmation box with the centre as listener, then the lock.
    void confirm(const char* gbkText, void (KAccountCentreDlg::*answer)(int));

    qorFontSetting m_fontSetting;
    KUiMenuItems m_menuItems;
    KTOVRA::DisableTouch m_disableTouch;
    engine::Layer* m_pSelectServerLayer = nullptr;  // retained
    KUiScrollLayer* m_pScrollLayer = nullptr;       // a child of the window
    engine::Menu* m_pMenu = nullptr;                // a child of the window
};
