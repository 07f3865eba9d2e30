#include "ui/loagin/CQDataGlobal.h"

#include <cstdlib>

#include "ACCOUNT.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/guide/xpTipTo.h"
#include "ui/guide/xpTipToTargetManagement.h"
#include "ui/loagin/CQAppInfo.h"
#include "ui/loagin/CQDataServerList.h"

CQDataGlobal* CQDataGlobal::sharedData() {
    static CQDataGlobal s_data;
    return &s_data;
}

CQDataGlobal::CQDataGlobal() : m_pAppInfo(new CQAppInfo()) {}

CQDataGlobal::~CQDataGlobal() {
    if (m_pCurrentServerList != nullptr) m_pCurrentServerList->release();
    delete m_pAppInfo;
}

void CQDataGlobal::setCurrentServerList(CQDataServerList* server) {
    if (server == m_pCurrentServerList) return;
    if (server != nullptr) server->retain();
    if (m_pCurrentServerList != nullptr) m_pCurrentServerList->release();
    m_pCurrentServerList = server;
}

void CQDataGlobal::startGame() {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    const char* skip = qorSetting::sharedQorSetting()->getValue("skipDnsSelect");
    if (m_pAppInfo->isReleaseVersion()) {
        m_strGameDns = m_pAppInfo->getDns();
        manager->pushLayerAtOnce("CQFPLayer", 0, false);
    } else if (skip != nullptr && skip[0] == '1') {
        m_strGameDns = m_pAppInfo->getDns();
        m_strGameAreaServer = qorSetting::sharedQorSetting()->getValue("defaultDnsAddress");
        manager->pushLayerAtOnce("CQFPLayer", 0, false);
    } else {
        manager->pushLayerAtOnce("CQSelectServerLayer", 0, false);
    }
    NotifyManager::shareNotifyManager()->closeCircleLoading();
    xpTipToTargetManagement::sharexpTipToTargetManagement();
    xpTipTo* tip = xpTipTo::create();
    qorSysGameLayer* root = manager->getSharedLayer();
    if (tip != nullptr && root != nullptr) {
        root->addChild(tip, kTipLayerZOrder, kTipLayerTag);
        root->pushProtectChild(tip);
    }
}

void CQDataGlobal::restart() {
    m_nDnsState = 0;
    m_nCurrLoginPath = 0;
    startGame();
}

void CQDataGlobal::gotoLoginLayer() {
    // The game connection ends here, threads and reconnects with it: the login
    // screen opens its own. Not to be called from inside a connection's own events.
    qorNetConnect::sharedNetConnect()->closeConnection();
    qorNetConnect::sharedNetConnect()->setSocketDelegate(nullptr);
    qorGameMgr::sharedGameMgr()->popAllLayer();
    m_nDnsState = 0;
    m_nCurrLoginPath = 0;
    qorGameMgr::sharedGameMgr()->pushLayer("CQLoginLayer", 0, false);
}

void CQDataGlobal::requestActorRelogin() {
    ACCOUNT_RoleActorReLogin* request = new ACCOUNT_RoleActorReLogin();
    request->setUdid(m_strUDID);
    request->setAccountName(m_strAccountName);
    request->setPassWord(m_strPassword);
    request->setPlayerName(m_strLastPlayerName);
    request->setVersion(m_strClientVersion);
    request->setChannel(std::atoi(m_strChannel.c_str()));
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}
