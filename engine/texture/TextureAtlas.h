// Quads that share one texture, drawn together; labels that lay out cells
// write them with updateQuad.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class Texture;

class TextureAtlas : public Object {
  public:
    static TextureAtlas* create(Texture* texture, unsigned int capacity);
    TextureAtlas() = default;
    ~TextureAtlas() override;
    bool initWithTexture(Texture* texture, unsigned int capacity);

    // index < capacity; the total grows to cover it.
    void updateQuad(const Quad& quad, unsigned int index);
    void resizeCapacity(unsigned int capacity);
    void removeAllQuads() { m_uTotal = 0; }
    const Quad* getQuads() const { return m_vQuads.data(); }
    Quad* getQuads() { return m_vQuads.data(); }
    unsigned int getTotalQuads() const { return m_uTotal; }
    unsigned int getCapacity() const { return unsigned(m_vQuads.size()); }
    Texture* getTexture() const { return m_pTexture; }
    void setTexture(Texture* texture);

    // Draws the first n quads.
    void drawNumberOfQuads(unsigned int n, const BlendFunc& blend, ShaderProgram* program) const;

  private:
    Texture* m_pTexture = nullptr;
    std::vector<Quad> m_vQuads;
    unsigned int m_uTotal = 0;
};

}  // namespace engine
