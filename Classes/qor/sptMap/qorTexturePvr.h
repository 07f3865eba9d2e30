// A PVR image of the image pack loaded into an existing texture (a map image
// slot's) instead of a texture of its own.
#pragma once

#include "engine/texture/TexturePVR.h"

class qorTexturePvr : public engine::TexturePVR {
  public:
    explicit qorTexturePvr(unsigned int textureName);

    // Writes every level into the stored texture name; false for compressed
    // data (not supported here) or a level that does not fit the texture.
    bool createGLTexture() override;
    unsigned int getTextureName() const { return m_uTextureName; }

  private:
    unsigned int m_uTextureName;
};
