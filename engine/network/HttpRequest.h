// One HTTP request: URL, GET or POST with a copied body, a tag and the
// completion member of a target, which the request retains until completion.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"

namespace engine {

class HttpRequest : public Object {
  public:
    enum class Type { GET, POST, UNKNOWN };

    HttpRequest();
    ~HttpRequest() override;
    // An autoreleased request.
    static HttpRequest* create();

    void setUrl(const char* url);
    const char* getUrl() const { return m_strUrl.c_str(); }
    void setRequestType(Type type) { m_eType = type; }
    Type getRequestType() const { return m_eType; }
    // Copies len bytes; null or 0 clears the body.
    void setRequestData(const void* data, size_t len);
    const unsigned char* getRequestData() const { return m_vData.data(); }
    size_t getRequestDataSize() const { return m_vData.size(); }
    const std::vector<unsigned char>& requestData() const { return m_vData; }
    void setTag(const char* tag);
    const char* getTag() const { return m_strTag.c_str(); }

    // Sets the completion member; the target is retained (the old one released).
    template <typename T, typename C>
    void setResponseCallback(T* target, void (C::*fn)(HttpClient*, HttpResponse*)) {
        setResponseCallback(HttpCallback(target, fn));
    }
    void setResponseCallback(const HttpCallback& callback);
    const HttpCallback& getCallback() const { return m_tCallback; }
    Object* getTarget() const { return m_tCallback.target(); }
    // Drops the callback and releases its target (the client does this after delivery).
    void clearResponseCallback();

  private:
    std::string m_strUrl;
    Type m_eType;
    std::vector<unsigned char> m_vData;
    std::string m_strTag;
    HttpCallback m_tCallback;
};

}  // namespace engine
