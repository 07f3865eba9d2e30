// The global state object: the dispatch server cursor, the current screen,
// and the identity record with its client text table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/channel/Framework.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "engine/platform/Files.h"
#include "platform/BuildConfig.h"
#include "qor/base/GlobalTOVRA.h"

namespace {

TEST(GlobalTOVRA, ChangeIpCyclesThroughTheTwoEntries) {
    GlobalTOVRA tGlobal;
    EXPECT_EQ(tGlobal.getCurUI(), -1);
    EXPECT_EQ(tGlobal.getEntryCount(), 2);
    // Right after construction host and port match no entry.
    tGlobal.changeIP();
    EXPECT_EQ(tGlobal.getHost(), "");
    EXPECT_EQ(tGlobal.getCurrentEntry(), 0);

    const auto& vHosts = BuildConfig::get().m_vDispatchHosts;
    // An assert, not an expect, because the lines below index both entries.
    ASSERT_EQ(vHosts.size(), 2u);
    tGlobal.init();
    EXPECT_EQ(tGlobal.getHost(), vHosts[0]);
    EXPECT_EQ(tGlobal.getPort(), "80");
    // The cursor goes from 0 to 1 and then wraps to 0. Before init() the empty host matched no
    // entry, so the first call left the host empty and the cursor at 0.
    tGlobal.changeIP();
    EXPECT_EQ(tGlobal.getHost(), vHosts[1]);
    EXPECT_EQ(tGlobal.getCurrentEntry(), 1);
    tGlobal.changeIP();
    EXPECT_EQ(tGlobal.getHost(), vHosts[0]);
    EXPECT_EQ(tGlobal.getCurrentEntry(), 0);
    tGlobal.setCurUI(12);
    EXPECT_EQ(tGlobal.getCurUI(), 12);
}

// Gives the identity record a known world: an empty temporary resource folder, a channel framework
// and Java bridge without leftovers, and a device with fixed ids. These are process-wide
// singletons, so TearDown puts back the old root and an empty device for later tests.
class AccountTOVRATest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char szTemplate[] = "/tmp/account_res_XXXXXX";
        ASSERT_NE(mkdtemp(szTemplate), nullptr);
        // The closing slash is needed because a test appends its file name straight to this path.
        m_strRoot = std::string(szTemplate) + "/";
        m_strOldRoot = engine::Files::getInstance().getResourceRoot();
        engine::Files::getInstance().setResourceRoot(m_strRoot);
        engine::channel::Framework::getInstance().reset();
        engine::JavaBridge::getInstance().clearHandlers();
        engine::JavaShell::Device tDevice;
        // The two ids use different digits, so that swapping the new and the old one would fail
        // the test.
        tDevice.uuid = std::string(40, '7');
        tDevice.oldUdid = std::string(40, '3');
        engine::JavaShell::getInstance().setDevice(tDevice);
        engine::JavaShell::getInstance().install();
    }
    void TearDown() override {
        engine::JavaShell::getInstance().uninstall();
        engine::JavaShell::getInstance().setDevice(engine::JavaShell::Device());
        engine::Files::getInstance().setResourceRoot(m_strOldRoot);
        engine::PoolManager::drainMainPool();
        std::system(("rm -rf '" + m_strRoot + "'").c_str());
    }
    std::string m_strRoot;
    std::string m_strOldRoot;
};

// The temporary folder holds no client text file. The table therefore stays null, and a lookup
// must still answer an empty string and not fail.
TEST_F(AccountTOVRATest, InitFillsTheRecordWithoutClientTexts) {
    GlobalTOVRA tGlobal;
    tGlobal.getAccount().init();
    AccountTOVRA& tAccount = tGlobal.getAccount();
    EXPECT_EQ(tAccount.getUDID(), std::string(40, '7'));
    EXPECT_EQ(tAccount.getOldUDID(), std::string(40, '3'));
    EXPECT_EQ(tAccount.getLocal(), "CN");
    EXPECT_EQ(tAccount.getLanguage(), "zh-Hans");
    EXPECT_EQ(tAccount.getGameVersion(), BuildConfig::get().m_strBundleIdentifier);
    EXPECT_EQ(tAccount.getClinetVersion(), "1.0.0");  // no version list for channel 0
    EXPECT_EQ(tAccount.getClientModel(), "012345678");
    EXPECT_EQ(tAccount.getResourcePkgVersion(), "1.0.0");
    EXPECT_EQ(tAccount.getClientTextTable(), nullptr);
    EXPECT_EQ(tGlobal.getClientText("any"), "");
}

TEST_F(AccountTOVRATest, ClientTextTableIsKeptAcrossFrames) {
    // The file name carries the language code that the record reports, zh-Hans. The unnamed stream
    // is destroyed at the end of this statement, which flushes and closes the file before init()
    // reads it.
    std::ofstream(m_strRoot + "clientText_zh-Hans.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        << "<key>hello</key><string>world</string></dict></plist>\n";
    GlobalTOVRA tGlobal;
    tGlobal.getAccount().init();
    engine::PoolManager::drainMainPool();  // the table is owned, not left to the pool
    EXPECT_EQ(tGlobal.getClientText("hello"), "world");
    // An absent key reads as empty text, the same answer as with no table at all, so callers
    // cannot tell the two apart by the text.
    EXPECT_EQ(tGlobal.getClientText("missing"), "");
}

}  // namespace
