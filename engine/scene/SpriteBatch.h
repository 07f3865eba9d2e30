// A node that groups sprites sharing one texture; the game only tests for the type.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class SpriteBatch : public Node {
  public:
    static SpriteBatch* create();
    SpriteBatch() = default;
};

}  // namespace engine
