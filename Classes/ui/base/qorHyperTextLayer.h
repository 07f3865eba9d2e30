// A block of UTF-8 text with colour runs, wrapped to a width in pixels and
// laid out as rows of TTF labels, one label per piece of an element on a line.
// A run is "<c" + hexadecimal colour + ">" ... "</c>"; runs do not nest, tags
// are case-sensitive and anything malformed shows as written. The layer draws
// nothing itself and takes no touches.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/TintNode.h"

namespace engine {
class Array;
}

class qorHyperTextLayer : public engine::TintNode {
  public:
    // With hang set the block lies above the origin (first line at the top),
    // else it hangs below it. Never fails.
    static qorHyperTextLayer* create(const char* text, int width, const char* fontName, float fontSize,
                                     bool hang);

    qorHyperTextLayer();
    ~qorHyperTextLayer() override;

    bool initWithHyperText(const char* text, int width, const char* fontName, float fontSize);
    // Lays out a new text with the same width, font and colours; the text of
    // the previous setText again changes nothing. The text given to create is
    // not stored: the first setText always lays out (so "" clears it).
    void setText(const char* text);
    // The text of the last setText; "" before the first.
    const std::string& getText() const { return m_strText; }
    // Recolours the plain text now and in later layouts; runs keep their colours.
    void setTextColor(const engine::Color3& colour);
    const engine::Color3& getTextColor() const { return m_tTextColor; }
    // Line spacing; a change shows at the next layout.
    virtual int getPaddingY() const { return m_nPaddingY; }
    virtual void setPaddingY(int padding) { m_nPaddingY = padding; }

    // The merged elements, every label made and the labels of plain text, in order.
    engine::Array* getElements() const { return m_pElements; }
    engine::Array* getLabels() const { return m_pLabels; }
    engine::Array* getPlainLabels() const { return m_pPlainLabels; }

    // Reads spec as strtol in base 16 does: red bits 16-23, green 8-15, blue 0-7.
    static engine::Color3 str2Color3B(const char* spec);
    // How many bytes of whole characters from the start of s fit in maxWidth
    // pixels; a newline ends the fit (counted, width = maxWidth). outWidth is
    // the measured width, including a character that did not fit.
    int calcCharsOfWidth(const char* s, int maxWidth, int& outWidth) const;
    // The same for the first length bytes of s.
    int calcCharsOfWidth(const char* s, size_t length, int maxWidth, int& outWidth) const;

  protected:
    void initSizeOfChar(int width, const char* fontName, float fontSize);
    void parseHyperText(const std::string& text);
    void mergeHyperText();
    engine::Size createContent(int width, const char* fontName, float fontSize);
    void resetChildrenPosition();

  private:
    void clearLists();
    int measure(const std::string& text) const;

    std::string m_strFontName;
    float m_fFontSize = 0;
    std::string m_strText;
    bool m_bTextSet = false;
    int32_t m_nWidth = 0;
    engine::Array* m_pElements = nullptr;
    engine::Array* m_pLabels = nullptr;
    engine::Array* m_pPlainLabels = nullptr;
    engine::Color3 m_tTextColor = engine::Color3::white();
    bool m_bHang = false;
    int32_t m_nPaddingY = 5;
};
