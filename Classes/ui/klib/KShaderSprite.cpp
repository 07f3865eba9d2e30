/*
 * Draws a sprite's quad with an optional step before the draw call. overlayColor picks the shared
 * overlay program and stores the colour and a pointer to updateOverLayColor, which draw then calls
 * each time it has a texture to show. Where no step is set, draw goes on with the sprite's current
 * program alone.
 */
#include "ui/klib/KShaderSprite.h"

#include "engine/shader/ShaderProgram.h"
#include "engine/texture/Texture.h"
#include "ui/klib/KShader.h"
#include "ui/klib/KSpineJson.h"

namespace {
const char* const kOverlayProgram = "KShader_ColorOverlayProgram";
const char* const kColourUniform = "u_inColor";
}  // namespace

KShaderSprite* KShaderSprite::create(const std::string& file, const engine::Rect* rect) {
    KShaderSprite* sprite = new KShaderSprite();
    const bool ok = rect != nullptr ? sprite->initWithFile(file, *rect) : sprite->initWithFile(file);
    if (!ok) {
        // Not yet autoreleased here, so a failed sprite is deleted directly.
        delete sprite;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

void KShaderSprite::overlayColor(const engine::Color4F& colour) {
    engine::ShaderProgram* program = KShader::getShaderProgram(kOverlayProgram);
    if (program == nullptr) {
        k_gt_InsertBreakpoint(-1);
        return;
    }
    setShaderProgram(program);
    m_nColorLocation = program->getUniformLocation(kColourUniform);
    m_tColor = colour;
    m_fnPreDraw = &KShaderSprite::updateOverLayColor;
}

void KShaderSprite::updateOverLayColor() {
    engine::ShaderProgram* program = getShaderProgram();
    if (program == nullptr) return;
    // Sent on every draw because the program is shared through the cache, and another sprite may
    // have left its own colour in it.
    program->setUniform4f(m_nColorLocation, m_tColor.r, m_tColor.g, m_tColor.b, m_tColor.a);
}

void KShaderSprite::draw() {
    if (getTexture() == nullptr) return;
    updateColors();
    engine::ShaderProgram* program = getShaderProgram();
    if (program != nullptr) {
        // Must precede the uniform calls, which act on the program in use.
        program->use();
        program->setUniformsForBuiltins();
    }
    if (m_fnPreDraw != nullptr) (this->*m_fnPreDraw)();
    engine::gl::blendFunc(m_tBlend.src, m_tBlend.dst);
    engine::gl::bindTexture2D(getTexture()->getName());
    engine::gl::enableVertexAttribs(engine::gl::ATTRIB_FLAG_POS_COLOR_TEX);
    static_assert(sizeof(engine::QuadVertex) == 24, "position, colour and texture coordinates");
    const unsigned char* base = reinterpret_cast<const unsigned char*>(&m_tQuad);
    const int stride = sizeof(engine::QuadVertex);
    // The 24 bytes of a vertex are three position floats at 0, four colour bytes at 12 and two
    // texture floats at 16; the colour is normalised, so 255 reaches the shader as 1.0.
    engine::gl::vertexAttribPointer(engine::gl::ATTRIB_POSITION, 3, engine::gl::FLOAT, false, stride, base);
    engine::gl::vertexAttribPointer(engine::gl::ATTRIB_COLOR, 4, engine::gl::UNSIGNED_BYTE, true, stride,
                                    base + 12);
    engine::gl::vertexAttribPointer(engine::gl::ATTRIB_TEXCOORD, 2, engine::gl::FLOAT, false, stride, base + 16);
    engine::gl::drawArrays(engine::gl::TRIANGLE_STRIP, 0, 4);
    engine::gl::addDrawCalls(1);
}
