// A region of a texture that a sprite shows: rectangle (points), whether it is
// stored rotated in its atlas, the trim offset and the untrimmed size.
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Texture;

class SpriteFrame : public Object {
  public:
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                               const Size& originalSize);
    SpriteFrame() = default;
    ~SpriteFrame() override;
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                         const Size& originalSize);

    Texture* getTexture() const { return m_pTexture; }
    const Rect& getRect() const { return m_tRect; }
    bool isRotated() const { return m_bRotated; }
    const Point& getOffset() const { return m_tOffset; }
    const Size& getOriginalSize() const { return m_tOriginalSize; }
    void setOriginalSizeInPixels(const Size& size) { m_tOriginalSizeInPixels = size; }
    const Size& getOriginalSizeInPixels() const { return m_tOriginalSizeInPixels; }

  private:
    Texture* m_pTexture = nullptr;
    Rect m_tRect;
    bool m_bRotated = false;
    Point m_tOffset;
    Size m_tOriginalSize;
    Size m_tOriginalSizeInPixels;
};

}  // namespace engine
