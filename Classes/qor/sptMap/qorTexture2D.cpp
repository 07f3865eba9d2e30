/*
 * Gives a texture object fresh GL storage of 16-bit 4-4-4-4 texels and sets its size, format and
 * shader fields to match. newTexture and reGenTextureID both end in initWithDataForPvr, the first
 * for a new object, the second also for an existing one, whose GL name is replaced while pointers
 * to the object stay good.
 */
#include "qor/sptMap/qorTexture2D.h"

#include <vector>

#include "engine/render/Gl.h"
#include "engine/shader/Shaders.h"

bool qorTexture2D::initWithDataForPvr(const void* data, int pixelsWide, int pixelsHigh,
                                      const engine::Size& contentSize) {
    namespace gl = engine::gl;
    if (m_uName != 0) {
        gl::deleteTexture(m_uName);
        m_uName = 0;
    }
    // Rows are tightly packed; with the default alignment of 4, an odd width of 2-byte texels
    // would be read skewed.
    gl::pixelStorei(gl::UNPACK_ALIGNMENT, 1);
    gl::genTextures(1, &m_uName);
    gl::bindTexture2D(m_uName);
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_MIN_FILTER, gl::LINEAR);
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_MAG_FILTER, gl::LINEAR);
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_WRAP_S, gl::CLAMP_TO_EDGE);
    gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_WRAP_T, gl::CLAMP_TO_EDGE);
    gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, pixelsWide, pixelsHigh, 0, gl::RGBA, gl::UNSIGNED_SHORT_4_4_4_4,
                   data);
    m_tContentSize = contentSize;
    m_nPixelsWide = pixelsWide;
    m_nPixelsHigh = pixelsHigh;
    m_ePixelFormat = engine::PixelFormat::RGBA4444;
    // The share of the texture the content covers: 96 wide in 128 pixels gives 0.75. A zero size
    // gives 0 instead of a division by zero.
    m_fMaxS = pixelsWide > 0 ? contentSize.width / static_cast<float>(pixelsWide) : 0;
    m_fMaxT = pixelsHigh > 0 ? contentSize.height / static_cast<float>(pixelsHigh) : 0;
    m_bPremultipliedAlpha = false;
    m_bHasMipmaps = false;
    setShaderProgram(engine::Shaders::getInstance().programForKey(engine::kPositionTexture));
    return true;
}

qorTexture2D* newTexture(int width, int height) {
    qorTexture2D* texture = new qorTexture2D();
    reGenTextureID(texture, width, height);
    texture->autorelease();
    return texture;
}

void reGenTextureID(qorTexture2D* texture, int width, int height) {
    if (texture == nullptr) {
        return;
    }
    const std::vector<unsigned char> blank(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    texture->initWithDataForPvr(blank.data(), width, height,
                                engine::Size(static_cast<float>(width), static_cast<float>(height)));
}
