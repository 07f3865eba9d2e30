// Runs the steps of a host script between frames: before every frame the host
// asks what to do; the runner carries out the steps that need no frame (touches,
// keys, pictures, expectations) and says whether a frame runs, the script is
// done, or a step failed and why.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "HostScript.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}

class HostScriptRunner {
  public:
    enum class Outcome { RunFrame, Finished, Failed };

    // The host saves the current frame to the path; false when it cannot.
    using SavePicture = std::function<bool(const std::string& path)>;

    // The host checks the layout of what is on the frame now; where names the step ("FILE:LINE").
    using Look = std::function<void(const std::string& where)>;

    HostScriptRunner(const HostScript& script, const std::string& shotsFolder, SavePicture savePicture,
                     Look look = Look());

    // Before each frame: the steps up to the next one that waits for a frame.
    Outcome beforeFrame();
    // The run ended before the script did (the game exited, a signal, the frame limit): the step
    // under way fails for that reason. Nothing when the script had ended.
    void endedEarly(const std::string& why);

    bool finished() const { return m_nStep >= m_tScript.steps().size() || m_bQuit; }
    // "FILE:LINE: <the step> failed: <why>" after a failure (a type step named by its text's length).
    const std::string& failure() const { return m_strFailure; }
    // "FILE:LINE" of the step under way (the one the next frame runs for), or empty once done.
    std::string stepUnderWay() const;
    int picturesSaved() const { return m_nPictures; }
    // What the player did since the last picture, in words ("touching \"TEXT\"", "touching (X, Y)",
    // "typing \"TEXT\"" or, into a password field, "typing N characters into a password field",
    // "pressing the back key"), joined by ", "; empty when nothing. The log's line of each picture
    // lists it.
    std::string actionsSincePicture() const;
    const std::string& shotsFolder() const { return m_strShots; }

    // What the steps look for in the running scene.
    // A screen of the registry open under the name, or a visible node of that class (popups and
    // panels that are not registry screens).
    static bool isScreenOpen(const std::string& name);
    // The label a player can see that shows the text (its whole text, or a part of it when part is
    // set), the topmost of several; null when none does. A player sees a label that is visible with
    // all its parents, whose displayed opacity is above 0, whose centre lies inside the frame and
    // that no layer drawn over it covers while swallowing touches. surfaceBox: its box on the
    // surface, in frame pixels with the origin top left. hidden: when none is seen, why the topmost
    // label that matches but is not seen does not count (empty when no label matches).
    static engine::Node* findLabel(const std::string& text, bool part, engine::Rect* surfaceBox = nullptr,
                                   std::string* hidden = nullptr);

  private:
    // Carries out the current step; true when it is done, false when it waits for a frame (or failed).
    bool carryOut(const HostScriptStep& step);
    void fail(const HostScriptStep& step, const std::string& why);

    const HostScript& m_tScript;
    std::string m_strShots;
    SavePicture m_fnSavePicture;
    Look m_fnLook;
    size_t m_nStep = 0;
    int m_nWaited = 0;  // frames the current step has waited or run
    std::string m_strNearest;  // a label step's nearest miss while it waits
    bool m_bQuit = false;
    bool m_bFailed = false;
    std::string m_strFailure;
    int m_nPictures = 0;
    std::vector<std::string> m_vSincePicture;
};
