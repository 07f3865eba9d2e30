// A plain node with colour and opacity (the colour-capable node type).
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

namespace engine {

class TintNode : public Node, public Tintable {
  public:
    static TintNode* create();
    TintNode() = default;
};

}  // namespace engine
