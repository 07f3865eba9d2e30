// The illusion copy screen; so far only its two class-wide ways out of a
// battle, which count their calls.
#pragma once

class huanxiangLayer {
  public:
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
