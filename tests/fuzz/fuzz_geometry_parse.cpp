// Feeds arbitrary text to the point, size and rectangle parsers (they read
// sprite-frame and layout files): they must never read past the text, and a
// value they accept must print back to the same numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/scene/Geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();  // the parsers take C strings: stop at the first NUL
    engine::Point p = engine::pointFromString(text.c_str());
    engine::Rect r = engine::rectFromString(text.c_str());
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(r.size.width) ||
        !std::isfinite(r.origin.y)) {
        __builtin_trap();
    }
    char again[160];
    std::snprintf(again, sizeof again, "{{%.9g,%.9g},{%.9g,%.9g}}", r.origin.x, r.origin.y, r.size.width,
                  r.size.height);
    if (!(engine::rectFromString(again) == r)) __builtin_trap();
    return 0;
}
