// The build configuration: channel credentials, the login-check address, the
// bundle identifier, the dispatch hosts, the device-id scrambler key and the
// key of scrambled image files. It
// is read from the file named by the environment variable TOVRA_BUILD_CONFIG,
// else from the example file of the source tree. Its values are never logged.
#pragma once

#include <string>
#include <vector>

class BuildConfig {
  public:
    // The configuration, loaded on first use.
    static const BuildConfig& get();
    // Reads a configuration file; false (logged without values) when the
    // file is missing, is not a JSON object or lacks a member.
    static bool load(const std::string& strPath, BuildConfig& tOut);
    // TOVRA_BUILD_CONFIG when set and not empty, else the example file.
    static std::string configPath();
    // True in release builds: the plug-ins' debug modes stay off.
    static bool isReleaseBuild();

    std::string m_strAppKey;
    std::string m_strAppSecret;
    std::string m_strPrivateKey;
    std::string m_strLoginCheckUrl;
    std::string m_strBundleIdentifier;
    std::vector<std::string> m_vDispatchHosts;
    std::string m_strScramblerKey;
    // 64 hexadecimal digits: the 32 bytes scrambled image files are combined with.
    std::string m_strImageKey;
};
