// The HTTP client: one worker thread runs transfers in sending order and the
// results are delivered to each request's completion member on the main
// thread, in the frame after they complete (through the Director's queue).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/network/HttpTransport.h"

namespace engine {

class HttpRequest;
class HttpResponse;

class HttpClient {
  public:
    static HttpClient* getInstance();
    // Stops after the current transfer (which is abandoned) and releases every
    // request not yet delivered, without calling its member.
    static void destroyInstance();

    // Retains the request until its completion is delivered; the caller may
    // release its own reference at once.
    void send(HttpRequest* request);

    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const { return m_nConnectTimeout.load(); }
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const { return m_nReadTimeout.load(); }

    // Swaps the transport (tests script one); null returns to libcurl.
    void setTransport(std::shared_ptr<HttpTransport> transport);
    // Waits (real time) until every sent transfer has finished and its
    // completion is queued for the next frame; false on time-out.
    bool waitIdle(int timeoutMs);
    // The transfer the worker runs now (a number no other transfer of this client has), or 0.
    uint64_t transferInProgress();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

  private:
    struct Job {
        uint64_t id;
        HttpTransfer transfer;
    };
    // Shared with queued deliveries so that they can tell the client is gone.
    struct Token {
        HttpClient* client;
    };

    HttpClient();
    ~HttpClient();

    void workerLoop();
    void deliver(uint64_t id, const HttpTransferResult& result);

    std::atomic<int> m_nConnectTimeout;
    std::atomic<int> m_nReadTimeout;

    std::mutex m_mutex;
    std::condition_variable m_cvWork;
    std::condition_variable m_cvIdle;
    std::deque<Job> m_dqJobs;
    size_t m_uBusy;  // jobs taken by the worker and not yet queued for delivery
    uint64_t m_uRunning = 0;  // the job the worker runs, 0 between jobs
    std::shared_ptr<HttpTransport> m_pTransport;
    std::atomic<bool> m_bStopping;
    std::thread m_tWorker;

    // Main thread only.
    uint64_t m_uNextId;
    std::map<uint64_t, HttpRequest*> m_mPending;
    std::shared_ptr<Token> m_pToken;
};

}  // namespace engine
