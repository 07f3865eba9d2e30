#include "engine/network/HttpRequest.h"

namespace engine {

HttpRequest::HttpRequest() : m_eType(Type::UNKNOWN) {}

HttpRequest::~HttpRequest() {
    clearResponseCallback();
}

HttpRequest* HttpRequest::create() {
    HttpRequest* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setUrl(const char* url) {
    m_strUrl = url != nullptr ? url : "";
}

void HttpRequest::setRequestData(const void* data, size_t len) {
    if (data == nullptr || len == 0) {
        m_vData.clear();
        return;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    m_vData.assign(bytes, bytes + len);
}

void HttpRequest::setTag(const char* tag) {
    m_strTag = tag != nullptr ? tag : "";
}

void HttpRequest::setResponseCallback(const HttpCallback& callback) {
    Object* target = callback.target();
    if (target != nullptr) {
        target->retain();
    }
    clearResponseCallback();
    m_tCallback = callback;
}

void HttpRequest::clearResponseCallback() {
    Object* old = m_tCallback.target();
    m_tCallback = HttpCallback();
    if (old != nullptr) {
        old->release();
    }
}

}  // namespace engine
