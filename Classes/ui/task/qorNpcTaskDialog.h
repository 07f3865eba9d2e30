// The NPC task dialog; so far only its showing flag.
#pragma once

class qorNpcTaskDialog {
  public:
    static void setIsShowing(bool showing) { s_bIsShowing = showing; }
    static bool getIsShowing() { return s_bIsShowing; }

  private:
    static bool s_bIsShowing;
};
