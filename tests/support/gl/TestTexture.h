// A texture of w x h pixels, each byte 7, made and bound for the engine's texture tests.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Gl.h"

namespace gltest {

inline engine::gl::GLuint makeTexture(int w, int h) {
    namespace gl = engine::gl;
    gl::GLuint name = 0;
    gl::genTextures(1, &name);
    gl::bindTexture2D(name);
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 4, 7);
    gl::texImage2D(gl::TEXTURE_2D, 0, gl::RGBA, w, h, 0, gl::RGBA, gl::UNSIGNED_BYTE, px.data());
    return name;
}

}  // namespace gltest
