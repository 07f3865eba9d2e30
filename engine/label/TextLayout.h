// Lays text out in lines with the one font: UTF-8 decoding (a bad byte shows
// as U+FFFD), "\n" breaks, wrapping at spaces, between CJK characters or inside
// an over-long word; measures it and draws it into an RGBA picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/PixelBytes.h"

#include "engine/scene/Geometry.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

class TextLayout {
  public:
    struct Line {
        std::vector<uint32_t> chars;
        int width = 0;  // sum of advances, whole pixels
    };

    // maxWidth > 0 wraps lines to it.
    TextLayout(const std::string& text, int pixelSize, int maxWidth = 0);

    const std::vector<Line>& lines() const { return m_vLines; }
    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    int getLineHeight() const { return m_nLineHeight; }
    int getPixelSize() const { return m_nPixelSize; }

    // Draws the lines into a premultiplied RGBA picture of width x height (top row
    // first), aligned in it; the stroke (width > 0, in pixels, fractions too) goes under the fill.
    void render(PixelBytes* rgba, int width, int height, TextAlignment hAlign,
                VerticalTextAlignment vAlign, const Color3& fill, float strokeWidth = 0,
                const Color3& stroke = Color3()) const;

    // Characters laid out by every layout made so far (what measuring and
    // drawing text cost): the difference over a piece of work is its share.
    static uint64_t laidOutCharacters();

    static std::vector<uint32_t> decodeUtf8(const std::string& text);
    static bool isCjk(uint32_t codePoint);
    // Font sizes are whole pixels (rounded, at least 1; NaN gives 1).
    static int pixelSizeFor(float fontSize);

  private:
    // The pixels the glyphs cover, [x0, x1) x [y0, y1) (empty when none).
    struct InkBox {
        int x0, y0, x1, y1;
    };
    // The glyphs' coverage of a picture of width x height (its pixels stride bytes apart, rows
    // width pixels apart), each pixel the largest of the glyphs over it; mask starts clear.
    InkBox coverage(unsigned char* mask, size_t stride, int width, int height, TextAlignment hAlign,
                    VerticalTextAlignment vAlign) const;

    std::vector<Line> m_vLines;
    int m_nPixelSize;
    int m_nLineHeight;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// The font sizes the font draws, in whole pixels; text of a size outside
// them takes no room across and draws nothing.
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 512;

// Whole pixels: width = widest line, height = lines × line height (cut to
// maxHeight when it is > 0); the size a TTF label with these arguments gets.
Size measureText(const char* text, const char* fontName, float fontSize, TextAlignment hAlign,
                 float maxWidth = 0, float maxHeight = 0);

}  // namespace engine
