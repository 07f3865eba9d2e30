#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> active;
    return active;
}

std::string formatLine(const char* format, va_list args) {
    char buffer[kMaxLogLine + 1];
    int written = std::vsnprintf(buffer, sizeof(buffer), format, args);
    if (written < 0) {
        return std::string();
    }
    size_t length = std::min(static_cast<size_t>(written), kMaxLogLine);
    return std::string(buffer, length);
}

}  // namespace

// Called with the log mutex held.
void deliverLogLine(const LogLine& line) {
    for (LogCapture* capture : captures()) {
        capture->m_vLines.push_back(line);
    }
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    LogLine line{std::string(), formatLine(format, args)};
    va_end(args);
    std::lock_guard<std::mutex> lock(logMutex());
    std::fprintf(stdout, "%s\n", line.text.c_str());
    std::fflush(stdout);
    deliverLogLine(line);
}

void logTag(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    LogLine line{tag ? std::string(tag) : std::string(), formatLine(format, args)};
    va_end(args);
    std::lock_guard<std::mutex> lock(logMutex());
    std::fprintf(stderr, "%s: %s\n", line.tag.c_str(), line.text.c_str());
    deliverLogLine(line);
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    auto& active = captures();
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(logMutex());
    return m_vLines;
}

bool LogCapture::contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(logMutex());
    for (const LogLine& line : m_vLines) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(logMutex());
    m_vLines.clear();
}

}  // namespace engine
