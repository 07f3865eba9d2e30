// One automatic travel order for the world scene: target map and point.
#pragma once

#include "engine/base/Object.h"

class qorAutoTransData : public engine::Object {
  public:
    static qorAutoTransData* create();
};
