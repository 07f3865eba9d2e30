// The node that shows a mercenary's full figure animation.
#pragma once

#include "engine/scene/Node.h"

class xpYongBingDisplayNode : public engine::Node {
  public:
    // A new empty node; null when the node's initialisation fails.
    static xpYongBingDisplayNode* create();

    xpYongBingDisplayNode() = default;
    ~xpYongBingDisplayNode() override = default;
};
