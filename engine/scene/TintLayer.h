// A layer with colour and opacity.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Tintable.h"

namespace engine {

class TintLayer : public Layer, public Tintable {
  public:
    static TintLayer* create();
    TintLayer() = default;
};

}  // namespace engine
