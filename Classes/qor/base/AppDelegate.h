// The application delegate: the launch sequence that brings the game up, and
// what going to the background and coming back does.
#pragma once

#include "engine/scene/Application.h"
#include "engine/scene/Geometry.h"

class AppDelegate : private engine::Application {
  public:
    AppDelegate();
    // Ends the engine's audio engine.
    ~AppDelegate() override;

    // The design size for a frame: the frame itself when 960 <= w <= 1136 and
    // h is 640, else 960x640 or 1136x640, whichever aspect is nearer (1136x640 on a tie).
    static engine::Size chooseDesignSize(const engine::Size& frameSize);
    // "task%d" events are reported for the main tasks 0 to 33 and 302.
    static bool isReportedMainTask(int taskId);

  private:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// Timing routines nobody calls: each adds the 1,820 tiles of one map to the
// texture cache ("png24/tile<id>.png" or "pvr24/tile<id>.pvr.ccz", ids from
// 2359337 to 2360815) and logs how long that took.
void testPngUseTime();
void testPvrUseTime();
