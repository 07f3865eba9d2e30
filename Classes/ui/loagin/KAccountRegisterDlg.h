// The registration form of the account centre: user name, password, its
// repetition and an optional mail address. OK checks them and asks the
// server to bind the account; its answer becomes the remembered login.
#pragma once

#include <string>

#include "ui/loagin/KAccountFormDlg.h"

class KAccountRegisterDlg : public KAccountFormDlg {
  public:
    // Null when a picture, label, menu or box cannot be made.
    static KAccountRegisterDlg* create();
    KAccountRegisterDlg() = default;
    ~KAccountRegisterDlg() override;

    virtual engine::EditBox* getUserNameBox() const { return m_pUserNameBox; }
    virtual void setUserNameBox(engine::EditBox* box);
    virtual engine::EditBox* getPasswordBox() const { return m_pPasswordBox; }
    virtual void setPasswordBox(engine::EditBox* box);
    virtual engine::EditBox* getConfirmBox() const { return m_pConfirmBox; }
    virtual void setConfirmBox(engine::EditBox* box);
    virtual engine::EditBox* getMailBox() const { return m_pMailBox; }
    virtual void setMailBox(engine::EditBox* box);

    bool init() override;
    // The checks in order (the first failing one is shown), then the request.
    void onClickOkButton(engine::Object* sender) override;
    // 10/55 with the name, password and mail; the account id goes out as 0.
    void sACCOUNT_BindAccount(const std::string& userName, const std::string& password,
                              const std::string& mail);
    // The answer's account, password and mail are remembered; a box names the account.
    void gACCOUNT_BindAccountOk(AbstractData* answer);

    static constexpr int kNameLength = 16;

  protected:
    int getAnswerSubType() const override { return 56; }
    void onAnswer(AbstractData* answer) override { gACCOUNT_BindAccountOk(answer); }

  private:
    engine::EditBox* m_pUserNameBox = nullptr;  // retained
    engine::EditBox* m_pPasswordBox = nullptr;  // retained
    engine::EditBox* m_pConfirmBox = nullptr;   // retained
    engine::EditBox* m_pMailBox = nullptr;      // retained
};
