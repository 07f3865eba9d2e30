// The libcurl transport: http and https only, certificates checked, the
// connect and read time-outs of the transfer, bodies over a limit refused.
#pragma once

#include <cstddef>

#include "engine/network/HttpTransport.h"

namespace engine {

class CurlTransport : public HttpTransport {
  public:
    static constexpr size_t kMaxBodyBytes = 64u * 1024u * 1024u;

    explicit CurlTransport(size_t maxBodyBytes = kMaxBodyBytes);

    HttpTransferResult perform(const HttpTransfer& transfer, const std::atomic<bool>& cancel) override;

    // True for an "http://" or "https://" URL (scheme case-blind).
    static bool isHttpUrl(const std::string& url);

  private:
    size_t m_uMaxBodyBytes;
};

}  // namespace engine
