/*
 * Turns a percentage into a polygon in unit-square fractions of the sprite and draws that polygon
 * with the sprite's own quad, texture and blend function. The setters only store state;
 * shownPolygon works out the shape anew on each draw, and mix maps its points to vertices. The
 * order of the points has to match the primitive chosen in draw: a strip for bars, a fan for
 * radial sweeps. The node keeps a reference to the sprite but does not add it as a child.
 */
#include "engine/draw/ProgressNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Assert.h"
#include "engine/render/Gl.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"
#include "engine/texture/Texture.h"

namespace engine {

namespace {

const float kTwoPi = 6.28318530717958f;

// Clockwise angle from straight up, in [0, 2π).
float clockAngle(const Point& d) {
    // The arguments are swapped from the usual atan2(y, x), which puts zero at straight up and
    // makes angles grow clockwise: (1,0) gives π/2, and (-1,0) gives -π/2, raised to 3π/2.
    float a = std::atan2(d.x, d.y);
    return a < 0 ? a + kTwoPi : a;
}

// Where the ray from c at clock angle a leaves the unit square.
Point exitPoint(const Point& c, float a) {
    float dx = std::sin(a), dy = std::cos(a);
    // The direction has unit length, so at least one component passes the thresholds below and
    // replaces this start value. The thresholds keep near-zero components out of the divisions;
    // the smallest t is the first edge met.
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    // Rounding can land just outside the square, which would sample beyond the sprite's part of
    // the texture.
    return Point(std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f));
}

// Bilinear blend of the quad's corners: f = (0,0) gives bl, (1,1) gives tr. Positions and texture
// coordinates use the same weights, so the picture is cut, not stretched. The colour is left to
// the caller.
QuadVertex mix(const Quad& q, const Point& f) {
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    QuadVertex v;
    float bx = lerp(q.bl.x, q.br.x, f.x), tx = lerp(q.tl.x, q.tr.x, f.x);
    float by = lerp(q.bl.y, q.br.y, f.x), ty = lerp(q.tl.y, q.tr.y, f.x);
    v.x = lerp(bx, tx, f.y);
    v.y = lerp(by, ty, f.y);
    float bu = lerp(q.bl.u, q.br.u, f.x), tu = lerp(q.tl.u, q.tr.u, f.x);
    float bv = lerp(q.bl.v, q.br.v, f.x), tv = lerp(q.tl.v, q.tr.v, f.x);
    v.u = lerp(bu, tu, f.y);
    v.v = lerp(bv, tv, f.y);
    return v;
}

}  // namespace

ProgressNode* ProgressNode::create(Sprite* sprite) {
    ProgressNode* p = new ProgressNode();
    if (!p->initWithSprite(sprite)) {
        // Deleted directly, since the object has not been handed to the autorelease pool yet.
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

ProgressNode::ProgressNode()
    : m_pSprite(nullptr),
      m_eType(Type::Radial),
      m_fPercentage(0),
      m_tMidpoint(0.5f, 0.5f),
      m_tBarChangeRate(1, 1) {
    setAnchorPoint(Point(0.5f, 0.5f));
    setShaderProgram(Shaders::getInstance().programForKey(kPositionTextureColor));
}

ProgressNode::~ProgressNode() {
    if (m_pSprite) m_pSprite->release();
}

bool ProgressNode::initWithSprite(Sprite* sprite) {
    if (!ENGINE_ASSERT(sprite != nullptr)) return false;
    setSprite(sprite);
    setPercentage(0);
    return true;
}

void ProgressNode::setSprite(Sprite* sprite) {
    if (sprite == m_pSprite) return;
    if (sprite) sprite->retain();
    if (m_pSprite) m_pSprite->release();
    m_pSprite = sprite;
    // The size is taken once here; a later change of the sprite's size does not reach this node.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressNode::setPercentage(float percentage) {
    m_fPercentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressNode::setMidpoint(const Point& midpoint) {
    m_tMidpoint = Point(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

std::vector<Point> ProgressNode::shownPolygon() const {
    float alpha = m_fPercentage / 100.0f;
    std::vector<Point> out;
    if (m_eType == Type::Bar) {
        Point r = m_tBarChangeRate;
        // Half the shown extent on each axis. A rate of 0 keeps the axis full, a rate of 1 grows
        // it from nothing. With rate (1,0), midpoint (0,0.5) and 50 percent, offset is (0.25,0.5).
        Point offset((1 - r.x + alpha * r.x) * 0.5f, (1 - r.y + alpha * r.y) * 0.5f);
        Point lo = m_tMidpoint - offset, hi = m_tMidpoint + offset;
        // A box that sticks out is shifted back inside, keeping its size. In the example above x
        // runs from -0.25 to 0.25 and becomes 0 to 0.5, the left half.
        if (lo.x < 0) hi.x -= lo.x, lo.x = 0;
        if (hi.x > 1) lo.x -= hi.x - 1, hi.x = 1;
        if (lo.y < 0) hi.y -= lo.y, lo.y = 0;
        if (hi.y > 1) lo.y -= hi.y - 1, hi.y = 1;
        if (hi.x <= lo.x || hi.y <= lo.y) return out;
        // Strip order: top left, bottom left, top right, bottom right. Perimeter order would draw
        // the wrong triangles.
        out = {Point(lo.x, hi.y), Point(lo.x, lo.y), Point(hi.x, hi.y), Point(hi.x, lo.y)};
        return out;
    }
    if (alpha <= 0) return out;
    const Point c = m_tMidpoint;
    float sweep = alpha * kTwoPi;
    // At 25 percent from the centre the fan is (0.5,0.5), (0.5,1), the corner (1,1), then (1,0.5).
    out.push_back(c);
    out.push_back(exitPoint(c, 0));
    // Corners passed on the way, in clockwise order.
    std::vector<std::pair<float, Point>> corners;
    for (Point k : {Point(1, 1), Point(1, 0), Point(0, 0), Point(0, 1)}) {
        Point d = k - c;
        // A midpoint on a corner has no angle to that corner.
        if (d.lengthSq() == 0) continue;
        float a = clockAngle(d);
        if (a > 0 && a < sweep) corners.emplace_back(a, k);
    }
    std::sort(
        corners.begin(), corners.end(),
        [](const std::pair<float, Point>& a, const std::pair<float, Point>& b) { return a.first < b.first; });
    for (const auto& k : corners) out.push_back(k.second);
    // A full sweep reuses the start point exactly; the sine of a rounded 2π is not quite zero and
    // could leave a sliver open.
    out.push_back(alpha >= 1 ? exitPoint(c, 0) : exitPoint(c, sweep));
    return out;
}

void ProgressNode::draw() {
    if (!m_pSprite || !m_pSprite->getTexture()) return;
    std::vector<Point> poly = shownPolygon();
    if (poly.size() < 3) return;
    const Quad& q = m_pSprite->getQuad();
    Color3 own = getDisplayedColor(), sc = m_pSprite->getColor();
    unsigned char o = static_cast<unsigned char>(getDisplayedOpacity() * m_pSprite->getOpacity() / 255);
    Texture* tex = m_pSprite->getTexture();
    // Node and sprite tints multiply per channel: 128 and 128 give 128 * 128 / 255 = 64.
    const QuadTint tint = QuadTint::of(
        tex->hasPremultipliedAlpha(), static_cast<unsigned char>(own.r * sc.r / 255),
        static_cast<unsigned char>(own.g * sc.g / 255), static_cast<unsigned char>(own.b * sc.b / 255), o);
    std::vector<QuadVertex> verts;
    for (const Point& f : poly) {
        QuadVertex v = mix(q, f);
        tint.paint(v);
        verts.push_back(v);
    }
    ShaderProgram* program = getShaderProgram();
    if (!program) program = Shaders::getInstance().programForKey(kPositionTextureColor);
    if (program) {
        program->use();
        program->setUniformsForBuiltins();
    }
    const BlendFunc& blend = m_pSprite->getBlendFunc();
    gl::blendFunc(blend.src, blend.dst);
    gl::bindTexture2D(tex->getName());
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POS_COLOR_TEX);
    // The attributes read straight from verts, which therefore has to stay alive and unchanged
    // until drawArrays. The offsets assume three position floats (12 bytes), four colour bytes,
    // then the texture coordinates.
    const unsigned char* base = reinterpret_cast<const unsigned char*>(verts.data());
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(QuadVertex), base);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(QuadVertex), base + 12);
    gl::vertexAttribPointer(gl::ATTRIB_TEXCOORD, 2, gl::FLOAT, false, sizeof(QuadVertex), base + 16);
    gl::drawArrays(m_eType == Type::Bar ? gl::TRIANGLE_STRIP : gl::TRIANGLE_FAN, 0,
                   gl::GLsizei(verts.size()));
    gl::addDrawCalls(1);
}

}  // namespace engine
