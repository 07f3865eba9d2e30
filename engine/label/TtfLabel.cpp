/*
 * Turns a string and a font definition into a texture and shows it through the sprite base. The
 * setters store their value in the one definition, and those that change the look then call
 * updateTexture, which lays out and renders the text at once, so changing three properties renders
 * three times. Setting up a label through a filled-in definition costs one render instead.
 * Constructor and destructor keep a shared list of live labels, which reRenderAll walks to rebuild
 * their textures from the stored text and definition.
 */
#include "engine/label/TtfLabel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/texture/Texture.h"

namespace engine {

namespace {

// The list is a function-local static, built at the first call, so it exists before the first
// label is added to it.
std::vector<TtfLabel*>& liveLabels() {
    static std::vector<TtfLabel*> labels;
    return labels;
}

}  // namespace

TtfLabel* TtfLabel::create(const char* text, const char* fontName, float fontSize) {
    FontDefinition def;
    def.fontName = fontName ? fontName : "";
    def.fontSize = fontSize;
    return createWithFontDefinition(text, def);
}

TtfLabel* TtfLabel::create(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                           TextAlignment hAlign, VerticalTextAlignment vAlign) {
    FontDefinition def;
    def.fontName = fontName ? fontName : "";
    def.fontSize = fontSize;
    def.dimensions = dimensions;
    def.alignment = hAlign;
    def.verticalAlignment = vAlign;
    return createWithFontDefinition(text, def);
}

TtfLabel* TtfLabel::createWithFontDefinition(const char* text, const FontDefinition& definition) {
    TtfLabel* label = new TtfLabel();
    // A label that failed to initialise has not been autoreleased yet, so it is deleted directly.
    if (!label->initWithString(text, definition)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

TtfLabel::TtfLabel() {
    liveLabels().push_back(this);
}

TtfLabel::~TtfLabel() {
    auto& labels = liveLabels();
    labels.erase(std::remove(labels.begin(), labels.end(), this), labels.end());
}

bool TtfLabel::initWithString(const char* text, const FontDefinition& definition) {
    if (!Sprite::init()) return false;
    m_strText = text ? text : "";
    m_tDef = definition;
    updateTexture();
    return true;
}

void TtfLabel::reRenderAll() {
    // Walks a copy: a label built during the loop would grow the shared list and could invalidate
    // iterators into it.
    std::vector<TtfLabel*> labels = liveLabels();
    for (TtfLabel* label : labels) label->updateTexture();
}

void TtfLabel::setString(const char* text) {
    // Null is turned into an empty string before the comparison, so null on an already empty label
    // renders nothing.
    std::string t = text ? text : "";
    if (t == m_strText) return;
    m_strText = t;
    updateTexture();
}

void TtfLabel::setFontName(const char* fontName) {
    m_tDef.fontName = fontName ? fontName : "";  // every name draws with the one font
}

void TtfLabel::setFontSize(float size) {
    if (size == m_tDef.fontSize) return;
    m_tDef.fontSize = size;
    updateTexture();
}

void TtfLabel::setDimensions(const Size& dimensions) {
    if (dimensions == m_tDef.dimensions) return;
    m_tDef.dimensions = dimensions;
    updateTexture();
}

void TtfLabel::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment == m_tDef.alignment) return;
    m_tDef.alignment = alignment;
    updateTexture();
}

void TtfLabel::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment == m_tDef.verticalAlignment) return;
    m_tDef.verticalAlignment = alignment;
    updateTexture();
}

void TtfLabel::enableStroke(const Color3& colour, float size) {
    // Unlike the other setters there is no check for equal values: each call renders, even with
    // the same colour and size.
    m_tDef.strokeEnabled = true;
    m_tDef.strokeColor = colour;
    m_tDef.strokeSize = size;
    updateTexture();
}

void TtfLabel::disableStroke() {
    if (!m_tDef.strokeEnabled) return;
    m_tDef.strokeEnabled = false;
    updateTexture();
}

void TtfLabel::setFontFillColor(const Color3& colour) {
    if (colour == m_tDef.fillColor) return;
    m_tDef.fillColor = colour;
    updateTexture();
}

void TtfLabel::updateTexture() {
    const Size& dims = m_tDef.dimensions;
    int pixelSize = TextLayout::pixelSizeFor(m_tDef.fontSize);
    // The layout gets a whole number of pixels, while the box keeps its fraction: a width of 120.7
    // is laid out at 120, drawn in a texture 121 wide and shown 120.7 wide.
    TextLayout layout(m_strText, pixelSize, dims.width > 0 ? int(dims.width) : 0);
    // What measureText gives for these arguments, from the same layout.
    Size measured(float(layout.getWidth()), float(layout.getHeight()));
    // This cap shows only when no width is set. With a height of 20.5, text 48 tall is cut to 20,
    // while text 18 tall stays 18.
    if (dims.height > 0 && measured.height > dims.height) measured.height = std::floor(dims.height);
    Size size = measured;
    if (m_strText.empty()) {
        size = Size();
    } else if (dims.width > 0) {
        size = Size(dims.width, dims.height > 0 ? dims.height : measured.height);
    }
    // Rounded up, so a fractional box still fits in the texture.
    int w = int(std::ceil(size.width)), h = int(std::ceil(size.height));
    // With nothing to draw the old texture is dropped too, else the previous text would stay on
    // screen.
    if (w <= 0 || h <= 0) {
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, 0, 0));
        return;
    }
    // Text larger than a texture can be is cut to the limit: its start (left, top) is kept.
    TextAlignment hAlign = m_tDef.alignment;
    VerticalTextAlignment vAlign = m_tDef.verticalAlignment;
    if (w > gl::kMaxTextureSize) {
        w = gl::kMaxTextureSize;
        // The shown size shrinks with the texture, so the texture rectangle set at the end does
        // not reach past its edge.
        size.width = float(w);
        hAlign = TextAlignment::Left;
    }
    if (h > gl::kMaxTextureSize) {
        h = gl::kMaxTextureSize;
        size.height = float(h);
        vAlign = VerticalTextAlignment::Top;
    }
    PixelBytes rgba;
    // A disabled or negative stroke is passed on as 0.
    const float stroke = m_tDef.strokeEnabled ? std::max(0.0f, m_tDef.strokeSize) : 0.0f;
    layout.render(&rgba, w, h, hAlign, vAlign, m_tDef.fillColor, stroke, m_tDef.strokeColor);
    // The texture takes the rendered pixels as they are (premultiplied): no copy.
    Texture* texture = new Texture();
    // The pixels are moved out here, so rgba must not be read afterwards.
    texture->initByTakingPixels(std::move(rgba), w, h, true);
    setTexture(texture);
    // Gives up the reference held since construction. It has to follow setTexture, as releasing
    // first would destroy the texture before the sprite holds it.
    texture->release();
    setTextureRect(Rect(0, 0, size.width, size.height));
}

}  // namespace engine
