/*
 * Lays out one fixed-size quad per byte of the shown text and picks its tile by looking the byte
 * up in the map string. create stores the map before the base init, and updateAtlasValues then
 * reads it together with the text, tile size, colour and opacity.
 */
#include "ui/base/qorUiLabelAtlas.h"

#include "engine/scene/Director.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureAtlas.h"

qorUiLabelAtlas* qorUiLabelAtlas::create(const char* mapString, const char* charMapFile, int itemWidth,
                                         int itemHeight, int startChar) {
    (void)startChar;
    if (mapString == nullptr || charMapFile == nullptr) return nullptr;
    qorUiLabelAtlas* label = new qorUiLabelAtlas();
    label->m_strMap = mapString;
    // The map's own first byte goes to the init as start character, read unsigned so that bytes
    // above 127 do not turn negative.
    const int first = static_cast<unsigned char>(mapString[0]);
    if (!label->initWithString(mapString, charMapFile, itemWidth, itemHeight, first)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

qorUiLabelAtlas::~qorUiLabelAtlas() = default;

void qorUiLabelAtlas::updateAtlasValues() {
    engine::TextureAtlas* atlas = getTextureAtlas();
    if (atlas == nullptr || atlas->getTexture() == nullptr) return;
    engine::Texture* texture = atlas->getTexture();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const float textureWide = float(texture->getPixelsWide());
    const float textureHigh = float(texture->getPixelsHigh());
    // Texture sizes are in pixels and tile sizes in points, so the tiles are scaled here; the quad
    // corners below stay in points.
    const float itemWide = float(m_nItemWidth) * scale;
    const float itemHigh = float(m_nItemHeight) * scale;
    int perRow = itemWide > 0 ? int(textureWide / itemWide) : 0;
    // At least one tile per row, since the column and row are found by dividing by it.
    if (perRow < 1) perRow = 1;

    const engine::Color3 colour = getDisplayedColor();
    const unsigned char opacity = getDisplayedOpacity();
    for (size_t i = 0; i < m_strText.size(); ++i) {
        const size_t at = m_strMap.find(m_strText[i]);
        // With the map "-0123456789" the character 5 is at position 6; at 4 tiles per row that is
        // column 2, row 1. A repeated map character uses its first position.
        const unsigned char index = at == std::string::npos ? 255 : static_cast<unsigned char>(at);
        const int column = index % perRow;
        const int row = index / perRow;
        const float left = float(column) * itemWide / textureWide;
        const float right = left + itemWide / textureWide;
        const float top = float(row) * itemHigh / textureHigh;
        const float bottom = top + itemHigh / textureHigh;
        const float x0 = float(i) * float(m_nItemWidth);
        const float x1 = float(i + 1) * float(m_nItemWidth);
        const float y1 = float(m_nItemHeight);

        engine::Quad quad;
        quad.bl.x = x0, quad.bl.y = 0, quad.bl.u = left, quad.bl.v = bottom;
        quad.br.x = x1, quad.br.y = 0, quad.br.u = right, quad.br.v = bottom;
        quad.tl.x = x0, quad.tl.y = y1, quad.tl.u = left, quad.tl.v = top;
        quad.tr.x = x1, quad.tr.y = y1, quad.tr.u = right, quad.tr.v = top;
        for (engine::QuadVertex* v : {&quad.tl, &quad.bl, &quad.tr, &quad.br}) {
            v->r = colour.r, v->g = colour.g, v->b = colour.b, v->a = opacity;
        }
        atlas->updateQuad(quad, unsigned(i));
    }
}
