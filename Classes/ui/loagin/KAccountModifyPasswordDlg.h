// The password change form of the account centre: the old password, the new
// one and its repetition. OK checks them and sends the change; its answer
// makes the new password the remembered one.
#pragma once

#include <string>

#include "ui/loagin/KAccountFormDlg.h"

class KAccountModifyPasswordDlg : public KAccountFormDlg {
  public:
    // Null when a picture, label, menu or box cannot be made.
    static KAccountModifyPasswordDlg* create();
    KAccountModifyPasswordDlg() = default;
    ~KAccountModifyPasswordDlg() override;

    virtual engine::EditBox* getOldPasswordBox() const { return m_pOldPasswordBox; }
    virtual void setOldPasswordBox(engine::EditBox* box);
    virtual engine::EditBox* getNewPasswordBox() const { return m_pNewPasswordBox; }
    virtual void setNewPasswordBox(engine::EditBox* box);
    virtual engine::EditBox* getNewConfirmBox() const { return m_pNewConfirmBox; }
    virtual void setNewConfirmBox(engine::EditBox* box);

    bool init() override;
    // The checks in order (the first failing one is shown), then the request.
    void onClickOkButton(engine::Object* sender) override;
    // Keeps the new password in the login data until the answer, then 10/50.
    void sACCOUNT_ModifyPassword(const std::string& oldPassword, const std::string& newPassword);
    // The new password becomes the remembered one; a box confirms the change.
    void gACCOUNT_ModifyPasswordOk(AbstractData* answer);

    static constexpr int kPasswordLength = 12;

  protected:
    int getAnswerSubType() const override { return 51; }
    void onAnswer(AbstractData* answer) override { gACCOUNT_ModifyPasswordOk(answer); }

  private:
    engine::EditBox* m_pOldPasswordBox = nullptr;  // retained
    engine::EditBox* m_pNewPasswordBox = nullptr;  // retained
    engine::EditBox* m_pNewConfirmBox = nullptr;   // retained
};
