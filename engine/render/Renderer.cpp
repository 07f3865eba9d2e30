#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Assert.h"
#include "engine/scene/Director.h"
#include "engine/scene/MatrixStack.h"
#include "engine/scene/Surface.h"
#include "engine/shader/ShaderProgram.h"

namespace engine {

namespace {

inline int mul255(int a, int b) { return (a * b + 127) / 255; }

// The factor (0..255) a blend mode gives for one pixel.
inline int blendFactor(gl::GLenum mode, int srcA, int dstA) {
    switch (mode) {
        case gl::ZERO: return 0;
        case gl::ONE: return 255;
        case gl::SRC_ALPHA: return srcA;
        case gl::ONE_MINUS_SRC_ALPHA: return 255 - srcA;
        case gl::DST_ALPHA: return dstA;
        case gl::ONE_MINUS_DST_ALPHA: return 255 - dstA;
        default: return 255;
    }
}

inline bool isTopLeft(float dx, float dy) { return dy < 0 || (dy == 0 && dx < 0); }

struct ScreenVertex {
    float x, y;
    float r, g, b, a;
    float u, v;
};

}  // namespace

Renderer& Renderer::instance() {
    static Renderer renderer;
    return renderer;
}

Renderer::Renderer() {}

void Renderer::setFrameSize(int width, int height) {
    if (!ENGINE_ASSERT(width >= 0 && height >= 0)) return;
    if (width != m_frame.getWidth() || height != m_frame.getHeight()) m_frame.setSize(width, height);
    if (m_fDesignW <= 0 || m_fDesignH <= 0) setDesignSize(float(width), float(height));
    else setDesignSize(m_fDesignW, m_fDesignH);
}

void Renderer::setDesignSize(float width, float height) {
    if (!ENGINE_ASSERT(width > 0 && height > 0)) return;
    m_fDesignW = width;
    m_fDesignH = height;
    m_fScaleX = m_frame.getWidth() > 0 ? float(m_frame.getWidth()) / width : 1.0f;
    m_fScaleY = m_frame.getHeight() > 0 ? float(m_frame.getHeight()) / height : 1.0f;
}

void Renderer::beginFrame() {
    m_frame.clear();
    m_vLog.clear();
    gl::resetDrawCalls();
}

void Renderer::endFrame() { ++m_nFrames; }

// The frame follows the surface: its frame size in pixels (the design size when
// none is set) and the design size in points.
void Renderer::installIntoDirector() {
    Director::getInstance()->setDrawHooks(
        [this]() {
            Director* director = Director::getInstance();
            Size design = director->getWinSize();
            Size pixels = design;
            if (Surface* surface = director->getOpenSurface()) {
                const Size& fs = surface->getFrameSize();
                if (fs.width > 0 && fs.height > 0) pixels = fs;
            }
            setFrameSize(int(pixels.width), int(pixels.height));
            setDesignSize(design.width, design.height);
            MatrixStack::getInstance().reset();
            beginFrame();
        },
        [this]() { endFrame(); });
}

void Renderer::draw(gl::GLenum mode, const RenderVertex* vertices, int count, const DrawState& state) {
    if (!ENGINE_ASSERT(vertices || count == 0)) return;
    DrawRecord rec;
    ShaderProgram* program = ShaderProgram::programForName(state.program);
    if (program) {
        rec.program = program->getKey();
        rec.uniforms = program->getUniforms().values();
    }
    bool textured = state.textured && (!program || program->usesTexture());
    rec.texture = textured ? state.texture : 0;
    rec.blendSrc = state.blendSrc;
    rec.blendDst = state.blendDst;
    rec.vertexCount = count;
    for (int i = 0; i < 4 && i < count; ++i) {
        rec.quadPositions[size_t(i)] = Point(vertices[i].x, vertices[i].y);
        rec.quadTexCoords[size_t(i)] = Point(vertices[i].u, vertices[i].v);
    }
    rec.scissorEnabled = state.scissorEnabled;
    rec.scissorBox = state.scissorBox;
    m_vLog.push_back(rec);

    DrawState effective = state;
    effective.textured = textured;
    switch (mode) {
        case gl::TRIANGLES:
            for (int i = 0; i + 2 < count; i += 3) rasterise(vertices[i], vertices[i + 1], vertices[i + 2], effective);
            break;
        case gl::TRIANGLE_STRIP:
            for (int i = 0; i + 2 < count; ++i) rasterise(vertices[i], vertices[i + 1], vertices[i + 2], effective);
            break;
        case gl::TRIANGLE_FAN:
            for (int i = 1; i + 1 < count; ++i) rasterise(vertices[0], vertices[i], vertices[i + 1], effective);
            break;
        default: ENGINE_ASSERT(mode == gl::TRIANGLES); break;
    }
}

void Renderer::rasterise(const RenderVertex& va, const RenderVertex& vb, const RenderVertex& vc,
                         const DrawState& state) {
    const int fw = m_frame.getWidth();
    const int fh = m_frame.getHeight();
    if (fw == 0 || fh == 0) return;
    auto toScreen = [this](const RenderVertex& v) {
        return ScreenVertex{v.x * m_fScaleX, v.y * m_fScaleY, float(v.r), float(v.g), float(v.b), float(v.a),
                            v.u, v.v};
    };
    ScreenVertex p0 = toScreen(va), p1 = toScreen(vb), p2 = toScreen(vc);
    float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (area == 0 || !std::isfinite(area)) return;
    if (area < 0) {  // make it counter-clockwise (y up)
        std::swap(p1, p2);
        area = -area;
    }

    int minX = 0, minY = 0, maxX = fw, maxY = fh;  // half-open pixel box
    if (state.scissorEnabled) {
        minX = std::max(minX, state.scissorBox[0]);
        minY = std::max(minY, state.scissorBox[1]);
        maxX = std::min(maxX, state.scissorBox[0] + state.scissorBox[2]);
        maxY = std::min(maxY, state.scissorBox[1] + state.scissorBox[3]);
    }
    float bx0 = std::min({p0.x, p1.x, p2.x}), bx1 = std::max({p0.x, p1.x, p2.x});
    float by0 = std::min({p0.y, p1.y, p2.y}), by1 = std::max({p0.y, p1.y, p2.y});
    minX = std::max(minX, int(std::floor(bx0)));
    minY = std::max(minY, int(std::floor(by0)));
    maxX = std::min(maxX, int(std::ceil(bx1)));
    maxY = std::min(maxY, int(std::ceil(by1)));
    if (minX >= maxX || minY >= maxY) return;

    const gl::TextureImage* tex = state.textured ? gl::textureImage(state.texture) : nullptr;
    ShaderProgram* program = ShaderProgram::programForName(state.program);
    const ShaderProgram::FragmentFunction* fragment =
        program && program->getFragmentFunction() ? &program->getFragmentFunction() : nullptr;
    const bool plainColour = program && !program->usesTexture();

    // Edge i is opposite vertex i; inside means every edge function > 0 (or 0 on a top-left edge).
    const ScreenVertex* v[3] = {&p0, &p1, &p2};
    float ex[3], ey[3], ec[3];
    bool topLeft[3];
    for (int i = 0; i < 3; ++i) {
        const ScreenVertex& a = *v[(i + 1) % 3];
        const ScreenVertex& b = *v[(i + 2) % 3];
        float dx = b.x - a.x, dy = b.y - a.y;
        // E(p) = dx * (p.y - a.y) - dy * (p.x - a.x)
        ex[i] = -dy;
        ey[i] = dx;
        ec[i] = dy * a.x - dx * a.y;
        topLeft[i] = isTopLeft(dx, dy);
    }
    const float inv = 1.0f / area;
    const bool sameColour = p0.r == p1.r && p0.r == p2.r && p0.g == p1.g && p0.g == p2.g && p0.b == p1.b &&
                            p0.b == p2.b && p0.a == p1.a && p0.a == p2.a;
    const gl::GLenum srcMode = state.blendSrc, dstMode = state.blendDst;

    for (int y = minY; y < maxY; ++y) {
        float py = float(y) + 0.5f;
        unsigned char* out = m_frame.pixelsAt(minX, y);
        for (int x = minX; x < maxX; ++x, out += 4) {
            float px = float(x) + 0.5f;
            float w[3];
            bool inside = true;
            for (int i = 0; i < 3 && inside; ++i) {
                w[i] = ex[i] * px + ey[i] * py + ec[i];
                inside = w[i] > 0 || (w[i] == 0 && topLeft[i]);
            }
            if (!inside) continue;
            float l0 = w[0] * inv, l1 = w[1] * inv, l2 = w[2] * inv;
            int cr, cg, cb, ca;
            if (sameColour) {
                cr = int(p0.r), cg = int(p0.g), cb = int(p0.b), ca = int(p0.a);
            } else {
                cr = int(std::lround(l0 * p0.r + l1 * p1.r + l2 * p2.r));
                cg = int(std::lround(l0 * p0.g + l1 * p1.g + l2 * p2.g));
                cb = int(std::lround(l0 * p0.b + l1 * p1.b + l2 * p2.b));
                ca = int(std::lround(l0 * p0.a + l1 * p1.a + l2 * p2.a));
            }
            int tr = 255, tg = 255, tb = 255, ta = 255;
            if (tex && tex->width > 0 && tex->height > 0) {
                if (tex->compressed) {
                    tr = tg = tb = 128;
                } else {
                    float u = l0 * p0.u + l1 * p1.u + l2 * p2.u;
                    float t = l0 * p0.v + l1 * p1.v + l2 * p2.v;
                    int tx = std::clamp(int(std::floor(u * float(tex->width))), 0, tex->width - 1);
                    int ty = std::clamp(int(std::floor(t * float(tex->height))), 0, tex->height - 1);
                    const unsigned char* texel = &tex->rgba[(size_t(ty) * size_t(tex->width) + size_t(tx)) * 4];
                    tr = texel[0], tg = texel[1], tb = texel[2], ta = texel[3];
                }
            }
            int sr, sg, sb, sa;
            if (fragment) {
                Color4 c = (*fragment)(Color4(tr, tg, tb, ta), Color4(cr, cg, cb, ca), program->getUniforms());
                sr = c.r, sg = c.g, sb = c.b, sa = c.a;
            } else if (plainColour) {
                sr = cr, sg = cg, sb = cb, sa = ca;
            } else {
                sr = mul255(tr, cr), sg = mul255(tg, cg), sb = mul255(tb, cb), sa = mul255(ta, ca);
            }
            int dr = out[0], dg = out[1], db = out[2], da = out[3];
            int sf = blendFactor(srcMode, sa, da);
            int df = blendFactor(dstMode, sa, da);
            out[0] = (unsigned char)std::min(255, mul255(sr, sf) + mul255(dr, df));
            out[1] = (unsigned char)std::min(255, mul255(sg, sf) + mul255(dg, df));
            out[2] = (unsigned char)std::min(255, mul255(sb, sf) + mul255(db, df));
            out[3] = (unsigned char)std::min(255, mul255(sa, sf) + mul255(da, df));
        }
    }
}

}  // namespace engine
