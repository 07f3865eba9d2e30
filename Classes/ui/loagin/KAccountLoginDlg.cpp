#include "ui/loagin/KAccountLoginDlg.h"

#include "ui/loagin/CQLoginListener.h"

KAccountLoginDlg* KAccountLoginDlg::create(CLoginListener* listener) {
    KAccountLoginDlg* dialog = new KAccountLoginDlg(listener);
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->setTouchEnabled(true, true);
    dialog->autorelease();
    return dialog;
}

void KAccountLoginDlg::onOk() {
    if (m_pListener != nullptr) {
        m_pListener->onLoginOk(m_strUserName, m_strPassword);
    }
}
