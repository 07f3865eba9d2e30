/*
 * Turns a command line into the fields of HostOptions, refuses values that cannot work, and fills
 * in what was left out. parse() first walks the arguments, writing each value into its field
 * through two tables, then checks paths and combinations with the small stat helpers, stopping at
 * the first problem with its text in error. An empty string in a path or identifier field means
 * "not given": parse() skips its path checks for such a field and applyDefaults() supplies the
 * value. So parse() has to run before applyDefaults(), or the defaults would be checked as if the
 * player had typed them. The checks here only look at the file system and create nothing.
 */
#include "HostOptions.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/platform/Files.h"

namespace {

// stat follows symbolic links, so a link that leads to a folder counts as a folder. A path that
// cannot be looked up counts as no folder.
bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Also follows links: a link to nothing does not exist for this test, which is why folderProblem()
// needs isLink() beside it. Every failure of stat reads as "not there", a folder that may not be
// searched included.
bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The frame numbers and counts a run can take.
constexpr long kMaxFrames = 100000000L;

// lstat looks at the link itself instead of what it leads to, so this holds for a link to nothing
// too.
bool isLink(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Works on the text alone: "a/b" gives "a", "/a" gives "/", and a bare name gives ".". "." and "/"
// are their own parents, which is what ends the climb in folderProblem().
std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A folder that is there or can be made: the nearest part of the path that exists is a folder,
// and no part of it is a link to nothing. Empty when it is, else why not.
std::string folderProblem(const std::string& path) {
    // Climbs from the full path towards its root until something exists. For "out/shots/run1" with
    // only the folder "out" there, it tries "out/shots/run1", "out/shots" and then "out", and
    // returns an empty string. Were "out/shots" a plain file, the climb would stop there and name
    // it.
    std::string part = path;
    while (true) {
        // This has to come before the exists() test: a link to nothing fails stat, so the climb
        // would step past it to its parent and accept a path that cannot be made.
        if (isLink(part) && !exists(part)) return "is a symbolic link to nothing: " + part;
        if (exists(part)) return isFolder(part) ? std::string() : "is not a folder: " + part;
        const std::string parent = parentOf(part);
        // Reached only when "." or "/" itself cannot be looked up. Without this return the loop
        // would never end, as the parent stays the same.
        if (parent == part) return std::string();
        part = parent;
    }
}

// A frame rate in plain decimal: digits with at most one point ("60", "0.02", ".5").
bool isPlainDecimal(const std::string& text) {
    // Without a point this is npos, and npos + 1 wraps to 0, so the second search covers the whole
    // text and rightly finds nothing. For "1.2.3" the search starts behind the first point and
    // finds the second.
    const size_t point = text.find('.');
    if (text.find_first_not_of("0123456789.") != std::string::npos || text.find('.', point + 1) != std::string::npos) {
        return false;
    }
    // Refuses the empty text and a lone ".", which pass the tests above. What strtod would
    // otherwise take, such as "1e3", "inf", "0x10" or a sign, has already failed on its letters or
    // sign.
    return text.find_first_of("0123456789") != std::string::npos;
}

}  // namespace

// Writes value only on success, so a refused text leaves the field as it was. Both bounds are
// inclusive, and high must fit an int, since the result is narrowed after the range test.
bool HostOptions::toInt(const std::string& text, long low, long high, int& value) {
    // Digits only: no blank, sign or base prefix before them.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise make a good number fail.
    errno = 0;
    // Base 10 is fixed, so "010" is ten and not an octal eight.
    long parsed = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || parsed < low || parsed > high) return false;
    value = static_cast<int>(parsed);
    return true;
}

// Unlike toInt(), this writes its field before it checks: after a refusal frameMs holds 0 or the
// refused number, so the caller must not go on with it.
bool HostOptions::parseFrameMs(const std::string& value, std::string& error) {
    // Stays null when the text is not a plain decimal, because strtod is then not called. The null
    // test below must therefore come first, before end is read through.
    char* end = nullptr;
    frameMs = isPlainDecimal(value) ? std::strtod(value.c_str(), &end) : 0.0;
    // A very long row of digits overflows to infinity in strtod, which isfinite refuses. Zero is
    // refused as well, so there is no value that means "no limit".
    if (end == nullptr || *end != '\0' || !std::isfinite(frameMs) || frameMs <= 0.0 ||
        frameMs > kMaxFrameMs) {
        error =
            "--frame-ms wants milliseconds above 0, up to " + std::to_string(int(kMaxFrameMs)) + ": " + value;
        return false;
    }
    return true;
}

// Returns false at the first problem, with the fields of the earlier arguments already set. An
// option given twice keeps its last value, except --option, which collects. The checks after the
// loop see the final values, so the order of the options does not matter to them.
bool HostOptions::parse(int argc, char** argv, std::string& error) {
    struct IntOption {
        const char* name;
        int* value;
        long low;
        long high;
    };
    // Each row ties a name to the field it fills and its inclusive range. A new whole-number
    // option needs only a row here: takesValue() and the parsing loop both read the table.
    const IntOption intOptions[] = {
        {"--width", &width, 1, kMaxSide},
        {"--height", &height, 1, kMaxSide},
        {"--frames", &frames, 0, kMaxFrames},
        {"--video-frames", &videoFrames, 0, kMaxFrames},
        {"--png-every", &pngEvery, 0, kMaxFrames},
        {"--background-at", &backgroundAt, 0, kMaxFrames},
        {"--foreground-at", &foregroundAt, 0, kMaxFrames},
        {"--lose-context-at", &loseContextAt, 0, kMaxFrames},
    };
    struct TextOption {
        const char* name;
        std::string* value;
    };
    // Options whose text is stored as given. Those that need more, such as a folder that can be
    // written, are checked after the loop; the script and accepted-findings paths are tested only
    // for being empty.
    const TextOption textOptions[] = {
        {"--writable", &writablePath}, {"--resources", &resourcePath}, {"--uuid", &uuid},
        {"--old-udid", &oldUdid},      {"--mac", &macAddress},         {"--keyboard-text", &keyboardText},
        {"--plugins", &plugins},       {"--channel-id", &channelId},   {"--png", &pngPath},
        {"--script", &scriptPath},     {"--shots", &shotsPath},        {"--log", &logPath},
        {"--layout-accepted", &layoutAcceptedPath},
    };
    // Answers both whether an argument needs a value and whether a value is really the next
    // option. The three names compared at the end have no table row and are handled one by one at
    // the end of the loop.
    auto takesValue = [&](const std::string& arg) {
        for (const IntOption& option : intOptions)
            if (arg == option.name) return true;
        for (const TextOption& option : textOptions)
            if (arg == option.name) return true;
        return arg == "--fps" || arg == "--frame-ms" || arg == "--option";
    };
    // Starts at 1, as argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Does not end the parsing: a wrong option after --help, or a failed check below, still
        // makes parse() return false.
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--fast") {
            fast = true;
            continue;
        }
        if (arg == "--raster-every-frame") {
            rasterEveryFrame = true;
            continue;
        }
        if (arg == "--verbose") {
            verbose = true;
            continue;
        }
        if (arg == "--check-layout") {
            checkLayout = true;
            continue;
        }
        if (!takesValue(arg)) {
            error = "unknown option " + arg;
            return false;
        }
        if (i + 1 >= argc) {
            error = "missing value for " + arg;
            return false;
        }
        // Moves i past the value, so the loop does not take it for an option on its next turn.
        const std::string value = argv[++i];
        // Catches a forgotten value: in "--width --fast" the word --fast is reported as an option
        // instead of being taken as the width. Only known option names are refused, so
        // "--keyboard-text --hello" types "--hello". The flags without a value are listed by hand
        // here, and a new one has to be added to be recognised.
        if (value.size() > 2 && value.compare(0, 2, "--") == 0 &&
            (takesValue(value) || value == "--fast" || value == "--raster-every-frame" || value == "--verbose" ||
             value == "--check-layout" || value == "--help")) {
            error = "missing value for " + arg + " (" + value + " is an option)";
            return false;
        }
        bool done = false;
        for (const IntOption& option : intOptions) {
            if (arg != option.name) continue;
            if (!toInt(value, option.low, option.high, *option.value)) {
                error = arg + " wants a whole number from " + std::to_string(option.low) + " to " +
                        std::to_string(option.high) + ": " + value;
                return false;
            }
            done = true;
        }
        for (const TextOption& option : textOptions) {
            if (arg != option.name) continue;
            // Only the typed text may be empty; an empty path never means the default.
            if (value.empty() && option.value != &keyboardText) {
                error = arg + " wants a value that is not empty";
                return false;
            }
            *option.value = value;
            done = true;
        }
        // Set by either table. Without it a value already stored would fall through to the last
        // branch below and be read as a --option pair.
        if (done) continue;
        // Parsed as in parseFrameMs(): end stays null for a text that is not a plain decimal, and
        // fps is overwritten even when the value is refused.
        if (arg == "--fps") {
            char* end = nullptr;
            fps = isPlainDecimal(value) ? std::strtod(value.c_str(), &end) : 0.0;
            // From one frame a minute to a thousand a second.
            if (end == nullptr || *end != '\0' || !std::isfinite(fps) || fps < kMinFps || fps > kMaxFps) {
                error = "--fps wants a frame rate from one a minute (" + std::to_string(kMinFps) + ") to " +
                        std::to_string(int(kMaxFps)) + ": " + value;
                return false;
            }
        } else if (arg == "--frame-ms") {
            if (!parseFrameMs(value, error)) return false;
        } else {  // --option
            // Splits at the first '=', so "a=b=c" gives the key "a" and the value "b=c". "a=" is
            // accepted with an empty value, while "=b" is refused for want of a key. Pairs are
            // kept in the order given, repeated keys included.
            size_t equals = value.find('=');
            if (equals == std::string::npos || equals == 0) {
                error = "--option wants key=value: " + value;
                return false;
            }
            gameOptions.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        }
    }
    // Tested after the loop, so the value the field starts with has to be one of these four names
    // too.
    if (plugins != "none" && plugins != "one-payment" && plugins != "two-payment" && plugins != "no-user") {
        error = "--plugins wants none, one-payment, two-payment or no-user: " + plugins;
        return false;
    }
    // The folder may be missing as long as it can be made, so only the nearest existing part of
    // its path is looked at. The same holds for the pictures' folder below.
    if (!writablePath.empty()) {
        const std::string problem = folderProblem(writablePath);
        if (!problem.empty()) {
            error = "--writable " + problem;
            return false;
        }
    }
    if (!shotsPath.empty()) {
        const std::string problem = folderProblem(shotsPath);
        if (!problem.empty()) {
            error = "--shots " + problem;
            return false;
        }
    }
    if (!logPath.empty() && logPath != "-") {
        // Into a folder that is there, as --png: a mistyped path makes no folders anywhere.
        const std::string folder = parentOf(logPath);
        // Making a file in a folder takes the right to write to it and to search it, hence both
        // bits.
        if (!isFolder(folder) || access(folder.c_str(), W_OK | X_OK) != 0) {
            error = "--log has no writable folder " + folder + ": " + logPath;
            return false;
        }
        // The log file itself may be missing or already there; only a folder of that name is
        // refused.
        if (isFolder(logPath)) {
            error = "--log is a folder: " + logPath;
            return false;
        }
    }
    if (!resourcePath.empty()) {
        if (!isFolder(resourcePath)) {
            error = "--resources is not a folder: " + resourcePath;
            return false;
        }
        // The launch reads the settings first: a folder without them is not the game's resources.
        if (!exists(resourcePath + "/" + kSettingsFile)) {
            error = "--resources has no " + std::string(kSettingsFile) + ": " + resourcePath;
            return false;
        }
    }
    if (!pngPath.empty()) {
        // The picture is saved at the end of the run: where it goes is checked before the run. A
        // symbolic link is written through, so what it leads to is checked.
        const std::string target = engine::Files::writeTarget(pngPath);
        // The folder of the link's target and not of the link, since that is where the file is
        // written. The messages still name the path as it was typed.
        const std::string folder = parentOf(target);
        if (!isFolder(folder) || access(folder.c_str(), W_OK) != 0) {
            error = "--png has no writable folder " + folder + ": " + pngPath;
            return false;
        }
        // A target that is not there yet is fine, so exists() is asked first: isRegularFile() is
        // false for a missing file too. What remains to refuse is a folder, a device or a pipe.
        if (exists(target) && !isRegularFile(target)) {
            error = "--png is not a regular file: " + pngPath;
            return false;
        }
    } else if (pngEvery > 0) {
        // Reached only without --png; a --png-every of 0 asks for no pictures and passes.
        error = "--png-every saves beside --png, which is not given";
        return false;
    }
    return true;
}

// Fills only the fields that are still empty. The order matters: the writable folder is settled
// and made absolute first, because the default pictures' folder and log path are built from it.
void HostOptions::applyDefaults() {
    if (writablePath.empty()) {
        // A variable that is set but empty counts as not set. The data folder variable goes before
        // the home folder, and with neither the folder lies in the working folder.
        const char* data = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (data != nullptr && data[0] != '\0') {
            writablePath = std::string(data) + "/tovra";
        } else if (home != nullptr && home[0] != '\0') {
            writablePath = std::string(home) + "/.local/share/tovra";
        } else {
            writablePath = "tovra-data";
        }
    }
    // The game joins names to the writable folder it is given: a relative one is made absolute
    // once, here, so every path the game builds names the same place wherever it is used.
    if (writablePath[0] != '/') {
        char cwd[PATH_MAX];
        // When the working folder cannot be read, the path stays relative, and the defaults built
        // from it below are relative as well.
        if (getcwd(cwd, sizeof(cwd)) != nullptr) {
            // Strips each leading "./" before joining: in /work, "./data" becomes "/work/data",
            // and both "." and "./" become "/work" without a slash at the end. A ".." is kept, so
            // "../data" becomes "/work/../data".
            std::string relative = writablePath;
            while (relative.compare(0, 2, "./") == 0) relative.erase(0, 2);
            writablePath = std::string(cwd) + (relative.empty() || relative == "." ? "" : "/" + relative);
        }
    }
    // Avoids a double slash: both "/srv/t" and "/srv/t/" give "/srv/t/shots". A folder given with
    // --shots is left as typed, even when relative.
    if (shotsPath.empty()) {
        shotsPath = writablePath + (writablePath.back() == '/' ? "shots" : "/shots");
    }
    // This default lies in a "logs" folder that need not exist yet, and it does not pass the
    // folder check that parse() makes for a path given with --log.
    if (logPath.empty()) {
        logPath = writablePath + (writablePath.back() == '/' ? "logs/tovra.log" : "/logs/tovra.log");
    }
    if (resourcePath.empty()) {
        // Taken as it is: the test for the settings file in parse() covers only a folder given on
        // the command line.
        resourcePath = TOVRA_DEFAULT_RESOURCES;
    }
    // Device identifiers of a fixed, obviously fake device unless given.
    if (uuid.empty()) uuid = std::string(40, '0');
    // Ones instead of zeros, so the old identifier can be told from the new one.
    if (oldUdid.empty()) oldUdid = std::string(40, '1');
    // The first byte, 02, marks a locally administered address, so it does not lie in a range
    // assigned to a hardware maker.
    if (macAddress.empty()) macAddress = "02:00:00:00:00:00";
}

// One literal joined from its pieces, so every line needs its own "\n". The ranges, defaults and
// option names are typed in by hand and do not follow the tables or constants: a change to an
// option in parse() or to a default in applyDefaults() has to be repeated here.
std::string HostOptions::usage() {
    return "usage: tovra_host [options]\n"
           "Runs the game core headless at a fixed frame rate until a signal (Ctrl-C), the game's\n"
           "exit, the frame count or the end of its script. scripts/run.sh without arguments plays\n"
           "scripts/demo.script against the local world (tovra_world) in a fast run.\n"
           "Every option applies to a real run; a value that cannot work (out of its range, empty, a\n"
           "path that is not there, a folder that cannot be made or written) is refused before the\n"
           "first frame (exit status 2).\n"
           "  --width W --height H     surface size in pixels, 1 to 8192 (960 x 640)\n"
           "  --frames N               stop after N frames (0: run until stopped)\n"
           "  --fps F                  frames per second, 1/60 (one a minute) to 1000 (60)\n"
           "  --frame-ms MS            the log names every frame whose main-thread CPU time passes MS\n"
           "                           milliseconds, with the script step under way (16.7)\n"
           "  --writable DIR           the writable folder, created if missing; not a file, and\n"
           "                           taken from the working folder when relative\n"
           "                           ($XDG_DATA_HOME/tovra, ~/.local/share/tovra or ./tovra-data)\n"
           "  --resources DIR          the resource root, an existing folder holding setting.plist\n"
           "                           (the project's Resources/)\n"
           "  --uuid ID --old-udid ID --mac ADDR   device identifiers\n"
           "  --option KEY=VALUE       a game option of the option store (repeatable)\n"
           "  --video-frames N         the intro video ends by itself after N frames (120)\n"
           "  --keyboard-text TEXT     what the player types (ended with a return) whenever the soft\n"
           "                           keyboard opens\n"
           "  --plugins SET            the channel plug-ins the local channel framework loads:\n"
           "                           none, one-payment (default), two-payment, no-user\n"
           "                           (the user plug-in logs the player in as channel user 100001;\n"
           "                           on its account page the player logs out)\n"
           "  --channel-id ID          the channel id the framework reports (000000)\n"
           "  --png PATH               save the last frame as a PNG: into an existing folder, over a\n"
           "                           regular file or through a symbolic link (never over a device\n"
           "                           or a pipe)\n"
           "  --png-every N            also save every N-th frame as PATH-<frame>.png (with --png)\n"
           "                           (only saved frames are rasterised; every frame still runs\n"
           "                           its visits and draw calls)\n"
           "  --raster-every-frame     rasterise every frame (a load test)\n"
           "  --fast                   run frames back to back on a manual clock that moves exactly\n"
           "                           1/fps per frame; while an answer of the game server or an HTTP\n"
           "                           transfer is outstanding, time waits for it (3 s at most for a\n"
           "                           reply, 10 s for a transfer), so two runs of the same launch\n"
           "                           save the same pictures\n"
           "  --script FILE            run the steps of the script between frames; the run ends with\n"
           "                           it (exit status 0), with a step that fails or times out (1,\n"
           "                           naming FILE:LINE and the step) or, before the first frame, with\n"
           "                           a line that is not a step (2, naming FILE:LINE); --frames, if\n"
           "                           given, stays an upper bound. One step a line of UTF-8 text\n"
           "                           ('#' starts a comment, \"quoted arguments\" may hold spaces;\n"
           "                           FRAMES is a frame limit, 1800 if not given; TEXT matches a\n"
           "                           label's whole text, ~TEXT a part of it; NAME is a screen of the\n"
           "                           registry or a known panel, checked before the first frame):\n"
           "                             screen NAME [FRAMES]      wait until the screen NAME is open\n"
           "                             push NAME [FRAMES]        open the registered screen NAME by\n"
           "                                                       name and wait until it is open\n"
           "                             pop NAME [FRAMES]         close the screen NAME and wait until\n"
           "                                                       it is closed\n"
           "                             frames N                  run N frames\n"
           "                             touch X Y                 touch the design point (960 x 640\n"
           "                                                       points, origin top left, scaled to\n"
           "                                                       the frame)\n"
           "                             touch-text TEXT [FRAMES]  wait for a label a player can see\n"
           "                                                       showing TEXT, then touch its centre\n"
           "                             text TEXT [FRAMES]        wait for a label a player can see\n"
           "                                                       showing TEXT\n"
           "                             type TEXT                 wait (600 frames) for the soft\n"
           "                                                       keyboard, type TEXT, close it\n"
           "                             back                      the back key\n"
           "                             png NAME                  save the frame as SHOTS/NAME.png and\n"
           "                                                       check its layout\n"
           "                             look                      check the layout of the frame now\n"
           "                             open NAME | closed NAME   expect the screen open | not open\n"
           "                             quit                      end the run (exit status 0)\n"
           "  --shots DIR              the folder of the script's pictures, created if missing\n"
           "                           (WRITABLE/shots); the run prints it at the end\n"
           "  --log FILE               write every log line to FILE, in an existing folder, with its\n"
           "                           frame number and the milliseconds since the start\n"
           "                           (WRITABLE/logs/tovra.log; '-': stderr); past 8 MiB it becomes\n"
           "                           FILE.1 and a new FILE begins, and a run keeps the previous\n"
           "                           run's file as FILE.1. The console shows only the host's own\n"
           "                           lines (what it saved, touched and typed, how it ended) and\n"
           "                           the warnings and errors; a text typed into a password field\n"
           "                           is named only by its length\n"
           "  --verbose                also show every log line on stderr\n"
           "  --check-layout           check the layout of every saved frame (of the last frame when\n"
           "                           none is saved), as a script does at its png and look steps:\n"
           "                           the labels a player sees that are covered, cut by the frame\n"
           "                           or a clip, on one another, or drawn with characters their\n"
           "                           font lacks, and pictures whose label is empty; one console\n"
           "                           line per frame with findings, each finding in the log\n"
           "  --layout-accepted FILE   the findings a layout has by its own positions (lines\n"
           "                           KIND | SCREEN | TEXT | BY | REASON): any other finding fails\n"
           "                           the run (exit status 1); implies --check-layout\n"
           "  --background-at N        go to the background at frame N\n"
           "  --foreground-at N        come back to the foreground at frame N\n"
           "  --lose-context-at N      lose the GL context at frame N and initialise the renderer again\n"
           "  --help                   this text\n"
           "Frame counts and frame numbers are whole numbers from 0 to 100000000.\n"
           "Environment: CORE_FONT_FILE names the TrueType font every label is drawn with\n"
           "(/usr/share/fonts/truetype/wqy/wqy-microhei.ttc by default).\n";
}
