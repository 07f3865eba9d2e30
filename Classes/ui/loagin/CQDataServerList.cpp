#include "ui/loagin/CQDataServerList.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "ui/loagin/CQActor.h"
#include "ui/loagin/CQDataGlobal.h"

namespace {

const char* const kScheme = "http://";

// Leading decimal digits (after blanks and a sign) clamped to int; 0 for none.
int intOf(const std::string& text) {
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// A query value: everything but the unreserved characters as %XX.
std::string encodeQueryValue(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// The text without the white space around it (a reply line's CR/LF included).
std::string trimmed(const std::string& text) {
    const char* const kBlank = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

engine::String* addressOf(const std::string& host, const std::string& port) {
    return engine::String::create(kScheme + host + ":" + port);
}

}  // namespace

CQDataServerList* CQDataServerList::create() {
    CQDataServerList* server = new CQDataServerList();
    server->m_pAddressList = new engine::Array();
    server->autorelease();
    return server;
}

CQDataServerList* CQDataServerList::create(const std::string& line) {
    CQDataServerList* server = new CQDataServerList();
    server->autorelease();
    std::vector<std::string> pieces = qorUtil::splitString(line, ",");
    const size_t count = pieces.size();
    if (count > 0) server->m_strGroupName = pieces[0];
    if (count > 1) {
        server->m_pAddressList = new engine::Array();
        for (const std::string& address : qorUtil::splitString(pieces[1], ";")) {
            server->m_pAddressList->addObject(engine::String::create(address));
        }
    }
    if (count > 3) server->m_bMaintain = intOf(pieces[3]) == 0;
    if (count > 4) server->m_strCompanyCode = pieces[4];
    if (count > 5) server->m_strMachineCode = pieces[5];
    if (count > 6) server->m_strServerId = pieces[6];
    if (count > 7) server->m_nAreaId = intOf(pieces[7]);
    return server;
}

CQDataServerList::CQDataServerList() : m_pActorList(engine::Array::createWithCapacity(2)) {
    m_pActorList->retain();
}

CQDataServerList::~CQDataServerList() {
    if (m_pAddressList != nullptr) m_pAddressList->release();
    if (m_pCurrentActor != nullptr) m_pCurrentActor->release();
    m_pActorList->release();
}

void CQDataServerList::setCurrentActor(CQActor* actor) {
    if (actor == m_pCurrentActor) return;
    if (actor != nullptr) actor->retain();
    if (m_pCurrentActor != nullptr) m_pCurrentActor->release();
    m_pCurrentActor = actor;
}

CQActor* CQDataServerList::getActorByIndex(int index) const {
    if (index < 0 || static_cast<unsigned int>(index) >= m_pActorList->count()) return nullptr;
    return static_cast<CQActor*>(m_pActorList->objectAtIndex(static_cast<unsigned int>(index)));
}

CQActor* CQDataServerList::getActorByPlayerName(const std::string& name) const {
    for (engine::Object* object : *m_pActorList) {
        CQActor* actor = static_cast<CQActor*>(object);
        if (actor->getName() == name) return actor;
    }
    return nullptr;
}

std::string CQDataServerList::getIpAndPort(const std::string& url, int* port) {
    int found = 0;
    std::string host;
    size_t scheme = url.find("://");
    if (scheme != std::string::npos && scheme + 3 < url.size()) {
        size_t colon = url.find(':', scheme + 3);
        if (colon != std::string::npos) {
            int value = intOf(url.substr(colon + 1));
            found = value >= 1 && value <= 65535 ? value : 0;
            host = url.substr(scheme + 3, colon - scheme - 3);
        }
    }
    if (port != nullptr) *port = found;
    return host;
}

std::string CQDataServerList::getDefaultIpAndPort(int* port) const {
    if (port != nullptr) *port = 0;
    if (m_pAddressList == nullptr || m_pAddressList->count() == 0) return "";
    const engine::String* first = static_cast<const engine::String*>(m_pAddressList->objectAtIndex(0));
    return getIpAndPort(first->getString(), port);
}

int CQDataServerList::getCompanyCode() const {
    return intOf(m_strCompanyCode);
}

int CQDataServerList::getMachineCode() const {
    return intOf(m_strMachineCode);
}

std::string CQDataServerList::getUrlForRequestDetail() const {
    CQDataGlobal* data = CQDataGlobal::sharedData();
    std::string url = data->getAreaServerBase();
    url += "?area=" + encodeQueryValue(m_strAreaCode);
    url += "&language=" + encodeQueryValue(WUtil::getLanguage());
    if (!m_strServiceId.empty()) {
        url += "&serverid=" + encodeQueryValue(m_strServiceId);
    }
    url += "&version=" + encodeQueryValue(CQDataGlobal::getVersionForCompare(data->getClientVersion()));
    url += "&channel=" + encodeQueryValue(data->getChannel());
    url += "&id=" + data->getScrambledUDID();
    return url;
}

void CQDataServerList::requestDetail(engine::Object* target, SEL_LoginCallFunc callback) {
    m_strServerVersion.clear();
    // A fresh answer replaces the addresses: a server that moved is dialled where it is now.
    if (m_pAddressList != nullptr) m_pAddressList->removeAllObjects();
    m_pDetailTarget = target;
    m_pDetailCallback = callback;
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setUrl(getUrlForRequestDetail().c_str());
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag("server detail");
    request->setResponseCallback(this, &CQDataServerList::onReceiveDetail);
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void CQDataServerList::clearDetailCallback() {
    m_pDetailTarget = nullptr;
    m_pDetailCallback = nullptr;
}

void CQDataServerList::onReceiveDetail(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    if (response == nullptr) return;
    if (response->isSucceed()) {
        const std::vector<unsigned char>* body = response->getResponseData();
        std::string reply(body->begin(), body->end());
        // The service id stays the list's: the recent list and the switch dialog key on it.
        parseDetail(reply);
    } else {
        engine::log("server detail: request failed (status %d)", response->getResponseCode());
        CQDataGlobal::sharedData()->setDnsState(2);
    }
    if (m_pDetailTarget != nullptr && m_pDetailCallback != nullptr) {
        (m_pDetailTarget->*m_pDetailCallback)();
    }
}

bool CQDataServerList::parseDetail(const std::string& reply) {
    std::vector<std::string> pieces = qorUtil::splitString(reply, ",");
    for (std::string& piece : pieces) {
        piece = trimmed(piece);
    }
    const size_t count = pieces.size();
    if (count == 0) return false;
    m_bMaintain = pieces[0] == "0";
    if (m_bMaintain) {
        if (count > 1) m_strMaintanceDes = pieces[1];
        return false;
    }
    if (count > 2) {
        if (m_pAddressList == nullptr) m_pAddressList = new engine::Array();
        m_pAddressList->addObject(addressOf(pieces[1], pieces[2]));
    }
    // Each field only while every earlier one was present.
    const struct {
        size_t piece;
        std::string* field;
    } table[] = {{3, &m_strCompanyCode}, {4, &m_strMachineCode}, {5, &m_strServerVersion},
                 {6, &m_strUpdateUrl},   {7, &m_strCommentUrl},  {8, &m_strAreaFlag},
                 {9, &m_strOpenUdid},    {10, &m_strName}};
    for (const auto& row : table) {
        if (row.piece >= count) break;
        *row.field = pieces[row.piece];
    }
    if (count > 10) m_strGroupName = m_strName;
    return count > 4;
}
