// A label drawn from a bitmap font: width = the longest line's advances plus
// kerning and the extra advance after every character but a line's last;
// height = lines × line height. Its glyphs always follow its colour.
#pragma once

#include <string>
#include <vector>

#include "engine/label/LabelProtocol.h"
#include "engine/label/TextLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class BitmapFont;

class BitmapFontLabel : public Node, public Tintable, public LabelProtocol {
  public:
    // Both sides of this colour-capable node without a type check (read on every draw).
    const Tintable* asTintable() const override { return this; }
    const Node* asNode() const override { return this; }
    // width > 0 fixes the width and aligns the lines in it; imageOffset moves every cell in the page.
    static BitmapFontLabel* create(const char* text, const std::string& fntFile, float width = 0,
                                   TextAlignment alignment = TextAlignment::Left,
                                   const Point& imageOffset = Point());
    static BitmapFontLabel* create(const char* text, const std::string& fntFile, int extraAdvance);

    BitmapFontLabel();
    ~BitmapFontLabel() override;
    bool initWithString(const char* text, const std::string& fntFile, float width, TextAlignment alignment,
                        const Point& imageOffset, int extraAdvance);

    void setString(const char* text) override;
    const char* getString() const override { return m_strText.c_str(); }
    void setExtraAdvance(int advance);
    int getExtraAdvance() const { return m_nExtraAdvance; }
    const std::vector<Quad>& getGlyphQuads() const { return m_vQuads; }
    // The font the glyphs come from.
    BitmapFont* getFont() const { return m_pFont; }

    void draw() override;
    // Its glyphs' quads.
    bool getDrawnBox(Rect* box) const override;

  private:
    void layout();

    std::string m_strText;
    BitmapFont* m_pFont;
    float m_fWidth;
    TextAlignment m_eAlignment;
    Point m_tImageOffset;
    int m_nExtraAdvance;
    std::vector<Quad> m_vQuads;
    Rect m_tGlyphBox;  // enclosing m_vQuads
};

}  // namespace engine
