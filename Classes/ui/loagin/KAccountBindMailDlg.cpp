/*
 * Wraps a mail address in the bind request and shows the text of the server's answer, relying on
 * the mail form base for window and sending; an answer of another type is dropped silently.
 */
#include "ui/loagin/KAccountBindMailDlg.h"

#include "ACCOUNT.h"
#include "qor/base/qorGameMgr.h"

KAccountBindMailDlg* KAccountBindMailDlg::create() {
    return qorNewInitedLayer<KAccountBindMailDlg>();
}

bool KAccountBindMailDlg::init() {
    return initMailForm("绑定邮箱", 2, true);
}

void KAccountBindMailDlg::sACCOUNT_BindEmail(const std::string& mail) {
    ACCOUNT_BindEmail* request = newRequest<ACCOUNT_BindEmail>(62);
    if (request == nullptr) return;
    request->setEmail(mail);
    sendMailRequest(request, mail);
}

void KAccountBindMailDlg::gACCOUNT_BindEmailOk(AbstractData* answer) {
    if (ACCOUNT_BindEmailOk* ok = dynamic_cast<ACCOUNT_BindEmailOk*>(answer)) showAnswer(ok->getMessage());
}
