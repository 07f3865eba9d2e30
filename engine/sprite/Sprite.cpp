/*
 * Keeps one textured quad ready in m_tQuad and sends it to GL. The create functions run an init
 * overload through build, and the inits pass through the virtual two-argument initWithTexture,
 * which sets the shader, the texture and the rectangle in that order. A new rectangle or flip
 * recomputes texture coordinates and positions at once, while the vertex colour waits until draw.
 * The sprite holds one reference to its texture, taken in setTexture and given back there or in
 * the destructor.
 */
#include "engine/sprite/Sprite.h"

#include "engine/base/Assert.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrames.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"

namespace engine {

namespace {

// Runs the given init on a new sprite. If it fails, the sprite is deleted directly, since it has
// not been autoreleased yet, and the caller gets null.
template <typename Init>
Sprite* build(Init init) {
    Sprite* sprite = new Sprite();
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

Sprite* Sprite::create() {
    return build([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& file) {
    return build([&](Sprite* s) { return s->initWithFile(file); });
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return build([&](Sprite* s) { return s->initWithFile(file, rect); });
}
Sprite* Sprite::createWithTexture(Texture* texture) {
    return build([&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return build([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return build([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrames::getInstance().spriteFrameByName(name);
    // An unknown name ends here with null, before initWithSpriteFrame would assert on a null
    // frame.
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::Sprite() : m_pTexture(nullptr), m_bRectRotated(false), m_bFlipX(false), m_bFlipY(false) {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Sprite::~Sprite() {
    if (m_pTexture) m_pTexture->release();
}

bool Sprite::init() {
    // Goes straight to the two-argument overload, because the one-argument one refuses a null
    // texture.
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = Textures::getInstance().addImage(file);
    if (!texture) return false;
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* texture = Textures::getInstance().addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!ENGINE_ASSERT(texture != nullptr)) return false;
    return initWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

// Flips, offset and quad are reset first, so a sprite initialised again keeps nothing of its
// earlier layout. The texture must be set before the rectangle, because texture coordinates are
// fractions of the texture's size.
bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    m_bFlipX = m_bFlipY = false;
    m_tUnflippedOffset = Point();
    m_tQuad = Quad();
    setShaderProgram(Shaders::getInstance().programForKey(kPositionTextureColor));
    setTexture(texture);
    setTextureRect(rect, false, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!ENGINE_ASSERT(frame != nullptr)) return false;
    bool ok = initWithTexture(frame->getTexture(), frame->getRect());
    // The call above laid the rectangle out as upright and untrimmed; this lays it out again with
    // the frame's offset, rotation and original size.
    setDisplayFrame(frame);
    return ok;
}

// Leaves the rectangle and the texture coordinates as they are, so a texture of another size needs
// setTextureRect afterwards, as setDisplayFrame does.
void Sprite::setTexture(Texture* texture) {
    if (texture != m_pTexture) {
        if (texture) texture->retain();
        if (m_pTexture) m_pTexture->release();
        m_pTexture = texture;
        drawnBoxChanged();  // with no texture it draws nothing
    }
    // Set even when the texture is unchanged, so a blend chosen with setBlendFunc lasts only until
    // the next setTexture.
    m_tBlend = QuadTint::of(!m_pTexture || m_pTexture->hasPremultipliedAlpha(), 255, 255, 255, 255).blend;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_tRect = rect;
    m_bRectRotated = rotated;
    // Must come before updatePositions, which centres the rectangle in the content size.
    setContentSize(untrimmedSize);
    updateTexCoords();
    updatePositions();
}

// Centres the trimmed rectangle in the untrimmed content size, then shifts it by the trim offset.
// With content 100 x 80, rectangle 60 x 40 and offset (5, -10), x runs from 5 + 20 = 25 to 85 and
// y from -10 + 20 = 10 to 50. Flipped in x, the offset becomes -5 and x runs from 15 to 75, the
// mirror image about the centre at 50.
void Sprite::updatePositions() {
    Point relative = m_tUnflippedOffset;
    if (m_bFlipX) relative.x = -relative.x;
    if (m_bFlipY) relative.y = -relative.y;
    const Size& cs = getContentSize();
    m_tOffsetPosition.x = relative.x + (cs.width - m_tRect.size.width) / 2;
    m_tOffsetPosition.y = relative.y + (cs.height - m_tRect.size.height) / 2;
    float x1 = m_tOffsetPosition.x, y1 = m_tOffsetPosition.y;
    float x2 = x1 + m_tRect.size.width, y2 = y1 + m_tRect.size.height;
    m_tQuad.bl.x = x1, m_tQuad.bl.y = y1;
    m_tQuad.br.x = x2, m_tQuad.br.y = y1;
    m_tQuad.tl.x = x1, m_tQuad.tl.y = y2;
    m_tQuad.tr.x = x2, m_tQuad.tr.y = y2;
    drawnBoxChanged();
}

void Sprite::updateTexCoords() {
    // With no texture or no size there is nothing to divide by, and the old coordinates stay.
    if (!m_pTexture) return;
    float w = float(m_pTexture->getPixelsWide()), h = float(m_pTexture->getPixelsHigh());
    if (w <= 0 || h <= 0) return;
    const Rect& r = m_tRect;
    // A rotated region lies a quarter turn clockwise in the texture, so its width runs down the
    // texture and its height across. With a 200 x 100 texture and a rectangle at (20, 10) of 60 x
    // 40, u runs from 0.1 to (20 + 40) / 200 = 0.3 and v from 0.1 to (10 + 60) / 100 = 0.7. A
    // horizontal flip therefore swaps top and bottom here, and a vertical one left and right.
    if (m_bRectRotated) {
        float left = r.origin.x / w, right = (r.origin.x + r.size.height) / w;
        float top = r.origin.y / h, bottom = (r.origin.y + r.size.width) / h;
        if (m_bFlipX) std::swap(top, bottom);
        if (m_bFlipY) std::swap(left, right);
        m_tQuad.bl.u = left, m_tQuad.bl.v = top;
        m_tQuad.br.u = left, m_tQuad.br.v = bottom;
        m_tQuad.tl.u = right, m_tQuad.tl.v = top;
        m_tQuad.tr.u = right, m_tQuad.tr.v = bottom;
    } else {
        float left = r.origin.x / w, right = (r.origin.x + r.size.width) / w;
        float top = r.origin.y / h, bottom = (r.origin.y + r.size.height) / h;
        if (m_bFlipX) std::swap(left, right);
        if (m_bFlipY) std::swap(top, bottom);
        m_tQuad.bl.u = left, m_tQuad.bl.v = bottom;
        m_tQuad.br.u = right, m_tQuad.br.v = bottom;
        m_tQuad.tl.u = left, m_tQuad.tl.v = top;
        m_tQuad.tr.u = right, m_tQuad.tr.v = top;
    }
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!ENGINE_ASSERT(frame != nullptr)) return;
    // Stored before setTextureRect, whose updatePositions reads it.
    m_tUnflippedOffset = frame->getOffset();
    if (frame->getTexture() != m_pTexture) setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

SpriteFrame* Sprite::displayFrame() {
    if (!m_pTexture) return nullptr;
    // Carries the offset as it was before flipping, so setDisplayFrame can apply the current flips
    // to it again; the flips themselves are not part of the frame.
    return SpriteFrame::create(m_pTexture, m_tRect, m_bRectRotated, m_tUnflippedOffset, getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == m_pTexture && frame->getRect() == m_tRect;
}

void Sprite::setFlipX(bool flip) {
    if (flip == m_bFlipX) return;
    m_bFlipX = flip;
    updateTexCoords();
    // Positions change as well when there is a trim offset, because its sign follows the flip.
    updatePositions();
}

void Sprite::setFlipY(bool flip) {
    if (flip == m_bFlipY) return;
    m_bFlipY = flip;
    updateTexCoords();
    updatePositions();
}

void Sprite::updateColors() {
    Color3 c;
    unsigned char o = 255;
    getDisplayedColorAndOpacity(&c, &o);
    // With red 200 and opacity 128, a premultiplied texture gets red 200 * 128 / 255 = 100, a
    // straight one keeps 200; alpha is 128 in both.
    QuadTint::of(m_pTexture && m_pTexture->hasPremultipliedAlpha(), c.r, c.g, c.b, o).paint(m_tQuad);
}

void Sprite::drawTexturedQuad(const Quad& quad, Texture* texture, const BlendFunc& blend,
                              ShaderProgram* program) {
    if (!program) program = Shaders::getInstance().programForKey(kPositionTextureColor);
    if (program) {
        program->use();
        program->setUniformsForBuiltins();
    }
    gl::blendFunc(blend.src, blend.dst);
    gl::bindTexture2D(texture ? texture->getName() : 0);
    gl::enableVertexAttribs(gl::ATTRIB_FLAG_POS_COLOR_TEX);
    // The attribute pointers are addresses inside the caller's quad, not offsets into a buffer, so
    // the quad must live until the draw is done and no array buffer may be bound. Colour starts at
    // 12, after three floats, and the texture coordinates at 16, after four colour bytes; both
    // must follow any change to QuadVertex. Colour bytes are normalised, so 255 reaches the shader
    // as 1.0.
    const unsigned char* base = reinterpret_cast<const unsigned char*>(&quad);
    gl::vertexAttribPointer(gl::ATTRIB_POSITION, 3, gl::FLOAT, false, sizeof(QuadVertex), base);
    gl::vertexAttribPointer(gl::ATTRIB_COLOR, 4, gl::UNSIGNED_BYTE, true, sizeof(QuadVertex), base + 12);
    gl::vertexAttribPointer(gl::ATTRIB_TEXCOORD, 2, gl::FLOAT, false, sizeof(QuadVertex), base + 16);
    gl::drawArrays(gl::TRIANGLE_STRIP, 0, 4);
    gl::addDrawCalls(1);
}

bool Sprite::getDrawnBox(Rect* box) const {
    *box = m_pTexture ? quadsBox(&m_tQuad, 1) : Rect();
    return true;
}

void Sprite::draw() {
    if (!m_pTexture) return;
    // Done at each draw, so a changed displayed colour or opacity needs no other update of the
    // quad.
    updateColors();
    drawTexturedQuad(m_tQuad, m_pTexture, m_tBlend, getShaderProgram());
}

}  // namespace engine
