// The step of the widget kit's text cutters through UTF-8: the byte count of a
// character read from its first byte. A stray continuation byte (0x80 to 0xBF)
// counts as four, so it is taken with the three bytes after it.
#pragma once

#include <cstddef>

namespace uiUtf8Step {

inline size_t charBytes(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    return 4;
}

}  // namespace uiUtf8Step
