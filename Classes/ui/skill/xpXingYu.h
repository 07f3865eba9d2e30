// The star-domain panel of the bag and of the role screen; so far an empty
// touch layer.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpXingYu : public qorUiTouchLayer {
  public:
    // Touch enabled, not claiming; autoreleased; null when it cannot be made.
    static xpXingYu* create();
};
