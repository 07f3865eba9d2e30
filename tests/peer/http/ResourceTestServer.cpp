#include "peer/http/ResourceTestServer.h"

#include <zlib.h>

#include <fstream>
#include <sstream>

namespace peer {

namespace {

void putU16(std::string& out, size_t value) {
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void putI32(std::string& out, int64_t value) {
    const uint32_t u = static_cast<uint32_t>(value);
    out += static_cast<char>((u >> 24) & 0xFF);
    out += static_cast<char>((u >> 16) & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
    out += static_cast<char>(u & 0xFF);
}

void putString(std::string& out, const std::string& text) {
    putU16(out, text.size());
    out += text;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string urlDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// The peer serves nothing outside its folder either.
bool staysInside(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) {
        return false;
    }
    std::istringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

ResourceTestServer::ResourceTestServer(const std::string& folder) : m_strFolder(folder) {
    m_tHttp.setHandler([this](const HttpTestRequest& request) { return answer(request); });
}

ResourceTestServer::~ResourceTestServer() {
    stop();
}

bool ResourceTestServer::start() {
    if (!m_tHttp.start()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_strDnsBody.empty()) {
        m_strDnsBody = "{\"gameHttp\":\"http://game.test/\",\"resposthttp\":\"" + m_tHttp.url("/res") + "\"}";
    }
    return true;
}

void ResourceTestServer::stop() {
    releaseFiles();
    m_tHttp.stop();
}

void ResourceTestServer::holdFiles() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bHoldFiles = true;
}

void ResourceTestServer::releaseFiles() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bHoldFiles = false;
    }
    m_cvHold.notify_all();
}

std::string ResourceTestServer::dnsUrl() const {
    return m_tHttp.url("/dns");
}

std::string ResourceTestServer::resUrl() const {
    return m_tHttp.url("/res");
}

std::string ResourceTestServer::dnsDocument(const std::string& gameHttp) const {
    return "{\"gameHttp\":\"" + gameHttp + "\",\"resposthttp\":\"" + resUrl() + "\"}";
}

void ResourceTestServer::setDnsBody(const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strDnsBody = body;
}

void ResourceTestServer::failDns(Fault fault, int n) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < n; ++i) m_dqDnsFaults.push_back(fault);
}

void ResourceTestServer::failFiles(Fault fault, int n) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < n; ++i) m_dqFileFaults.push_back(fault);
}

void ResourceTestServer::reRequestNext(const std::vector<std::string>& names) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_setReRequest.insert(names.begin(), names.end());
}

void ResourceTestServer::reRequestAlways(const std::vector<std::string>& names) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_setReRequestAlways.insert(names.begin(), names.end());
}

std::vector<std::vector<std::string>> ResourceTestServer::posts() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vPosts;
}

size_t ResourceTestServer::dnsCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uDnsCount;
}

std::string ResourceTestServer::container(const std::vector<std::pair<std::string, std::string>>& files,
                                          const std::vector<std::string>& reNames) {
    std::string out;
    putU16(out, files.size());
    putU16(out, reNames.size());
    for (const auto& file : files) {
        putString(out, file.first);
        putI32(out, static_cast<int64_t>(file.second.size()));
        out += file.second;
    }
    for (const std::string& name : reNames) {
        putString(out, name);
    }
    return out;
}

std::string ResourceTestServer::gzip(const std::string& data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::string();
    }
    std::string out(deflateBound(&stream, data.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string();
}

std::string ResourceTestServer::packReply(const std::vector<std::pair<std::string, std::string>>& files,
                                          const std::vector<std::string>& reNames) {
    return gzip(container(files, reNames));
}

std::vector<std::string> ResourceTestServer::decodeNames(const std::string& body) {
    std::string list = body;
    const size_t at = list.find("name=");
    if (at != std::string::npos) {
        list = list.substr(at + 5);
    }
    std::vector<std::string> names;
    std::istringstream parts(list);
    std::string part;
    while (std::getline(parts, part, ',')) {
        if (!part.empty()) names.push_back(urlDecode(part));
    }
    return names;
}

HttpTestReply ResourceTestServer::faultReply(Fault fault) {
    switch (fault) {
    case Fault::Status500:
        return HttpTestReply::withBody(500, "server error");
    case Fault::Drop:
        return HttpTestReply::dropped();
    case Fault::NotGzip:
        return HttpTestReply::withBody(200, "this is not gzip");
    case Fault::LengthPastEnd: {
        std::string body;
        putU16(body, 1);
        putU16(body, 0);
        putString(body, "a.txt");
        putI32(body, 0x7FFFFFF0);
        body += "abc";
        return HttpTestReply::withBody(200, gzip(body));
    }
    case Fault::CountPastEnd: {
        std::string body;
        putU16(body, 30000);
        putU16(body, 30000);
        putString(body, "a.txt");
        putI32(body, 1);
        body += "x";
        return HttpTestReply::withBody(200, gzip(body));
    }
    case Fault::EscapingName:
        break;
    }
    return HttpTestReply::withBody(500, "no such fault");
}

HttpTestReply ResourceTestServer::answer(const HttpTestRequest& request) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (request.method == "GET" && request.path() == "/dns") {
        ++m_uDnsCount;
        if (!m_dqDnsFaults.empty()) {
            const Fault fault = m_dqDnsFaults.front();
            m_dqDnsFaults.pop_front();
            return faultReply(fault);
        }
        return HttpTestReply::withBody(200, m_strDnsBody);
    }
    if (request.method == "POST" && request.path() == "/res") {
        const std::vector<std::string> names = decodeNames(request.body);
        m_vPosts.push_back(names);
        m_cvHold.wait(lock, [this] { return !m_bHoldFiles; });
        lock.unlock();
        return answerFiles(names);
    }
    return HttpTestReply::withBody(404, "not found");
}

HttpTestReply ResourceTestServer::answerFiles(const std::vector<std::string>& names) {
    bool escaping = false;
    std::set<std::string> again;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_dqFileFaults.empty()) {
            const Fault fault = m_dqFileFaults.front();
            m_dqFileFaults.pop_front();
            if (fault != Fault::EscapingName) {
                return faultReply(fault);
            }
            escaping = true;
        }
        again.swap(m_setReRequest);
        again.insert(m_setReRequestAlways.begin(), m_setReRequestAlways.end());
    }
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> reNames;
    if (escaping) {
        files.emplace_back("../escaped.txt", "escaped");
        files.emplace_back("/tmp/escaped-absolute.txt", "escaped");
    }
    for (const std::string& name : names) {
        if (again.count(name) != 0) {
            reNames.push_back(name);
            continue;
        }
        std::string content;
        if (staysInside(name) && readFile(m_strFolder + name, content)) {
            files.emplace_back(name, content);
        }
    }
    return HttpTestReply::withBody(200, packReply(files, reNames));
}

}  // namespace peer
