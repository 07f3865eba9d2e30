#include "HostOptions.h"

#include <cstdlib>

namespace {

bool toInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || parsed < -1 || parsed > 100000000L) return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

bool HostOptions::parse(int argc, char** argv, std::string& error) {
    struct IntOption {
        const char* name;
        int* value;
    };
    const IntOption intOptions[] = {
        {"--width", &width},
        {"--height", &height},
        {"--frames", &frames},
        {"--video-frames", &videoFrames},
        {"--png-every", &pngEvery},
        {"--background-at", &backgroundAt},
        {"--foreground-at", &foregroundAt},
        {"--lose-context-at", &loseContextAt},
    };
    struct TextOption {
        const char* name;
        std::string* value;
    };
    const TextOption textOptions[] = {
        {"--writable", &writablePath}, {"--resources", &resourcePath}, {"--uuid", &uuid},
        {"--old-udid", &oldUdid},      {"--mac", &macAddress},         {"--keyboard-text", &keyboardText},
        {"--plugins", &plugins},       {"--channel-id", &channelId},   {"--png", &pngPath},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
        if (i + 1 >= argc) {
            error = "missing value for " + arg;
            return false;
        }
        const std::string value = argv[i + 1];
        bool known = false;
        for (const IntOption& option : intOptions) {
            if (arg == option.name) {
                if (!toInt(value, *option.value)) {
                    error = "bad number for " + arg + ": " + value;
                    return false;
                }
                known = true;
            }
        }
        for (const TextOption& option : textOptions) {
            if (arg == option.name) {
                *option.value = value;
                known = true;
            }
        }
        if (arg == "--fps") {
            char* end = nullptr;
            fps = std::strtod(value.c_str(), &end);
            known = !value.empty() && *end == '\0' && fps > 0 && fps <= 1000;
            if (!known) {
                error = "bad frame rate: " + value;
                return false;
            }
        }
        if (arg == "--option") {
            size_t equals = value.find('=');
            if (equals == std::string::npos || equals == 0) {
                error = "--option wants key=value: " + value;
                return false;
            }
            gameOptions.emplace_back(value.substr(0, equals), value.substr(equals + 1));
            known = true;
        }
        if (!known) {
            error = "unknown option " + arg;
            return false;
        }
        ++i;
    }
    if (width <= 0 || height <= 0) {
        error = "the frame size must be positive";
        return false;
    }
    if (plugins != "none" && plugins != "one-payment" && plugins != "two-payment" && plugins != "no-user") {
        error = "unknown plug-in set " + plugins;
        return false;
    }
    return true;
}

void HostOptions::applyDefaults() {
    if (writablePath.empty()) {
        const char* data = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (data != nullptr && data[0] != '\0') {
            writablePath = std::string(data) + "/tovra";
        } else if (home != nullptr && home[0] != '\0') {
            writablePath = std::string(home) + "/.local/share/tovra";
        } else {
            writablePath = "./tovra-data";
        }
    }
    if (resourcePath.empty()) {
        resourcePath = TOVRA_DEFAULT_RESOURCES;
    }
    // Device identifiers of a fixed, obviously fake device unless given.
    if (uuid.empty()) uuid = std::string(40, '0');
    if (oldUdid.empty()) oldUdid = std::string(40, '1');
    if (macAddress.empty()) macAddress = "02:00:00:00:00:00";
}

std::string HostOptions::usage() {
    return "usage: tovra_host [options]\n"
           "Runs the game core headless at a fixed frame rate until a signal (Ctrl-C), the game's\n"
           "exit or the frame count. scripts/run.sh without arguments runs 300 frames (5 s).\n"
           "  --width W --height H     surface size in pixels (960 x 640)\n"
           "  --frames N               stop after N frames (0: run until stopped)\n"
           "  --fps F                  frames per second (60)\n"
           "  --writable DIR           the writable folder, created if missing\n"
           "                           ($XDG_DATA_HOME/tovra or ~/.local/share/tovra)\n"
           "  --resources DIR          the resource root (the project's Resources/)\n"
           "  --uuid ID --old-udid ID --mac ADDR   device identifiers\n"
           "  --option KEY=VALUE       a game option of the option store (repeatable)\n"
           "  --video-frames N         the intro video ends by itself after N frames (120)\n"
           "  --keyboard-text TEXT     typed (and ended with a return) whenever the keyboard opens\n"
           "  --plugins SET            channel plug-ins: none, one-payment, two-payment, no-user\n"
           "  --channel-id ID          the channel id the framework reports (000000)\n"
           "  --png PATH               save the last frame as a PNG\n"
           "  --png-every N            also save every N-th frame as PATH-<frame>.png\n"
           "                           (only saved frames are rasterised; every frame still runs\n"
           "                           its visits and draw calls)\n"
           "  --raster-every-frame     rasterise every frame (a load test)\n"
           "  --fast                   run frames back to back on a manual clock that moves exactly\n"
           "                           1/fps per frame; while a request to the game server or an HTTP\n"
           "                           transfer is outstanding, time waits for it (a few seconds at\n"
           "                           most), so two runs of the same launch save the same pictures\n"
           "  --background-at N        go to the background at frame N\n"
           "  --foreground-at N        come back to the foreground at frame N\n"
           "  --lose-context-at N      lose the GL context at frame N and initialise the renderer again\n"
           "  --help                   this text\n"
           "Environment: CORE_FONT_FILE names the TrueType font every label is drawn with\n"
           "(/usr/share/fonts/truetype/wqy/wqy-microhei.ttc by default).\n";
}
