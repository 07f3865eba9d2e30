// The large card of one mercenary kind (gallery and recruit forms). So far
// only the empty card the page builder lays out, of the gallery form's size.
#pragma once

#include "engine/scene/Layer.h"

class xpYongBingKaPai : public engine::Layer {
  public:
    static constexpr float kWidth = 347;
    static constexpr float kHeight = 514;

    // An empty card, autoreleased; null when the layer cannot be initialised.
    static xpYongBingKaPai* create();
};
