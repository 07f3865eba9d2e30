/*
 * Implements a byte string on top of std::string: lengths and positions count bytes, and 16-bit
 * text is made by widening each byte or taken in by keeping the low one. Searches give -1 when
 * nothing is found, and the editing methods return new strings, leaving the receiver alone except
 * in assignment and +=. Concatenation, single-character replacement and case changes end their
 * result at the first zero byte, through upToZero; the other operations keep such bytes.
 */
#include "String.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "Vector.h"

namespace {

// One byte of text widened to its 16-bit unit, and back.
short widen(char c) {
    // Going through unsigned char stops sign extension: byte 0xE9 becomes 233, not -23.
    return static_cast<short>(static_cast<unsigned char>(c));
}
char narrow(short unit) {
    // The high byte is lost, so unit 0x0141 becomes 0x41.
    return static_cast<char>(static_cast<unsigned char>(unit & 0xFF));
}

bool isTrimmed(char c) {
    // Compared as unsigned, so bytes from 128 up are not taken for negative values and trimmed.
    return static_cast<unsigned char>(c) <= 32;
}

std::string upToZero(const std::string& s) {
    // The constructor from c_str() stops at the first zero byte.
    return std::string(s.c_str());
}

// The longest 64-bit decimal takes 20 characters plus the terminator, so 32 bytes hold every value
// passed here.
template <typename V>
std::string formatted(const char* format, V value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

}  // namespace

String::String(const char* p) {
    if (p != nullptr) {
        m_str = p;
    }
}

String::String(const char* p, int offset, int count) {
    if (p == nullptr || offset < 0 || count < 0) {
        createNull();
        return;
    }
    // Copies exactly count bytes without looking for a terminator; the caller must make sure that
    // p holds offset + count of them.
    m_str.assign(p + offset, static_cast<size_t>(count));
}

String::String(char c) {
    // A zero character gives the empty string, not a string of one zero byte.
    if (c != 0) {
        m_str.assign(1, c);
    }
}

String::String(int value) : m_str(formatted("%d", value)) {}
String::String(unsigned int value) : m_str(formatted("%u", value)) {}
String::String(long long value) : m_str(formatted("%lld", value)) {}
String::String(unsigned long long value) : m_str(formatted("%llu", value)) {}

String::String(const short* units) {
    if (units != nullptr) {
        for (const short* u = units; *u != 0; ++u) {
            m_str.push_back(narrow(*u));
        }
    }
}

// Takes count units as they come, zeros included, where the constructor above stops at the first
// zero unit.
String::String(const short* units, int offset, int count) {
    if (units == nullptr || offset < 0 || count < 0) {
        return;
    }
    m_str.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        m_str.push_back(narrow(units[offset + i]));
    }
}

String::String(short unit) {
    if (unit != 0) {
        m_str.assign(1, narrow(unit));
    }
}

// Only the text is copied; m_vView keeps its old units until the next conversion.
String& String::operator=(const String& other) {
    if (&other != this) {
        m_str = other.m_str;
    }
    return *this;
}

// The temporary copies the text before m_str changes, so p may point into this string's own
// buffer. A null p empties the string.
String& String::operator=(const char* p) {
    *this = String(p);
    return *this;
}

String& String::operator=(char c) {
    *this = String(c);
    return *this;
}

String& String::operator=(const short* units) {
    *this = String(units);
    return *this;
}

// The units live in m_vView, which each conversion refills. The pointer is therefore good only
// until the next conversion or the end of this string, and later edits do not show through it.
String::operator const short*() const {
    m_vView.resize(m_str.size() + 1);
    for (size_t i = 0; i < m_str.size(); ++i) {
        m_vView[i] = widen(m_str[i]);
    }
    m_vView[m_str.size()] = 0;
    return m_vView.data();
}

void String::getChars(int srcBegin, int srcEnd, short* dst, int dstBegin) const {
    // A bad source range copies nothing. The size of dst is not known here: it needs room for
    // dstBegin + srcEnd - srcBegin units.
    if (dst == nullptr || srcBegin < 0 || srcEnd > length() || srcEnd < srcBegin) {
        return;
    }
    for (int i = srcBegin; i < srcEnd; ++i) {
        dst[dstBegin + i - srcBegin] = widen(m_str[i]);
    }
}

// The array has exactly length() units, with no terminator.
DynArray<short> String::toCharArray() const {
    DynArray<short> units(length());
    getChars(0, length(), units.getPtr(), 0);
    return units;
}

// Only the sign of the result has a meaning. Bytes compare as unsigned, and a prefix sorts before
// the longer text.
int String::compareTo(const String& s) const {
    return m_str.compare(s.m_str);
}

int String::compareToIgnoreCase(const String& s) const {
    return toLowerCase().compareTo(s.toLowerCase());
}

int String::hashCode() const {
    // Unsigned, so overflow wraps instead of being undefined. "ab" gives 31 * 97 + 98 = 3105.
    uint32_t h = 0;
    for (char c : m_str) {
        h = 31 * h + static_cast<unsigned char>(c);
    }
    return static_cast<int>(h);
}

int String::indexOf(const String& s, int from) const {
    if (from < 0) {
        from = 0;
    }
    // A start equal to the length is let through, since an empty s is found there; the character
    // search below can reject it.
    if (from > length()) {
        return -1;
    }
    const size_t at = m_str.find(s.m_str, static_cast<size_t>(from));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int String::indexOf(char c, int from) const {
    if (from < 0) {
        from = 0;
    }
    if (from >= length()) {
        return -1;
    }
    const size_t at = m_str.find(c, static_cast<size_t>(from));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int String::lastIndexOf(char c) const {
    return lastIndexOf(c, length() - 1);
}

int String::lastIndexOf(char c, int from) const {
    // Clamps a start past the end. An empty string gives -1 here, so the loop does not run.
    if (from >= length()) {
        from = length() - 1;
    }
    for (int i = from; i >= 0; --i) {
        if (m_str[i] == c) {
            return i;
        }
    }
    return -1;
}

bool String::startsWith(const String& s, int offset) const {
    // Summed in 64 bits, so a large offset cannot wrap and pass the test.
    if (offset < 0 || static_cast<int64_t>(offset) + s.length() > length()) {
        return false;
    }
    return m_str.compare(static_cast<size_t>(offset), s.m_str.size(), s.m_str) == 0;
}

bool String::endsWith(const String& s) const {
    // When s is the longer one the offset is negative, which startsWith answers with false.
    return startsWith(s, length() - s.length());
}

// The end is exclusive: positions 1 to 3 of "abcde" give "bc". A bad range gives a default-built
// String instead of being clamped.
String String::substring(int begin, int end) const {
    if (begin < 0 || end > length() || end < begin) {
        return String();
    }
    if (begin == 0 && end == length()) {
        return *this;
    }
    return String(m_str.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin)));
}

String String::trim() const {
    size_t begin = 0;
    size_t end = m_str.size();
    while (begin < end && isTrimmed(m_str[begin])) {
        ++begin;
    }
    // Stopping at begin keeps the ends from crossing when the whole text is trimmed away.
    while (end > begin && isTrimmed(m_str[end - 1])) {
        --end;
    }
    if (begin == 0 && end == m_str.size()) {
        return *this;
    }
    return String(m_str.substr(begin, end - begin));
}

String String::concat(const String& s) const {
    return String(upToZero(m_str + s.m_str));
}

String& String::operator+=(const String& s) {
    // Appends in place and keeps zero bytes, unlike concat.
    m_str += s.m_str;
    return *this;
}

String String::replace(char oldChar, char newChar) const {
    if (oldChar == newChar) {
        return *this;
    }
    std::string out = m_str;
    for (char& c : out) {
        if (c == oldChar) {
            c = newChar;
        }
    }
    // With a newChar of zero the text ends at the first replaced character: "abc" with 'b'
    // replaced gives "a".
    return String(upToZero(out));
}

String String::toLowerCase() const {
    std::string out = m_str;
    for (char& c : out) {
        // std::tolower is undefined for negative values other than EOF, hence the unsigned cast.
        // Each byte is mapped on its own, so multi-byte characters are not treated as units.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return String(upToZero(out));
}

String String::toUpperCase() const {
    std::string out = m_str;
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return String(upToZero(out));
}

String String::replaceFirst(const String& target, const String& repl) const {
    if (isNull() || target.isNull() || repl.isNull()) {
        return *this;
    }
    const int i = indexOf(target);
    if (i < 0) {
        return *this;
    }
    return substring(0, i).concat(repl).concat(substring(i + target.length()));
}

String String::replaceAll(const String& target, const String& repl) const {
    if (isNull() || target.isNull() || repl.isNull()) {
        return *this;
    }
    std::string out;
    size_t from = 0;
    for (size_t at = m_str.find(target.m_str); at != std::string::npos; at = m_str.find(target.m_str, from)) {
        out.append(m_str, from, at - from);
        out += repl.m_str;
        // The search goes on in the original text after the match, so inserted text is not matched
        // again: "a" to "aa" turns "aba" into "aabaa".
        from = at + target.m_str.size();
    }
    out.append(m_str, from, std::string::npos);
    return String(out);
}

DynArray<String> String::split(String sep, bool trimPieces) const {
    if (isNull()) {
        return DynArray<String>(NullObjectType());
    }
    Vector<String> pieces(1);
    // Without a separator the whole text is the single piece.
    if (sep.isNull()) {
        pieces.addElement(trimPieces ? trim() : *this);
        return pieces.toArray();
    }
    int from = 0;
    for (int at = indexOf(sep, from); at >= 0; at = indexOf(sep, from)) {
        const String piece = substring(from, at);
        pieces.addElement(trimPieces ? piece.trim() : piece);
        from = at + sep.length();
    }
    // The rest after the last separator is added even when empty: "a,,b," split at "," gives "a",
    // "", "b" and "".
    const String last = substring(from);
    pieces.addElement(trimPieces ? last.trim() : last);
    return pieces.toArray();
}

DynArray<signed char> String::getBytes(const String& charsetName) const {
    // The charset has no effect; the stored bytes are copied unchanged, without a terminator.
    DUMMYVAR(charsetName);
    DynArray<signed char> bytes(length());
    if (length() > 0) {
        std::memcpy(bytes.getPtr(), m_str.data(), m_str.size());
    }
    return bytes;
}

// The operators go through concat, so their results also end at the first zero byte.
String operator+(const String& a, const String& b) {
    return a.concat(b);
}
String operator+(const String& a, const char* p) {
    return a.concat(String(p));
}
String operator+(const String& a, int value) {
    return a.concat(String(value));
}
