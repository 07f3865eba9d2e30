// A script of the host's run (--script FILE): one step a line, checked whole
// before the first frame. The file is UTF-8 (a leading byte-order mark is
// skipped). Blank lines are skipped and '#' at the start of an argument starts
// a comment that runs to the end of the line; arguments are separated by
// spaces, and an argument in double quotes may hold spaces (\" and \\ are its
// only escapes).
//
//     screen NAME [FRAMES]       wait until the screen NAME is open
//     push NAME [FRAMES]         open the registered screen NAME through the screen manager, as
//                                the game's own pushes do, and wait until it is open
//     pop NAME [FRAMES]          close the screen NAME through the screen manager and wait until
//                                it is closed
//     frames N                   run N frames
//     touch X Y                  touch down and up at the design point (960 x 640 points, origin
//                                top left), scaled to the frame as the game scales its own
//     touch-text TEXT [FRAMES]   wait until a label a player can see shows TEXT, then touch its centre
//     text TEXT [FRAMES]         wait until a label a player can see shows TEXT
//     type TEXT                  wait for the soft keyboard, type TEXT into it, close it
//     back                       the phone's back key
//     png NAME                   save the current frame as <shots>/NAME.png, and check its layout
//     look                       check the layout of what is on the frame now (HostLayoutCheck.h)
//     open NAME / closed NAME    expect the screen NAME open / not open now
//     quit                       end the run here
//
// TEXT is matched whole; "~TEXT" matches a label whose text holds TEXT. A screen NAME is one
// the screen registry holds (registered or still to be built) or one of the popups and panels
// of scriptPanels(); push takes registered screens only.
#pragma once

#include <string>
#include <vector>

struct HostScriptStep {
    enum class Kind { Screen, Push, Pop, Frames, Touch, TouchText, Text, Type, Back, Png, Look, Open, Closed, Quit };

    Kind kind = Kind::Quit;
    int line = 0;        // 1-based line of the file
    std::string source;  // the line as written, without its surrounding blanks and comment
    std::string text;    // the screen name, the label text, the typed text or the picture name
    bool part = false;   // the label text is "~TEXT": a part of the label's text
    int count = 0;       // frames to run or to wait at most
    int x = 0;           // design points
    int y = 0;
};

class HostScript {
  public:
    // Waiting steps time out after this many frames unless the line gives a limit.
    static constexpr int kDefaultWaitFrames = 1800;
    // How long `type` waits for the keyboard.
    static constexpr int kKeyboardWaitFrames = 600;
    static constexpr long kMaxFrames = 100000000L;

    // Reads and checks the file; false with "FILE: why" or "FILE:LINE: why". Touches must land
    // inside the design size the game chooses for a frame of the given size.
    bool load(const std::string& path, int frameWidth, int frameHeight, std::string& error);
    // Checks the text of a file named fileName.
    bool parse(const std::string& content, const std::string& fileName, int frameWidth, int frameHeight,
               std::string& error);

    const std::string& fileName() const { return m_strFile; }
    const std::vector<HostScriptStep>& steps() const { return m_vSteps; }
    bool savesPictures() const;

    // The popups and panels a script may name as screens besides the registry's names: classes
    // that open over a screen without being registry screens themselves.
    static const std::vector<const char*>& scriptPanels();

  private:
    std::string m_strFile;
    std::vector<HostScriptStep> m_vSteps;
};
