// The result of one HTTP request as the completion member sees it: the
// request, success, status code, body (also on failure) and error text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class HttpRequest;

class HttpResponse : public Object {
  public:
    // Retains the request for the response's lifetime.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_pRequest; }
    // The transfer completed and the status is 200.
    bool isSucceed() const { return m_bSucceed; }
    int32_t getResponseCode() const { return m_nResponseCode; }
    std::vector<unsigned char>* getResponseData() { return &m_vData; }
    const char* getErrorBuffer() const { return m_strError.c_str(); }

    void setSucceed(bool succeed) { m_bSucceed = succeed; }
    void setResponseCode(int32_t code) { m_nResponseCode = code; }
    void setResponseData(std::vector<unsigned char> data) { m_vData = std::move(data); }
    void setErrorBuffer(const std::string& error) { m_strError = error; }

  private:
    HttpRequest* m_pRequest;
    bool m_bSucceed;
    int32_t m_nResponseCode;
    std::vector<unsigned char> m_vData;
    std::string m_strError;
};

}  // namespace engine
