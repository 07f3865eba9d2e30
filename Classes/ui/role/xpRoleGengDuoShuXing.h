// The role panel's more-attributes popup node, moved between the panels that
// show it; so far only an empty node.
#pragma once

#include "engine/scene/Node.h"

class xpRoleGengDuoShuXing : public engine::Node {
  public:
    // Autoreleased; null when the node cannot be made.
    static xpRoleGengDuoShuXing* create();
};
