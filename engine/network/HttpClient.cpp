#include "engine/network/HttpClient.h"

#include <chrono>
#include <utility>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/network/CurlTransport.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
HttpClient* s_pInstance = nullptr;
}

HttpClient* HttpClient::getInstance() {
    if (s_pInstance == nullptr) {
        s_pInstance = new HttpClient();
    }
    return s_pInstance;
}

void HttpClient::destroyInstance() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

HttpClient::HttpClient()
    : m_nConnectTimeout(30),
      m_nReadTimeout(60),
      m_uBusy(0),
      m_pTransport(std::make_shared<CurlTransport>()),
      m_bStopping(false),
      m_uNextId(1),
      m_pToken(std::make_shared<Token>(Token{this})) {
    m_tWorker = std::thread(&HttpClient::workerLoop, this);
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
    }
    m_cvWork.notify_all();
    m_tWorker.join();
    // Deliveries already queued on the main thread find the token empty.
    m_pToken->client = nullptr;
    std::map<uint64_t, HttpRequest*> pending;
    pending.swap(m_mPending);
    for (auto& entry : pending) {
        entry.second->release();
    }
}

void HttpClient::send(HttpRequest* request) {
    if (!ENGINE_ASSERT(request != nullptr)) {
        return;
    }
    request->retain();
    const uint64_t id = m_uNextId++;
    m_mPending[id] = request;

    Job job;
    job.id = id;
    job.transfer.url = request->getUrl();
    job.transfer.type = request->getRequestType();
    job.transfer.tag = request->getTag();
    job.transfer.body = request->requestData();
    job.transfer.connectTimeoutSeconds = m_nConnectTimeout.load();
    job.transfer.readTimeoutSeconds = m_nReadTimeout.load();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dqJobs.push_back(std::move(job));
    }
    m_cvWork.notify_one();
}

void HttpClient::setTimeoutForConnect(int seconds) {
    if (ENGINE_ASSERT(seconds > 0)) {
        m_nConnectTimeout = seconds;
    }
}

void HttpClient::setTimeoutForRead(int seconds) {
    if (ENGINE_ASSERT(seconds > 0)) {
        m_nReadTimeout = seconds;
    }
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pTransport = transport ? std::move(transport) : std::make_shared<CurlTransport>();
}

bool HttpClient::waitIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cvIdle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [this] { return m_dqJobs.empty() && m_uBusy == 0; });
}

uint64_t HttpClient::transferInProgress() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uRunning;
}

void HttpClient::workerLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_cvWork.wait(lock, [this] { return m_bStopping.load() || !m_dqJobs.empty(); });
        if (m_bStopping) {
            break;
        }
        Job job = std::move(m_dqJobs.front());
        m_dqJobs.pop_front();
        ++m_uBusy;
        m_uRunning = job.id;
        std::shared_ptr<HttpTransport> transport = m_pTransport;
        lock.unlock();

        HttpTransferResult result = transport->perform(job.transfer, m_bStopping);

        lock.lock();
        if (!m_bStopping) {
            std::shared_ptr<Token> token = m_pToken;
            const uint64_t id = job.id;
            auto shared = std::make_shared<HttpTransferResult>(std::move(result));
            Director::getInstance()->runOnMainThread([token, id, shared] {
                if (token->client != nullptr) {
                    token->client->deliver(id, *shared);
                }
            });
        }
        --m_uBusy;
        m_uRunning = 0;
        m_cvIdle.notify_all();
    }
    m_cvIdle.notify_all();
}

void HttpClient::deliver(uint64_t id, const HttpTransferResult& result) {
    auto found = m_mPending.find(id);
    if (found == m_mPending.end()) {
        return;
    }
    HttpRequest* request = found->second;
    m_mPending.erase(found);

    HttpResponse* response = new HttpResponse(request);
    response->setSucceed(result.completed && result.responseCode == 200);
    response->setResponseCode(result.responseCode);
    response->setResponseData(result.body);
    response->setErrorBuffer(result.error);
    if (!result.completed) {
        log("HttpClient: request \"%s\" failed: %s", request->getTag(), result.error.c_str());
    }

    HttpCallback callback = request->getCallback();
    Object* target = callback.target();
    if (target != nullptr) {
        target->retain();  // held for the call: the member may release its owner
    }
    callback(this, response);
    request->clearResponseCallback();
    if (target != nullptr) {
        target->release();
    }
    response->release();
    request->release();
}

}  // namespace engine
