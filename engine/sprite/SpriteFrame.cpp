/*
 * Creates sprite frames and holds one reference to the texture of each, from initWithTexture until
 * the destructor.
 */
#include "engine/sprite/SpriteFrame.h"

#include "engine/base/Assert.h"
#include "engine/texture/Texture.h"

namespace engine {

// An upright, untrimmed frame: no offset, and the original size is the rectangle's own.
SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                 const Size& originalSize) {
    SpriteFrame* frame = new SpriteFrame();
    if (!frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (m_pTexture) m_pTexture->release();
}

bool SpriteFrame::initWithTexture(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                  const Size& originalSize) {
    // Refused before any field is changed, and create then returns null.
    if (!ENGINE_ASSERT(texture != nullptr)) return false;
    // Retained before the old one is released, so initialising again with the same texture cannot
    // free it in between.
    texture->retain();
    if (m_pTexture) m_pTexture->release();
    m_pTexture = texture;
    m_tRect = rect;
    m_bRotated = rotated;
    m_tOffset = offset;
    m_tOriginalSize = originalSize;
    // Starts equal to the original size and differs only after setOriginalSizeInPixels.
    m_tOriginalSizeInPixels = originalSize;
    return true;
}

}  // namespace engine
