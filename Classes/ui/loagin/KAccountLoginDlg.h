// The account login dialog of the older account flow. So far only what the
// login screen uses: its owner and the account it is preset with.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

class CLoginListener;

class KAccountLoginDlg : public qorUiTouchLayer {
  public:
    // The dialog with its owner (not retained); touches claimed.
    static KAccountLoginDlg* create(CLoginListener* listener);

    CLoginListener* getListener() const { return m_pListener; }
    // The account shown in the fields; the password field never shows its text.
    void setUserName(const std::string& name) { m_strUserName = name; }
    const std::string& getUserName() const { return m_strUserName; }
    void setPassword(const std::string& password) { m_strPassword = password; }
    bool hasPassword() const { return !m_strPassword.empty(); }

    // The OK button: the fields to the owner.
    void onOk();

  private:
    explicit KAccountLoginDlg(CLoginListener* listener) : m_pListener(listener) {}

    CLoginListener* m_pListener;  // not retained
    std::string m_strUserName;
    std::string m_strPassword;
};
