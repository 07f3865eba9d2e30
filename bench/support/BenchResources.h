// The resources folder a benchmark reads: the project's Resources/, or another one of the same
// shape (such as the art-like copies tools/artset writes) given as --resources=DIR (or
// --resources DIR), which is taken out of the arguments before the benchmark library reads them,
// or else in the environment variable BENCH_RESOURCES.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

namespace benchworld {

inline std::string& resourcesFolderSetting() {
    static std::string s_folder = [] {
        const char* given = std::getenv("BENCH_RESOURCES");
        return std::string(given != nullptr && *given != '\0' ? given : PROJECT_RESOURCES_DIR);
    }();
    return s_folder;
}

inline const std::string& resourcesFolder() {
    return resourcesFolderSetting();
}

// Takes --resources out of argv; false when it names no folder.
inline bool takeResourcesOption(int* argc, char** argv) {
    int kept = 1;
    bool good = true;
    for (int i = 1; i < *argc; ++i) {
        const char* argument = argv[i];
        if (std::strncmp(argument, "--resources=", 12) == 0) {
            resourcesFolderSetting() = argument + 12;
            good = good && argument[12] != '\0';
        } else if (std::strcmp(argument, "--resources") == 0) {
            good = good && i + 1 < *argc;
            if (i + 1 < *argc) resourcesFolderSetting() = argv[++i];
        } else {
            argv[kept++] = argv[i];
        }
    }
    *argc = kept;
    argv[kept] = nullptr;
    return good;
}

}  // namespace benchworld
