/*
 * Keeps an array of quads of set capacity and a running total, then draws the leading ones one by
 * one through Sprite with a single retained texture. The capacity is zero until initWithTexture
 * has run, so quads can be written only after it.
 */
#include "engine/texture/TextureAtlas.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/texture/Texture.h"

namespace engine {

TextureAtlas* TextureAtlas::create(Texture* texture, unsigned int capacity) {
    TextureAtlas* a = new TextureAtlas();
    if (!a->initWithTexture(texture, capacity)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

TextureAtlas::~TextureAtlas() {
    if (m_pTexture) m_pTexture->release();
}

bool TextureAtlas::initWithTexture(Texture* texture, unsigned int capacity) {
    if (!ENGINE_ASSERT(texture != nullptr)) return false;
    setTexture(texture);
    m_vQuads.assign(capacity, Quad());
    m_uTotal = 0;
    return true;
}

void TextureAtlas::setTexture(Texture* texture) {
    if (texture == m_pTexture) return;
    // The new texture is retained before the old one is released, so freeing the old one cannot
    // take the new one with it.
    if (texture) texture->retain();
    if (m_pTexture) m_pTexture->release();
    m_pTexture = texture;
}

void TextureAtlas::updateQuad(const Quad& quad, unsigned int index) {
    if (!ENGINE_ASSERT(index < m_vQuads.size())) return;
    m_vQuads[index] = quad;
    // Writing index 4 into an empty atlas makes the total 5, so slots 0 to 3 count as well.
    m_uTotal = std::max(m_uTotal, index + 1);
}

void TextureAtlas::resizeCapacity(unsigned int capacity) {
    m_vQuads.resize(capacity);
    // Shrinking to 6 with 8 in use cuts the total to 6, which keeps draws inside the array.
    m_uTotal = std::min(m_uTotal, capacity);
}

void TextureAtlas::drawNumberOfQuads(unsigned int n, const BlendFunc& blend, ShaderProgram* program) const {
    n = std::min(n, m_uTotal);
    for (unsigned int i = 0; i < n; ++i) Sprite::drawTexturedQuad(m_vQuads[i], m_pTexture, blend, program);
}

}  // namespace engine
