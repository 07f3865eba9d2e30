// A label drawn with the one font: a sprite whose texture is the rendered text
// (other sprites may show it too). Its content size is the dimensions when set
// (a height of 0 grows with the text), else the measured size.
#pragma once

#include <string>

#include "engine/label/FontDefinition.h"
#include "engine/label/LabelProtocol.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class TtfLabel : public Sprite, public LabelProtocol {
  public:
    static TtfLabel* create(const char* text, const char* fontName, float fontSize);
    static TtfLabel* create(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                            TextAlignment hAlign, VerticalTextAlignment vAlign = VerticalTextAlignment::Top);
    static TtfLabel* createWithFontDefinition(const char* text, const FontDefinition& definition);

    TtfLabel();
    ~TtfLabel() override;
    bool initWithString(const char* text, const FontDefinition& definition);

    void setString(const char* text) override;
    const char* getString() const override { return m_strText.c_str(); }
    void setFontName(const char* fontName);
    const char* getFontName() const { return m_tDef.fontName.c_str(); }
    void setFontSize(float size);
    float getFontSize() const { return m_tDef.fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_tDef.dimensions; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return m_tDef.alignment; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return m_tDef.verticalAlignment; }
    void enableStroke(const Color3& colour, float size);
    void disableStroke();
    void setFontFillColor(const Color3& colour);
    const FontDefinition& getFontDefinition() const { return m_tDef; }

    // Renders every live label again (after a lost context).
    static void reRenderAll();

  private:
    void updateTexture();

    std::string m_strText;
    FontDefinition m_tDef;
};

}  // namespace engine
