// The host program's run: sets up what the Java shell provides, loads and
// initialises the core through its JNI entries, then drives frames in real
// time (or back to back on a manual clock) and plays the shell's part (video end, keyboard, background and
// foreground, a lost GL context) until it is told to stop.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "HostOptions.h"
#include "HostScript.h"

class HostScriptRunner;
class LayoutAcceptedList;

class Host {
  public:
    explicit Host(const HostOptions& options);
    ~Host();

    // 0 on a clean end or the end of the script; 1 when the setup failed or a step of the script
    // failed; 2 when the script is not one or a folder or file the run writes to cannot be made
    // or written (no frame runs then).
    int run();
    // From a signal handler: the loop ends after the current frame, and the
    // wait for the next frame ends at once. Async-signal-safe.
    static void requestStop();
    int framesRun() const { return m_nFrames; }
    // The frame that took the most main-thread CPU time (1 for the first; 0 before any), and how
    // much; the saving of pictures is not counted.
    int slowestFrame() const { return m_nSlowestFrame; }
    double slowestFrameMillis() const { return m_dSlowestFrameMillis; }
    // What the script's failing step printed ("FILE:LINE: <the step> failed: <why>"), or empty.
    const std::string& scriptFailure() const { return m_strScriptFailure; }
    // Fast runs, before time moves on: the game connection's waiting message is written and
    // a reply to what went out has time to arrive; HTTP transfers finish and the channel SDK has reported.
    void settleOutstandingWork();

    // How long, in real time, a fast run waits at most before time moves on.
    struct WaitLimits {
        int httpMillis = 10000;    // for one HTTP transfer, once
        int channelMillis = 10000; // for the channel SDK's reports
        int replyMillis = 3000;    // for the reply to a request that waits for one
        int answerMillis = 1000;   // for an answer to another message
        // Once an answer is in, how long the socket must stay quiet before time moves on: the server
        // writes the answers to several messages one after another, and a big one in pieces.
        int quietMillis = 25;
    };
    void setWaitLimits(const WaitLimits& limits) { m_tWaits = limits; }
    // Whether a message of the kind is still waited for: false once this server let one pass the
    // answer limit unanswered.
    bool awaitsAnswersTo(int mainType, int subType) const {
        return m_setUnanswered.count(std::make_pair(mainType, subType)) == 0;
    }
    // The layout findings of the run's checks, and those of them the accepted list does not hold.
    int layoutFindings() const { return m_nLayoutFindings; }
    int unacceptedLayoutFindings() const { return m_nUnacceptedFindings; }
    // The waits for HTTP transfers so far (a transfer given up on is not waited for again).
    int httpWaits() const { return m_nHttpWaits; }

  private:
    bool setUp();
    void step();
    // Whether the frame about to run is one that is saved.
    bool savesNextFrame() const;
    void shellEvents();
    // Saves the frame; the console names the picture (--png), or a script's pictures a few to a
    // line, while the log names each with what the player did before it.
    bool savePng(const std::string& path, const std::string* actionsBefore = nullptr);
    // Shows the names of the script's pictures not yet shown, in one console line.
    void flushSavedLine();
    // Saves the frame on screen, drawing it first when it was not rasterised.
    bool saveCurrentFrame(const std::string& path, const std::string* actionsBefore = nullptr);
    // Makes the writable folder and the pictures' folder (when the script saves pictures) and opens
    // the run's log file (--log, by default <writable>/logs/tovra.log); false with why not.
    bool preparePaths(std::string& problem);
    // The last line of a run: frames, pictures, warnings and errors, the log file, the slowest frame.
    void summarise();
    // Takes a frame's main-thread CPU and real time: a frame over --frame-ms is named in the log.
    void noteFrameTime(double cpuMillis, double wallMillis);
    std::string everyPath() const;
    // The name of a saved picture: its file name without ".png".
    static std::string pictureName(const std::string& path);
    // Checks the layout of what is on the frame: each finding goes to the log, and those the accepted
    // list does not hold to one console line naming the picture.
    void checkLayout(const std::string& picture);

    HostOptions m_options;
    HostScript m_tScript;
    std::unique_ptr<HostScriptRunner> m_pRunner;
    std::unique_ptr<LayoutAcceptedList> m_pAccepted;
    int m_nLayoutChecks = 0;
    int m_nLayoutFindings = 0;
    int m_nUnacceptedFindings = 0;
    std::string m_strScriptFailure;
    // The script's pictures saved since the last console line that named them.
    std::string m_strSavedLine;
    static constexpr std::string::size_type kSavedLineWidth = 100;
    // The details of one piece's findings that the console shows; the log has them all.
    static constexpr size_t kDetailsShown = 2;
    int m_nFrames = 0;
    int m_nSlowestFrame = 0;
    double m_dSlowestFrameMillis = 0.0;  // main-thread CPU
    double m_dPictureMillis = 0.0;       // real time spent saving pictures, apart from the frames
    int m_nPictures = 0;
    int m_nVideoFrames = 0;
    int m_nChannelSdkStarts = 0;  // the shell's starts of the channel SDK answered
    bool m_bKeyboardWasOpen = false;
    bool m_bInBackground = false;
    bool m_bLastFrameRasterised = false;
    // The kinds of message (main and sub type) this server has let pass the answer limit unanswered.
    std::set<std::pair<int, int>> m_setUnanswered;
    WaitLimits m_tWaits;
    uint64_t m_uHttpGivenUp = 0;  // the HTTP transfer waited for its whole limit
    int m_nHttpWaits = 0;
    // Waits until the deadline or a stop request, whichever comes first.
    static void waitUntil(std::chrono::steady_clock::time_point deadline);
    // The bytes waiting to be read on the socket, or -1 when it cannot tell.
    static int bytesPending(int fd);

    static std::atomic<bool> s_bStop;
    static int s_aWakePipe[2];  // written by requestStop, polled while waiting
};
