#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/texture/Image.h"
#include "tests/engine/platform/TempFolder.h"

using namespace engine;

namespace {

// Resource root with two search folders; the singleton is restored afterwards.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_sOldRoot = files().getResourceRoot();
        m_sOldWritable = files().getWritablePath();
        files().removeAllSearchPaths();
        m_folder.write("res/common.txt", "root");
        m_folder.write("res/rootonly.txt", "r");
        m_folder.write("res/a..b.txt", "dots");
        m_folder.write("res/first/common.txt", "first");
        m_folder.write("res/first/sub/deep.txt", "deep");
        m_folder.write("update/common.txt", "update");
        m_folder.write("update/only2.txt", "2");
        files().setResourceRoot(m_folder.path() + "res");
    }
    void TearDown() override {
        files().removeAllSearchPaths();
        files().setResourceRoot(m_sOldRoot);
        files().setWritablePath(m_sOldWritable);
    }
    Files& files() { return Files::getInstance(); }
    std::string res(const std::string& name) { return m_folder.path() + "res/" + name; }

    enginetest::TempFolder m_folder;
    std::string m_sOldRoot;
    std::string m_sOldWritable;
};

TEST_F(FilesTest, FullPathRules) {
    files().addSearchPath("first");                     // inside the root
    files().addSearchPath(m_folder.path() + "update");  // absolute
    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"/etc/absolute/name.png", "/etc/absolute/name.png"},
        {"common.txt", res("first/common.txt")},  // first search path wins
        {"only2.txt", m_folder.path() + "update/only2.txt"},
        {"rootonly.txt", res("rootonly.txt")},  // the root comes last
        {"sub/deep.txt", res("first/sub/deep.txt")},
        {"a..b.txt", res("a..b.txt")},   // dots inside a name are fine
        {"missing.png", "missing.png"},  // not found: the name itself
        {"../secret.txt", ""},
        {"first/../../secret.txt", ""},
        {"..", ""},
        {"sub/..", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, files().fullPathForFilename(c.name)) << c.name;
    }
}

TEST_F(FilesTest, ParentSegmentRefusalIsLogged) {
    LogCapture capture;
    EXPECT_EQ("", files().fullPathForFilename("x/../common.txt"));
    EXPECT_TRUE(capture.contains("x/../common.txt"));
    EXPECT_FALSE(files().isFileExist("../res/common.txt"));
}

TEST_F(FilesTest, GetFileDataReadsWholeFilesOrGivesNull) {
    size_t size = 99;
    std::unique_ptr<unsigned char[]> data(files().getFileData("common.txt", &size));
    ASSERT_TRUE(data);
    EXPECT_EQ(4u, size);
    EXPECT_EQ(0, std::memcmp("root", data.get(), 4));

    std::string absolute = m_folder.write("bin.dat", std::string("\x00\xFF\x01", 3));
    data.reset(files().getFileData(absolute, &size));
    ASSERT_TRUE(data);
    EXPECT_EQ(3u, size);
    EXPECT_EQ(0xFF, data[1]);

    size = 99;
    EXPECT_EQ(nullptr, files().getFileData("missing.png", &size));
    EXPECT_EQ(0u, size);
    size = 99;
    EXPECT_EQ(nullptr, files().getFileData(m_folder.path() + "res", &size));  // a folder
    EXPECT_EQ(0u, size);
    EXPECT_EQ(nullptr, files().getFileData("../res/common.txt", &size));
    // A pipe nobody writes to is refused at once, not waited on.
    const std::string pipe = m_folder.path() + "res/pipe";
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    size = 99;
    EXPECT_EQ(nullptr, files().getFileData(pipe, &size));
    EXPECT_EQ(0u, size);
}

// Both whole-file reads keep to one cap, and neither waits on a pipe: a sparse file of just over
// the cap, and one of 64 GB, are refused without being read; a pipe nobody writes to is refused
// at once by the picture read too (it is written to after a while, so that a read that waits on
// it ends).
TEST_F(FilesTest, BothWholeFileReadsRefuseFilesOverTheCapAndPipesWithoutWaiting) {
    for (const unsigned long long bytes : {Files::kMaxFileBytes + 1ull, 64ull << 30}) {
        const std::string path = m_folder.write("res/sparse.bin", "");
        ASSERT_EQ(0, ::truncate(path.c_str(), off_t(bytes)));
        size_t size = 99;
        std::unique_ptr<unsigned char[]> data(files().getFileData("sparse.bin", &size));
        ASSERT_EQ(nullptr, data) << bytes;
        EXPECT_EQ(0u, size);
        std::vector<unsigned char> read(3, 1);
        ASSERT_FALSE(Image::readFile(path, &read)) << bytes;
        EXPECT_TRUE(read.empty());
    }
    const std::string exact = m_folder.write("res/exact.bin", "");
    ASSERT_EQ(0, ::truncate(exact.c_str(), off_t(4096)));
    std::vector<unsigned char> read;
    ASSERT_TRUE(Files::readWholeFile(exact, &read));
    EXPECT_EQ(std::vector<unsigned char>(4096, 0), read);

    const std::string pipe = m_folder.path() + "res/picture.png";
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    auto reading = std::async(std::launch::async, [&pipe] {
        std::vector<unsigned char> bytes;
        return Image::readFile(pipe, &bytes);
    });
    const bool answered = reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!answered) {
        const int writer = ::open(pipe.c_str(), O_WRONLY);  // lets a read that waits go on
        if (writer >= 0) ::close(writer);
    }
    EXPECT_FALSE(reading.get());
    EXPECT_TRUE(answered) << "the read waited on the pipe";
}

// A name found is remembered until the folders change: it is not looked for again, even when
// the file has gone since; a name not found is looked for at every call.
TEST_F(FilesTest, FoundNamesAreRememberedUntilTheFoldersChange) {
    EXPECT_EQ(res("rootonly.txt"), files().fullPathForFilename("rootonly.txt"));
    std::remove(res("rootonly.txt").c_str());
    EXPECT_EQ(res("rootonly.txt"), files().fullPathForFilename("rootonly.txt"));
    EXPECT_TRUE(files().isFileExist("rootonly.txt"));
    files().forgetFoundNames();
    EXPECT_EQ("rootonly.txt", files().fullPathForFilename("rootonly.txt"));

    EXPECT_EQ("later.txt", files().fullPathForFilename("later.txt"));
    m_folder.write("res/later.txt", "l");
    EXPECT_EQ(res("later.txt"), files().fullPathForFilename("later.txt"));

    EXPECT_EQ(res("common.txt"), files().fullPathForFilename("common.txt"));
    files().addSearchPath("first");
    EXPECT_EQ(res("first/common.txt"), files().fullPathForFilename("common.txt"));
    files().removeAllSearchPaths();
    EXPECT_EQ(res("common.txt"), files().fullPathForFilename("common.txt"));
    files().setResourceRoot(m_folder.path() + "update");
    EXPECT_EQ(m_folder.path() + "update/common.txt", files().fullPathForFilename("common.txt"));
}

TEST_F(FilesTest, ExistenceAndPaths) {
    EXPECT_TRUE(files().isFileExist("rootonly.txt"));
    EXPECT_TRUE(files().isFileExist(res("common.txt")));
    EXPECT_FALSE(files().isFileExist("missing.png"));
    EXPECT_FALSE(files().isFileExist("first"));  // folders are not files
    EXPECT_TRUE(Files::isAbsolutePath("/a"));
    EXPECT_FALSE(Files::isAbsolutePath("a/b"));
    EXPECT_FALSE(Files::isAbsolutePath(""));
    files().setWritablePath("/data/app/files");
    EXPECT_EQ("/data/app/files/", files().getWritablePath());
    files().setWritablePath("/data/app/files/");
    EXPECT_EQ("/data/app/files/", files().getWritablePath());
}

}  // namespace
