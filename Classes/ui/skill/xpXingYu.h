// The star-domain panel of the bag screen's second tab; so far an empty
// touch layer the bag creates, attaches and detaches.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class xpXingYu : public qorUiTouchLayer {
  public:
    // Autoreleased; null when the layer cannot be made.
    static xpXingYu* create();
};
