// A small popup of four further values of a fighter (physical and magic
// penetration, regeneration, reflection) in a framed box. It takes every
// touch while shown and closes on a touch that ends outside its box.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class NineSliceSprite;
}

class xpQiTaShuXing : public qorUiTouchLayer {
  public:
    static constexpr float kOuterWidth = 234;
    static constexpr float kOuterHeight = 275;
    static constexpr float kInnerSide = 211;

    // Autoreleased; null when it cannot be made.
    static xpQiTaShuXing* create();

    bool init() override;
    // The four values, one line each, in the inner box.
    void initShuXing(int physical, int magic, int regeneration, int reflection);
    // Removes the popup from its parent.
    void onReturn();

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    engine::NineSliceSprite* getOuterBox() const { return m_pOuter; }
    engine::NineSliceSprite* getInnerBox() const { return m_pInner; }

  private:
    engine::NineSliceSprite* m_pOuter = nullptr;  // a child
    engine::NineSliceSprite* m_pInner = nullptr;  // a child of the outer box
};
