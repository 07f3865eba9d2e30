/*
 * Builds a bar from a begin cap, a middle and an end cap, and lays them out again whenever its
 * length changes. Both create calls go through build; the initWithFile variants cut or load the
 * pieces, initWithMirroredEnd flips the end cap, and initWithSprite adopts all three and sets the
 * natural length. From then on adjust derives positions and scales from the content size and the
 * stored natural sizes. The axis must be set before the pieces are handed over, because the flip,
 * the length and the layout all read it.
 */
#include "ui/base/qorScale2Sprite.h"

#include <algorithm>

#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"

namespace {

template <typename Init>
qorScale2Sprite* build(Init init) {
    qorScale2Sprite* sprite = new qorScale2Sprite();
    if (!sprite->init() || !init(sprite)) {
        // Not yet autoreleased at this point, so a failed sprite is deleted directly.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

float ratio(float length, float natural) {
    // A piece with no natural size gets scale 0 instead of a division by zero.
    return natural > 0 ? length / natural : 0.0f;
}

}  // namespace

qorScale2Sprite* qorScale2Sprite::create(const char* image, int axis) {
    return build([&](qorScale2Sprite* s) { return s->initWithFile(image, axis); });
}

qorScale2Sprite* qorScale2Sprite::create(const char* capImage, const char* middleImage, int axis) {
    return build([&](qorScale2Sprite* s) { return s->initWithFile(capImage, middleImage, axis); });
}

qorScale2Sprite::~qorScale2Sprite() {
    for (engine::Sprite* piece : {m_pBegin, m_pMiddle, m_pEnd}) {
        if (piece != nullptr) piece->release();
    }
}

bool qorScale2Sprite::initWithFile(const char* image, int axis) {
    if (image == nullptr) return false;
    engine::Texture* texture = engine::Textures::getInstance().addImage(image);
    if (texture == nullptr) return false;
    m_nAxis = axis;
    const engine::Size size = texture->getContentSize();
    engine::Rect cap, middle;
    if (axis == kHorizontal) {
        // A 40 by 20 image gives a cap from x = 0 to 20 and a middle from 20 to 40, so the bar
        // starts 20 + 20 + 20 = 60 long.
        cap = engine::Rect(0, 0, size.width / 2, size.height);
        middle = engine::Rect(size.width / 2, 0, size.width / 2, size.height);
    } else {
        cap = engine::Rect(0, 0, size.width, size.height / 2);
        middle = engine::Rect(0, size.height / 2, size.width, size.height / 2);
    }
    engine::Sprite* begin = engine::Sprite::createWithTexture(texture, cap);
    engine::Sprite* centre = engine::Sprite::createWithTexture(texture, middle);
    engine::Sprite* end = engine::Sprite::createWithTexture(texture, cap);
    return initWithMirroredEnd(begin, centre, end);
}

bool qorScale2Sprite::initWithFile(const char* capImage, const char* middleImage, int axis) {
    if (capImage == nullptr || middleImage == nullptr) return false;
    m_nAxis = axis;
    engine::Sprite* begin = engine::Sprite::create(capImage);
    engine::Sprite* centre = engine::Sprite::create(middleImage);
    engine::Sprite* end = engine::Sprite::create(capImage);
    return initWithMirroredEnd(begin, centre, end);
}

bool qorScale2Sprite::initWithMirroredEnd(engine::Sprite* begin, engine::Sprite* middle,
                                          engine::Sprite* end) {
    // Checked here as well as in initWithSprite, because the flip below already uses the end
    // piece.
    if (begin == nullptr || middle == nullptr || end == nullptr) return false;
    if (m_nAxis == kHorizontal) {
        end->setFlipX(true);
    } else {
        end->setFlipY(true);
    }
    return initWithSprite(begin, middle, end);
}

bool qorScale2Sprite::initWithSprite(engine::Sprite* begin, engine::Sprite* middle, engine::Sprite* end) {
    if (begin == nullptr || middle == nullptr || end == nullptr) return false;
    setCascadeOpacityEnabled(true);
    // Taken before adjust scales anything; each later scale is worked out against these sizes.
    m_tBeginSize = begin->getContentSize();
    m_tMiddleSize = middle->getContentSize();
    // When called again, the earlier pieces leave the node and lose the reference taken below, so
    // they neither stay visible nor leak.
    for (engine::Sprite** slot : {&m_pBegin, &m_pMiddle, &m_pEnd}) {
        if (*slot != nullptr) {
            (*slot)->removeFromParent();
            (*slot)->release();
        }
    }
    m_pBegin = begin;
    m_pMiddle = middle;
    m_pEnd = end;
    for (engine::Sprite* piece : {begin, middle, end}) {
        piece->retain();
        // Anchored at the top-left corner, so adjust can place a piece by its left and top edges
        // whatever its scale.
        piece->setAnchorPoint(engine::Point(0, 1));
        addChild(piece);
    }
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (m_nAxis == kHorizontal) {
        setLength(2 * m_tBeginSize.width + m_tMiddleSize.width);
    } else {
        setLength(2 * m_tBeginSize.height + m_tMiddleSize.height);
    }
    return true;
}

void qorScale2Sprite::setLength(float length) {
    if (m_nAxis == kHorizontal) {
        setContentSize(engine::Size(length, m_tBeginSize.height));
    } else {
        setContentSize(engine::Size(m_tBeginSize.width, length));
    }
    adjust();
}

void qorScale2Sprite::adjust() {
    // setLength and setAnchorPoint can be called before the pieces exist; there is nothing to lay
    // out then.
    if (m_pBegin == nullptr || m_pMiddle == nullptr || m_pEnd == nullptr) return;
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    if (m_nAxis == kHorizontal) {
        // The middle takes what two natural caps leave, and the caps share the rest. With caps and
        // middle 20 wide, a length of 100 gives a middle of 60 (scale 3) and caps of 20 (scale 1).
        // A length of 30 gives a middle of 0 and caps of 15 (scale 0.75).
        const float middle = std::max(0.0f, w - 2 * m_tBeginSize.width);
        const float cap = std::max(0.0f, (w - middle) / 2);
        m_pBegin->setPosition(0, h);
        m_pBegin->setScaleX(ratio(cap, m_tBeginSize.width));
        m_pMiddle->setPosition(cap, h);
        m_pMiddle->setScaleX(ratio(middle, m_tMiddleSize.width));
        m_pEnd->setPosition(cap + middle, h);
        m_pEnd->setScaleX(ratio(cap, m_tBeginSize.width));
    } else {
        // The same division downwards. y grows upwards, so the pieces start at the top edge h and
        // go down: with h = 100 and caps of 20, their tops lie at 100, 80 and 20.
        const float middle = std::max(0.0f, h - 2 * m_tBeginSize.height);
        const float cap = std::max(0.0f, (h - middle) / 2);
        m_pBegin->setPosition(0, h);
        m_pBegin->setScaleY(ratio(cap, m_tBeginSize.height));
        m_pMiddle->setPosition(0, h - cap);
        m_pMiddle->setScaleY(ratio(middle, m_tMiddleSize.height));
        m_pEnd->setPosition(0, h - cap - middle);
        m_pEnd->setScaleY(ratio(cap, m_tBeginSize.height));
    }
}

void qorScale2Sprite::setAnchorPoint(const engine::Point& anchor) {
    engine::TintNode::setAnchorPoint(anchor);
    adjust();
}
