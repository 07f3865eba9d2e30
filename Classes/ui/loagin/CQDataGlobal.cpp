#include "ui/loagin/CQDataGlobal.h"

#include <algorithm>
#include <cstdlib>

#include "ACCOUNT.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SecretStore.h"
#include "net/socket/qorNetConnect.h"
#include "platform/BuildConfig.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/guide/xpTipTo.h"
#include "ui/guide/xpTipToTargetManagement.h"
#include "ui/loagin/CQAppInfo.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQStoredPassword.h"
#include "ui/loagin/qorUiPassport.h"

namespace {

const char* const kScheme = "http://";
const char* const kPasswordKey = "password";
const char* const kLastLoginServiceIdsKey = "lastLoginServiceIds";

void retainInto(CQDataServerList*& slot, CQDataServerList* server) {
    if (server == slot) return;
    if (server != nullptr) server->retain();
    if (slot != nullptr) slot->release();
    slot = server;
}

}  // namespace

// One key of the login memory: a text field, or an integer field with its default.
struct CQDataGlobal::StoreKey {
    const char* key;
    std::string CQDataGlobal::*text;
    int CQDataGlobal::*number;
    int defaultNumber;
};

const std::vector<CQDataGlobal::StoreKey>& CQDataGlobal::storeKeys() {
    static const std::vector<StoreKey> s_keys = {
        {"accountname", &CQDataGlobal::m_strAccountName, nullptr, 0},
        {kPasswordKey, &CQDataGlobal::m_strPassword, nullptr, 0},
        {"dispatchip", &CQDataGlobal::m_strDispatchIP, nullptr, 0},
        {"dispatchport", &CQDataGlobal::m_strDispatchPort, nullptr, 0},
        {"groupname", &CQDataGlobal::m_strLastGroupName, nullptr, 0},
        {"areaid", nullptr, &CQDataGlobal::m_nLastServerAreaId, 0},
        {"serverid", &CQDataGlobal::m_strLastServerId, nullptr, 0},
        {"playername", &CQDataGlobal::m_strLastPlayerName, nullptr, 0},
        {"companycode", nullptr, &CQDataGlobal::m_nLastCompanyCode, 0},
        {"machinecode", nullptr, &CQDataGlobal::m_nLastMachineCode, 0},
        {"guideprocess", nullptr, &CQDataGlobal::m_nGuideProcess, 0},
        {"areacode", &CQDataGlobal::m_strAreaCode, nullptr, 0},
        {"servermachinecode", nullptr, &CQDataGlobal::m_nMachineCode, -1},
        {"lastLoginServiceId", &CQDataGlobal::m_strLastLoginServiceId, nullptr, 0},
    };
    return s_keys;
}

CQDataGlobal* CQDataGlobal::sharedData() {
    static CQDataGlobal s_data;
    return &s_data;
}

CQDataGlobal::CQDataGlobal() : m_pArrServerList(new engine::Array()) {
    readStore();
    m_pAppInfo = new CQAppInfo();
    m_strClientVersion = WUtil::getAppVersion();
    m_strChannel = std::to_string(WUtil::GetChannelId());
    m_strUDID = WUtil::GetUDID();
    m_strDeviceType = WUtil::getIPhoneDeviceType();
    m_strSystemVersion = WUtil::getIPhoneSystemVersion();
    m_nLoginState = 0;
}

CQDataGlobal::~CQDataGlobal() {
    if (m_pCurrentServerList != nullptr) m_pCurrentServerList->release();
    if (m_pSwitchDstServer != nullptr) m_pSwitchDstServer->release();
    m_pArrServerList->release();
    delete m_pAppInfo;
}

void CQDataGlobal::OnLogonSuccess(const char* /*text*/) {
    engine::log("CQDataGlobal::OnLogonSuccess");
    gotoLoginLayer();
}

void CQDataGlobal::OnLogoneFail(const char* /*text*/) {
    engine::log("CQDataGlobal::OnLogoneFail");
    gotoLoginLayer();
}

void CQDataGlobal::OnLogoutSuccess(const char* /*text*/) {
    engine::log("CQDataGlobal::OnLogoutSuccess");
    gotoLoginLayer();
}

void CQDataGlobal::setCurrentServerList(CQDataServerList* server) {
    retainInto(m_pCurrentServerList, server);
}

void CQDataGlobal::setSwitchDstServer(CQDataServerList* server) {
    retainInto(m_pSwitchDstServer, server);
}

void CQDataGlobal::readStore() {
    const engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    for (const StoreKey& key : storeKeys()) {
        if (key.number != nullptr) {
            this->*key.number = store.getIntegerForKey(key.key, key.defaultNumber);
        } else {
            this->*key.text = store.getStringForKey(key.key, "");
        }
    }
    m_strHeldSeal.clear();
    if (CQStoredPassword::isProtected(m_strPassword)) {
        const std::vector<unsigned char> key = engine::SecretStore::installKey();
        if (key.empty()) {
            // The key may be back next time: the seal stays stored, the login asks for the password.
            engine::log("login data: no install key; the stored password is kept for later");
            m_strHeldSeal = m_strPassword;
            m_strPassword.clear();
        } else {
            m_strPassword = CQStoredPassword::reveal(m_strPassword, key);
            if (m_strPassword.empty()) {
                engine::log("login data: the stored password cannot be read; it is forgotten");
            }
        }
    }
    loadLastLoginServiceIds();
}

void CQDataGlobal::save() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    for (const StoreKey& key : storeKeys()) {
        if (key.number != nullptr) {
            store.setIntegerForKey(key.key, this->*key.number);
        } else if (key.text == &CQDataGlobal::m_strPassword) {
            std::string stored = m_strHeldSeal;
            if (!m_strPassword.empty()) {
                stored = CQStoredPassword::protect(m_strPassword, engine::SecretStore::installKey());
                if (stored.empty()) {
                    engine::log("login data: no install key; the password is not remembered");
                }
            }
            store.setStringForKey(key.key, stored);
        } else {
            store.setStringForKey(key.key, this->*key.text);
        }
    }
    saveLastLoginServiceIds();
    // Written and synced on the store's writer thread: the login's frame does not wait for the disk.
    store.flushInBackground();
}

void CQDataGlobal::loadLastLoginServiceIds() {
    std::string text = engine::KeyValueStore::getInstance().getStringForKey(kLastLoginServiceIdsKey, "");
    if (text.empty()) return;
    m_vLastLoginServiceIds = qorUtil::splitString(text, ",");
}

void CQDataGlobal::saveLastLoginServiceIds() {
    std::string text;
    for (size_t i = 0; i < m_vLastLoginServiceIds.size(); ++i) {
        if (i > 0) text += ",";
        text += m_vLastLoginServiceIds[i];
    }
    engine::KeyValueStore::getInstance().setStringForKey(kLastLoginServiceIdsKey, text);
}

void CQDataGlobal::addLastLoginServiceId(const std::string& id) {
    auto found = std::find(m_vLastLoginServiceIds.begin(), m_vLastLoginServiceIds.end(), id);
    if (found != m_vLastLoginServiceIds.end()) m_vLastLoginServiceIds.erase(found);
    if (m_vLastLoginServiceIds.size() >= kMaxLastLoginServiceIds) {
        m_vLastLoginServiceIds.erase(m_vLastLoginServiceIds.begin());
    }
    m_vLastLoginServiceIds.push_back(id);
}

bool CQDataGlobal::isDefaultAccount() const {
    return m_strAccountName.size() > 2 && m_strAccountName.compare(0, 2, "JX") == 0;
}

CQDataServerList* CQDataGlobal::getServerListByIndex(int index) const {
    if (index < 0 || static_cast<unsigned int>(index) >= m_pArrServerList->count()) return nullptr;
    return static_cast<CQDataServerList*>(m_pArrServerList->objectAtIndex(static_cast<unsigned int>(index)));
}

CQDataServerList* CQDataGlobal::getDefaultServerList() const {
    return getServerListByIndex(0);
}

CQDataServerList* CQDataGlobal::getServerListByGroupName(const std::string& name) const {
    for (engine::Object* object : *m_pArrServerList) {
        CQDataServerList* server = static_cast<CQDataServerList*>(object);
        if (server->getGroupName() == name) return server;
    }
    return nullptr;
}

CQDataServerList* CQDataGlobal::getServerListByServiceId(const std::string& id) const {
    for (engine::Object* object : *m_pArrServerList) {
        CQDataServerList* server = static_cast<CQDataServerList*>(object);
        if (server->getServiceId() == id) return server;
    }
    return nullptr;
}

void CQDataGlobal::logoutAccountClear() {
    m_strAccountName.clear();
    m_strPassword.clear();
    m_strHeldSeal.clear();
    m_strDispatchIP.clear();
    m_strDispatchPort.clear();
    m_strLastPlayerName.clear();
    m_strMail.clear();
}

void CQDataGlobal::clearUserDefault() {
    logoutAccountClear();
    m_strLastGroupName.clear();
    m_strLastServerId.clear();
    m_strLastLoginServiceId.clear();
    m_vLastLoginServiceIds.clear();
    m_nLastServerAreaId = 0;
    m_nLastCompanyCode = 0;
    m_nLastMachineCode = 0;
    save();
}

const qorSetting& CQDataGlobal::settings() const {
    return m_pSettings != nullptr ? *m_pSettings : *qorSetting::sharedQorSetting();
}

bool CQDataGlobal::settingStartsWith(const char* key, char first) const {
    return settings().getValue(key)[0] == first;
}

void CQDataGlobal::useSettings(const qorSetting* settings) {
    m_pSettings = settings;
    m_pAppInfo->readFrom(this->settings());
}

void CQDataGlobal::startGame() {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    if (m_pAppInfo->isReleaseVersion()) {
        m_strGameDns = m_pAppInfo->getDns();
        manager->pushLayerAtOnce("CQFPLayer", 0, false);
    } else if (settingStartsWith("skipDnsSelect", '1')) {
        m_strGameDns = m_pAppInfo->getDns();
        m_strGameAreaServer = settings().getValue("defaultDnsAddress");
        manager->pushLayerAtOnce("CQFPLayer", 0, false);
    } else {
        manager->pushLayerAtOnce("CQSelectServerLayer", 0, false);
    }
    NotifyManager::shareNotifyManager()->closeCircleLoading();
    xpTipToTargetManagement::sharexpTipToTargetManagement();
    qorSysGameLayer* root = manager->getSharedLayer();
    // One tip layer for the process: a restart keeps the one the root protects.
    xpTipTo* kept = root != nullptr ? dynamic_cast<xpTipTo*>(root->getChildByTag(kTipLayerTag)) : nullptr;
    if (kept != nullptr && root->isProtectChild(kept)) return;
    xpTipTo* tip = xpTipTo::create();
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

void CQDataGlobal::closeGameLink() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->sendNetData();
    net->closeConnection();
    net->setSocketDelegate(nullptr);
}

void CQDataGlobal::gotoLoginLayer() {
    // The game connection ends here, threads and reconnects with it: the login
    // screen opens its own. Not to be called from inside a connection's own events.
    closeGameLink();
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

void CQDataGlobal::enterThirdPlatform() {
    qorUiPassport::EnterPlatform(this);
}

std::string CQDataGlobal::getVersionForCompare(const std::string& version) {
    size_t from = 0;
    size_t dot = std::string::npos;
    for (int i = 0; i < 3; ++i) {
        dot = version.find('.', from);
        if (dot == std::string::npos) return version;
        from = dot + 1;
    }
    return version.substr(0, dot);
}

bool CQDataGlobal::isMatchServerVersion(const CQDataServerList* server) const {
    if (settingStartsWith("matchServerVersion", '0')) return true;
    if (server == nullptr) return false;
    return getVersionForCompare(m_strClientVersion) == getVersionForCompare(server->getServerVersion());
}

bool CQDataGlobal::isExamine() const {
    return m_pCurrentServerList != nullptr && m_pCurrentServerList->getOpenUdid() == "0";
}

std::string CQDataGlobal::getAreaServerBase() const {
    std::string base = m_strGameAreaServer;
    // A scheme the setting names (https included) is kept; a bare host gets http.
    if (base.find("://") == std::string::npos) base = kScheme + base;
    if (base.back() != '/') base += "/";
    return base;
}

std::string CQDataGlobal::getScrambledUDID() const {
    return WUtil::transformBytesToString(WUtil::EnCrypt(m_strUDID, BuildConfig::get().m_strScramblerKey));
}
