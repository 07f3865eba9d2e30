#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "tests/engine/platform/TempFolder.h"

using namespace engine;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

class KeyValueStoreTest : public ::testing::Test {
  protected:
    std::string storePath() const { return m_folder.path() + KeyValueStore::kFileName; }
    enginetest::TempFolder m_folder;
};

TEST_F(KeyValueStoreTest, DefaultsWhenAbsentOrUnparseable) {
    KeyValueStore store(storePath());
    EXPECT_TRUE(store.getBoolForKey("plomsetting_ts", true));
    EXPECT_FALSE(store.getBoolForKey("plomsetting_vipinfo", false));
    EXPECT_EQ(-3, store.getIntegerForKey("plomsetting_music", -3));
    EXPECT_EQ("none", store.getStringForKey("name", "none"));

    store.setStringForKey("count", "12abc");
    store.setStringForKey("flag", "maybe");
    store.setStringForKey("huge", "99999999999");
    EXPECT_EQ(5, store.getIntegerForKey("count", 5));
    EXPECT_TRUE(store.getBoolForKey("flag", true));
    EXPECT_EQ(7, store.getIntegerForKey("huge", 7));
    EXPECT_FALSE(std::filesystem::exists(storePath() + ".tmp"));
}

TEST_F(KeyValueStoreTest, SetsReachTheFileAtFlushOrWhenTheStoreGoes) {
    const std::string awkward = "a&b <c> \"d\"\n\t\x01 \xC4\xE3\xBA\xC3";
    {
        KeyValueStore store(storePath());
        store.setBoolForKey("plomsetting_music", false);
        store.setIntegerForKey("plomsetting_effect", -42);
        EXPECT_FALSE(std::filesystem::exists(storePath()));  // not written by a set
        store.flush();
        EXPECT_EQ(-42, KeyValueStore(storePath()).getIntegerForKey("plomsetting_effect", 0));
        store.setStringForKey("account", awkward);
        store.setBoolForKey("plomsetting_music", true);  // overwrite
    }                                                    // no flush: the store writes as it goes
    KeyValueStore reopened(storePath());
    EXPECT_TRUE(reopened.getBoolForKey("plomsetting_music", false));
    EXPECT_EQ(-42, reopened.getIntegerForKey("plomsetting_effect", 0));
    EXPECT_EQ(awkward, reopened.getStringForKey("account"));
    EXPECT_FALSE(reopened.hasUnsavedChanges());
    reopened.setIntegerForKey("plomsetting_effect", -42);  // the same value changes nothing
    EXPECT_FALSE(reopened.hasUnsavedChanges());
}

// The file's inode: every write replaces the file, so a new one means a new write.
ino_t fileIdentity(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(KeyValueStoreTest, TheSharedStoreIsWrittenOnceAtTheEndOfAFrameThatChangedIt) {
    std::string oldWritable = Files::getInstance().getWritablePath();
    Files::getInstance().setWritablePath(m_folder.path());
    KeyValueStore::destroyInstance();
    KeyValueStore& store = KeyValueStore::getInstance();
    Director* director = Director::getInstance();
    director->setRenderingEnabled(false);

    director->stepFrame(1.0f / 60);
    EXPECT_FALSE(std::filesystem::exists(storePath()));  // nothing changed, nothing written
    for (int i = 0; i < 14; ++i) {
        store.setIntegerForKey("key" + std::to_string(i), i);
    }
    EXPECT_FALSE(std::filesystem::exists(storePath()));
    director->stepFrame(1.0f / 60);
    store.waitForWrites();  // the frame handed the values to the writer thread
    EXPECT_EQ(13, KeyValueStore(storePath()).getIntegerForKey("key13", 0));
    EXPECT_FALSE(store.hasUnsavedChanges());
    const ino_t written = fileIdentity(storePath());
    director->stepFrame(1.0f / 60);
    store.waitForWrites();
    EXPECT_EQ(written, fileIdentity(storePath()));  // a quiet frame does not write
    store.setBoolForKey("plomsetting_ts", false);
    director->stepFrame(1.0f / 60);
    store.waitForWrites();
    EXPECT_NE(written, fileIdentity(storePath()));
    EXPECT_FALSE(KeyValueStore(storePath()).getBoolForKey("plomsetting_ts", true));

    director->reset();
    KeyValueStore::destroyInstance();
    Files::getInstance().setWritablePath(oldWritable);
}

// The frame hands the write on and goes on: with the temporary file a pipe that nobody reads
// yet, a write made in the frame would hold the frame until the reader comes. The reader comes
// only once the frame is over (or, should the frame wait, after a few seconds, and says so).
TEST_F(KeyValueStoreTest, TheEndOfAFrameDoesNotWaitForTheSettingsWrite) {
    std::string oldWritable = Files::getInstance().getWritablePath();
    Files::getInstance().setWritablePath(m_folder.path());
    KeyValueStore::destroyInstance();
    KeyValueStore& store = KeyValueStore::getInstance();
    Director* director = Director::getInstance();
    director->setRenderingEnabled(false);
    ASSERT_EQ(0, ::mkfifo((storePath() + ".tmp").c_str(), 0600));
    std::mutex lock;
    std::condition_variable frameOver;
    bool over = false;
    bool frameWaited = false;
    std::string read;
    std::thread reader([&] {
        {
            std::unique_lock<std::mutex> held(lock);
            frameWaited = !frameOver.wait_for(held, std::chrono::seconds(5), [&] { return over; });
        }
        read = readFile(storePath() + ".tmp");
    });
    store.setIntegerForKey("plomsetting_music", 7);
    director->stepFrame(1.0f / 60);
    {
        const std::lock_guard<std::mutex> held(lock);
        over = true;
    }
    frameOver.notify_all();
    reader.join();
    EXPECT_FALSE(frameWaited);
    EXPECT_NE(std::string::npos, read.find("<key>plomsetting_music</key>"));
    // A pipe cannot be synced: that write failed and left no file; the next flush writes it.
    store.waitForWrites();
    EXPECT_TRUE(store.hasUnsavedChanges());
    std::filesystem::remove(storePath() + ".tmp");
    store.flush();
    EXPECT_EQ(7, KeyValueStore(storePath()).getIntegerForKey("plomsetting_music", 0));

    director->reset();
    KeyValueStore::destroyInstance();
    Files::getInstance().setWritablePath(oldWritable);
}

TEST_F(KeyValueStoreTest, SharedInstanceLivesInTheWritableFolder) {
    std::string oldWritable = Files::getInstance().getWritablePath();
    Files::getInstance().setWritablePath(m_folder.path() + "files");
    KeyValueStore::destroyInstance();
    KeyValueStore::getInstance().setIntegerForKey("plomsetting_music", 3);
    EXPECT_EQ(m_folder.path() + "files/" + KeyValueStore::kFileName,
              KeyValueStore::getInstance().getFilePath());
    KeyValueStore::destroyInstance();
    EXPECT_EQ(3, KeyValueStore::getInstance().getIntegerForKey("plomsetting_music", 0));
    KeyValueStore::destroyInstance();
    Files::getInstance().setWritablePath(oldWritable);
}

TEST_F(KeyValueStoreTest, AFailedWriteKeepsTheOldFile) {
    KeyValueStore store(storePath());
    store.setIntegerForKey("level", 1);
    store.flush();
    std::string before = readFile(storePath());
    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directory(storePath() + ".tmp");
    LogCapture capture;
    store.setIntegerForKey("level", 2);
    store.flush();
    EXPECT_TRUE(capture.contains("cannot write"));
    EXPECT_EQ(before, readFile(storePath()));
    EXPECT_EQ(2, store.getIntegerForKey("level", 0));  // the running game keeps the value
    EXPECT_TRUE(store.hasUnsavedChanges());
    std::filesystem::remove(storePath() + ".tmp");
    EXPECT_EQ(1, KeyValueStore(storePath()).getIntegerForKey("level", 0));
    store.flush();  // the next flush writes what the failed one could not
    EXPECT_EQ(2, KeyValueStore(storePath()).getIntegerForKey("level", 0));
}

TEST_F(KeyValueStoreTest, CorruptFileReadsAsEmptyWithALogLine) {
    for (const std::string& content :
         {std::string("<plist><dict><key>a</key>"), std::string("\x00\x01garbage", 9), std::string()}) {
        m_folder.write(KeyValueStore::kFileName, content);
        LogCapture capture;
        KeyValueStore store(storePath());
        EXPECT_EQ(9, store.getIntegerForKey("a", 9));
        EXPECT_TRUE(capture.contains("corrupt"));
        store.setIntegerForKey("a", 1);  // and it is usable again
        store.flush();
        EXPECT_EQ(1, KeyValueStore(storePath()).getIntegerForKey("a", 0));
    }
}

// The value written in round n: its number and a body whose length and
// letter depend on n, so a torn or mixed file cannot pass for a whole one.
std::string roundValue(int n) {
    return std::to_string(n) + ":" + std::string(3000 + n % 977, 'a' + n % 26);
}

// The writer flushes every round, on its own thread or handed to the store's writer thread, and
// then says so: a kill at any moment leaves a whole file holding at least the last round it
// reported.
TEST_F(KeyValueStoreTest, KillingTheWriterLosesNothingFlushedAndNeverTearsTheFile) {
    const std::string path = storePath();
    KeyValueStore(path).setStringForKey("v", roundValue(0));
    for (int attempt = 0; attempt < 24; ++attempt) {
        const bool inBackground = attempt % 2 == 1;
        int ticks[2];
        ASSERT_EQ(0, ::pipe(ticks));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ticks[0]);
            KeyValueStore store(path);
            for (int n = 1;; ++n) {
                store.setStringForKey("v", roundValue(n));
                if (inBackground) {
                    store.flushInBackground();
                    store.waitForWrites();
                } else {
                    store.flush();
                }
                char tick = 't';
                if (::write(ticks[1], &tick, 1) != 1) {
                    ::_exit(1);
                }
            }
        }
        ::close(ticks[1]);
        // Let it finish a few rounds (a different number each attempt), then kill it mid-loop.
        char tick;
        const int reported = 3 + attempt / 2 * 5;
        for (int seen = 0; seen < reported; ++seen) {
            ASSERT_EQ(1, ::read(ticks[0], &tick, 1));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ticks[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        LogCapture capture;
        KeyValueStore reopened(path);
        EXPECT_FALSE(capture.contains("corrupt")) << "attempt " << attempt << (inBackground ? ", in background" : "");
        std::string value = reopened.getStringForKey("v", "");
        int n = std::atoi(value.c_str());
        EXPECT_EQ(roundValue(n), value) << "attempt " << attempt;
        EXPECT_GE(n, reported) << "attempt " << attempt;
    }
}

}  // namespace
