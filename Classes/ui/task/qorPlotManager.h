// Decides when a story plot of the role's held main task is due and opens the
// plot screen; keeps the process-wide flag that a plot is showing.
#pragma once

#include "engine/scene/Geometry.h"

class TaskPlotDlgSection;

namespace TOVRA {
class Npc;
class Task;
}  // namespace TOVRA

class qorPlotManager {
  public:
    // The first section of the task's plot not played yet; null without a
    // task, a plot or sections, or when every section was played.
    static TaskPlotDlgSection* getCurrentDlgSection(TOVRA::Task* task);
    // The same for the role's held main task.
    static TaskPlotDlgSection* getCurrentDlgSection();

    // The trigger tests, each on the current section of the held main task:
    // the NPC the role walked up to is the one the section names;
    static bool plotCheckShowByTouchNpc(TOVRA::Npc* npc);
    // the task is the held main task and its first goal's done count has
    // reached the section's count;
    static bool plotCheckShowByTaskProgess(TOVRA::Task* task);
    // the task is the held main task and finished;
    static bool plotCheckShowByFinshTask(TOVRA::Task* task);
    // the role stands on the section's map inside its rectangle of tiles
    // (edges included), the point in map pixels.
    static bool plotCheckShowByArea(int mapId, const engine::Point& point, const engine::Size& tileSize);

    // With a held main task: marks a plot as showing and queues the plot
    // screen "qorPlotLayer". Without one: nothing.
    static void plotShow();

    static void setIsPlotShowing(bool showing) { s_bIsPlotShowing = showing; }
    static bool getIsPlotShowing() { return s_bIsPlotShowing; }

  private:
    static bool s_bIsPlotShowing;
};
