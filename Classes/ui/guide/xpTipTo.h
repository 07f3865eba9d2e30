// The tip-prompt layer that sits above the screens on the root layer.
#pragma once

#include "engine/scene/Layer.h"

class xpTipTo : public engine::Layer {
  public:
    // Autoreleased, or null when initialisation fails.
    static xpTipTo* create();
};
