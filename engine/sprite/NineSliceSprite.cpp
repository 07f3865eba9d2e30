/*
 * Draws a texture rectangle as up to nine quads whose corners keep their size while the rest
 * stretches. The create functions load a texture and end in initWithTexture, which retains it and
 * sets the content size to the rectangle's. draw() derives the cut lines afresh from the insets
 * and the current content size, so changing either needs no rebuild.
 */
#include "engine/sprite/NineSliceSprite.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/shader/Shaders.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"

namespace engine {

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    NineSliceSprite* s = new NineSliceSprite();
    Texture* t = Textures::getInstance().addImage(file);
    bool ok = t != nullptr;
    if (ok) {
        const Size& size = t->getContentSize();
        // A 40 by 20 picture gets the insets (10, 5, 20, 10): caps of 10 at the sides and 5 at top
        // and bottom.
        ok = s->initWithTexture(t, Rect(Point(), size),
                                Rect(size.width / 4, size.height / 4, size.width / 2, size.height / 2));
    }
    if (!ok) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    NineSliceSprite* s = new NineSliceSprite();
    if (!s->initWithFile(file, rect, capInsets)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

NineSliceSprite* NineSliceSprite::create() {
    NineSliceSprite* s = new NineSliceSprite();
    s->init();
    s->autorelease();
    return s;
}

NineSliceSprite::NineSliceSprite() : m_pTexture(nullptr) {
    setAnchorPoint(Point(0.5f, 0.5f));
    setShaderProgram(Shaders::getInstance().programForKey(kPositionTextureColor));
}

NineSliceSprite::~NineSliceSprite() {
    if (m_pTexture) m_pTexture->release();
}

bool NineSliceSprite::init() {
    return true;
}

bool NineSliceSprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture* t = Textures::getInstance().addImage(file);
    if (!t) return false;
    // A rect without positive width and height stands for the whole picture.
    Rect r = rect.size.width > 0 && rect.size.height > 0 ? rect : Rect(Point(), t->getContentSize());
    return initWithTexture(t, r, capInsets);
}

bool NineSliceSprite::initWithTexture(Texture* texture, const Rect& rect, const Rect& capInsets) {
    if (!ENGINE_ASSERT(texture != nullptr)) return false;
    // Retained first, so setting the texture already held does not free it.
    texture->retain();
    if (m_pTexture) m_pTexture->release();
    m_pTexture = texture;
    m_tRect = rect;
    m_tOriginalSize = rect.size;
    m_tCapInsets = capInsets;
    // A new picture resets any stretched size; set the preferred size after this call.
    Node::setContentSize(rect.size);
    return true;
}

bool NineSliceSprite::getDrawnBox(Rect* box) const {
    *box = Rect(Point(), getContentSize());
    return true;
}

void NineSliceSprite::draw() {
    if (!m_pTexture) return;
    const float tw = float(m_pTexture->getPixelsWide()), th = float(m_pTexture->getPixelsHigh());
    // Both sizes divide the texture coordinates below, so zero must stop here.
    if (tw <= 0 || th <= 0) return;
    const Size& cs = getContentSize();
    const Rect& ci = m_tCapInsets;
    // Source columns and rows in the rect (rows from the top), destination sizes.
    float sx[4] = {0, ci.origin.x, ci.origin.x + ci.size.width, m_tRect.size.width};
    float sy[4] = {0, ci.origin.y, ci.origin.y + ci.size.height, m_tRect.size.height};
    // The fixed caps are what the insets leave on each side of the centre.
    float left = sx[1], right = sx[3] - sx[2], top = sy[1], bottom = sy[3] - sy[2];
    // Caps wider than the node are shrunk together to fit: left 10 and right 10 in a width of 10
    // give 0.5, so both become 5 and the centre column vanishes.
    float kx = left + right > cs.width && left + right > 0 ? cs.width / (left + right) : 1.0f;
    float ky = top + bottom > cs.height && top + bottom > 0 ? cs.height / (top + bottom) : 1.0f;
    // With source cuts 0, 10, 30, 40 and a width of 100 this gives 0, 10, 90, 100: the caps stay
    // 10 wide and the centre grows from 20 to 80.
    float dx[4] = {0, left * kx, cs.width - right * kx, cs.width};
    float dyTop[4] = {0, top * ky, cs.height - bottom * ky, cs.height};  // from the top
    Color3 c;
    unsigned char o = 255;
    getDisplayedColorAndOpacity(&c, &o);
    // Vertex colour and blend function both come from this tint, so they agree on whether the
    // texture's alpha is premultiplied.
    const QuadTint tint = QuadTint::of(m_pTexture->hasPremultipliedAlpha(), c.r, c.g, c.b, o);
    const BlendFunc blend = tint.blend;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Regions with no area on screen or in the picture are left out, such as the caps when
            // an inset is 0.
            if (dx[col + 1] <= dx[col] || dyTop[row + 1] <= dyTop[row]) continue;
            if (sx[col + 1] <= sx[col] || sy[row + 1] <= sy[row]) continue;
            float u0 = (m_tRect.origin.x + sx[col]) / tw, u1 = (m_tRect.origin.x + sx[col + 1]) / tw;
            float v0 = (m_tRect.origin.y + sy[row]) / th, v1 = (m_tRect.origin.y + sy[row + 1]) / th;
            float x0 = dx[col], x1 = dx[col + 1];
            // Node y runs up while the rows count down, so it is flipped: in a height of 50, a top
            // cap of 5 spans y 50 to 45.
            float yTop = cs.height - dyTop[row], yBottom = cs.height - dyTop[row + 1];
            Quad q;
            // v0 is the upper source row and goes with yTop, which keeps the picture upright.
            q.tl.x = x0, q.tl.y = yTop, q.tl.u = u0, q.tl.v = v0;
            q.bl.x = x0, q.bl.y = yBottom, q.bl.u = u0, q.bl.v = v1;
            q.tr.x = x1, q.tr.y = yTop, q.tr.u = u1, q.tr.v = v0;
            q.br.x = x1, q.br.y = yBottom, q.br.u = u1, q.br.v = v1;
            tint.paint(q);
            Sprite::drawTexturedQuad(q, m_pTexture, blend, getShaderProgram());
        }
    }
}

}  // namespace engine
