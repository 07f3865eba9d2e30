// The root of a displayed tree: window-size content, anchor at its centre,
// placed by its corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    static Scene* create();
    Scene();
    bool init() override;
};

}  // namespace engine
