#include "engine/network/ScriptedTransport.h"

#include <chrono>

namespace engine {

void ScriptedTransport::setReply(const std::string& url, int32_t status, const std::string& body) {
    HttpTransferResult reply;
    reply.completed = true;
    reply.responseCode = status;
    reply.body.assign(body.begin(), body.end());
    if (status != 200) {
        reply.error = "HTTP status " + std::to_string(status);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mReplies[url] = reply;
}

void ScriptedTransport::setFailure(const std::string& url, const std::string& error) {
    HttpTransferResult reply;
    reply.error = error;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mReplies[url] = reply;
}

void ScriptedTransport::hold() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bHeld = true;
}

void ScriptedTransport::releaseHeld() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bHeld = false;
    }
    m_cvHold.notify_all();
}

size_t ScriptedTransport::heldCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uWaiting;
}

bool ScriptedTransport::waitHeld(size_t count, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cvWaiting.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [this, count] { return m_uWaiting >= count; });
}

std::vector<HttpTransfer> ScriptedTransport::transfers() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vTransfers;
}

HttpTransferResult ScriptedTransport::perform(const HttpTransfer& transfer, const std::atomic<bool>& cancel) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_vTransfers.push_back(transfer);
    ++m_uWaiting;
    m_cvWaiting.notify_all();
    // The cancel flag is not a condition we are notified of: look at it often.
    while (m_bHeld && !cancel.load()) {
        m_cvHold.wait_for(lock, std::chrono::milliseconds(5));
    }
    --m_uWaiting;
    if (cancel.load()) {
        HttpTransferResult cancelled;
        cancelled.error = "cancelled";
        return cancelled;
    }
    auto found = m_mReplies.find(transfer.url);
    if (found != m_mReplies.end()) {
        return found->second;
    }
    HttpTransferResult missing;
    missing.error = "no scripted reply for " + transfer.url;
    return missing;
}

}  // namespace engine
