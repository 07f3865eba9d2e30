// The story-plot manager; so far only its plot-showing flag.
#pragma once

class qorPlotManager {
  public:
    static void setIsPlotShowing(bool showing) { s_bIsPlotShowing = showing; }
    static bool getIsPlotShowing() { return s_bIsPlotShowing; }

  private:
    static bool s_bIsPlotShowing;
};
