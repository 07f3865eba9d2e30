// What the HTTP worker hands a transport (plain data, no engine objects, so
// it may run on the worker thread) and what it gets back. The transport is
// libcurl in the game and a scripted table in tests.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/network/HttpRequest.h"

namespace engine {

struct HttpTransfer {
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::string tag;
    std::vector<unsigned char> body;
    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 60;
};

struct HttpTransferResult {
    bool completed = false;  // the exchange finished (whatever the status)
    int32_t responseCode = 0;
    std::vector<unsigned char> body;
    std::string error;
};

class HttpTransport {
  public:
    virtual ~HttpTransport() = default;
    // Runs one transfer on the calling (worker) thread. A transport should
    // give up soon after cancel becomes true; that result is not delivered.
    virtual HttpTransferResult perform(const HttpTransfer& transfer, const std::atomic<bool>& cancel) = 0;
};

}  // namespace engine
