/*
 * Takes a chosen server from the detail request to an open game connection and reports the end
 * through one of two owner callbacks. connect keeps the record and asks for its detail; the reply
 * is checked for maintenance and version before realConnect reads the address and starts the
 * socket. Socket events then drive delayed actions: a success waits before it is reported, an
 * error goes back to connect until the tries are used up. The try counter spans these rounds and
 * returns to 0 before an outcome is reported.
 */
#include "ui/loagin/CQLoginDispatchLayer.h"

#include <cctype>
#include <cstdio>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

namespace {

constexpr float kSuccessDelay = 2.0f;
constexpr float kRetryDelay = 0.2f;
constexpr int kConfirmButton = 2;

}  // namespace

CQLoginDispatchLayer* CQLoginDispatchLayer::create(engine::Object* target, SEL_LoginCallFunc successCallback,
                                                   SEL_LoginCallFunc failCallback) {
    CQLoginDispatchLayer* layer = new CQLoginDispatchLayer(target, successCallback, failCallback);
    layer->init();
    layer->autorelease();
    return layer;
}

CQLoginDispatchLayer::CQLoginDispatchLayer(engine::Object* target, SEL_LoginCallFunc successCallback,
                                           SEL_LoginCallFunc failCallback)
    : m_pTarget(target), m_pSuccessCallback(successCallback), m_pFailCallback(failCallback) {}

CQLoginDispatchLayer::~CQLoginDispatchLayer() {
    // The flag limits the clearing to a layer that set the delegate and has not been through
    // onExit since.
    if (m_bSocketDelegate) {
        qorNetConnect::sharedNetConnect()->setSocketDelegate(nullptr);
    }
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    setServerList(nullptr);
}

void CQLoginDispatchLayer::onExit() {
    engine::Node::onExit();
    qorNetConnect::sharedNetConnect()->setSocketDelegate(nullptr);
    m_bSocketDelegate = false;
}

void CQLoginDispatchLayer::setServerList(CQDataServerList* server) {
    // A retry passes the record already held; returning early leaves it retained and its detail
    // callback untouched.
    if (server == m_pServerList) {
        return;
    }
    if (server != nullptr) {
        server->retain();
    }
    if (m_pServerList != nullptr) {
        m_pServerList->clearDetailCallback();
        m_pServerList->release();
    }
    m_pServerList = server;
}

void CQLoginDispatchLayer::call(SEL_LoginCallFunc callback) {
    if (m_pTarget != nullptr && callback != nullptr) {
        (m_pTarget->*callback)();
    }
}

void CQLoginDispatchLayer::connect(CQDataServerList* server) {
    if (server == nullptr) {
        return;
    }
    setServerList(server);
    server->requestDetail(this, logincallfunc_selector(&CQLoginDispatchLayer::onGetServerDetailEnd));
}

void CQLoginDispatchLayer::onGetServerDetailEnd() {
    if (m_pServerList == nullptr) {
        return;
    }
    // An empty version or maintenance ends the dispatch without a retry; retries belong to socket
    // errors.
    if (m_pServerList->getServerVersion().empty() || m_pServerList->getMaintain()) {
        m_nTryCount = 0;  // this dispatch is over: the next one gets every try
        call(m_pFailCallback);
        return;
    }
    if (!CQDataGlobal::sharedData()->isMatchServerVersion(m_pServerList)) {
        queueUpdateBox();
        return;
    }
    realConnect();
}

void CQLoginDispatchLayer::queueUpdateBox() {
    const std::string& client = CQDataGlobal::sharedData()->getClientVersion();
    const std::string server = m_pServerList != nullptr ? m_pServerList->getServerVersion() : std::string();
    const char* format = "游戏已更新, 请下载最新版本!\nclient: %s\nserver: %s";
    const int length = std::snprintf(nullptr, 0, format, client.c_str(), server.c_str());
    // The first snprintf only measures. A result of 60 bytes gives a string of 60 and a limit of
    // 61 in the second call, the extra byte being for the terminator.
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) {
        std::snprintf(&text[0], text.size() + 1, format, client.c_str(), server.c_str());
    }
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        qorUtil::atu_rtBuf(text.c_str()), 2, this,
        notifymsg_selector(&CQLoginDispatchLayer::onConfirmUpdateClient));
}

bool CQLoginDispatchLayer::isOpenableUpdateUrl(const std::string& url) {
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        return false;
    }
    std::string scheme = url.substr(0, schemeEnd);
    for (char& c : scheme) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    // "HTTPS" in capitals is lowered and accepted; its separator sits at index 5, so the host
    // starts at 8. An address that ends with the separator fails the size check.
    const size_t hostStart = schemeEnd + 3;
    if (hostStart >= url.size()) {
        return false;
    }
    const char first = url[hostStart];
    // A path, query, fragment, port or blank straight after the separator means that there is no
    // host.
    return first != '/' && first != '?' && first != '#' && first != ':' &&
           !std::isspace(static_cast<unsigned char>(first));
}

// Neither owner callback runs on this path, so a client whose version does not match stays at the
// box instead of connecting.
void CQLoginDispatchLayer::onConfirmUpdateClient(int button) {
    if (button == kConfirmButton && m_pServerList != nullptr &&
        isOpenableUpdateUrl(m_pServerList->getUpdateUrl())) {
        WUtil::openURL(m_pServerList->getUpdateUrl().c_str());
    }
    queueUpdateBox();
}

void CQLoginDispatchLayer::realConnect() {
    if (m_pServerList == nullptr) {
        return;
    }
    m_strIp.clear();
    // The port is zeroed first, so a lookup that writes none is caught by the check below.
    m_nPort = 0;
    m_nCompanyCode = 0;
    m_nMachineCode = 0;
    m_strIp = m_pServerList->getDefaultIpAndPort(&m_nPort);
    m_nCompanyCode = m_pServerList->getCompanyCode();
    m_nMachineCode = m_pServerList->getMachineCode();
    if (m_strIp.empty() || m_nPort == 0) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(
            qorUtil::atu_rtBuf("该服务器地址无效, 请选择其它服务器!"), 1);
        m_nTryCount = 0;
        call(m_pFailCallback);
        return;
    }
    connectGameServer(m_strIp, m_nPort, m_nCompanyCode, m_nMachineCode);
}

void CQLoginDispatchLayer::connectGameServer(const std::string& ip, int port, int companyCode,
                                             int machineCode) {
    NotifyManager::shareNotifyManager()->showCircleLoading();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // An earlier connection, such as that of a failed try, is closed before the new one starts.
    net->closeConnection();
    net->setSocketDelegate(this);
    m_bSocketDelegate = true;
    net->startConnection(ip, port, companyCode, machineCode);
}

// A connectError within these two seconds stops the pending action, so success is not reported for
// a connection already lost.
void CQLoginDispatchLayer::ConnectSuccess() {
    runAction(engine::Sequence::create(engine::Delay::create(kSuccessDelay),
                                       engine::Call::create(this, &CQLoginDispatchLayer::delayCallback)));
}

void CQLoginDispatchLayer::delayCallback() {
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    if (m_pServerList != nullptr) {
        m_pServerList->setServerState(2);
    }
    // Reset before the callback, which may start another dispatch.
    m_nTryCount = 0;
    call(m_pSuccessCallback);
}

// With the limit at 3, the first and second errors schedule a reconnect and the third reports
// failure. stopAllActions drops a pending success or retry, so two outcomes do not overlap.
void CQLoginDispatchLayer::connectError() {
    stopAllActions();
    ++m_nTryCount;
    if (m_nTryCount < m_nTryMaxTimes) {
        runAction(
            engine::Sequence::create(engine::Delay::create(kRetryDelay),
                                     engine::Call::create(this, &CQLoginDispatchLayer::delayRetryConnect)));
        return;
    }
    m_nTryCount = 0;
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    runAction(
        engine::Sequence::create(engine::Delay::create(kRetryDelay),
                                 engine::Call::create(this, &CQLoginDispatchLayer::delayErrorCallback)));
}

// Starts again from the detail request, so maintenance or a version change that shows up between
// tries is noticed.
void CQLoginDispatchLayer::delayRetryConnect() {
    connect(m_pServerList);
}

void CQLoginDispatchLayer::delayErrorCallback() {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtBuf("服务器连接失败，请稍后重试"), 1);
    call(m_pFailCallback);
}
