/*
 * Uploads the levels of a PVR image into a GL texture that already exists. The texture's storage
 * must be at least as large as the image, and its name is neither made nor deleted here.
 */
#include "qor/sptMap/qorTexturePvr.h"

#include <algorithm>

#include "engine/render/Gl.h"
#include "engine/texture/Texture.h"

namespace {

const engine::gl::GLint kLinearMipmapNearest = 0x2701;

}  // namespace

qorTexturePvr::qorTexturePvr(unsigned int textureName) : m_uTextureName(textureName) {}

bool qorTexturePvr::createGLTexture() {
    namespace gl = engine::gl;
    int width = getWidth();
    int height = getHeight();
    const int levels = getNumberOfMipmaps();
    if (levels >= 1) {
        gl::pixelStorei(gl::UNPACK_ALIGNMENT, 1);
        gl::bindTexture2D(m_uTextureName);
        // With a single level a mipmap filter would leave the texture incomplete, so plain linear
        // is chosen.
        gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_MIN_FILTER, levels == 1 ? static_cast<gl::GLint>(gl::LINEAR) : kLinearMipmapNearest);
        gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_MAG_FILTER, gl::LINEAR);
        gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_WRAP_S, gl::CLAMP_TO_EDGE);
        gl::texParameteri(gl::TEXTURE_2D, gl::TEXTURE_WRAP_T, gl::CLAMP_TO_EDGE);
    }
    gl::getError();  // earlier errors are not this upload's
    for (int i = 0; i < levels; ++i) {
        if (isCompressed() && !engine::Texture::supportsPVRTC()) {
            return false;
        }
        const Level& level = getLevels()[static_cast<size_t>(i)];
        gl::texSubImage2D(gl::TEXTURE_2D, i, 0, 0, width, height, getGLFormat(), getGLType(), getData() + level.offset);
        if (gl::getError() != gl::NO_ERROR) {
            return false;
        }
        // Each level is half the one before, never below 1: 8 by 2, then 4 by 1, then 2 by 1.
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    return true;
}
