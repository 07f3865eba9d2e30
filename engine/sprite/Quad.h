// The vertex records of textured quads, as sprites, labels and atlases hand
// them to the renderer, and the blend function they are drawn with.
#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/render/Gl.h"
#include "engine/scene/Geometry.h"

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

// The vertex colour and blend of a tinted, faded draw: a picture with
// premultiplied alpha takes the opacity into its colour and blends with ONE,
// a straight one keeps its colour and blends with its alpha.
struct QuadTint {
    unsigned char r, g, b, a;
    BlendFunc blend;

    static QuadTint of(bool premultiplied, unsigned char red, unsigned char green, unsigned char blue,
                       unsigned char opacity) {
        if (!premultiplied)
            return QuadTint{red, green, blue, opacity, BlendFunc{gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA}};
        return QuadTint{static_cast<unsigned char>(red * opacity / 255),
                        static_cast<unsigned char>(green * opacity / 255),
                        static_cast<unsigned char>(blue * opacity / 255), opacity,
                        BlendFunc{gl::ONE, gl::ONE_MINUS_SRC_ALPHA}};
    }
    // Written only where it differs: a quad drawn every frame in the same tint keeps its memory clean.
    void paint(QuadVertex& v) const {
        if (v.r != r || v.g != g || v.b != b || v.a != a) v.r = r, v.g = g, v.b = b, v.a = a;
    }
    void paint(Quad& q) const { paint(q.tl), paint(q.bl), paint(q.tr), paint(q.br); }
};

// The box enclosing the corners of the quads; an empty box at the origin for none.
inline Rect quadsBox(const Quad* quads, size_t count) {
    if (count == 0) return Rect();
    float left = quads[0].tl.x, right = left, bottom = quads[0].tl.y, top = bottom;
    for (size_t i = 0; i < count; ++i) {
        for (const QuadVertex* v : {&quads[i].tl, &quads[i].bl, &quads[i].tr, &quads[i].br}) {
            left = std::min(left, v->x), right = std::max(right, v->x);
            bottom = std::min(bottom, v->y), top = std::max(top, v->y);
        }
    }
    return Rect(left, bottom, right - left, top - bottom);
}

}  // namespace engine
