#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace engine;

namespace {

TEST(Log, CaptureRecordsPlainAndTaggedLinesFromAnyThread) {
    LogCapture capture;
    log("loaded %d files", 3);
    std::thread worker([] { logTag("http", "status %d", 404); });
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
    EXPECT_EQ(kMaxLogLine, capture.lines()[0].text.size());
}

}  // namespace
