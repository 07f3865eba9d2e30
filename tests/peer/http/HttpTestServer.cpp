#include "peer/http/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace peer {

namespace {

constexpr size_t kMaxHeaderBytes = 64 * 1024;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* reasonFor(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 206:
            return "Partial Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 416:
            return "Range Not Satisfiable";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

bool sendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" becomes its byte; everything else, "+" too, stays.
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string HttpTestRequest::path() const {
    return target.substr(0, target.find('?'));
}

std::string HttpTestRequest::header(const std::string& name) const {
    const std::string wanted = lower(name);
    for (const auto& h : headers) {
        if (lower(h.first) == wanted) {
            return h.second;
        }
    }
    return "";
}

std::string HttpTestRequest::query(const std::string& name) const {
    const size_t mark = target.find('?');
    if (mark == std::string::npos) {
        return "";
    }
    const std::string text = target.substr(mark + 1);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string pair = text.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (pair.substr(0, equals) == name) {
            return equals == std::string::npos ? "" : percentDecoded(pair.substr(equals + 1));
        }
        start = end + 1;
    }
    return "";
}

HttpTestReply HttpTestReply::withBody(int status, std::string body) {
    HttpTestReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

HttpTestReply HttpTestReply::dropped() {
    HttpTestReply reply;
    reply.dropConnection = true;
    return reply;
}

HttpTestServer::HttpTestServer() = default;

HttpTestServer::~HttpTestServer() {
    stop();
}

bool HttpTestServer::start() {
    if (m_nListenFd >= 0) {
        return true;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return false;
    }
    m_nListenFd = fd;
    m_uPort = ntohs(address.sin_port);
    m_bStopping = false;
    m_tAcceptThread = std::thread(&HttpTestServer::acceptLoop, this);
    return true;
}

void HttpTestServer::stop() {
    if (m_nListenFd < 0) {
        return;
    }
    m_bStopping = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int fd : m_vOpenFds) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    m_cvChanged.notify_all();
    if (m_tAcceptThread.joinable()) {
        m_tAcceptThread.join();
    }
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        threads.swap(m_vConnectionThreads);
    }
    for (auto& t : threads) {
        t.join();
    }
    ::close(m_nListenFd);
    m_nListenFd = -1;
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_uPort) + path;
}

void HttpTestServer::setReply(const std::string& path, const HttpTestReply& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mReplies[path] = reply;
}

void HttpTestServer::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnHandler = std::move(handler);
}

void HttpTestServer::setReplyFilter(ReplyFilter filter) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnReplyFilter = std::move(filter);
}

std::vector<HttpTestRequest> HttpTestServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vRequests;
}

size_t HttpTestServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vRequests.size();
}

bool HttpTestServer::waitForRequests(size_t n, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cvChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [&] { return m_vRequests.size() >= n; });
}

void HttpTestServer::acceptLoop() {
    while (!m_bStopping) {
        pollfd p{m_nListenFd, POLLIN, 0};
        int ready = ::poll(&p, 1, 50);
        if (ready <= 0) {
            continue;
        }
        int fd = ::accept(m_nListenFd, nullptr, nullptr);
        if (fd < 0) {
            continue;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStopping) {
            ::close(fd);
            break;
        }
        m_vOpenFds.push_back(fd);
        m_vConnectionThreads.emplace_back(&HttpTestServer::serve, this, fd);
    }
}

void HttpTestServer::serve(int fd) {
    HttpTestRequest request;
    if (readRequest(fd, request)) {
        HttpTestReply reply = replyFor(request);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_vRequests.push_back(request);
        }
        m_cvChanged.notify_all();
        if (reply.delayMs > 0) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cvChanged.wait_for(lock, std::chrono::milliseconds(reply.delayMs),
                                 [&] { return m_bStopping.load(); });
        }
        if (!reply.dropConnection && !m_bStopping) {
            sendReply(fd, reply);
        }
    }
    ::shutdown(fd, SHUT_RDWR);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vOpenFds.erase(std::remove(m_vOpenFds.begin(), m_vOpenFds.end(), fd), m_vOpenFds.end());
    ::close(fd);
}

bool HttpTestServer::readRequest(int fd, HttpTestRequest& request) {
    std::string data;
    size_t headerEnd = std::string::npos;
    char buffer[4096];
    while (headerEnd == std::string::npos) {
        if (data.size() > kMaxHeaderBytes) {
            return false;
        }
        ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        data.append(buffer, static_cast<size_t>(got));
        headerEnd = data.find("\r\n\r\n");
    }
    std::string head = data.substr(0, headerEnd);
    std::string rest = data.substr(headerEnd + 4);

    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    size_t s1 = requestLine.find(' ');
    size_t s2 = requestLine.find(' ', s1 == std::string::npos ? s1 : s1 + 1);
    if (s1 == std::string::npos || s2 == std::string::npos) {
        return false;
    }
    request.method = requestLine.substr(0, s1);
    request.target = requestLine.substr(s1 + 1, s2 - s1 - 1);
    request.version = requestLine.substr(s2 + 1);

    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string::npos) {
            end = head.size();
        }
        std::string line = head.substr(pos, end - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            size_t valueStart = line.find_first_not_of(" \t", colon + 1);
            request.headers.emplace_back(line.substr(0, colon),
                                         valueStart == std::string::npos ? "" : line.substr(valueStart));
        }
        pos = end + 2;
    }

    std::string lengthText = request.header("Content-Length");
    size_t length = lengthText.empty() ? 0 : std::strtoul(lengthText.c_str(), nullptr, 10);
    while (rest.size() < length) {
        ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        rest.append(buffer, static_cast<size_t>(got));
    }
    request.body = rest.substr(0, length);
    return true;
}

HttpTestReply HttpTestServer::replyFor(const HttpTestRequest& request) {
    std::lock_guard<std::mutex> lock(m_mutex);
    HttpTestReply reply = HttpTestReply::withBody(404, "not found");
    if (m_fnHandler) {
        reply = m_fnHandler(request);
    } else {
        auto found = m_mReplies.find(request.path());
        if (found != m_mReplies.end()) reply = found->second;
    }
    if (m_fnReplyFilter) m_fnReplyFilter(request, reply);
    return reply;
}

void HttpTestServer::sendReply(int fd, const HttpTestReply& reply) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                       (reply.reason.empty() ? reasonFor(reply.status) : reply.reason) + "\r\n";
    for (const auto& h : reply.headers) {
        head += h.first + ": " + h.second + "\r\n";
    }
    if (!reply.omitContentLength) {
        const long long length =
            reply.contentLength >= 0 ? reply.contentLength : static_cast<long long>(reply.body.size());
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    if (sendAll(fd, head.data(), head.size())) {
        sendAll(fd, reply.body.data(), reply.body.size());
    }
}

}  // namespace peer
