/*
 * These functions cut and measure text through one small cursor, Utf8Walk, which stops at the end
 * of its bytes. The cutters differ in what they add up per character: a count, a budget, an
 * estimated width or a measured one. The slow width cutter works line by line through
 * getLineBytesForUTF8, which measures each character by itself. The only state kept between calls
 * is the last measurement of getCharSizeQuick, one entry shared by its callers.
 */
#include "ui/klib/KTOVRAUtf8.h"

#include <cstring>

#include "engine/label/TextLayout.h"

namespace KTOVRA {

namespace {

// Bytes of the character whose first byte is b: its leading 1 bits, at least one.
int charBytes(unsigned char b) {
    if (b < 0x80) return 1;
    int n = 0;
    // 0xE4 is 1110 0100 in bits and gives 3, a stray 0x80 gives 1. For 0xFF the mask runs out
    // after eight shifts, which ends the loop with 8.
    for (unsigned mask = 0x80; mask != 0 && (b & mask) != 0; mask >>= 1) ++n;
    return n;
}

// Walks whole characters of a text of known length, never reading past it.
class Utf8Walk {
  public:
    // A null text gets size 0, so atEnd is true at once and the loops never read through the
    // pointer.
    explicit Utf8Walk(const char* text) : m_pText(text), m_nSize(text != nullptr ? std::strlen(text) : 0) {}
    // The first size bytes of the text only.
    Utf8Walk(const char* text, size_t size) : m_pText(text), m_nSize(text != nullptr ? size : 0) {}
    bool atEnd() const { return m_nPos >= m_nSize; }
    size_t pos() const { return m_nPos; }
    // Bytes of the next character as written, possibly past the end.
    size_t nextBytes() const { return size_t(charBytes(static_cast<unsigned char>(m_pText[m_nPos]))); }
    // Like nextBytes and step, this reads the byte at m_nPos, so atEnd must be checked first.
    bool nextIsCut() const { return m_nPos + nextBytes() > m_nSize; }
    // Steps over the next character, stopping at the end.
    void step() {
        size_t n = nextBytes();
        // With two bytes left of a three-byte character the step moves 2, not 3, so from never
        // copies past the end.
        m_nPos = m_nPos + n > m_nSize ? m_nSize : m_nPos + n;
    }
    // Steps over count characters; false when the text ended before or with them.
    bool skip(int count) {
        // A zero or negative count skips nothing. A start equal to the number of characters ends
        // the text and gives false, which the callers turn into an empty string.
        for (int i = 0; i < count && !atEnd(); ++i) step();
        return !atEnd();
    }
    std::string from(size_t start) const { return std::string(m_pText + start, m_nPos - start); }
    const char* text() const { return m_pText; }

  private:
    const char* m_pText;
    size_t m_nSize;
    size_t m_nPos = 0;
};

float measuredWidth(const std::string& text, const char* font, int size) {
    return engine::measureText(text.c_str(), font != nullptr ? font : "", float(size),
                               engine::TextAlignment::Center)
        .width;
}

}  // namespace

int getLengthForUTF8(const char* text) {
    Utf8Walk walk(text);
    int count = 0;
    while (!walk.atEnd()) {
        // An "a" followed by two bytes of a three-byte character counts 1, although
        // getSubStrForUTF8 would return that cut tail too.
        if (walk.nextIsCut()) break;
        walk.step();
        ++count;
    }
    return count;
}

std::string getSubStrForUTF8(const char* text, int start, int count) {
    Utf8Walk walk(text);
    if (!walk.skip(start)) return std::string();
    size_t from = walk.pos();
    for (int taken = 0; !walk.atEnd() && (count < 0 || taken < count); ++taken) walk.step();
    return walk.from(from);
}

std::string getPrefixForUTF8Bytes(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[cut] is the first byte left out, and it exists because the text is longer than
    // maxBytes. If it continues a character, that character would be split. For "a中" (4 bytes) and
    // maxBytes 3, cut goes 3, 2, 1 and stops on the first byte of 中, leaving "a".
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

std::string getSubStrForUTF8_twoAscll_oneChinese(const char* text, int start, int budget) {
    Utf8Walk walk(text);
    if (!walk.skip(start)) return std::string();
    size_t from = walk.pos();
    while (!walk.atEnd()) {
        if (budget >= 0) {
            // With budget 3, "a中b" pays 1 and 2 and stops at 0 with "a中", while "中中" pays 2, then
            // falls to -1 and keeps one character. Leaving as soon as the budget drops below 0
            // keeps it from being taken for the negative value that means no limit.
            budget -= walk.nextBytes() == 1 ? 1 : 2;
            if (budget < 0) break;
        }
        walk.step();
        if (budget == 0) break;
    }
    return walk.from(from);
}

std::string getSubStrForUTF8WithWidth(const char* text, int fontSize, int maxWidth) {
    Utf8Walk walk(text);
    int sum = 0;
    while (!walk.atEnd()) {
        // The half is an integer division, so size 25 counts 12 for a narrow character. At size 24
        // and maxWidth 60, "中中a" sums to exactly 60 and still fits.
        sum += walk.nextBytes() == 1 ? fontSize / 2 : fontSize;
        if (sum > maxWidth) break;
        walk.step();
    }
    return walk.from(0);
}

std::string getSubStrForUTF8WithWidthEx(const char* text, const char* font, int fontSize, int maxWidth) {
    Utf8Walk walk(text);
    float total = 0;
    while (!walk.atEnd()) {
        engine::Size size;
        getCharSizeEx(font, fontSize, walk.text() + walk.pos(), size);
        if (total + size.width > float(maxWidth)) break;
        total += size.width;
        walk.step();
    }
    return walk.from(0);
}

std::string getSubStrForUTF8WithWidthSlow(const char* text, const char* font, int fontSize, int maxWidth) {
    if (text == nullptr) return std::string();
    // Line by line: a prefix fits while each of its lines does.
    const size_t size = std::strlen(text);
    size_t cut = 0;
    while (cut < size) {
        const size_t taken = getLineBytesForUTF8(text + cut, size - cut, font, fontSize, maxWidth, false);
        cut += taken;
        // The test for 0 must come first: cut may still be 0, and after a full line the byte
        // before cut is still that line's newline, so the loop would never end. If "ab" fits but
        // "cd" fits only up to c, "ab\ncd" takes 3 bytes, then 1, and gives "ab\nc".
        if (taken == 0 || text[cut - 1] != '\n') break;
    }
    return std::string(text, cut);
}

size_t getLineBytesForUTF8(const char* text, size_t length, const char* font, int fontSize, int maxWidth,
                           bool takeOne) {
    Utf8Walk walk(text, length);
    float width = 0;
    while (!walk.atEnd()) {
        const size_t from = walk.pos();
        walk.step();
        const std::string character = walk.from(from);
        // Searched for rather than compared, because a malformed first byte can draw a newline
        // into its character.
        const bool newline = character.find('\n') != std::string::npos;
        if (!newline) width += measuredWidth(character, font, fontSize);
        // A character wider than the whole line would give 0 bytes. With takeOne its own bytes are
        // returned, so a caller breaking lines still moves on.
        if (width > float(maxWidth)) return from == 0 && takeOne ? walk.pos() : from;
        if (newline) break;
    }
    return walk.pos();
}

float getCharSize(const char* font, int size) {
    return measuredWidth(u8"中", font, size);
}

int getCharSizeEx(const char* font, int size, const char* text, engine::Size& out) {
    // Cleared first, so a null or empty text leaves a zero size rather than the caller's old one.
    out = engine::Size();
    Utf8Walk walk(text);
    if (walk.atEnd()) return 0;
    walk.step();
    out = engine::measureText(walk.from(0).c_str(), font != nullptr ? font : "", float(size),
                              engine::TextAlignment::Center);
    return int(walk.pos());
}

namespace {

// The last multi-byte character getCharSizeQuick measured, by its font and size.
struct QuickCharSize {
    std::string font;
    // Stands for nothing measured yet; with 0 here, size 0 and an empty font name would match
    // before any measurement.
    int fontSize = -1;
    engine::Size size;
};

QuickCharSize& quickCharSize() {
    static QuickCharSize s_tLast;
    return s_tLast;
}

}  // namespace

int getCharSizeQuick(const char* font, int size, const char* text, engine::Size& out) {
    QuickCharSize& last = quickCharSize();
    Utf8Walk walk(text);
    // One-byte characters bypass the stored size and leave it as it is. Multi-byte ones share it:
    // once 中 is measured, 文 in the same font and size gets the same result without a layout.
    if (walk.atEnd() || walk.nextBytes() == 1) return getCharSizeEx(font, size, text, out);
    const char* fontName = font != nullptr ? font : "";
    if (last.fontSize == size && last.font == fontName) {
        out = last.size;
        walk.step();
        return int(walk.pos());
    }
    int bytes = getCharSizeEx(font, size, text, out);
    last.font = fontName;
    last.fontSize = size;
    last.size = out;
    return bytes;
}

void resetCharSizeQuick() {
    quickCharSize() = QuickCharSize();
}

}  // namespace KTOVRA
