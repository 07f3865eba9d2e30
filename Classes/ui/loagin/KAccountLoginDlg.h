// The account login dialog: account name and password fields and an OK
// button. OK checks the input and hands the account to the owner; the close
// button asks the owner to close it. Touches are claimed and swallowed while
// it is open.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class EditBox;
class Menu;
class Object;
}  // namespace engine
class CLoginListener;

class KAccountLoginDlg : public qorUiTouchLayer {
  public:
    // The dialog with its owner (not retained); null when it cannot be built.
    static KAccountLoginDlg* create(CLoginListener* listener);
    ~KAccountLoginDlg() override;

    virtual engine::EditBox* getUserNameBox() const { return m_pUserNameBox; }
    virtual void setUserNameBox(engine::EditBox* box);
    virtual engine::EditBox* getPasswordBox() const { return m_pPasswordBox; }
    virtual void setPasswordBox(engine::EditBox* box);

    CLoginListener* getListener() const { return m_pListener; }
    // Into the fields; nothing when a field is missing. The password field stays masked.
    void setUserName(const std::string& name);
    std::string getUserName() const;
    void setPassword(const std::string& password);
    bool hasPassword() const;
    engine::Menu* getMenu() const { return m_pMenu; }

    // OK: the lower-cased account without blanks and the lower-cased password
    // to the owner, once both are at least six bytes long.
    void onClickOkButton(engine::Object* sender);
    // Close: the owner decides; the dialog does not close itself.
    void onClickExitButton(engine::Object* sender);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

    static constexpr int kMinLength = 6;
    static constexpr int kMaxLength = 16;

  private:
    explicit KAccountLoginDlg(CLoginListener* listener) : m_pListener(listener) {}

    engine::EditBox* m_pUserNameBox = nullptr;  // retained
    engine::EditBox* m_pPasswordBox = nullptr;  // retained
    CLoginListener* m_pListener;                // not retained
    engine::Menu* m_pMenu = nullptr;            // a child of the window
};
