// The host program's run: sets up what the Java shell provides, loads and
// initialises the core through its JNI entries, then drives frames in real
// time (or back to back on a manual clock) and plays the shell's part (video end, keyboard, background and
// foreground, a lost GL context) until it is told to stop.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "HostOptions.h"
#include "HostScript.h"

class HostScriptRunner;

class Host {
  public:
    explicit Host(const HostOptions& options);
    ~Host();

    // 0 on a clean end or the end of the script; 1 when the setup failed or a step of the script
    // failed; 2 when the script is not one (nothing runs then).
    int run();
    // From a signal handler: the loop ends after the current frame, and the
    // wait for the next frame ends at once. Async-signal-safe.
    static void requestStop();
    int framesRun() const { return m_nFrames; }
    // What the script's failing step printed ("FILE:LINE: <the step> failed: <why>"), or empty.
    const std::string& scriptFailure() const { return m_strScriptFailure; }
    // Fast runs, before time moves on: the game connection's waiting message is written and
    // a reply to what went out has time to arrive; HTTP transfers finish and the channel SDK has reported.
    void settleOutstandingWork();

  private:
    bool setUp();
    void step();
    // Whether the frame about to run is one that is saved.
    bool savesNextFrame() const;
    void shellEvents();
    bool savePng(const std::string& path) const;
    // Saves the frame on screen, drawing it first when it was not rasterised.
    bool saveCurrentFrame(const std::string& path);
    std::string everyPath() const;

    HostOptions m_options;
    HostScript m_tScript;
    std::unique_ptr<HostScriptRunner> m_pRunner;
    std::string m_strScriptFailure;
    int m_nFrames = 0;
    int m_nVideoFrames = 0;
    int m_nChannelSdkStarts = 0;  // the shell's starts of the channel SDK answered
    bool m_bKeyboardWasOpen = false;
    bool m_bInBackground = false;
    bool m_bLastFrameRasterised = false;
    const void* m_pSentOn = nullptr;  // the connection and packet serial last waited for
    int m_nSentSerial = -1;
    // Waits until the deadline or a stop request, whichever comes first.
    static void waitUntil(std::chrono::steady_clock::time_point deadline);

    static std::atomic<bool> s_bStop;
    static int s_aWakePipe[2];  // written by requestStop, polled while waiting
};
