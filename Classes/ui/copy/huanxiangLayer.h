// The illusion copy screen. So far only what the map scene and the battle
// result ask of it: whether it shows, putting the role back where it stood
// before a copy, and its two class-wide ways out of a battle, which count
// their calls.
#pragma once

class huanxiangLayer {
  public:
    // The screen "huanxiangLayer" is open and visible.
    static bool isShow();
    // Writes the role position last reported (map id and map pixel point)
    // back into the role; nothing while none was reported.
    static void recoverRole();

    // Ends the illusion copy after its battle.
    static void backToEnd();
    // Claims the illusion copy's reward.
    static void backToChoseCopy();

    static int getBackToEndCount() { return s_nBackToEndCount; }
    static int getBackToChoseCopyCount() { return s_nBackToChoseCopyCount; }

  private:
    static int s_nBackToEndCount;
    static int s_nBackToChoseCopyCount;
};
