// The last boss-reward message of a common copy, kept in the shared state.
#pragma once

#include "engine/base/Object.h"

class qorSendCommonCopyReward : public engine::Object {
  public:
    static qorSendCommonCopyReward* create();
};
