/*
 * Formats indented trace lines around one shared depth counter, which Beg raises and End lowers,
 * so calls must come in pairs.
 */
#include "ui/klib/KLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

std::string indent() {
    // An unmatched End can take the count below zero; it then indents as 0, as a negative size
    // would become huge.
    return std::string(static_cast<size_t>(KLog::mTabCount > 0 ? KLog::mTabCount : 0) * 4, ' ');
}

}  // namespace

int KLog::mTabCount = 0;

void KLog::Beg(const char* text) {
    emit((indent() + "++++" + (text ? text : "")).c_str());
    ++mTabCount;
}

void KLog::End(const char* text) {
    // Lowered first so that the closing line stands under its Beg: both at 4 spaces for depth 1.
    --mTabCount;
    emit((indent() + "----" + (text ? text : "")).c_str());
}

void KLog::Out(const char* where, const char* format, ...) {
    char message[1024] = {0};
    if (format != nullptr) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(message, sizeof message, format, args);
        va_end(args);
    }
    emit((indent() + message + " @" + (where ? where : "")).c_str());
}

void KLog::emit(const char* line) {
    // Traces are built for a debugger to look at; none reaches the log.
    (void)line;
}
