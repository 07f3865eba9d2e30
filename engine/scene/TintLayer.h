// A layer with colour and opacity.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Tintable.h"

namespace engine {

class TintLayer : public Layer, public Tintable {
  public:
    // Both sides of this colour-capable node without a type check (read on every draw).
    const Tintable* asTintable() const override { return this; }
    const Node* asNode() const override { return this; }
    static TintLayer* create();
    TintLayer() = default;
};

}  // namespace engine
