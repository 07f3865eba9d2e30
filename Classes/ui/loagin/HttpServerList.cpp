/*
 * Fetches a text by HTTP GET and passes the outcome to a member function of the target. create
 * stores the target and its callbacks, connect sends the request, and onHttpRequestCompleted later
 * makes at most one of the two calls.
 */
#include "ui/loagin/HttpServerList.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

HttpServerList* HttpServerList::create(engine::Object* target, SEL_LoginObjectFunc success,
                                       SEL_LoginCallFunc failure) {
    HttpServerList* list = new HttpServerList();
    list->m_pTarget = target;
    list->m_pSuccess = success;
    list->m_pFailure = failure;
    list->autorelease();
    return list;
}

void HttpServerList::connect(const std::string& url) {
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setUrl(url.c_str());
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag("HttpServerList");
    request->setResponseCallback(this, &HttpServerList::onHttpRequestCompleted);
    engine::HttpClient::getInstance()->send(request);
    // Gives up the reference that new left with this method, which does not touch the request
    // again.
    request->release();
}

void HttpServerList::onHttpRequestCompleted(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    // A missing response counts as a failure too, so the error text is read only after a second
    // null test.
    if (response == nullptr || !response->isSucceed()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response != nullptr ? response->getErrorBuffer() : "");
        if (m_pTarget != nullptr && m_pFailure != nullptr) {
            (m_pTarget->*m_pFailure)();
        }
        return;
    }
    const std::vector<unsigned char>* body = response->getResponseData();
    engine::String* text = engine::String::createWithData(body->data(), static_cast<unsigned long>(body->size()));
    // With no target or no callback the result is dropped silently. Since the target is not
    // retained, it has to be alive still when the response arrives.
    if (m_pTarget != nullptr && m_pSuccess != nullptr) {
        (m_pTarget->*m_pSuccess)(text);
    }
}
