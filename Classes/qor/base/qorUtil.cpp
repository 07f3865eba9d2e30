/*
 * Converts text between character sets, and formats, splits, parses and measures it. Each _rtStr
 * function allows for the longest possible output and goes through convert to code_convert, which
 * keeps its iconv descriptors open per thread; the matching _rtBuf puts the result into an
 * autoreleased engine string. Both clock formats share clockText, and the colour parser builds on
 * splitString. Line breaking measures ever longer pieces of text with the renderer that
 * calcStringSize also uses.
 */
#include "qor/base/qorUtil.h"

#include <iconv.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/String.h"
#include "engine/label/TextLayout.h"

namespace {

const char kGbk[] = "GBK";
const char kUtf8[] = "UTF-8";
// The platform's wide characters.
const char kWide[] = "WCHAR_T";

std::string convert(const char* from, const char* to, const char* text, size_t inLength, size_t outLength) {
    if (text == nullptr || inLength == 0) {
        return std::string();
    }
    std::string out(outLength, '\0');
    code_convert(from, to, text, inLength, &out[0], out.size());
    // Cuts the buffer at its first zero byte. code_convert fills it with zeros and leaves the last
    // one in place, so strlen finds the end of the converted text.
    out.resize(std::strlen(out.c_str()));
    return out;
}

const char* autoreleased(const std::string& text) {
    return engine::String::create(text)->getCString();
}

// Bytes of the UTF-8 character that starts with b (never less than one).
size_t utf8Length(unsigned char b) {
    // A stray continuation byte (0x80 to 0xBF) falls through to 4, like the lead bytes from 0xF0
    // up; calcStringLine cuts the length to what is left of the text.
    if (b < 0x80) return 1;
    if (b >= 0xC0 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    return 4;
}

int measureWidth(const std::string& text, const char* fontName, float fontSize) {
    // The fraction of the size is dropped, so 18.9 measures as 18. The resulting width is
    // truncated as well: 100.7 counts as 100.
    const float size = static_cast<float>(static_cast<int>(fontSize));
    return static_cast<int>(
        engine::measureText(text.c_str(), fontName, size, engine::TextAlignment::Center).width);
}

// "%d<sep>" or "0%d<sep>" for values up to 9.
std::string twoDigits(int value, const char* separator) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, value <= 9 ? "0%d%s" : "%d%s", value, separator);
    return buffer;
}

std::string clockText(int seconds, const char* separator) {
    const int s = seconds > 0 ? seconds : 0;
    // 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05". Hours are not
    // wrapped at 24, so 100 hours show three digits.
    return twoDigits(s / 3600, separator) + twoDigits((s % 3600) / 60, separator) + twoDigits(s % 60, "");
}

struct OffsetRow {
    const char* name;
    int offset;
};

// Horizontal shift of captions drawn with these bitmap fonts, in search order.
const OffsetRow kFntOffsetsX[] = {
    {"zhanli.fnt", -1},    {"anniu1.fnt", -3},     {"anniu2.fnt", -11},   {"anniu4.fnt", -2},
    {"anniu5.fnt", -2},    {"anniu7.fnt", -4},     {"fubiaoti1.fnt", -3}, {"fubiaoti2.fnt", -5},
    {"fubiaoti3.fnt", -4}, {"fubiaoti5.fnt", -11}, {"fubiaoti6.fnt", -2}, {"fubiaoti9.fnt", -5},
    {"xinxi2.fnt", -1},    {"xinxi4.fnt", -2},     {"xinxi7.fnt", -3},    {"xinxi8.fnt", -7},
    {"xinxi9.fnt", -3},
};

// Upward shift of captions on these button pictures (matched anywhere in the path).
const OffsetRow kButtonOffsetsY[] = {
    {"n_jiemian27.png", 2},
    {"n_jiemian23.png", 2},
    {"n_jiemian20.png", 2},
};

// The converters opened so far on this thread, by their pair of charsets; each is reset to its
// initial state before a use. Closed when the thread ends.
class Converters {
  public:
    ~Converters() {
        for (Entry& entry : m_vEntries) iconv_close(entry.cd);
    }
    // (iconv_t)-1 when the pair is not supported.
    iconv_t get(const char* from, const char* to) {
        for (Entry& entry : m_vEntries) {
            // The names are compared by content, so equal charset names at different addresses
            // share one descriptor.
            if (entry.from == from && entry.to == to) {
                iconv(entry.cd, nullptr, nullptr, nullptr, nullptr);
                return entry.cd;
            }
        }
        // iconv_open takes the target charset first, the reverse of the order used in this file.
        iconv_t cd = iconv_open(to, from);
        // A pair that fails to open is not stored, so the next call tries it again.
        if (cd != reinterpret_cast<iconv_t>(-1)) m_vEntries.push_back(Entry{from, to, cd});
        return cd;
    }

  private:
    struct Entry {
        std::string from;
        std::string to;
        iconv_t cd;
    };
    std::vector<Entry> m_vEntries;
};

}  // namespace

int code_convert(const char* fromCharset, const char* toCharset, const char* in, size_t inLength, char* out,
                 size_t outLength) {
    // A size of 0 has to leave here, because outLength - 1 below would wrap round to a huge value.
    if (out == nullptr || outLength == 0) {
        return 0;
    }
    std::memset(out, 0, outLength);
    if (in == nullptr || fromCharset == nullptr || toCharset == nullptr) {
        return 0;
    }
    thread_local Converters converters;
    iconv_t cd = converters.get(fromCharset, toCharset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return 0;
    }
    // iconv asks for a non-const pointer but does not write to the input.
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = inLength;
    char* outPtr = out;
    // One byte stays zero, so the result is always a C string.
    size_t outLeft = outLength - 1;
    // The result is not examined: a full output buffer ends the conversion just as invalid input
    // does, and the bytes written so far remain.
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    return 0;
}

namespace qorUtil {

std::string atu_rtStr(const char* gbk) {
    const size_t n = gbk ? std::strlen(gbk) : 0;
    // The longest UTF-8 form of a GBK byte is three bytes (0x80 is U+20AC);
    // a two-byte character takes at most three.
    return convert(kGbk, kUtf8, gbk, n, 3 * n + 1);
}

const char* atu_rtBuf(const char* gbk) {
    return autoreleased(atu_rtStr(gbk));
}

std::string uta_rtStr(const char* utf8) {
    const size_t n = utf8 ? std::strlen(utf8) : 0;
    // An ASCII byte stays one byte and a longer UTF-8 character becomes at most two, so twice the
    // length is enough, with room for the final zero.
    return convert(kUtf8, kGbk, utf8, n, 2 * (n + 1));
}

const char* uta_rtBuf(const char* utf8) {
    return autoreleased(uta_rtStr(utf8));
}

std::string wta_rtStr(const wchar_t* text) {
    const size_t n = text ? std::wcslen(text) : 0;
    // Input is counted in bytes, not characters; one wide character takes at most four bytes in
    // UTF-8.
    return convert(kWide, kUtf8, reinterpret_cast<const char*>(text), n * sizeof(wchar_t), 4 * (n + 1));
}

const char* wta_rtBuf(const wchar_t* text) {
    return autoreleased(wta_rtStr(text));
}

const char* getFontNameChinese() {
    // The GBK bytes of the name; labels are given it unconverted.
    return "黑体";
}

std::string intTostring(int value) {
    return std::to_string(value);
}

std::string formatTime(int seconds) {
    return clockText(seconds, ":");
}

std::string formatTimeByFnt(int seconds) {
    return clockText(seconds, "：");
}

std::vector<std::string> splitString(std::string text, std::string separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at start again and again without moving it, and the loop
    // would not end.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    // The added separator closes the last piece, so the loop needs no special case for it: "a,b"
    // is searched as "a,b," and gives a and b.
    text += separator;
    size_t start = 0;
    while (start < text.size()) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            break;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    return pieces;
}

void splitStringList(std::string text, std::string separator, std::list<std::string>& out) {
    out.clear();
    for (std::string& piece : splitString(std::move(text), std::move(separator))) {
        out.push_back(std::move(piece));
    }
}

int replace_all(std::string& text, const std::string& from, const std::string& to) {
    // An empty text is found at every position, so the loop below would not end.
    if (from.empty()) {
        return 0;
    }
    int count = 0;
    size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        ++count;
        // Goes on behind the inserted text, so a replacement may contain what is searched for: "a"
        // to "aa" turns "aba" into "aabaa" with a count of 2.
        at = text.find(from, at + to.size());
    }
    return count;
}

std::string toLowerCase(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out) {
        const unsigned char b = static_cast<unsigned char>(c);
        // All bytes of a multi-byte UTF-8 character are 0x80 or above, so such characters pass
        // through unchanged.
        if (b < 0x80) {
            c = static_cast<char>(std::tolower(b));
        }
    }
    return out;
}

engine::Color3 CCColorFromString(const char* text) {
    const engine::Color3 black(0, 0, 0);
    if (text == nullptr || *text == '\0') {
        return black;
    }
    const std::string s = text;
    // Text outside the first pair of braces is ignored: "x{1,2,3}y" reads like "{1,2,3}".
    const size_t open = s.find('{');
    const size_t close = s.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return black;
    }
    const std::string inner = s.substr(open + 1, close - open - 1);
    // Catches a second opening brace, as in "{{1,2,3}", where the inner text would be "{1,2,3".
    if (inner.empty() || inner.find_first_of("{}") != std::string::npos) {
        return black;
    }
    const std::vector<std::string> pieces = splitString(inner, ",");
    // A trailing comma counts as a further, empty piece: "{255,0,0,}" has four and gives black.
    if (pieces.size() != 3) {
        return black;
    }
    unsigned char parts[3];
    for (int i = 0; i < 3; ++i) {
        if (pieces[i].empty()) {
            return black;
        }
        // strtod stops at the first character that does not fit, so "12px" counts as 12 and "abc"
        // as 0. After the cut to 8 bits, 12.9 gives 12 and 300 gives 44.
        const double value = std::strtod(pieces[i].c_str(), nullptr);
        // Truncated to an unsigned number, negatives as 0; the low 8 bits count.
        const unsigned long long whole =
            value > 0 && value < 1.8e19 ? static_cast<unsigned long long>(value) : 0ULL;
        parts[i] = static_cast<unsigned char>(whole & 0xFF);
    }
    return engine::Color3(parts[0], parts[1], parts[2]);
}

engine::Color3 intToColor3B(int rgb) {
    // Red is in bits 16 to 23: 0xFF8000 gives 255, 128, 0. The top byte is ignored.
    return engine::Color3(static_cast<unsigned char>((rgb >> 16) & 0xFF),
                          static_cast<unsigned char>((rgb >> 8) & 0xFF),
                          static_cast<unsigned char>(rgb & 0xFF));
}

engine::Color3 getTextInputColor() {
    return engine::Color3(0, 0, 0);
}

engine::Size getCharSize() {
    return engine::Size(24, 24);
}

const char* getIMEI() {
    return "Computer";
}

engine::Size calcStringSize(const char* text, const char* fontName, float fontSize) {
    const float size = static_cast<float>(static_cast<int>(fontSize));
    return engine::measureText(text, fontName, size, engine::TextAlignment::Center);
}

std::vector<std::string> calcStringLine(const char* text, const char* fontName, float fontSize, float width) {
    std::vector<std::string> lines;
    if (text == nullptr || fontName == nullptr || fontSize <= 0 || width <= 0) {
        return lines;
    }
    const std::string s = text;
    const size_t n = s.size();
    size_t pos = 0;
    size_t lineStart = 0;
    while (pos < n) {
        const unsigned char b = static_cast<unsigned char>(s[pos]);
        if (b == '\n') {
            // Two line breaks in a row give an empty line: "a\n\nb" becomes a, "" and b.
            lines.push_back(s.substr(lineStart, pos - lineStart));
            ++pos;
            lineStart = pos;
            continue;
        }
        const size_t charStart = pos;
        size_t length = utf8Length(b);
        // A character cut off at the end of the text must not carry pos past n.
        if (length > n - pos) {
            length = n - pos;
        }
        pos += length;
        // The whole line so far is measured again for each added character, so the cost grows
        // quickly with the length of a line.
        const int lineWidth = measureWidth(s.substr(lineStart, pos - lineStart), fontName, fontSize);
        // A character alone on its line stays there however wide it is.
        if (lineWidth > width && charStart > lineStart) {
            lines.push_back(s.substr(lineStart, charStart - lineStart));
            lineStart = charStart;
            // Steps back so that the character is read again as the first of its line. There
            // charStart equals lineStart, the break is not taken, and the loop moves on.
            pos = charStart;
        }
    }
    // A line break at the very end adds no empty line: "a\n" gives only a.
    if (lineStart < n) {
        lines.push_back(s.substr(lineStart));
    }
    return lines;
}

int getFntOffsetX(const char* fntPath) {
    if (fntPath == nullptr) {
        return 0;
    }
    // The file name after the last slash must match a row exactly, case included; a path without a
    // slash gets no offset.
    const char* slash = std::strrchr(fntPath, '/');
    if (slash == nullptr) {
        return 0;
    }
    for (const OffsetRow& row : kFntOffsetsX) {
        if (std::strcmp(slash + 1, row.name) == 0) {
            return row.offset;
        }
    }
    return 0;
}

int getButtonLabelOffsetY(const char* imagePath) {
    if (imagePath == nullptr) {
        return 0;
    }
    for (const OffsetRow& row : kButtonOffsetsY) {
        // Rows are tried in order and the first name found in the path decides.
        if (std::strstr(imagePath, row.name) != nullptr) {
            return row.offset;
        }
    }
    return 0;
}

}  // namespace qorUtil
