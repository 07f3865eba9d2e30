// The illusion copy's entry carrier (map, start tile, monsters, name), kept in the shared state while the
// role is in the copy.
#pragma once

#include "engine/base/Object.h"

class qorSendGoInCopyDetail : public engine::Object {
  public:
    static qorSendGoInCopyDetail* create();
};
