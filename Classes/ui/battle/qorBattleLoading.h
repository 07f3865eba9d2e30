// The battle loading layer; so far only its showing flag.
#pragma once

namespace TOVRA {

class qorBattleLoading {
  public:
    static void setIsShowing(bool showing) { s_bIsShowing = showing; }
    static bool getIsShowing() { return s_bIsShowing; }

  private:
    static bool s_bIsShowing;
};

}  // namespace TOVRA
