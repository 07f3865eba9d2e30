#include "engine/label/TextLayout.h"

#include <algorithm>
#include <atomic>
#include <cmath>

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
        bool ok = extra > 0 && i + size_t(extra) < n;
        uint32_t cp = b & (0x3Fu >> extra);
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char c = s[i + size_t(k)];
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3Fu);
        }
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

bool TextLayout::isCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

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
        line.width = lineWidth(line.chars, pixelSize);
        m_vLines.push_back(line);
    };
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
        if (maxWidth > 0 && !cur.chars.empty() && cur.width + adv > maxWidth) {
            if (c == ' ') {  // the space itself is the break
                finish(cur, true);
                cur = Line();
                lastBreak = 0;
                wrapped = true;
                continue;
            }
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

void TextLayout::coverage(std::vector<unsigned char>* mask, int width, int height, TextAlignment hAlign,
                          VerticalTextAlignment vAlign) const {
    mask->assign(size_t(width) * size_t(height), 0);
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
            for (int gy = 0; gy < g.rows; ++gy) {
                int py = baseline - g.top + gy;
                if (py < 0 || py >= height) continue;
                for (int gx = 0; gx < g.width; ++gx) {
                    int px = x + g.left + gx;
                    if (px < 0 || px >= width) continue;
                    unsigned char& m = (*mask)[size_t(py) * size_t(width) + size_t(px)];
                    m = std::max(m, g.coverage[size_t(gy) * size_t(g.width) + size_t(gx)]);
                }
            }
            x += g.advance;
        }
    }
}

void TextLayout::render(std::vector<unsigned char>* rgba, int width, int height, TextAlignment hAlign,
                        VerticalTextAlignment vAlign, const Color3& fill, float strokeWidth,
                        const Color3& stroke) const {
    rgba->assign(size_t(width) * size_t(height) * 4, 0);
    if (width <= 0 || height <= 0) return;
    std::vector<unsigned char> mask;
    coverage(&mask, width, height, hAlign, vAlign);
    std::vector<unsigned char> outline;
    if (strokeWidth > 0) {
        // The fill's coverage grown by the stroke width: a pixel d away from an inked one is
        // covered by the share of it within the width, clamp(width + 0.5 - d, 0, 1), so that a
        // stroke of 1.5 stays a pixel and a half and its edge is soft.
        struct Tap {
            int dx, dy, weight;  // weight out of 256
        };
        std::vector<Tap> taps;
        const int r = int(std::floor(strokeWidth + 0.5f));
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const float share = strokeWidth + 0.5f - std::sqrt(float(dx * dx + dy * dy));
                const int weight = int(std::lround(std::min(1.0f, share) * 256));
                if (weight > 0) taps.push_back({dx, dy, weight});
            }
        outline.assign(mask.size(), 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                int best = 0;
                for (const Tap& t : taps) {
                    const int yy = y + t.dy, xx = x + t.dx;
                    if (yy < 0 || yy >= height || xx < 0 || xx >= width) continue;
                    best = std::max(best, mask[size_t(yy) * size_t(width) + size_t(xx)] * t.weight / 256);
                }
                outline[size_t(y) * size_t(width) + size_t(x)] = static_cast<unsigned char>(best);
            }
        }
    }
    for (size_t i = 0; i < mask.size(); ++i) {
        int a = mask[i];
        // Most of a label is background, already clear.
        if (a == 0 && outline.empty()) continue;
        int r = fill.r * a, g = fill.g * a, b = fill.b * a;  // × 255
        int outA = a;
        if (!outline.empty()) {
            int sa = outline[i];
            // fill over stroke, premultiplied
            r = (r + stroke.r * sa * (255 - a) / 255);
            g = (g + stroke.g * sa * (255 - a) / 255);
            b = (b + stroke.b * sa * (255 - a) / 255);
            outA = a + sa * (255 - a) / 255;
        }
        unsigned char* p = &(*rgba)[i * 4];
        p[0] = static_cast<unsigned char>((r + 127) / 255);
        p[1] = static_cast<unsigned char>((g + 127) / 255);
        p[2] = static_cast<unsigned char>((b + 127) / 255);
        p[3] = static_cast<unsigned char>(std::min(255, outA));
    }
}

Size measureText(const char* text, const char* fontName, float fontSize, TextAlignment hAlign, float maxWidth,
                 float maxHeight) {
    (void)fontName;  // every name maps to the one font
    (void)hAlign;    // alignment places lines, it does not change the size
    if (!text || !*text) return Size();
    TextLayout layout(text, TextLayout::pixelSizeFor(fontSize), maxWidth > 0 ? int(maxWidth) : 0);
    float h = float(layout.getHeight());
    if (maxHeight > 0 && h > maxHeight) h = std::floor(maxHeight);
    return Size(float(layout.getWidth()), h);
}

}  // namespace engine
