// A plain node with colour and opacity (the colour-capable node type).
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

namespace engine {

class TintNode : public Node, public Tintable {
  public:
    // Both sides of this colour-capable node without a type check (read on every draw).
    const Tintable* asTintable() const override { return this; }
    const Node* asNode() const override { return this; }
    static TintNode* create();
    TintNode() = default;
};

}  // namespace engine
