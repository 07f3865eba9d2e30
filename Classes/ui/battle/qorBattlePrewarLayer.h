// The registry's pre-battle line-up screen. Nothing in the game gives it
// content (the formation screen "KStanceLayer" is the line-up the player
// sees), so its creator refuses: a push of the name opens nothing and leaves
// the open screens as they were.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class qorBattlePrewarLayer : public qorUiTouchLayer {
  public:
    // Always null, with a log line.
    static qorBattlePrewarLayer* create();
};
