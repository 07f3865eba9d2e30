// A sprite drawn with the colour-overlay program and a colour of its own; the
// vertex colour (the node's colour and opacity) does not tint its pixels.
#pragma once

#include <string>

#include "engine/scene/Geometry.h"
#include "engine/sprite/Sprite.h"

class KShaderSprite : public engine::Sprite {
  public:
    // With a rectangle, that part of the file; null when the image cannot be loaded.
    static KShaderSprite* create(const std::string& file, const engine::Rect* rect);
    // Switches to the overlay program with the colour (red, green, blue, alpha in 0..1).
    void overlayColor(const engine::Color4F& colour);
    // The colour last set with overlayColor (transparent black before).
    const engine::Color4F& getOverlayColour() const { return m_tColor; }
    // Gives the program the stored colour.
    void updateOverLayColor();
    void draw() override;

  private:
    void (KShaderSprite::*m_fnPreDraw)() = nullptr;
    int m_nColorLocation = -1;
    engine::Color4F m_tColor;
};
