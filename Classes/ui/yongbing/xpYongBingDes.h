// The client's record of one mercenary; so far only its id.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"

class xpYongBingDes : public engine::Object {
  public:
    // An empty record, autoreleased.
    static xpYongBingDes* create();

    // Mercenary id, unique per player.
    int32_t id = 0;
};
