// The password retrieval form of the account centre: one mail box; OK checks
// the address and asks the server to send the password there.
#pragma once

#include <string>

#include "ui/loagin/KAccountFormDlg.h"

class KAccountRetrievePasswordDlg : public KAccountMailFormDlg {
  public:
    // Null when a picture, label, menu or box cannot be made.
    static KAccountRetrievePasswordDlg* create();
    KAccountRetrievePasswordDlg() = default;

    bool init() override;
    // Remembers the address in the login data, then 10/60.
    void sACCOUNT_FindPassword(const std::string& mail);
    // The server's text as a floating notice; the dialog closes.
    void gACCOUNT_FindPasswordOk(AbstractData* answer);

  protected:
    const char* getInvalidMailText() const override { return "邮箱帐号格式无效, 请重新输入"; }
    void sendMail(const std::string& mail) override { sACCOUNT_FindPassword(mail); }
    int getAnswerSubType() const override { return 61; }
    void onAnswer(AbstractData* answer) override { gACCOUNT_FindPasswordOk(answer); }
};
