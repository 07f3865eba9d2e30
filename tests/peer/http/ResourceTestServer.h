// The resource side of the loopback HTTP server: answers the DNS document at
// "/dns" and batched file requests ("name=a,b,...") at "/res" from a folder
// of files, packed in the download reply container and gzipped. It can fail
// on purpose, one fault per coming reply, and records the names of each POST.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "peer/http/HttpTestServer.h"

namespace peer {

class ResourceTestServer {
  public:
    enum class Fault {
        Status500,      // HTTP 500 with a short body
        Drop,           // the connection closes without an answer
        NotGzip,        // a 200 whose body is not a gzip member
        LengthPastEnd,  // a container whose first entry claims more bytes than it holds
        CountPastEnd,   // a container that declares more entries than it holds
        EscapingName,   // an extra entry named "../escaped.txt" before the real ones
    };

    // Serves the files of folder (with a trailing '/').
    explicit ResourceTestServer(const std::string& folder);
    ~ResourceTestServer();

    bool start();
    void stop();

    // "http://127.0.0.1:<port>/dns" and ".../res".
    std::string dnsUrl() const;
    std::string resUrl() const;
    // A DNS document naming the game address and this server's "/res".
    std::string dnsDocument(const std::string& gameHttp) const;
    // The body of "/dns" (default: dnsDocument("http://game.test/")).
    void setDnsBody(const std::string& body);

    // The next n DNS replies, or the next n file replies, fail this way.
    void failDns(Fault fault, int n = 1);
    void failFiles(Fault fault, int n = 1);
    // In the next file reply these names are not sent but asked for again.
    void reRequestNext(const std::vector<std::string>& names);
    // In every file reply from now on these names are not sent but asked for again.
    void reRequestAlways(const std::vector<std::string>& names);
    // File replies wait, once their POST is read, until releaseFiles() (or stop()): a test sees
    // what happens while a download is on its way, however fast the machine.
    void holdFiles();
    void releaseFiles();

    // The decoded names of every POST so far, in order.
    std::vector<std::vector<std::string>> posts() const;
    size_t dnsCount() const;
    // Waits (real time) until the server has read n requests in all.
    bool waitForRequests(size_t n, int timeoutMs) const { return m_tHttp.waitForRequests(n, timeoutMs); }
    size_t requestCount() const { return m_tHttp.requestCount(); }
    HttpTestServer& http() { return m_tHttp; }

    // The reply container of the given files and re-request names, gzipped.
    static std::string packReply(const std::vector<std::pair<std::string, std::string>>& files,
                                 const std::vector<std::string>& reNames);
    // The container without gzip.
    static std::string container(const std::vector<std::pair<std::string, std::string>>& files,
                                 const std::vector<std::string>& reNames);
    static std::string gzip(const std::string& data);
    // "name=a%2Cb,c" -> {"a,b", "c"}.
    static std::vector<std::string> decodeNames(const std::string& body);

    ResourceTestServer(const ResourceTestServer&) = delete;
    ResourceTestServer& operator=(const ResourceTestServer&) = delete;

  private:
    HttpTestReply answer(const HttpTestRequest& request);
    HttpTestReply answerFiles(const std::vector<std::string>& names);
    static HttpTestReply faultReply(Fault fault);

    std::string m_strFolder;
    HttpTestServer m_tHttp;
    mutable std::mutex m_mutex;
    std::string m_strDnsBody;
    std::deque<Fault> m_dqDnsFaults;
    std::deque<Fault> m_dqFileFaults;
    std::set<std::string> m_setReRequest;
    std::set<std::string> m_setReRequestAlways;
    std::vector<std::vector<std::string>> m_vPosts;
    size_t m_uDnsCount = 0;
    bool m_bHoldFiles = false;
    std::condition_variable m_cvHold;
};

}  // namespace peer
