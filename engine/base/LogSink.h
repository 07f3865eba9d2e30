// Where the engine's log lines go. Without a log file, log() lines go to stdout and tagged lines
// to stderr. With one (openLogFile), every line goes to the file, numbered with the frame and the
// milliseconds since the file was opened and in UTF-8 (GBK text converted), and the console shows
// only notices (logNotice, on stdout) and the lines tagged kWarningTag or kErrorTag (on stderr);
// with echo on, every line is also written to stderr. LogCapture sees every line, whatever the sink.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Log.h"

namespace engine {

// A log file that would grow past this is renamed to FILE.1 (replacing an older one) and begun anew.
constexpr size_t kLogFileRollBytes = 8 * 1024 * 1024;
constexpr const char* kWarningTag = "warning";
constexpr const char* kErrorTag = "error";

// A line tagged kWarningTag or kErrorTag.
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line of the program's own that the console always shows (on stdout), as well as the file.
void logNotice(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Sends every line to the file at path ("-": stderr) from now on; an existing file becomes FILE.1.
// False with the reason when the file cannot be opened (the sink is then unchanged).
bool openLogFile(const std::string& path, std::string& error);
// Flushes and closes the log file: lines go to the console as without one.
void closeLogFile();
// Writes what the log file's buffer holds. Thread-safe; the host calls it after every frame.
void flushLog();
// The path of the open log file ("-" for stderr), or empty.
std::string logFilePath();
// Every line is also written to stderr while a log file is open.
void setLogEcho(bool echo);
// The frame number the lines logged from now on carry in the file.
void setLogFrame(unsigned int frame);
// The lines tagged kWarningTag and kErrorTag since the log file was opened.
long loggedWarnings();
long loggedErrors();
// The form a line takes in the file: valid UTF-8 as it is, otherwise read as GBK; a byte that is
// neither is written as \xNN.
std::string logTextAsUtf8(const std::string& text);

}  // namespace engine
