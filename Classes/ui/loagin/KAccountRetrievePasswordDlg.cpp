/*
 * Asks for a mail address through the shared mail form, sends the request for it, and passes the
 * text of the server's answer to showAnswer.
 */
#include "ui/loagin/KAccountRetrievePasswordDlg.h"

#include "ACCOUNT.h"
#include "qor/base/qorGameMgr.h"

KAccountRetrievePasswordDlg* KAccountRetrievePasswordDlg::create() {
    return qorNewInitedLayer<KAccountRetrievePasswordDlg>();
}

bool KAccountRetrievePasswordDlg::init() {
    return initMailForm("找回密码", 3, false);
}

void KAccountRetrievePasswordDlg::sACCOUNT_FindPassword(const std::string& mail) {
    ACCOUNT_FindPassword* request = newRequest<ACCOUNT_FindPassword>(60);
    if (request == nullptr) return;
    request->setEmail(mail);
    sendMailRequest(request, mail);
}

void KAccountRetrievePasswordDlg::gACCOUNT_FindPasswordOk(AbstractData* answer) {
    // An answer of another type is ignored, so no notice is shown for it.
    if (ACCOUNT_FindPasswordOk* ok = dynamic_cast<ACCOUNT_FindPasswordOk*>(answer))
        showAnswer(ok->getMessage());
}
