// The placeholder textures of built animations, one per frame key, shared by
// every animation that shows the same frame with the same equips.
#pragma once

#include <cstdint>

#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"

class qorSptAniTexture2D;

class qorSptAniTexturePool : public engine::Object {
  public:
    static qorSptAniTexturePool* sharedTexturePool();
    ~qorSptAniTexturePool() override;

    bool init();
    // The placeholder of the key, made and kept on first request.
    qorSptAniTexture2D* applyTexture2D(uint32_t uKey);
    // Drops every placeholder nothing but the pool holds.
    void removeUnusedTextures();
    void removeAllTextures();
    unsigned int count() const { return m_pTextures ? m_pTextures->count() : 0; }

  private:
    qorSptAniTexturePool();

    engine::Dictionary* m_pTextures;  // frame key to qorSptAniTexture2D
};
