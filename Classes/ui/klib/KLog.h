// Nesting-aware trace lines of the K classes. The lines are built and
// dropped: nothing is written, so traces can stay in place.
#pragma once

class KLog {
public:
    // "++++" and the text at the current depth, then one level deeper.
    static void Beg(const char* text);
    // One level back, then "----" and the text.
    static void End(const char* text);
    // The formatted message (cut at 1,024 bytes), " @" and where.
    static void Out(const char* where, const char* format, ...) __attribute__((format(printf, 2, 3)));

    static int mTabCount;

private:
    static void emit(const char* line);
};
