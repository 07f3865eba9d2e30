// The common copy's entry carrier, kept in the shared state while the role is in the copy.
#pragma once

#include "engine/base/Object.h"

class qorSendGoInCommonCopy : public engine::Object {
  public:
    static qorSendGoInCommonCopy* create();
};
