// The vertex records of textured quads, as sprites, labels and atlases hand
// them to the renderer, and the blend function they are drawn with.
#pragma once

#include "engine/render/Gl.h"

namespace engine {

// One quad vertex: position 3 floats @0, colour 4 bytes @12, texture coordinates 2 floats @16.
struct QuadVertex {
    float x = 0, y = 0, z = 0;
    unsigned char r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};
static_assert(sizeof(QuadVertex) == 24, "quad vertices are 24 bytes");

// Drawn as a strip: top left, bottom left, top right, bottom right.
struct Quad {
    QuadVertex tl, bl, tr, br;
};

struct BlendFunc {
    gl::GLenum src = gl::ONE;
    gl::GLenum dst = gl::ONE_MINUS_SRC_ALPHA;
};

}  // namespace engine
