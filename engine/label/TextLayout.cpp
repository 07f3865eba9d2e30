/*
 * Breaks text into lines measured with FontFace's advances, then paints those lines as pixels. The
 * constructor does the decoding, wrapping and measuring; render only places the finished lines in
 * a picture. It gets the glyphs' shape from coverage and colours it, first growing it into an
 * outline when there is a stroke. measureText runs the same constructor, so measuring and drawing
 * break lines alike. Glyphs are fetched again when drawing, so the font should stay the same
 * between layout and render.
 */
#include "engine/label/TextLayout.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>

#include "engine/base/Clamp.h"
#include "engine/label/FontFace.h"

namespace engine {

namespace {

const uint32_t kReplacement = 0xFFFD;

int lineWidth(const std::vector<uint32_t>& chars, int pixelSize) {
    int w = 0;
    for (uint32_t c : chars) w += FontFace::instance().advance(c, pixelSize);
    return w;
}

}  // namespace

// Decodes one sequence at a time: the lead byte gives the number of continuation bytes, and each
// of those adds six bits. E4 BD A0 has two: 4, then 0x13D, then 0x4F60.
std::vector<uint32_t> TextLayout::decodeUtf8(const std::string& text) {
    static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    std::vector<uint32_t> out;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 0;
        // The last byte needed must lie inside the text, so a sequence cut off at the end counts
        // as bad.
        bool ok = extra > 0 && i + size_t(extra) < n;
        uint32_t cp = b & (0x3Fu >> extra);
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char c = s[i + size_t(k)];
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3Fu);
        }
        // kMin rejects overlong forms: C0 80 decodes to 0, below 0x80, and becomes two U+FFFD, as
        // one byte is skipped each time. Surrogates are rejected too.
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);  // one bad byte, then resynchronise
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// A true result lets a line break on both sides of the character. The ranges take in kana, Hangul
// and full-width punctuation as well as ideographs, so a line may begin with U+3001.
bool TextLayout::isCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// There is no upper limit here: size 600 is passed on, and FontFace then gives no advances but a
// line height of 600.
int TextLayout::pixelSizeFor(float fontSize) {
    int px = clampToInt(std::round(fontSize));
    return px < kMinFontSize ? kMinFontSize : px;
}

namespace {

std::atomic<uint64_t> s_laidOutCharacters{0};

}  // namespace

uint64_t TextLayout::laidOutCharacters() {
    return s_laidOutCharacters.load(std::memory_order_relaxed);
}

// Fills cur character by character and remembers in lastBreak the latest place it may be cut. When
// the next character would pass maxWidth, the part after the cut moves to the next line. With
// advances of 10 and maxWidth 50, "aaa bbb" overflows at the second b: the line is cut at 4,
// trimmed to "aaa" with width 30, and "b" starts the next one. Empty text has no lines and height
// 0.
TextLayout::TextLayout(const std::string& text, int pixelSize, int maxWidth)
    : m_nPixelSize(pixelSize), m_nLineHeight(FontFace::instance().lineHeight(pixelSize)) {
    if (text.empty()) return;
    FontFace& font = FontFace::instance();
    std::vector<uint32_t> chars = decodeUtf8(text);
    s_laidOutCharacters.fetch_add(chars.size(), std::memory_order_relaxed);
    Line cur;
    size_t lastBreak = 0;  // cut position in cur.chars; 0 = none
    bool wrapped = false;  // cur started after a wrap: leading spaces are dropped
    auto finish = [&](Line& line, bool trimTrailing) {
        if (trimTrailing) {
            while (!line.chars.empty() && line.chars.back() == ' ') line.chars.pop_back();
        }
        // Summed again, because trimming or cutting may have changed chars. Spaces before a
        // newline or the end of the text are not trimmed and count.
        line.width = lineWidth(line.chars, pixelSize);
        m_vLines.push_back(line);
    };
    // One step past the end closes the last line, so "a\n" gives two lines, the second empty.
    for (size_t i = 0; i <= chars.size(); ++i) {
        if (i == chars.size() || chars[i] == '\n') {
            finish(cur, false);
            cur = Line();
            lastBreak = 0;
            wrapped = false;
            continue;
        }
        uint32_t c = chars[i];
        int adv = font.advance(c, pixelSize);
        if (c == ' ' && wrapped && cur.chars.empty()) continue;
        bool cjk = isCjk(c);
        if (cjk && !cur.chars.empty()) lastBreak = cur.chars.size();
        // An empty line takes any character, even one wider than maxWidth, which then stands there
        // alone.
        if (maxWidth > 0 && !cur.chars.empty() && cur.width + adv > maxWidth) {
            if (c == ' ') {  // the space itself is the break
                finish(cur, true);
                cur = Line();
                lastBreak = 0;
                wrapped = true;
                continue;
            }
            // No break so far means an over-long word: rest stays empty and the whole of cur goes
            // out. Otherwise rest holds no further break, as lastBreak was the latest, so it can
            // restart at 0.
            Line rest;
            if (lastBreak > 0 && lastBreak < cur.chars.size() + 1) {
                rest.chars.assign(cur.chars.begin() + long(lastBreak), cur.chars.end());
                cur.chars.resize(lastBreak);
            }
            finish(cur, true);
            while (!rest.chars.empty() && rest.chars.front() == ' ') rest.chars.erase(rest.chars.begin());
            rest.width = lineWidth(rest.chars, pixelSize);
            cur = rest;
            lastBreak = 0;
            wrapped = true;
            // A remainder that still overflows with this character is cut before it.
            if (!cur.chars.empty() && cur.width + adv > maxWidth) {
                finish(cur, true);
                cur = Line();
            }
        }
        cur.chars.push_back(c);
        cur.width += adv;
        if (c == ' ' || cjk) lastBreak = cur.chars.size();
    }
    for (const Line& l : m_vLines) m_nWidth = std::max(m_nWidth, l.width);
    m_nHeight = int(m_vLines.size()) * m_nLineHeight;
}

TextLayout::InkBox TextLayout::coverage(unsigned char* mask, size_t stride, int width, int height,
                                       TextAlignment hAlign, VerticalTextAlignment vAlign) const {
    // Starts inside out, so min and max work from the first glyph and an untouched box reads as
    // empty.
    InkBox ink{width, height, 0, 0};
    FontFace& font = FontFace::instance();
    int ascender = font.ascender(m_nPixelSize);
    int top = 0;
    if (vAlign == VerticalTextAlignment::Center)
        top = (height - m_nHeight) / 2;
    else if (vAlign == VerticalTextAlignment::Bottom)
        top = height - m_nHeight;
    for (size_t li = 0; li < m_vLines.size(); ++li) {
        const Line& line = m_vLines[li];
        int x = 0;
        if (hAlign == TextAlignment::Center)
            x = (width - line.width) / 2;
        else if (hAlign == TextAlignment::Right)
            x = width - line.width;
        int baseline = top + int(li) * m_nLineHeight + ascender;
        for (uint32_t c : line.chars) {
            const FontFace::Glyph& g = font.glyph(c, m_nPixelSize);
            // The glyph's rows and columns that fall inside the picture.
            const int ox = x + g.left, oy = baseline - g.top;
            // A glyph 10 wide at ox -3 in a picture 5 wide keeps its columns 3 to 7, which land on
            // 0 to 4.
            const int gx0 = std::max(0, -ox), gx1 = std::min(g.width, width - ox);
            const int gy0 = std::max(0, -oy), gy1 = std::min(g.rows, height - oy);
            // The pen moves before the skip below, so a glyph outside the picture still takes its
            // room.
            x += g.advance;
            if (gx0 >= gx1 || gy0 >= gy1) continue;
            ink.x0 = std::min(ink.x0, ox + gx0);
            ink.x1 = std::max(ink.x1, ox + gx1);
            ink.y0 = std::min(ink.y0, oy + gy0);
            ink.y1 = std::max(ink.y1, oy + gy1);
            for (int gy = gy0; gy < gy1; ++gy) {
                unsigned char* row = mask + size_t(oy + gy) * size_t(width) * stride;
                const unsigned char* from = g.coverage.data() + size_t(gy) * size_t(g.width);
                for (int gx = gx0; gx < gx1; ++gx) {
                    unsigned char& m = row[size_t(ox + gx) * stride];
                    m = std::max(m, from[gx]);
                }
            }
        }
    }
    return ink;
}

void TextLayout::render(PixelBytes* rgba, int width, int height, TextAlignment hAlign,
                        VerticalTextAlignment vAlign, const Color3& fill, float strokeWidth,
                        const Color3& stroke) const {
    rgba->assign(size_t(width) * size_t(height) * 4, 0);
    if (width <= 0 || height <= 0) return;
    // Written this way so that a NaN width also means no stroke.
    if (!(strokeWidth > 0)) {
        // The coverage goes straight into the alpha bytes; only the inked box is coloured (the
        // rest of a label, most of it, stays clear).
        const InkBox ink = coverage(rgba->data() + 3, 4, width, height, hAlign, vAlign);
        for (int y = ink.y0; y < ink.y1; ++y) {
            unsigned char* p = rgba->data() + (size_t(y) * size_t(width) + size_t(ink.x0)) * 4;
            for (int x = ink.x0; x < ink.x1; ++x, p += 4) {
                const int a = p[3];
                if (a == 0) continue;
                // Premultiplied and rounded: fill 200 at coverage 128 gives (25600 + 127) / 255 =
                // 100.
                p[0] = static_cast<unsigned char>((fill.r * a + 127) / 255);
                p[1] = static_cast<unsigned char>((fill.g * a + 127) / 255);
                p[2] = static_cast<unsigned char>((fill.b * a + 127) / 255);
            }
        }
        return;
    }
    std::vector<unsigned char> mask(size_t(width) * size_t(height), 0);
    const InkBox ink = coverage(mask.data(), 1, width, height, hAlign, vAlign);
    if (ink.x0 >= ink.x1 || ink.y0 >= ink.y1) return;
    // The fill's coverage grown by the stroke width: a pixel d away from an inked one is
    // covered by the share of it within the width, clamp(width + 0.5 - d, 0, 1), so that a
    // stroke of 1.5 stays a pixel and a half and its edge is soft.
    struct Tap {
        int dx, dy, weight;  // weight out of 256
    };
    std::vector<Tap> taps;
    // A pixel farther off than strokeWidth + 0.5 has no share, so r bounds the search. Width 1
    // gives r = 1, with weight 256 at the centre, 128 beside it and 22 on the diagonal.
    const int r = int(std::floor(strokeWidth + 0.5f));
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float share = strokeWidth + 0.5f - std::sqrt(float(dx * dx + dy * dy));
            const int weight = int(std::lround(std::min(1.0f, share) * 256));
            if (weight > 0) taps.push_back({dx, dy, weight});
        }
    // Each inked pixel spreads its coverage to the pixels within the width (the taps are the
    // same each way round, so this is the largest share reaching each pixel).
    std::vector<unsigned char> outline(mask.size(), 0);
    std::vector<std::ptrdiff_t> offsets;  // each tap's distance in the picture
    for (const Tap& t : taps) offsets.push_back(std::ptrdiff_t(t.dy) * width + t.dx);
    for (int y = ink.y0; y < ink.y1; ++y) {
        const unsigned char* maskRow = &mask[size_t(y) * size_t(width)];
        // At least r away from the edges, the ready offsets need no bounds test. Nearer pixels
        // take the checked loop, since an offset past a row's end would land in the next row.
        const bool rowInside = y >= r && y < height - r;
        for (int x = ink.x0; x < ink.x1; ++x) {
            const int m = maskRow[x];
            if (m == 0) continue;
            if (rowInside && x >= r && x < width - r) {
                // Every tap falls inside the picture.
                unsigned char* at = outline.data() + size_t(y) * size_t(width) + size_t(x);
                for (size_t k = 0; k < taps.size(); ++k) {
                    unsigned char& o = at[offsets[k]];
                    // m is at most 255 and weight at most 256, so the share fits a byte.
                    const int share = m * taps[k].weight / 256;
                    if (share > o) o = static_cast<unsigned char>(share);
                }
                continue;
            }
            for (const Tap& t : taps) {
                const int yy = y + t.dy, xx = x + t.dx;
                if (yy < 0 || yy >= height || xx < 0 || xx >= width) continue;
                unsigned char& o = outline[size_t(yy) * size_t(width) + size_t(xx)];
                const int share = m * t.weight / 256;
                if (share > o) o = static_cast<unsigned char>(share);
            }
        }
    }
    // Fill over stroke, premultiplied, over the inked box grown by the stroke: outside it both
    // are clear.
    const int x0 = std::max(0, ink.x0 - r), x1 = std::min(width, ink.x1 + r);
    const int y0 = std::max(0, ink.y0 - r), y1 = std::min(height, ink.y1 + r);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            const int a = mask[i], sa = outline[i];
            if (a == 0 && sa == 0) continue;
            // The stroke shows through the part the fill leaves open. With a = 128, sa = 255, fill
            // red 255 and stroke red 0, rr is 32640, stored as 128, and outA is 128 + 127 = 255.
            const int rr = fill.r * a + stroke.r * sa * (255 - a) / 255;  // × 255
            const int gg = fill.g * a + stroke.g * sa * (255 - a) / 255;
            const int bb = fill.b * a + stroke.b * sa * (255 - a) / 255;
            const int outA = a + sa * (255 - a) / 255;
            unsigned char* p = &(*rgba)[i * 4];
            p[0] = static_cast<unsigned char>((rr + 127) / 255);
            p[1] = static_cast<unsigned char>((gg + 127) / 255);
            p[2] = static_cast<unsigned char>((bb + 127) / 255);
            p[3] = static_cast<unsigned char>(std::min(255, outA));
        }
    }
}

Size measureText(const char* text, const char* fontName, float fontSize, TextAlignment hAlign, float maxWidth,
                 float maxHeight) {
    (void)fontName;  // every name maps to the one font
    (void)hAlign;    // alignment places lines, it does not change the size
    if (!text || !*text) return Size();
    TextLayout layout(text, TextLayout::pixelSizeFor(fontSize), maxWidth > 0 ? int(maxWidth) : 0);
    float h = float(layout.getHeight());
    // Only the reported height is cut, not the lines: three lines of 20 with maxHeight 45.5 give
    // 45.
    if (maxHeight > 0 && h > maxHeight) h = std::floor(maxHeight);
    return Size(float(layout.getWidth()), h);
}

}  // namespace engine
