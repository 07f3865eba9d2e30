// A small HTTP/1.1 server for tests: listens on 127.0.0.1 on an ephemeral
// port and answers each request from a table of scripted replies (status,
// headers, body, a delay before answering, or a dropped connection), or from
// a handler function. Every request it reads is recorded.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace peer {

struct HttpTestRequest {
    std::string method;
    std::string target;  // as sent: path and query
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The path without the query.
    std::string path() const;
    // First header of that name (case-blind), or "".
    std::string header(const std::string& name) const;
    // The percent-decoded value of the first query parameter of that name, or "".
    std::string query(const std::string& name) const;
};

struct HttpTestReply {
    int status = 200;
    std::string reason;  // empty: the usual phrase for the status
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int delayMs = 0;                 // wait before answering (cut short by stop())
    bool dropConnection = false;     // close without answering (after the delay)
    bool omitContentLength = false;  // end the body by closing the connection
    long long contentLength = -1;    // 0 or more: the length the head claims, whatever the body holds

    static HttpTestReply withBody(int status, std::string body);
    static HttpTestReply dropped();
};

class HttpTestServer {
  public:
    using Handler = std::function<HttpTestReply(const HttpTestRequest&)>;
    // Sees every reply last, just before it is sent, and may change it.
    using ReplyFilter = std::function<void(const HttpTestRequest&, HttpTestReply&)>;

    HttpTestServer();
    ~HttpTestServer();

    // Binds 127.0.0.1 on a free port and starts serving; false on failure.
    bool start();
    // Closes the listener and every open connection, then joins the threads.
    void stop();

    uint16_t port() const { return m_uPort; }
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;

    // Reply for a path (the target without its query). Unknown paths get 404.
    void setReply(const std::string& path, const HttpTestReply& reply);
    // A handler sees every request first; it replaces the table when set.
    void setHandler(Handler handler);
    void setReplyFilter(ReplyFilter filter);

    std::vector<HttpTestRequest> requests() const;
    size_t requestCount() const;
    // Waits (real time, for the server's own threads) until n requests were read.
    bool waitForRequests(size_t n, int timeoutMs) const;

    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

  private:
    void acceptLoop();
    void serve(int fd);
    bool readRequest(int fd, HttpTestRequest& request);
    HttpTestReply replyFor(const HttpTestRequest& request);
    void sendReply(int fd, const HttpTestReply& reply);

    int m_nListenFd = -1;
    uint16_t m_uPort = 0;
    std::atomic<bool> m_bStopping{false};
    std::thread m_tAcceptThread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cvChanged;
    std::map<std::string, HttpTestReply> m_mReplies;
    Handler m_fnHandler;
    ReplyFilter m_fnReplyFilter;
    std::vector<HttpTestRequest> m_vRequests;
    std::vector<std::thread> m_vConnectionThreads;
    std::vector<int> m_vOpenFds;
};

}  // namespace peer
