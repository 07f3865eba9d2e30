/*
 * Counts and logs each failed check, then passes it to the installed handler, if there is one.
 * Count and handler are process-wide atomics, shared by all threads.
 */
#include "engine/base/Assert.h"

#include <atomic>
#include <cstdio>

#include "engine/base/LogSink.h"

namespace engine {

namespace {
std::atomic<AssertHandler> g_handler{nullptr};
std::atomic<long> g_count{0};
}  // namespace

void reportAssert(const char* file, int line, const char* function, const char* expression) {
    ++g_count;
    logError("assertion failed: %s:%d: %s: %s", file, line, function, expression);
    // Read once, so the test and the call use the same pointer even if another thread swaps the
    // handler.
    AssertHandler handler = g_handler.load();
    if (handler) {
        handler(AssertReport{file, line, function, expression});
    }
}

AssertHandler setAssertHandler(AssertHandler handler) { return g_handler.exchange(handler); }

long assertCount() { return g_count.load(); }

}  // namespace engine
