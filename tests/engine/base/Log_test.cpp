/*
 * Tests logging along its three outputs: an in-memory capture, the console and a log file. While a
 * file is open, plain and tagged lines go to it and stay off the console unless echo is on,
 * whereas notices, warnings and errors appear in both. The file tests write, flush or close, and
 * then read the file back. They also cover text conversion, rolling over to one older file, and a
 * failed open.
 */
#include "engine/base/LogSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/platform/TempFolder.h"

using namespace engine;

namespace {

TEST(Log, CaptureRecordsPlainAndTaggedLinesFromAnyThread) {
    LogCapture capture;
    log("loaded %d files", 3);
    std::thread worker([] { logTag("http", "status %d", 404); });
    // Joining first makes the worker's line certain to be in the capture, and second.
    worker.join();
    auto lines = capture.lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("", lines[0].tag);
    EXPECT_EQ("loaded 3 files", lines[0].text);
    EXPECT_EQ("http", lines[1].tag);
    EXPECT_EQ("status 404", lines[1].text);
    EXPECT_TRUE(capture.contains("404"));
    capture.clear();
    EXPECT_TRUE(capture.lines().empty());
}

TEST(Log, LinesOverTheLimitAreCut) {
    LogCapture capture;
    std::string huge(kMaxLogLine + 500, 'q');
    logTag("big", "%s", huge.c_str());
    ASSERT_EQ(1u, capture.lines().size());
    // The cut leaves exactly the limit. The tag is kept in a field of its own and takes nothing
    // from it.
    EXPECT_EQ(kMaxLogLine, capture.lines()[0].text.size());
}

}  // namespace

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<std::string> fileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A log file of the test's own, closed again (the console is the sink) whatever the test did.
class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // its file.
        ASSERT_TRUE(openLogFile(path(), error)) << error;
    }
    void TearDown() override { closeLogFile(); }
    // The name is appended directly, so the folder's path has to end in a separator.
    std::string path() const { return m_tFolder.path() + "tovra.log"; }

    enginetest::TempFolder m_tFolder;
};

TEST_F(LogFileTest, EveryLineGoesToTheFileInOrderWithItsFrameAndTheCaptureStillSeesIt) {
    LogCapture capture;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    log("plain %d", 1);
    // Later lines carry frame 7, including the one from the worker thread, so the frame is shared
    // and not kept per thread.
    setLogFrame(7);
    logTag("http", "status %d", 404);
    logWarning("slow %s", "transfer");
    logError("cannot write %s", "x.png");
    logNotice("saved %s", "a.png");
    std::thread worker([] { log("from the worker"); });
    worker.join();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // The console: the notice on stdout, the warning and the error on stderr, nothing else.
    EXPECT_EQ(out, "saved a.png\n");
    EXPECT_EQ(err, "warning: slow transfer\nerror: cannot write x.png\n");
    EXPECT_EQ(capture.lines().size(), 6u);
    EXPECT_EQ(loggedWarnings(), 1);
    EXPECT_EQ(loggedErrors(), 1);
    // The file is still open, so buffered lines must be written out before it is read.
    flushLog();
    const std::vector<std::string> lines = fileLines(path());
    // Each pair holds the start of a line and what follows its time, as in "[7 <time>ms] http:
    // status 404". The time varies from run to run and is left unchecked.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"[0 ", "] plain 1"},          {"[7 ", "] http: status 404"},   {"[7 ", "] warning: slow transfer"},
        {"[7 ", "] error: cannot write x.png"}, {"[7 ", "] saved a.png"}, {"[7 ", "] from the worker"},
    };
    ASSERT_EQ(lines.size(), expected.size()) << readFile(path());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].compare(0, expected[i].first.size(), expected[i].first), 0) << lines[i];
        EXPECT_NE(lines[i].find("ms" + expected[i].second), std::string::npos) << lines[i];
    }
}

TEST_F(LogFileTest, EchoShowsEveryLineOnStderr) {
    setLogEcho(true);
    testing::internal::CaptureStderr();
    log("plain");
    logTag("Font", "tagged");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "plain\nFont: tagged\n");
}

TEST_F(LogFileTest, GbkTextReadsAsUtf8AndUndecodableBytesAreKept) {
    // "中文" in GBK, then a lone lead byte.
    log("gbk %s", "\xD6\xD0\xCE\xC4");
    log("utf8 %s", u8"晨曦一区");
    // The byte 0xFF cannot occur in valid UTF-8. It is written as the four characters \xFF, so the
    // line stays readable and the value is not lost.
    log("broken \xFF end");
    closeLogFile();
    const std::vector<std::string> lines = fileLines(path());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(u8"gbk 中文"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(u8"utf8 晨曦一区"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("broken \\xFF end"), std::string::npos) << lines[2];
}

TEST_F(LogFileTest, RollsOverAt8MiBKeepingOneOlderFile) {
    // Stays 100 bytes under the line limit so that the number put in front does not get the line
    // cut.
    const std::string chunk(kMaxLogLine - 100, 'r');
    // Enough lines for a little more than two files' worth: the first file is dropped.
    const size_t perFile = kLogFileRollBytes / (chunk.size() + 40) + 1;
    for (size_t i = 0; i < 2 * perFile + 10; ++i) log("%zu %s", i, chunk.c_str());
    log("the last line");
    closeLogFile();
    const auto size = std::filesystem::file_size(path());
    const auto older = std::filesystem::file_size(path() + ".1");
    // Neither file may exceed the limit, so the roll has to come before the line that would cross
    // it.
    EXPECT_LE(size, kLogFileRollBytes);
    EXPECT_LE(older, kLogFileRollBytes);
    // The older file must be nearly full, short by no more than about one line; an early roll
    // would fail here.
    EXPECT_GT(older, kLogFileRollBytes - chunk.size() - 100);
    EXPECT_FALSE(std::filesystem::exists(path() + ".2"));
    const std::vector<std::string> lines = fileLines(path());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("the last line"), std::string::npos);
    // The two files follow on: the older one ends with the line before the newer one's first.
    const std::vector<std::string> olderLines = fileLines(path() + ".1");
    // Reads the counter behind the prefix: "[0 12ms] 345 rrr" gives 345. It throws on a line
    // without a number, such as the last one written, so it is used only on numbered lines.
    const auto number = [](const std::string& line) {
        const size_t at = line.find("ms] ");
        return std::stoul(line.substr(at + 4));
    };
    EXPECT_EQ(number(olderLines.back()) + 1, number(lines.front()));
}

TEST_F(LogFileTest, ANewFileKeepsThePreviousOneAsTheOlderFile) {
    log("first run");
    std::string error;
    // SetUp has already opened this path, so this second open must move the existing file aside
    // instead of appending to it or overwriting it.
    ASSERT_TRUE(openLogFile(path(), error)) << error;
    log("second run");
    closeLogFile();
    EXPECT_NE(readFile(path()).find("second run"), std::string::npos);
    EXPECT_EQ(readFile(path()).find("first run"), std::string::npos);
    EXPECT_NE(readFile(path() + ".1").find("first run"), std::string::npos);
}

// Does not use the fixture, so no log file is open and a plain line is expected on stdout. The
// error text must name the path, and the failed open must not leave that path recorded as the
// current file.
TEST(LogFile, AFileThatCannotBeOpenedIsRefusedAndTheConsoleStays) {
    std::string error;
    EXPECT_FALSE(openLogFile("/nonexistent-folder/tovra.log", error));
    EXPECT_NE(error.find("/nonexistent-folder/tovra.log"), std::string::npos);
    EXPECT_TRUE(logFilePath().empty());
    testing::internal::CaptureStdout();
    log("to the console");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to the console\n");
}

}  // namespace
