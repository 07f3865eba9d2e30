/*
 * Measures, copies and searches wide strings and converts them to and from bytes, in buffers the
 * caller supplies. Two conversions follow the C locale, while UTF8TOWCS and WSTRTOUTF8 code UTF-8
 * by hand and report through a bool whether everything was converted. That pair keeps one unit of
 * the destination for the terminator, and a false result can still leave partial text there. The
 * functions share no state.
 */
#include "mek_define.h"

#include <cstdint>
#include <cstdlib>

#include "engine/base/Assert.h"

wchar_t* STRTOWSTR(const char* src, wchar_t* dst, int dstMax) {
    if (src != nullptr && dst != nullptr && dstMax > 0) {
        std::mbstowcs(dst, src, static_cast<size_t>(dstMax));
    }
    return dst;
}

char* WSTRTOSTR(const wchar_t* src, char* dst, int dstMax) {
    if (src != nullptr && dst != nullptr && dstMax > 0) {
        std::wcstombs(dst, src, static_cast<size_t>(dstMax));
    }
    return dst;
}

int WSTRLEN(const wchar_t* s) {
    return static_cast<int>(std::wcslen(s));
}

int WSTRCMP(const wchar_t* a, const wchar_t* b) {
    return std::wcscmp(a, b);
}

int WSTRICMP(const wchar_t* a, const wchar_t* b) {
    (void)a;
    (void)b;
    return -1;
}

wchar_t* WSTRCPY(wchar_t* dst, const wchar_t* src) {
    return std::wcscpy(dst, src);
}

// Returns the full length of src, so a result of size or more means the text was cut: "hello" with
// size 4 stores 3 units and returns 5.
int WSTRLCPY(wchar_t* dst, const wchar_t* src, int size) {
    const int length = static_cast<int>(std::wcslen(src));
    if (size > 0) {
        const int n = length < size - 1 ? length : size - 1;
        std::wmemcpy(dst, src, static_cast<size_t>(n));
        dst[n] = 0;
    }
    return length;
}

int WSTRNCOPYN(wchar_t* dst, int dstCount, const wchar_t* src, int len) {
    if (len == -1) {
        len = static_cast<int>(std::wcslen(src)) + 1;
    }
    // The smaller limit wins, and n is returned even if src ends sooner. "abcd" with dstCount 3
    // and len 4 gives n 3; the closing zero then replaces the c, leaving "ab".
    int n = dstCount < len ? dstCount : len;
    if (n <= 0) {
        return n < 0 ? 0 : n;
    }
    int i = 0;
    while (i < n) {
        dst[i] = src[i];
        if (src[i++] == 0) {
            return n;
        }
    }
    // Terminate inside the destination: after the copy when there is room, else over its last unit.
    dst[i < dstCount ? i : dstCount - 1] = 0;
    return n;
}

wchar_t* WSTRCHR(const wchar_t* s, wchar_t c) {
    return const_cast<wchar_t*>(std::wcschr(s, c));
}

wchar_t* WSTRLOWER(wchar_t* s) {
    return s;
}

wchar_t* WSTRUPPER(wchar_t* s) {
    return s;
}

bool UTF8TOWCS(const unsigned char* src, size_t n, wchar_t* dst, size_t dstMax) {
    if (src == nullptr || n == 0) {
        return true;
    }
    if (dst == nullptr || dstMax == 0) {
        return false;
    }
    const size_t room = dstMax - 1;  // one unit stays for the terminator
    size_t out = 0;
    bool ok = true;
    size_t i = 0;
    while (i < n && src[i] != 0) {
        // One check per character is enough, as each pass stores at most one unit.
        if (out == room) {
            ok = false;
            break;
        }
        const unsigned char lead = src[i];
        size_t extra = 0;
        wchar_t value = 0;
        if (lead < 0x80) {
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            value = lead & 31;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            value = lead & 15;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            value = lead & 7;
        } else {
            dst[out++] = L'?';  // a continuation byte or 248-255 where a lead byte belongs
            ok = false;
            ++i;
            continue;
        }
        // The last byte needed sits at i + extra, which must be below n: a three-byte lead at 3 in
        // 5 bytes is cut off.
        if (i + extra >= n) {
            dst[out++] = L'?';  // cut off by the end of the input
            ok = false;
            break;
        }
        // Each further byte adds its six low bits: E2 82 AC starts at 2, becomes 130, then 8364.
        for (size_t k = 1; k <= extra; ++k) {
            value = static_cast<wchar_t>(value * 64 + (src[i + k] & 63));
        }
        i += extra + 1;
        // Tested against out, so a mark after the first stored unit is kept as text.
        if (extra == 2 && out == 0 && value == 0xFEFF) {
            continue;  // byte order mark
        }
        dst[out++] = value;
    }
    dst[out] = 0;
    return ok;
}

bool WSTRTOUTF8(const wchar_t* src, size_t n, unsigned char* dst, size_t dstMax) {
    const size_t length = n;
    const size_t outlength = dstMax;
    // Counts units, not bytes, and the result is not used; the room check in the loop is what
    // stops the writing.
    ENGINE_ASSERT_IN("jni/../../Classes/mek/mek_define", outlength >= length);
    if (dst == nullptr || dstMax == 0) {
        return n == 0;
    }
    const size_t room = dstMax - 1;  // one byte stays for the terminator
    size_t out = 0;
    bool ok = true;
    for (size_t i = 0; i < n; ++i) {
        // As unsigned, a negative unit becomes a huge value and is turned away by the last branch.
        const uint32_t c = static_cast<uint32_t>(src[i]);
        unsigned char bytes[4];
        size_t count = 0;
        if (c < 0x80) {
            bytes[count++] = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            bytes[count++] = static_cast<unsigned char>(0xC0 | (c >> 6));
            bytes[count++] = static_cast<unsigned char>(0x80 | (c & 63));
        } else if (c <= 0xFFFF) {
            bytes[count++] = static_cast<unsigned char>(0xE0 | (c >> 12));
            bytes[count++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 63));
            bytes[count++] = static_cast<unsigned char>(0x80 | (c & 63));
        } else if (c <= 0x1FFFFF) {
            bytes[count++] = static_cast<unsigned char>(0xF0 | (c >> 18));
            bytes[count++] = static_cast<unsigned char>(0x80 | ((c >> 12) & 63));
            bytes[count++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 63));
            bytes[count++] = static_cast<unsigned char>(0x80 | (c & 63));
        } else {
            ok = false;  // beyond 21 bits: nothing written
            continue;
        }
        // The bytes of one character are stored together or not at all, so a sequence is never
        // split at the end of dst.
        if (out + count > room) {
            ok = false;
            break;
        }
        for (size_t k = 0; k < count; ++k) {
            dst[out++] = bytes[k];
        }
    }
    dst[out] = 0;
    return ok;
}
