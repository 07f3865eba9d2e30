// A bar or frame of any length along one axis, built from three pieces: a
// begin cap, a stretchable middle and an end cap that is the begin cap
// mirrored. The caps keep their natural size while the length allows it and
// are squeezed when the bar is shorter than two caps. Opacity cascades to the
// pieces; colour does not.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/TintNode.h"

namespace engine {
class Sprite;
}

class qorScale2Sprite : public engine::TintNode {
  public:
    enum { kHorizontal = 0, kVertical = 1 };

    // One image: the begin cap is its left (top) half, the middle its right
    // (bottom) half. Null when the image cannot be loaded.
    static qorScale2Sprite* create(const char* image, int axis);
    // A cap image and a middle image. Null when either cannot be loaded.
    static qorScale2Sprite* create(const char* capImage, const char* middleImage, int axis);

    qorScale2Sprite() = default;
    ~qorScale2Sprite() override;

    bool initWithFile(const char* image, int axis);
    bool initWithFile(const char* capImage, const char* middleImage, int axis);
    // Keeps the three sprites as children (anchored at their top-left corners)
    // and starts at the natural length: two caps and one middle.
    bool initWithSprite(engine::Sprite* begin, engine::Sprite* middle, engine::Sprite* end);

    // Content size (length, cap height) across or (cap width, length) down.
    void setLength(float length);
    // Lays the pieces out in the content box; the anchor does not move them in it.
    void adjust();
    void setAnchorPoint(const engine::Point& anchor) override;

    virtual const engine::Size& getBeginSize() const { return m_tBeginSize; }
    // Stores the size only; the pieces are not laid out again.
    virtual void setBeginSize(const engine::Size& size) { m_tBeginSize = size; }

    engine::Sprite* getBeginSprite() const { return m_pBegin; }
    engine::Sprite* getMiddleSprite() const { return m_pMiddle; }
    engine::Sprite* getEndSprite() const { return m_pEnd; }
    int getAxis() const { return m_nAxis; }

  private:
    // Mirrors the end cap along the axis, then initWithSprite; false when a piece is missing.
    bool initWithMirroredEnd(engine::Sprite* begin, engine::Sprite* middle, engine::Sprite* end);

    engine::Sprite* m_pBegin = nullptr;
    engine::Sprite* m_pMiddle = nullptr;
    engine::Sprite* m_pEnd = nullptr;
    engine::Size m_tBeginSize;
    engine::Size m_tMiddleSize;
    int32_t m_nAxis = kHorizontal;
};
