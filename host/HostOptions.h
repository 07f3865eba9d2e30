// The command line of the host program: what the Java shell would decide on a
// phone (surface size, writable folder, device identifiers, options, intro
// video, keyboard, channel plug-ins) and how the headless run goes (frames,
// PNG output, background, foreground and a lost GL context, fast runs).
#pragma once

#include <string>
#include <utility>
#include <vector>

struct HostOptions {
    int width = 960;
    int height = 640;
    int frames = 0;  // 0: until a signal or the game exits
    double fps = 60.0;
    // A frame whose main-thread CPU time passes this is named in the log.
    double frameMs = 16.7;
    std::string writablePath;  // default: $XDG_DATA_HOME/tovra or ~/.local/share/tovra
    std::string resourcePath;  // default: the project's Resources/
    std::string uuid;
    std::string oldUdid;
    std::string macAddress;
    std::vector<std::pair<std::string, std::string>> gameOptions;  // --option key=value
    int videoFrames = 120;                // the intro video ends by itself after this many frames
    std::string keyboardText;             // typed whenever the soft keyboard opens
    std::string plugins = "one-payment";  // none, one-payment, two-payment, no-user
    std::string channelId = "000000";
    std::string pngPath;  // saved at the end (and every pngEvery frames)
    int pngEvery = 0;
    int backgroundAt = -1;  // frame numbers of the simulated events
    int foregroundAt = -1;
    int loseContextAt = -1;
    // Frames back to back on the manual clock, 1/fps each, waiting for outstanding network work.
    bool fast = false;
    // Rasterise every frame; by default only the frames that are saved are.
    bool rasterEveryFrame = false;
    // A script of steps run between frames (the run ends with it), and the folder its pictures go to
    // (default: <writable>/shots).
    std::string scriptPath;
    std::string shotsPath;
    // Where every log line goes (default: <writable>/logs/tovra.log; "-": stderr), and whether every
    // line is also shown on stderr.
    std::string logPath;
    bool verbose = false;
    // Check the layout of saved frames (a script's pictures are always checked); findings not in
    // the accepted list, when one is given, fail the run.
    bool checkLayout = false;
    std::string layoutAcceptedPath;
    bool help = false;

    // False with a message for an unknown option or a bad value.
    bool parse(int argc, char** argv, std::string& error);
    // Fills the defaults that depend on the environment.
    void applyDefaults();
    static std::string usage();
    // --frame-ms: a plain decimal above 0, up to kMaxFrameMs.
    bool parseFrameMs(const std::string& value, std::string& error);
    // A whole number within [low, high]: digits only, nothing before or after them.
    static bool toInt(const std::string& text, long low, long high, int& value);

    // The settings file every resources folder holds.
    static constexpr const char* kSettingsFile = "setting.plist";
    // The largest surface side, and the frame rates a run takes.
    static constexpr long kMaxSide = 8192;
    static constexpr double kMinFps = 1.0 / 60.0;
    static constexpr double kMaxFps = 1000.0;
    static constexpr double kMaxFrameMs = 60000.0;
};
