// Counting and cutting UTF-8 text by characters (a stray byte counts as one).
#pragma once

#include <cstddef>
#include <string>

namespace engine {
namespace utf8 {

inline bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Number of characters.
inline size_t length(const std::string& text) {
    size_t count = 0;
    for (unsigned char byte : text) {
        if (!isContinuation(byte)) {
            ++count;
        }
    }
    return count;
}

// The first maxChars characters.
inline std::string truncate(const std::string& text, size_t maxChars) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            if (chars == maxChars) {
                return text.substr(0, i);
            }
            ++chars;
        }
    }
    return text;
}

// Bytes of the last character (0 for empty text).
inline size_t lastCharBytes(const std::string& text) {
    size_t n = 0;
    for (size_t i = text.size(); i > 0; --i) {
        ++n;
        if (!isContinuation(static_cast<unsigned char>(text[i - 1]))) {
            break;
        }
    }
    return n;
}

}  // namespace utf8
}  // namespace engine
