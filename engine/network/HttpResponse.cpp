#include "engine/network/HttpResponse.h"

#include "engine/network/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request)
    : m_pRequest(request), m_bSucceed(false), m_nResponseCode(0) {
    if (m_pRequest != nullptr) {
        m_pRequest->retain();
    }
}

HttpResponse::~HttpResponse() {
    if (m_pRequest != nullptr) {
        m_pRequest->release();
    }
}

}  // namespace engine
