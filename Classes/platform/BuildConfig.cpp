/*
 * Loads the build's settings from one JSON file and shares them read-only for the rest of the run.
 * get() takes the path from configPath() and calls load() once; load() reads, parses and checks
 * the members, and hands over only a complete set. After a failed load get() keeps returning empty
 * strings and no hosts, without a second try.
 */
#include "platform/BuildConfig.h"

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

#ifndef TOVRA_BUILD_CONFIG_EXAMPLE
// A build can define this macro itself to name another default file.
#define TOVRA_BUILD_CONFIG_EXAMPLE "config/build-config.example.json"
#endif

namespace {

using JsonPtr = std::unique_ptr<engine::json::Node, void (*)(engine::json::Node*)>;

// Logs the member's name but not its value. A value of another type is reported as missing too,
// while an empty string passes.
bool readText(const engine::json::Node* pRoot, const char* pName, std::string& strOut) {
    const engine::json::Node* pItem = engine::json::getObjectItem(pRoot, pName);
    if (pItem == nullptr || pItem->type != engine::json::TypeString || pItem->valuestring == nullptr) {
        engine::log("build configuration: member %s missing", pName);
        return false;
    }
    strOut = pItem->valuestring;
    return true;
}

}  // namespace

const BuildConfig& BuildConfig::get() {
    static const BuildConfig tConfig = [] {
        BuildConfig tLoaded;
        load(configPath(), tLoaded);
        return tLoaded;
    }();
    return tConfig;
}

std::string BuildConfig::configPath() {
    const char* pPath = std::getenv("TOVRA_BUILD_CONFIG");
    if (pPath != nullptr && pPath[0] != '\0') {
        return pPath;
    }
    return TOVRA_BUILD_CONFIG_EXAMPLE;
}

bool BuildConfig::isReleaseBuild() {
#ifdef TOVRA_RELEASE_BUILD
    return true;
#else
    return false;
#endif
}

bool BuildConfig::load(const std::string& strPath, BuildConfig& tOut) {
    size_t uSize = 0;
    std::unique_ptr<unsigned char[]> pData(engine::Files::getInstance().getFileData(strPath, &uSize));
    if (!pData) {
        engine::log("build configuration: cannot read %s", strPath.c_str());
        return false;
    }
    // The deleter frees the whole tree when load() returns, so texts are copied into tRead before
    // that.
    JsonPtr pRoot(engine::json::parse(reinterpret_cast<const char*>(pData.get()), uSize), engine::json::free);
    if (!pRoot || pRoot->type != engine::json::TypeObject) {
        engine::log("build configuration: %s is not a JSON object", strPath.c_str());
        return false;
    }
    BuildConfig tRead;
    bool bOk = readText(pRoot.get(), "channelAppKey", tRead.m_strAppKey);
    // readText stands left of && so that it still runs after an earlier failure: one load logs
    // each missing member.
    bOk = readText(pRoot.get(), "channelAppSecret", tRead.m_strAppSecret) && bOk;
    bOk = readText(pRoot.get(), "channelPrivateKey", tRead.m_strPrivateKey) && bOk;
    bOk = readText(pRoot.get(), "loginCheckUrl", tRead.m_strLoginCheckUrl) && bOk;
    bOk = readText(pRoot.get(), "bundleIdentifier", tRead.m_strBundleIdentifier) && bOk;
    bOk = readText(pRoot.get(), "scramblerKey", tRead.m_strScramblerKey) && bOk;
    bOk = readText(pRoot.get(), "imageScrambleKey", tRead.m_strImageKey) && bOk;
    const engine::json::Node* pHosts = engine::json::getObjectItem(pRoot.get(), "dispatchHosts");
    if (pHosts == nullptr || pHosts->type != engine::json::TypeArray) {
        engine::log("build configuration: member dispatchHosts missing");
        bOk = false;
    } else {
        for (const engine::json::Node* pHost = pHosts->child; pHost != nullptr; pHost = pHost->next) {
            // Other entries are skipped without failing the load: ["a", 5, "b"] gives two hosts,
            // and an empty array is accepted.
            if (pHost->type == engine::json::TypeString && pHost->valuestring != nullptr) {
                tRead.m_vDispatchHosts.push_back(pHost->valuestring);
            }
        }
    }
    if (!bOk) {
        return false;
    }
    // Assigned only once everything has passed, so a failed load leaves tOut as it was.
    tOut = tRead;
    return true;
}
