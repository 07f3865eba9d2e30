// The skill cell of the skill screen's lists. So far only the empty cell the
// page builder lays out: a node of its stripe picture's size.
#pragma once

#include "engine/scene/Node.h"

class xpJiNengItemDes : public engine::Node {
  public:
    static constexpr const char* kStripeImage = "ui/jineng/nui_jinengxuexi2.png";

    // An empty cell, autoreleased; null when the node cannot be initialised.
    static xpJiNengItemDes* create();
};
