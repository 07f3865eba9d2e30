// Engine logging: log() writes a line to stdout, logTag() a tagged line to
// stderr. Lines longer than 16 KiB are cut. Tests capture lines with LogCapture.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

constexpr size_t kMaxLogLine = 16 * 1024;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTag(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

struct LogLine {
    std::string tag;  // empty for log()
    std::string text;
};

// Records every line logged, from any thread, while it exists.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();

    std::vector<LogLine> lines() const;
    // True when some line's text contains the fragment.
    bool contains(const std::string& fragment) const;
    void clear();

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

  private:
    friend void deliverLogLine(const LogLine& line);
    std::vector<LogLine> m_vLines;
};

}  // namespace engine
