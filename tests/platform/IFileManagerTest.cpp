// The writable folders in a temporary root: document and cache paths, folder
// creation inside the root only, file existence, and the two private files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "engine/platform/Files.h"
#include "platform/FileHelper.h"
#include "platform/IFileManager.h"
#include "platform/WSysConfig.h"
#include "platform/WUtil.h"

namespace {

bool isFolder(const std::string& strPath) {
    struct stat tInfo;
    return stat(strPath.c_str(), &tInfo) == 0 && S_ISDIR(tInfo.st_mode);
}

class IFileManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char szTemplate[] = "/tmp/ifm_root_XXXXXX";
        ASSERT_NE(mkdtemp(szTemplate), nullptr);
        m_strBase = szTemplate;
        m_strSavedRoot = IFileManager::m_strWriteablePath;
        // The shell reports a folder that does not exist yet.
        engine::JavaBridge::getInstance().clearHandlers();
        engine::JavaShell::Device tDevice;
        tDevice.writablePath = m_strBase + "/files";
        engine::JavaShell::getInstance().setDevice(tDevice);
        engine::JavaShell::getInstance().install();
        IFileManager::initWriteablePath();
        m_strRoot = IFileManager::m_strWriteablePath;
    }
    void TearDown() override {
        engine::JavaShell::getInstance().uninstall();
        engine::JavaShell::getInstance().setDevice(engine::JavaShell::Device());
        IFileManager::m_strWriteablePath = m_strSavedRoot;
        engine::PoolManager::drainMainPool();
        std::system(("rm -rf '" + m_strBase + "'").c_str());
    }

    std::string m_strBase;
    std::string m_strRoot;
    std::string m_strSavedRoot;
};

TEST_F(IFileManagerTest, RootComesFromTheShellAndIsCreated) {
    EXPECT_EQ(m_strRoot, m_strBase + "/files/");
    EXPECT_STREQ(IFileManager::getWriteablePath(), m_strRoot.c_str());
    EXPECT_TRUE(isFolder(m_strRoot));
}

TEST_F(IFileManagerTest, WholeRootIsMadeWhetherRelativeOrAbsolute) {
    engine::JavaShell::Device tDevice;
    tDevice.writablePath = m_strBase + "/a/b/c";
    engine::JavaShell::getInstance().setDevice(tDevice);
    IFileManager::initWriteablePath();
    EXPECT_TRUE(isFolder(m_strBase + "/a/b/c"));

    char szOld[4096];
    ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
    ASSERT_EQ(chdir(m_strBase.c_str()), 0);
    tDevice.writablePath = "rel/root";
    engine::JavaShell::getInstance().setDevice(tDevice);
    IFileManager::initWriteablePath();
    const bool bMade = isFolder(m_strBase + "/rel/root");
    const bool bDoubled = isFolder(m_strBase + "/rel/root/rel");
    ASSERT_EQ(chdir(szOld), 0);
    EXPECT_TRUE(bMade);
    EXPECT_FALSE(bDoubled);
}

TEST_F(IFileManagerTest, DocumentAndCachePaths) {
    EXPECT_EQ(std::string(IFileManager::GetAllFilePathInCache(nullptr)), m_strRoot + "cache");
    EXPECT_EQ(std::string(IFileManager::GetAllFilePathInCache("a.png")), m_strRoot + "cache/a.png");
    EXPECT_EQ(std::string(IFileManager::GetAllFilePathInDocument(nullptr)), m_strRoot + "document");
    EXPECT_EQ(std::string(WUtil::GetAllFilePathInDocument("wcf.wcf")), m_strRoot + "document/wcf.wcf");
    EXPECT_EQ(std::string(WUtil::GetAllFilePathInCachePlus("m/1.map")), m_strRoot + "cache/m/1.map");
    // The relative part may hold 255 bytes ("cache/" and the name), not one more.
    const std::string strLongest(255 - 6, 'n');
    EXPECT_EQ(std::string(IFileManager::GetAllFilePathInCache(strLongest.c_str())),
              m_strRoot + "cache/" + strLongest);
    EXPECT_STREQ(IFileManager::GetAllFilePathInCache((strLongest + "n").c_str()), "");
    EXPECT_STREQ(IFileManager::GetAllFilePathInDocument(std::string(300, 'd').c_str()), "");
}

TEST_F(IFileManagerTest, MkdirCreatesEachMissingFolderInsideTheRoot) {
    engine::LogCapture tLog;
    EXPECT_TRUE(IFileManager::mkdir("cache/a/b/"));
    EXPECT_TRUE(isFolder(m_strRoot + "cache/a/b"));
    EXPECT_TRUE(tLog.contains(m_strRoot + "cache/a"));
    // The log takes UTF-8.
    EXPECT_TRUE(tLog.contains(u8"创建目录开始：cache/a/b/"));
    EXPECT_TRUE(tLog.contains(u8"创建目录成功：" + m_strRoot + "cache/a"));
    // Existing folders are passed over, with no failure logged; an absolute path inside the root
    // works too.
    tLog.clear();
    EXPECT_TRUE(IFileManager::mkdir("cache/a/b/"));
    EXPECT_FALSE(tLog.contains(u8"创建目录失败"));
    EXPECT_TRUE(WUtil::mkdir((m_strRoot + "cache/a/c").c_str()));
    EXPECT_TRUE(isFolder(m_strRoot + "cache/a/c"));
    EXPECT_TRUE(IFileManager::rmdir((m_strRoot + "cache/a/c").c_str()));
    EXPECT_FALSE(isFolder(m_strRoot + "cache/a/c"));
}

TEST_F(IFileManagerTest, MkdirRefusesPathsThatLeaveTheRoot) {
    const struct {
        std::string strPath;
        std::string strMustNotExist;
    } vCases[] = {
        {m_strBase + "/elsewhere/x", m_strBase + "/elsewhere"},
        {"../escaped", m_strBase + "/escaped"},
        {"cache/../../escaped2", m_strBase + "/escaped2"},
        {m_strRoot + "cache/..\\..\\escaped3", m_strBase + "/escaped3"},
        {"", ""},
    };
    for (const auto& c : vCases) {
        engine::LogCapture tLog;
        EXPECT_FALSE(IFileManager::mkdir(c.strPath.c_str())) << c.strPath;
        if (!c.strMustNotExist.empty()) {
            EXPECT_FALSE(isFolder(c.strMustNotExist)) << c.strPath;
            EXPECT_TRUE(tLog.contains(c.strPath)) << c.strPath;
            EXPECT_TRUE(tLog.contains(u8"目录不可写：" + c.strPath)) << c.strPath;
        }
    }
    EXPECT_FALSE(IFileManager::mkdir(nullptr));
    // A step that fails for another reason than "exists" ends the walk.
    std::ofstream(m_strRoot + "plainfile") << "x";
    EXPECT_FALSE(IFileManager::mkdir("plainfile/sub"));
}

TEST_F(IFileManagerTest, FileExistence) {
    const std::string strFile = m_strRoot + "here.txt";
    std::ofstream(strFile) << "data";
    EXPECT_FALSE(IFileManager::IsFileExist(""));
    EXPECT_FALSE(IFileManager::IsFileExist(nullptr));
    EXPECT_TRUE(IFileManager::IsFileExist(strFile.c_str()));
    EXPECT_TRUE(WUtil::IsFileExist(m_strRoot.c_str()));  // access() test: a folder exists too
    EXPECT_FALSE(IFileManager::IsFileExist((m_strRoot + "absent").c_str()));
    // A resource name counts when the engine can read it from the resources.
    const std::string strOldRoot = engine::Files::getInstance().getResourceRoot();
    engine::Files::getInstance().setResourceRoot(m_strRoot);
    EXPECT_TRUE(IFileManager::IsFileExist("here.txt"));
    EXPECT_FALSE(IFileManager::IsFileExist("absent.txt"));
    EXPECT_EQ(WUtil::GetAllFilePath(nullptr), nullptr);
    EXPECT_EQ(std::string(WUtil::GetAllFilePath("here.txt")), strFile);
    EXPECT_STREQ(IFileManager::GetAllFilePath(""), "");
    engine::Files::getInstance().setResourceRoot(strOldRoot);
}

TEST_F(IFileManagerTest, PrivateFilesRoundTripAndKeepDefaultsWhenMissing) {
    ASSERT_TRUE(IFileManager::mkdir("document"));
    WSysConfig tConfig;
    tConfig.LoadAllFromFile();
    EXPECT_EQ(tConfig.m_strFirst, "1.0");
    tConfig.m_strFirst = "2.5";
    tConfig.m_strSecond = "beta";
    ASSERT_TRUE(tConfig.SaveToFile());
    WSysConfig tRead;
    tRead.LoadAllFromFile();
    EXPECT_EQ(tRead.m_strFirst, "2.5");
    EXPECT_EQ(tRead.m_strSecond, "beta");
    // A cut file keeps the defaults.
    truncate(IFileManager::GetAllFilePathInDocument("wcf.wcf"), 9);
    tRead.LoadAllFromFile();
    EXPECT_EQ(tRead.m_strSecond, "1.0");

    int nId = -1;
    std::string strServer = "untouched";
    EXPECT_FALSE(FileHelper::readServerData(nId, strServer));
    EXPECT_EQ(nId, -1);
    EXPECT_EQ(strServer, "untouched");
    ASSERT_TRUE(FileHelper::writeServerData(12, "s12"));
    EXPECT_TRUE(FileHelper::readServerData(nId, strServer));
    EXPECT_EQ(nId, 12);
    EXPECT_EQ(strServer, "s12");
    EXPECT_EQ(FileHelper::getServerId("s12"), "2");
    EXPECT_EQ(FileHelper::getServerId(""), "");
}

}  // namespace
