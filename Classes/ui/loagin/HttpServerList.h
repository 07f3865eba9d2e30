// An HTTP text request with two callbacks: the body (an engine string) on
// success, nothing on failure. The target is not retained.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "ui/loagin/CQLoginCallFunc.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class HttpServerList : public engine::Object {
  public:
    // Autoreleased.
    static HttpServerList* create(engine::Object* target, SEL_LoginObjectFunc success, SEL_LoginCallFunc failure);

    // Sends a GET of the address; the request keeps this object until it completes.
    void connect(const std::string& url);
    // The HTTP client's completion.
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

  private:
    SEL_LoginObjectFunc m_pSuccess = nullptr;
    SEL_LoginCallFunc m_pFailure = nullptr;
    engine::Object* m_pTarget = nullptr;
};
