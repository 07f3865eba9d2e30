// A transport for tests: answers each URL from a table (status and body, or a
// failure), records every transfer it is given, and can hold transfers until
// released so a test can act while one is under way.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/network/HttpTransport.h"

namespace engine {

class ScriptedTransport : public HttpTransport {
  public:
    void setReply(const std::string& url, int32_t status, const std::string& body);
    // The transfer fails (time-out, refused connection, ...) with this text.
    void setFailure(const std::string& url, const std::string& error);

    // While held, perform() waits until released or cancelled.
    void hold();
    void releaseHeld();
    // Number of transfers currently waiting in perform().
    size_t heldCount() const;
    // Waits (real time, woken by perform()) until at least `count` transfers
    // are waiting; false on time-out.
    bool waitHeld(size_t count, int timeoutMs);

    std::vector<HttpTransfer> transfers() const;

    HttpTransferResult perform(const HttpTransfer& transfer, const std::atomic<bool>& cancel) override;

  private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cvHold;
    std::condition_variable m_cvWaiting;
    std::map<std::string, HttpTransferResult> m_mReplies;
    std::vector<HttpTransfer> m_vTransfers;
    bool m_bHeld = false;
    size_t m_uWaiting = 0;
};

}  // namespace engine
