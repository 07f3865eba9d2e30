// The mail binding form of the account centre: one mail box; OK checks the
// address and asks the server to bind it to the account.
#pragma once

#include <string>

#include "ui/loagin/KAccountFormDlg.h"

class KAccountBindMailDlg : public KAccountMailFormDlg {
  public:
    // Null when a picture, label, menu or box cannot be made.
    static KAccountBindMailDlg* create();
    KAccountBindMailDlg() = default;

    bool init() override;
    // Remembers the address in the login data, then 10/62.
    void sACCOUNT_BindEmail(const std::string& mail);
    // The server's text as a floating notice; the dialog closes.
    void gACCOUNT_BindEmailOk(AbstractData* answer);

  protected:
    const char* getInvalidMailText() const override { return "邮箱账号格式无效, 请重新输入"; }
    void sendMail(const std::string& mail) override { sACCOUNT_BindEmail(mail); }
    int getAnswerSubType() const override { return 63; }
    void onAnswer(AbstractData* answer) override { gACCOUNT_BindEmailOk(answer); }
};
