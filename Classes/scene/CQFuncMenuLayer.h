// The heads-up layer's function menu; so far only its class-wide reset flag.
#pragma once

class CQFuncMenuLayer {
  public:
    // The menu rebuilds its items when it next updates.
    static void resetMenuItem() { s_bResetMenuItem = true; }
    static bool getResetMenuItem() { return s_bResetMenuItem; }
    static void setResetMenuItem(bool reset) { s_bResetMenuItem = reset; }

  private:
    static bool s_bResetMenuItem;
};
