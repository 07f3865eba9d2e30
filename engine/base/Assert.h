// The project's one assertion macro for preconditions. A failed check is
// reported with file, line, operation and expression, and the caller then
// carries on as it documents. Checks stay on in every build.
#pragma once

namespace engine {

struct AssertReport {
    const char* file;
    int line;
    const char* function;
    const char* expression;
};

using AssertHandler = void (*)(const AssertReport& report);

// Reports a failed precondition: logs it and hands it to the installed handler.
void reportAssert(const char* file, int line, const char* function, const char* expression);

// Installs a handler that sees every report (tests record them); returns the old one.
AssertHandler setAssertHandler(AssertHandler handler);

// Number of reports since the process started.
long assertCount();

}  // namespace engine

// Evaluates to true when the condition holds; otherwise reports and yields false.
#define ENGINE_ASSERT_IN(file, cond) \
    ((cond) ? true : (::engine::reportAssert((file), __LINE__, __PRETTY_FUNCTION__, #cond), false))
#define ENGINE_ASSERT(cond) ENGINE_ASSERT_IN(__FILE__, cond)
