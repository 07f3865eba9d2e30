// The build configuration file: where it is read from and how a broken one is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "platform/BuildConfig.h"

namespace {

TEST(BuildConfig, PathComesFromTheEnvironmentElseTheExample) {
    const char* pSaved = std::getenv("TOVRA_BUILD_CONFIG");
    // The text is copied before the first setenv, which may invalidate the pointer getenv
    // returned; after that pSaved serves only for the null check.
    const std::string strSaved = pSaved != nullptr ? pSaved : "";
    setenv("TOVRA_BUILD_CONFIG", "/etc/tovra/real.json", 1);
    EXPECT_EQ(BuildConfig::configPath(), "/etc/tovra/real.json");
    // A variable set to an empty string counts as absent, so the path falls back to the example.
    setenv("TOVRA_BUILD_CONFIG", "", 1);
    const std::string strExample = BuildConfig::configPath();
    EXPECT_NE(strExample.find("config/build-config.example.json"), std::string::npos);
    // Restored ahead of the ASSERT below, whose early return would otherwise leave the changed
    // variable to later tests.
    if (pSaved != nullptr) {
        setenv("TOVRA_BUILD_CONFIG", strSaved.c_str(), 1);
    } else {
        unsetenv("TOVRA_BUILD_CONFIG");
    }

    BuildConfig tExample;
    ASSERT_TRUE(BuildConfig::load(strExample, tExample));
    EXPECT_EQ(tExample.m_strAppKey.size(), 36u);
    EXPECT_EQ(tExample.m_strAppSecret.size(), 32u);
    EXPECT_EQ(tExample.m_strPrivateKey.size(), 32u);
    EXPECT_NE(tExample.m_strLoginCheckUrl.find("/api/OauthLoginDemo/Login.php"), std::string::npos);
    EXPECT_EQ(tExample.m_vDispatchHosts.size(), 2u);
    EXPECT_EQ(tExample.m_strScramblerKey.size(), 12u);
    EXPECT_EQ(tExample.m_strImageKey.size(), 64u);
}

TEST(BuildConfig, IncompleteOrBrokenFilesAreRefusedWithoutShowingValues) {
    char szPath[] = "/tmp/build_config_XXXXXX";
    const int nFd = mkstemp(szPath);
    ASSERT_GE(nFd, 0);
    close(nFd);
    BuildConfig tOut;
    // A marker value: a refused load must leave the caller's object as it was.
    tOut.m_strAppKey = "kept";

    // The temporary stream closes at the end of the statement, so the text is on disk before load
    // reads it. channelAppSecret is left out, and the log must name that key.
    std::ofstream(szPath)
        << "{\"channelAppKey\":\"SECRET-KEY-VALUE\",\"channelPrivateKey\":\"PRIVATE-VALUE\"}";
    engine::LogCapture tLog;
    EXPECT_FALSE(BuildConfig::load(szPath, tOut));
    EXPECT_EQ(tOut.m_strAppKey, "kept");
    EXPECT_TRUE(tLog.contains("channelAppSecret"));
    EXPECT_FALSE(tLog.contains("SECRET-KEY-VALUE"));
    EXPECT_FALSE(tLog.contains("PRIVATE-VALUE"));

    // Reopening truncates the file, leaving only an unclosed array.
    std::ofstream(szPath) << "[1, 2";
    EXPECT_FALSE(BuildConfig::load(szPath, tOut));
    EXPECT_FALSE(BuildConfig::load("/nonexistent/config.json", tOut));
    EXPECT_EQ(tOut.m_strAppKey, "kept");
    unlink(szPath);
}

}  // namespace
