/*
 * Formats log lines and sends them to the console or to an open log file, and copies them to the
 * registered captures. The public logging functions go through emitFormatted to emit, which picks
 * the destinations and then calls deliverLogLine. One mutex guards the sink, the console output
 * and the captures, so all of them see lines in the same order. It is not recursive: code that
 * runs with it held must not log. The frame number alone is set without it, through an atomic.
 */
#include "engine/base/LogSink.h"

#include <iconv.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

// Declared here because the friend declaration inside LogCapture does not make the name visible to
// emit.
void deliverLogLine(const LogLine& line);

namespace {

// Built on first use, so static initialisers in other source files can already log.
std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

// Pointers to living captures, not owned; their constructor and destructor add and remove them
// under the log mutex.
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> active;
    return active;
}

std::string formatLine(const char* format, va_list args) {
    char buffer[kMaxLogLine + 1];
    int written = std::vsnprintf(buffer, sizeof(buffer), format, args);
    // A formatting error gives an empty line.
    if (written < 0) {
        return std::string();
    }
    // vsnprintf returns the length the whole text would need, not what it wrote: for 20000 bytes
    // the buffer holds 16384, and the smaller number is used.
    size_t length = std::min(static_cast<size_t>(written), kMaxLogLine);
    return std::string(buffer, length);
}

// The length of the UTF-8 sequence at text[i], or 0 when none starts there.
size_t utf8Sequence(const std::string& text, size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    // The smallest code point that needs this length; anything below it is an overlong form and is
    // rejected.
    unsigned int lowest = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could begin only overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    // The shift leaves the lead byte's payload bits. For E4 B8 AD the length is 3 and the mask
    // 0x0F, giving 4; the two following bytes add six bits each, making 0x138 and then 0x4E2D.
    unsigned int code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // The range of lead bytes still lets through surrogates and, after 0xF4, values above
    // 0x10FFFF, so the decoded value is checked too.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool isUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = utf8Sequence(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

void appendEscaped(std::string& out, unsigned char byte) {
    char escaped[8];
    std::snprintf(escaped, sizeof(escaped), "\\x%02X", byte);
    out += escaped;
}

// The file sink: buffered, rolled over at kLogFileRollBytes. Used with the log mutex held.
struct LogFile {
    std::FILE* file = nullptr;
    // Set when file is stderr, which must be neither closed nor rolled over.
    bool toStderr = false;
    std::string path;
    // Bytes written since the file was opened or last rolled over, prefixes and newlines included.
    size_t bytes = 0;
    bool echo = false;
    // Atomic because setLogFrame stores it without taking the log mutex.
    std::atomic<unsigned int> frame{0};
    // Both counts survive close() and are reset by the next successful openLogFile.
    long warnings = 0;
    long errors = 0;
    std::chrono::steady_clock::time_point start;

    bool open() const { return file != nullptr; }

    // Closes the file before renaming it, then begins a new one under the same path.
    void rollOver() {
        std::fclose(file);
        std::rename(path.c_str(), (path + ".1").c_str());
        file = std::fopen(path.c_str(), "w");
        bytes = 0;
        if (file == nullptr) {
            // The log goes on to stderr rather than nowhere.
            std::fprintf(stderr, "log: cannot open %s again after its rollover (%s); logging to stderr\n",
                         path.c_str(), std::strerror(errno));
            file = stderr;
            toStderr = true;
        }
    }

    void write(const LogLine& line) {
        const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start).count();
        // A line comes out as "[12 345ms] warning: text", the tag part being dropped when empty.
        std::string text = "[" + std::to_string(frame.load()) + " " + std::to_string(ms) + "ms] ";
        if (!line.tag.empty()) text += line.tag + ": ";
        text += logTextAsUtf8(line.text);
        text += '\n';
        // The limit is 8388608 bytes: with 8388600 written, a 20-byte line rolls the file over and
        // becomes the first of the new one. An empty file is never rolled, however long the line.
        if (!toStderr && bytes > 0 && bytes + text.size() > kLogFileRollBytes) rollOver();
        std::fwrite(text.data(), 1, text.size(), file);
        bytes += text.size();
    }

    // Does nothing when already closed, so the exit handler may run after an explicit
    // closeLogFile.
    void close() {
        if (file == nullptr) return;
        if (toStderr) {
            std::fflush(stderr);
        } else {
            std::fclose(file);
        }
        file = nullptr;
        toStderr = false;
        path.clear();
    }

};

// Never destroyed, so a line logged while the program exits still finds it; the file is closed
// (and so written out) by an exit handler.
LogFile& logFile() {
    static LogFile* sink = new LogFile();
    return *sink;
}

void closeAtExit() { closeLogFile(); }

bool isConsoleTag(const std::string& tag) { return tag == kWarningTag || tag == kErrorTag; }

// Without a log file, Tagged goes to stderr and the others to stdout; with one, Notice still
// reaches stdout while the others depend on echo and the tag.
enum class Kind { Plain, Tagged, Notice };

void emit(Kind kind, LogLine line) {
    std::lock_guard<std::mutex> lock(logMutex());
    LogFile& sink = logFile();
    if (!sink.open()) {
        if (kind == Kind::Tagged) {
            std::fprintf(stderr, "%s: %s\n", line.tag.c_str(), line.text.c_str());
        } else {
            std::fprintf(stdout, "%s\n", line.text.c_str());
            std::fflush(stdout);
        }
    } else {
        // Counted only while a sink is open.
        if (line.tag == kWarningTag) ++sink.warnings;
        if (line.tag == kErrorTag) ++sink.errors;
        sink.write(line);
        // The console: notices, warnings and errors, or every line when echoing (unless the log
        // itself goes to stderr).
        if (kind == Kind::Notice) {
            std::fprintf(stdout, "%s\n", line.text.c_str());
            // When the sink is stderr the line has just been written there, and echoing would show
            // it twice.
            std::fflush(stdout);
        } else if (!sink.toStderr && (sink.echo || isConsoleTag(line.tag))) {
            if (line.tag.empty()) {
                std::fprintf(stderr, "%s\n", line.text.c_str());
            } else {
                std::fprintf(stderr, "%s: %s\n", line.tag.c_str(), line.text.c_str());
            }
        }
    }
    // Still under the lock and whatever the sink, so captures work without a log file.
    deliverLogLine(line);
}

}  // namespace

std::string logTextAsUtf8(const std::string& text) {
    if (isUtf8(text)) return text;
    std::string out;
    // If the converter cannot be opened, every byte from 0x80 up is escaped instead.
    iconv_t gbk = iconv_open("UTF-8", "GBK");
    for (size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        // One GBK character (two bytes, or the one-byte euro sign) at a time.
        bool converted = false;
        if (gbk != reinterpret_cast<iconv_t>(-1)) {
            // One byte is tried before two: a lead byte alone is incomplete and fails, then the
            // pair converts. D6 D0 fails as D6 and succeeds as D6 D0, giving E4 B8 AD.
            for (size_t length = 1; length <= 2 && i + length <= text.size() && !converted; ++length) {
                char in[2];
                std::memcpy(in, text.data() + i, length);
                char result[8];
                char* inPtr = in;
                size_t inLeft = length;
                char* outPtr = result;
                size_t outLeft = sizeof(result);
                // Returns the converter to its initial state, so a failed attempt does not affect
                // this one.
                iconv(gbk, nullptr, nullptr, nullptr, nullptr);
                if (iconv(gbk, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && inLeft == 0) {
                    out.append(result, sizeof(result) - outLeft);
                    i += length;
                    converted = true;
                }
            }
        }
        // Only one byte is given up, so the next one gets its own chance to start a character.
        if (!converted) {
            appendEscaped(out, byte);
            ++i;
        }
    }
    if (gbk != reinterpret_cast<iconv_t>(-1)) iconv_close(gbk);
    return out;
}

// Called with the log mutex held.
void deliverLogLine(const LogLine& line) {
    for (LogCapture* capture : captures()) {
        capture->m_vLines.push_back(line);
    }
}

namespace {

// The text is formatted before emit takes the mutex, which keeps the locked stretch short. A null
// tag becomes an empty one.
void emitFormatted(Kind kind, const char* tag, const char* format, va_list args) {
    emit(kind, LogLine{tag ? std::string(tag) : std::string(), formatLine(format, args)});
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emitFormatted(Kind::Plain, nullptr, format, args);
    va_end(args);
}

// The tag's text decides the treatment: a line tagged here with kWarningTag or kErrorTag is
// counted and shown just like one from logWarning or logError.
void logTag(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    emitFormatted(Kind::Tagged, tag, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emitFormatted(Kind::Tagged, kWarningTag, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emitFormatted(Kind::Tagged, kErrorTag, format, args);
    va_end(args);
}

void logNotice(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emitFormatted(Kind::Notice, nullptr, format, args);
    va_end(args);
}

// The new file is opened before the current sink is closed, so after a failed open logging
// continues where it was.
bool openLogFile(const std::string& path, std::string& error) {
    std::lock_guard<std::mutex> lock(logMutex());
    LogFile& sink = logFile();
    std::FILE* file = stderr;
    // The size test below looks at the file on disk; unflushed lines would make a short log look
    // empty, and it would be truncated instead of renamed.
    if (sink.open()) std::fflush(sink.file);  // a file opened again keeps what was logged to it
    if (path != "-") {
        // The previous run's log is kept as the older file.
        struct stat info;
        // Devices and pipes are not renamed, and an empty file does not displace an older log.
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            std::rename(path.c_str(), (path + ".1").c_str());
        }
        file = std::fopen(path.c_str(), "w");
        if (file == nullptr) {
            error = "cannot open the log file " + path + ": " + std::strerror(errno);
            return false;
        }
        // Written in blocks and flushed by the frame, not line by line.
        std::setvbuf(file, nullptr, _IOFBF, 64 * 1024);
    }
    // A static initialiser runs once, so opening several logs registers a single exit handler.
    static const bool closesAtExit = std::atexit(closeAtExit) == 0;
    (void)closesAtExit;
    // Must come before the assignments, since close() clears the file, the path and the stderr
    // flag.
    sink.close();
    sink.file = file;
    sink.toStderr = path == "-";
    sink.path = path;
    sink.bytes = 0;
    sink.warnings = 0;
    sink.errors = 0;
    sink.start = std::chrono::steady_clock::now();
    return true;
}

// Echo and the frame number go back to their defaults, but the warning and error counts stay
// readable.
void closeLogFile() {
    std::lock_guard<std::mutex> lock(logMutex());
    logFile().close();
    logFile().echo = false;
    logFile().frame = 0;
}

void flushLog() {
    std::lock_guard<std::mutex> lock(logMutex());
    if (logFile().open()) std::fflush(logFile().file);
}

std::string logFilePath() {
    std::lock_guard<std::mutex> lock(logMutex());
    return logFile().path;
}

// Has no effect until a log file is open, and closeLogFile turns it off again.
void setLogEcho(bool echo) {
    std::lock_guard<std::mutex> lock(logMutex());
    logFile().echo = echo;
}

void setLogFrame(unsigned int frame) { logFile().frame = frame; }

long loggedWarnings() {
    std::lock_guard<std::mutex> lock(logMutex());
    return logFile().warnings;
}

long loggedErrors() {
    std::lock_guard<std::mutex> lock(logMutex());
    return logFile().errors;
}

// Registers this object's address, which is why a capture cannot be copied.
LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    captures().push_back(this);
}

// Once the mutex is held no delivery is under way, and after the removal none can reach this
// object.
LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    auto& active = captures();
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

// Returns a copy, which later lines from other threads cannot change.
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
