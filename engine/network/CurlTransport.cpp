#include "engine/network/CurlTransport.h"

#include <curl/curl.h>
#include <strings.h>

#include <mutex>

namespace engine {

namespace {

struct Sink {
    std::vector<unsigned char>* body;
    size_t limit;
    bool tooLarge;
    const std::atomic<bool>* cancel;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    Sink* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->limit) {
        sink->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    const unsigned char* begin = reinterpret_cast<const unsigned char*>(data);
    sink->body->insert(sink->body->end(), begin, begin + bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const Sink* sink = static_cast<const Sink*>(user);
    return sink->cancel->load() ? 1 : 0;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlTransport::CurlTransport(size_t maxBodyBytes) : m_uMaxBodyBytes(maxBodyBytes) {
    initCurlOnce();
}

bool CurlTransport::isHttpUrl(const std::string& url) {
    return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}

HttpTransferResult CurlTransport::perform(const HttpTransfer& transfer, const std::atomic<bool>& cancel) {
    HttpTransferResult result;
    if (!isHttpUrl(transfer.url)) {
        result.error = "unsupported URL (only http and https): " + transfer.url;
        return result;
    }
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        result.error = "cannot start a transfer";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {0};
    Sink sink{&result.body, m_uMaxBodyBytes, false, &cancel};

    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(transfer.readTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
    if (transfer.type == HttpRequest::Type::POST) {
        static const char kEmpty[] = "";
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(
            curl, CURLOPT_POSTFIELDS,
            transfer.body.empty() ? kEmpty : reinterpret_cast<const char*>(transfer.body.data()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.responseCode = static_cast<int32_t>(status);
    if (code == CURLE_OK) {
        result.completed = true;
        if (status != 200) {
            result.error = "HTTP status " + std::to_string(status);
        }
    } else if (sink.tooLarge) {
        result.error = "response body larger than " + std::to_string(m_uMaxBodyBytes) + " bytes";
    } else {
        result.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    }
    curl_easy_cleanup(curl);
    return result;
}

}  // namespace engine
