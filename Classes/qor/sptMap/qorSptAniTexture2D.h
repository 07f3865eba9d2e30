// The placeholder texture of one frame of a built animation: it owns no GL
// texture and no pixels, and reports the frame key as its texture name.
#pragma once

#include "engine/texture/Texture.h"

class qorSptAniTexture2D : public engine::Texture {
  public:
    // Marked as holding premultiplied alpha.
    qorSptAniTexture2D();
    ~qorSptAniTexture2D() override;

    virtual void setTextureName(engine::gl::GLuint uName) { m_uFrameKey = uName; }
    engine::gl::GLuint getName() const override { return m_uFrameKey; }

  private:
    engine::gl::GLuint m_uFrameKey;
};
