/*
 * Supplies the login data with servers when none can be chosen and tells its owner through one
 * callback, which reads the outcome from the DNS state: 1 for servers present, 2 for failure.
 * retryConnectDns makes its record locally and reaches the callback before it returns. A text
 * reply or a failure enters through dnsConnectSuccess or dnsConnectFail; the index counts failed
 * tries and goes back to 0 before a report.
 */
#include "ui/loagin/CQLoginDnsLayer.h"

#include <string>

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQHttpLoadServerList.h"

CQLoginDnsLayer* CQLoginDnsLayer::create(engine::Object* target, SEL_LoginCallFunc callback) {
    CQLoginDnsLayer* layer = new CQLoginDnsLayer(target, callback);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CQLoginDnsLayer::CQLoginDnsLayer(engine::Object* target, SEL_LoginCallFunc callback)
    : m_pTarget(target), m_pCallback(callback) {}

CQLoginDnsLayer::~CQLoginDnsLayer() {
    setServerListRequest(nullptr);
    if (m_pDnsList != nullptr) {
        m_pDnsList->release();
    }
}

bool CQLoginDnsLayer::init() {
    if (!engine::Node::init()) {
        return false;
    }
    m_pDnsList = engine::Array::createWithCapacity(2);
    // Paired with the release in the destructor.
    m_pDnsList->retain();
    const std::string& area = CQDataGlobal::sharedData()->getGameAreaServer();
    if (!area.empty()) {
        m_pDnsList->addObject(engine::String::create(area));
    }
    m_nDnsIndex = 0;
    return true;
}

void CQLoginDnsLayer::report() {
    if (m_pTarget != nullptr && m_pCallback != nullptr) {
        (m_pTarget->*m_pCallback)();
    }
}

void CQLoginDnsLayer::retryConnectDns() {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    CQDataServerList* record = CQDataServerList::create();
    record->setAreaCode(WUtil::getLoacl());
    record->setCurrOnline(0);
    record->setName("");
    record->setServiceId(login->getLastLoginServiceId());
    record->setIsnew(0);
    record->setRecommend(0);
    record->setGroupName(record->getName());
    // The array is emptied first, so the new record is its sole entry and the count check that
    // follows passes.
    login->getArrServerList()->removeAllObjects();
    login->getArrServerList()->addObject(record);
    NotifyManager::shareNotifyManager()->showCircleLoading();
    onReceiveGameWorldServerList();
}

void CQLoginDnsLayer::onReceiveGameWorldServerList() {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    if (login->getArrServerList()->count() == 0) {
        dnsConnectFail();
        return;
    }
    if (login->getDnsState() != 1) {
        login->setDnsState(1);
    }
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    // Reset before the report, because the owner's callback may call retryConnectDns again from
    // inside it.
    m_nDnsIndex = 0;
    report();
}

// init stores at most one address, so the first failure moves the index from 0 to 1, finds no
// address left and reports state 2.
void CQLoginDnsLayer::dnsConnectFail() {
    ++m_nDnsIndex;
    if (m_nDnsIndex < static_cast<int>(m_pDnsList->count())) {
        retryConnectDns();
        return;
    }
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    CQDataGlobal* login = CQDataGlobal::sharedData();
    if (login->getDnsState() != 2) {
        login->setDnsState(2);
    }
    m_nDnsIndex = 0;
    report();
}

void CQLoginDnsLayer::dnsConnectSuccess(const std::string& reply) {
    // An empty reply counts as a failed try; the old servers are cleared here only once there is
    // text to read.
    if (reply.empty()) {
        dnsConnectFail();
        return;
    }
    CQDataGlobal* login = CQDataGlobal::sharedData();
    engine::Array* servers = login->getArrServerList();
    servers->removeAllObjects();
    for (const std::string& line : qorUtil::splitString(reply, "\n")) {
        servers->addObject(CQDataServerList::create(line));
    }
    if (login->getDnsState() != 1) {
        login->setDnsState(1);
    }
    NotifyManager::shareNotifyManager()->closeCircleLoading();
    m_nDnsIndex = 0;
    report();
}

// The new request is retained before the old one is let go, so passing the same object does not
// destroy it. Null just drops the request, as the destructor does.
void CQLoginDnsLayer::setServerListRequest(CQHttpLoadServerList* request) {
    if (request != nullptr) {
        request->retain();
    }
    if (m_pServerListRequest != nullptr) {
        m_pServerListRequest->clearCallback();
        m_pServerListRequest->release();
    }
    m_pServerListRequest = request;
}
