// The talent tab of the role screen; so far an empty touch layer.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpTianFu : public qorUiTouchLayer {
  public:
    // Touch enabled, not claiming; autoreleased; null when it cannot be made.
    static xpTianFu* create();
};
