// The message factory: a new, default-constructed message for a pair of main and sub type.
#pragma once

#include "ProtocolDeclarations.h"

class ProtocolCreator {
  public:
    // The class registered for the pair, created with new; null when the catalogue has no
    // class for it. The caller owns the result.
    static AbstractData* New(signed char mainType, signed char subType);
};
