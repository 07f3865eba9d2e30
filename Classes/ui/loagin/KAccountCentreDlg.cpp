#include "ui/loagin/KAccountCentreDlg.h"

#include "ACCOUNT.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

void KAccountCentreDlg::sACCOUNT_Logout() {
    AbstractData* message = ProtocolCreator::New(10, 27);
    ACCOUNT_Logout* logoutMessage = dynamic_cast<ACCOUNT_Logout*>(message);
    if (logoutMessage == nullptr) {
        delete message;
        return;
    }
    logoutMessage->setAccountId(0);
    logoutMessage->setKey("");
    qorNetConnect::sharedNetConnect()->sendRequest(logoutMessage);
}

void KAccountCentreDlg::logout() {
    sACCOUNT_Logout();
    CQDataGlobal* login = CQDataGlobal::sharedData();
    login->logoutAccountClear();
    if (CQDataServerList* server = login->getCurrentServerList()) {
        server->setServerState(2);
        server->setCurrentActor(nullptr);
    }
    login->setCurrLoginPath(2);
    login->setLoginState(1);
}
