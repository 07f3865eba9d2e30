#include "ui/loagin/CQHttpLoadServerList.h"

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Json.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "ui/klib/KSpineJson.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

CQHttpLoadServerList* CQHttpLoadServerList::create(engine::Object* target, SEL_LoginCallFunc success,
                                                   SEL_LoginCallFunc failure) {
    CQHttpLoadServerList* loader = new CQHttpLoadServerList();
    loader->m_pTarget = target;
    loader->m_pSuccess = success;
    loader->m_pFailure = failure;
    loader->autorelease();
    return loader;
}

std::string CQHttpLoadServerList::getUrlForServerList() {
    const CQDataGlobal* data = CQDataGlobal::sharedData();
    return data->getAreaServerBase() + "load?id=" + data->getScrambledUDID() +
           "&channel=" + std::to_string(WUtil::GetChannelId());
}

void CQHttpLoadServerList::connect() {
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setUrl(getUrlForServerList().c_str());
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag("server list");
    request->setResponseCallback(this, &CQHttpLoadServerList::onHttpRequestCompleted);
    NotifyManager::shareNotifyManager()->showCircleLoading();
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void CQHttpLoadServerList::clearCallback() {
    m_pTarget = nullptr;
    m_pSuccess = nullptr;
    m_pFailure = nullptr;
}

void CQHttpLoadServerList::onHttpRequestCompleted(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    if (response == nullptr) return;
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    if (!response->isSucceed()) {
        engine::log("server list: request failed (status %d)", response->getResponseCode());
        if (m_pTarget != nullptr && m_pFailure != nullptr) {
            (m_pTarget->*m_pFailure)();
        }
        return;
    }
    if (m_pTarget == nullptr || m_pSuccess == nullptr) return;
    const std::vector<unsigned char>* body = response->getResponseData();
    std::string text(body->begin(), body->end());
    KSpineJson root;
    if (!root.initWithString(text.c_str())) {
        engine::log("server list: the reply is not JSON");
    }
    parseServerList(root);
    root.dispose();
    if (m_pTarget != nullptr && m_pSuccess != nullptr) {
        (m_pTarget->*m_pSuccess)();
    }
}

void CQHttpLoadServerList::parseServerList(const KSpineJson& root) {
    if (root.empty()) return;
    engine::Array* servers = CQDataGlobal::sharedData()->getArrServerList();
    servers->removeAllObjects();
    if (root.getType() != engine::json::TypeArray) {
        engine::log("server list: the reply is not a list of servers");
        return;
    }
    int rows = 0;
    for (engine::json::Node* node = root.getJson()->child; node != nullptr; node = node->next) {
        if (node->type != engine::json::TypeObject) {
            engine::log("server list: an entry that is not a server is skipped");
            continue;
        }
        if (rows == kMaxServers) {
            engine::log("server list: more than %d servers; the rest are dropped", kMaxServers);
            break;
        }
        ++rows;
        KSpineJson item(node);
        CQDataServerList* server = CQDataServerList::create();
        server->setAreaCode(item.getItemString("areaCode", ""));
        server->setCurrOnline(item.getItemInt("currOnline", 0));
        server->setName(item.getItemString("name", ""));
        server->setGroupName(server->getName());
        std::string serviceId;
        item.getItemText("serviceId", serviceId);
        server->setServiceId(serviceId);
        server->setIsnew(item.getItemInt("isnew", 0));
        server->setRecommend(item.getItemInt("recommend", 0));
        server->setMaintain(item.getItemInt("maintain", 0) == 1);
        servers->addObject(server);
    }
}
