// A script of the host's run (--script FILE): one step a line, checked whole
// before the first frame. Blank lines and lines starting with '#' are skipped;
// arguments are separated by spaces, and an argument in double quotes may hold
// spaces (\" and \\ are its only escapes).
//
//     screen NAME [FRAMES]       wait until the screen NAME is open
//     frames N                   run N frames
//     touch X Y                  touch down and up at the surface point (pixels, origin top left)
//     touch-text TEXT [FRAMES]   wait until a visible label shows TEXT, then touch its centre
//     text TEXT [FRAMES]         wait until a visible label shows TEXT
//     type TEXT                  wait for the soft keyboard, type TEXT into it, close it
//     back                       the phone's back key
//     png NAME                   save the current frame as <shots>/NAME.png
//     open NAME / closed NAME    expect the screen NAME open / not open now
//     quit                       end the run here
#pragma once

#include <string>
#include <vector>

struct HostScriptStep {
    enum class Kind { Screen, Frames, Touch, TouchText, Text, Type, Back, Png, Open, Closed, Quit };

    Kind kind = Kind::Quit;
    int line = 0;        // 1-based line of the file
    std::string source;  // the line as written, without its surrounding blanks
    std::string text;    // the screen name, the label text, the typed text or the picture name
    int count = 0;       // frames to run or to wait at most
    int x = 0;
    int y = 0;
};

class HostScript {
  public:
    // Waiting steps time out after this many frames unless the line gives a limit.
    static constexpr int kDefaultWaitFrames = 1800;
    // How long `type` waits for the keyboard.
    static constexpr int kKeyboardWaitFrames = 600;
    static constexpr long kMaxFrames = 100000000L;

    // Reads and checks the file; false with "FILE: why" or "FILE:LINE: why". Touches must land on a
    // surface of the given size.
    bool load(const std::string& path, int surfaceWidth, int surfaceHeight, std::string& error);
    // Checks the text of a file named fileName.
    bool parse(const std::string& content, const std::string& fileName, int surfaceWidth, int surfaceHeight,
               std::string& error);

    const std::string& fileName() const { return m_strFile; }
    const std::vector<HostScriptStep>& steps() const { return m_vSteps; }
    bool savesPictures() const;

  private:
    std::string m_strFile;
    std::vector<HostScriptStep> m_vSteps;
};
