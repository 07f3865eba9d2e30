/*
 * Turns a string into one textured quad per known character and draws the quads tinted. Both
 * create functions go through initWithString, which holds a reference to the font and calls
 * layout; setString and setExtraAdvance change one input and lay the whole text out again. layout
 * rebuilds the quads, their box and the content size together, and draw and getDrawnBox use what
 * it stored. A successful initWithString has to come before the setters, since layout reads the
 * font.
 */
#include "engine/label/BitmapFontLabel.h"

#include <algorithm>
#include <cstdint>

#include "engine/label/BitmapFont.h"
#include "engine/shader/Shaders.h"
#include "engine/texture/Texture.h"

namespace engine {

BitmapFontLabel* BitmapFontLabel::create(const char* text, const std::string& fntFile, float width,
                                         TextAlignment alignment, const Point& imageOffset) {
    BitmapFontLabel* l = new BitmapFontLabel();
    if (!l->initWithString(text, fntFile, width, alignment, imageOffset, 0)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

// Picked when the third argument is an int, so a literal 0 lands here, while a float width goes to
// the other overload.
BitmapFontLabel* BitmapFontLabel::create(const char* text, const std::string& fntFile, int extraAdvance) {
    BitmapFontLabel* l = new BitmapFontLabel();
    if (!l->initWithString(text, fntFile, 0, TextAlignment::Left, Point(), extraAdvance)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

BitmapFontLabel::BitmapFontLabel()
    : m_pFont(nullptr), m_fWidth(0), m_eAlignment(TextAlignment::Left), m_nExtraAdvance(0) {
    setAnchorPoint(Point(0.5f, 0.5f));
    setShaderProgram(Shaders::getInstance().programForKey(kPositionTextureColor));
}

BitmapFontLabel::~BitmapFontLabel() {
    if (m_pFont) m_pFont->release();
}

bool BitmapFontLabel::initWithString(const char* text, const std::string& fntFile, float width,
                                     TextAlignment alignment, const Point& imageOffset, int extraAdvance) {
    BitmapFont* font = BitmapFont::create(fntFile);
    // Nothing has been changed yet, so a failed second init leaves the old font and text in place.
    if (!font) return false;
    // Retained before the old font is released: create may hand back the very font already held.
    font->retain();
    if (m_pFont) m_pFont->release();
    m_pFont = font;
    m_fWidth = width;
    m_eAlignment = alignment;
    m_tImageOffset = imageOffset;
    m_nExtraAdvance = extraAdvance;
    m_strText = text ? text : "";
    layout();
    return true;
}

void BitmapFontLabel::setString(const char* text) {
    m_strText = text ? text : "";
    layout();
}

void BitmapFontLabel::setExtraAdvance(int advance) {
    m_nExtraAdvance = advance;
    layout();
}

void BitmapFontLabel::layout() {
    m_vQuads.clear();
    std::vector<uint32_t> chars = TextLayout::decodeUtf8(m_strText);
    // Split into lines of known characters.
    std::vector<std::vector<uint32_t>> lines(1);
    // A character without a cell is dropped here, so it takes no width and its neighbours are
    // kerned as a pair.
    for (uint32_t c : chars) {
        if (c == '\n')
            lines.emplace_back();
        else if (m_pFont->glyph(c))
            lines.back().push_back(c);
    }
    // Sums in 64 bits: a font's numbers are bounded, a text's length and the extra advance are not.
    std::vector<int64_t> widths;
    int64_t widest = 0;
    for (const auto& line : lines) {
        // Three characters of advance 10 with kerning -1 and extra advance 2 give 30 + 2 × (-1 +
        // 2) = 32.
        int64_t w = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            w += m_pFont->glyph(line[i])->xAdvance;
            if (i + 1 < line.size()) w += int64_t(m_pFont->kerning(line[i], line[i + 1])) + m_nExtraAdvance;
        }
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    const int64_t lh = m_pFont->getLineHeight();
    const float boxW = m_fWidth > 0 ? m_fWidth : float(widest);
    // Empty text still has one entry in lines, hence the separate test.
    const float height = m_strText.empty() ? 0.0f : float(int64_t(lines.size()) * lh);
    Texture* t = m_pFont->getTexture();
    const float tw = float(t->getPixelsWide()), th = float(t->getPixelsHigh());
    for (size_t li = 0; li < lines.size(); ++li) {
        // A line wider than a fixed width is not wrapped: 120 in a box of 100 starts at -10 when
        // centred, at -20 when right-aligned.
        float pen = 0;
        if (m_eAlignment == TextAlignment::Center)
            pen = (boxW - float(widths[li])) / 2;
        else if (m_eAlignment == TextAlignment::Right)
            pen = boxW - float(widths[li]);
        // y runs up in the node and down in the page. Two lines of 20 have their tops at 40 and
        // 20, and a yOffset of 3 puts a glyph's top on the first line at 37.
        float lineTop = height - float(int64_t(li) * lh);
        const std::vector<uint32_t>& line = lines[li];
        for (size_t i = 0; i < line.size(); ++i) {
            const BitmapFont::Glyph* g = m_pFont->glyph(line[i]);
            Rect r = g->rect;
            // Moves the texture coordinates only; the quad's place and size do not depend on the
            // offset.
            r.origin = r.origin + m_tImageOffset;
            float x0 = pen + float(g->xOffset), y1 = lineTop - float(g->yOffset);
            float x1 = x0 + r.size.width, y0 = y1 - r.size.height;
            float u0 = r.getMinX() / tw, u1 = r.getMaxX() / tw, v0 = r.getMinY() / th, v1 = r.getMaxY() / th;
            Quad q;
            q.tl.x = x0, q.tl.y = y1, q.tl.u = u0, q.tl.v = v0;
            q.bl.x = x0, q.bl.y = y0, q.bl.u = u0, q.bl.v = v1;
            q.tr.x = x1, q.tr.y = y1, q.tr.u = u1, q.tr.v = v0;
            q.br.x = x1, q.br.y = y0, q.br.u = u1, q.br.v = v1;
            m_vQuads.push_back(q);
            pen += float(g->xAdvance);
            if (i + 1 < line.size())
                pen += float(int64_t(m_pFont->kerning(line[i], line[i + 1])) + m_nExtraAdvance);
        }
    }
    m_tGlyphBox = quadsBox(m_vQuads.data(), m_vQuads.size());
    drawnBoxChanged();
    setContentSize(Size(m_strText.empty() ? 0.0f : boxW, height));
}

bool BitmapFontLabel::getDrawnBox(Rect* box) const {
    *box = m_tGlyphBox;
    return true;
}

void BitmapFontLabel::draw() {
    if (m_vQuads.empty()) return;
    Texture* t = m_pFont->getTexture();
    Color3 c;
    unsigned char o = 255;
    getDisplayedColorAndOpacity(&c, &o);
    const QuadTint tint = QuadTint::of(t->hasPremultipliedAlpha(), c.r, c.g, c.b, o);
    // layout gives the quads no colour; each draw writes the current tint into the stored quads.
    for (Quad& q : m_vQuads) {
        tint.paint(q);
        Sprite::drawTexturedQuad(q, t, tint.blend, getShaderProgram());
    }
}

}  // namespace engine
