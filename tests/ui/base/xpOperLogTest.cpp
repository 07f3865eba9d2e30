// Operation reports to the loopback game server: the packed id, no reply
// watch, and the server's switch over the four-byte form.
#include <gtest/gtest.h>

#include <optional>

#include "ProtocolMessages.h"
#include "net/socket/NetFixture.h"
#include "ui/base/xpOperLog.h"

namespace nettest {
namespace {

class xpOperLogTest : public NetFixture {
  protected:
    void TearDown() override {
        // The reporter is shared by the whole process; a close flag left at 1 would silence the
        // four-byte reports of later tests.
        xpOperLog::sharedXpOperLog()->setClose(0);
        NetFixture::TearDown();
    }
    // The id of the next report the server receives; none within the bound.
    std::optional<int> nextReport(int timeoutMs = 2000) {
        // Flushes the client's queued data before waiting for type 20, subtype 120. A timeout and
        // a message of another class both come back as nullopt, which compares unequal to any
        // expected id.
        sendStep();
        std::optional<peer::GameTestMessage> message = m_tServer.waitForMessage(20, 120, timeoutMs);
        if (!message) return std::nullopt;
        OPERATION_ClientOperLog* report = message->as<OPERATION_ClientOperLog>();
        if (report == nullptr) return std::nullopt;
        return report->getOperId();
    }
};

TEST_F(xpOperLogTest, FourBytesPackFromTheMostSignificantDown) {
    struct Case {
        unsigned char a, b, c, d;
        uint32_t id;
    };
    // The first row works out as 2 << 24 | 4 << 16 | 1 << 8 | 12 = 0x0204010C. A first byte of 200
    // sets the sign bit, so the ids are compared as unsigned.
    const Case cases[] = {
        {2, 4, 1, 12, 0x0204010Cu}, {1, 3, 9, 0, 0x01030900u}, {200, 0, 0, 1, 0xC8000001u}, {0, 0, 0, 0, 0u}};
    for (const Case& c : cases) EXPECT_EQ(static_cast<uint32_t>(xpOperLog::toOperId(c.a, c.b, c.c, c.d)), c.id);
    // 128 is the smallest first byte that makes the id negative.
    EXPECT_LT(xpOperLog::toOperId(128, 0, 0, 0), 0);
}

TEST_F(xpOperLogTest, AReportArrivesWithItsIdAndNoReplyWatch) {
    connect();
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 4, 1, 12);
    EXPECT_EQ(packets()->getWatchCount(), 0u) << "no busy spinner, no reply timer";
    EXPECT_EQ(nextReport(), 0x0204010C);
    xpOperLog::sharedXpOperLog()->clientOperLog(200, 1, 2, 3);
    EXPECT_EQ(nextReport(), static_cast<int>(0xC8010203u));
    EXPECT_LT(static_cast<int>(0xC8010203u), 0);
}

TEST_F(xpOperLogTest, ClosedReportingStopsOnlyTheFourByteForm) {
    connect();
    xpOperLog* log = xpOperLog::sharedXpOperLog();
    log->setClose(1);
    EXPECT_EQ(log->getClose(), 1);
    log->clientOperLog(2, 1, 0, 0);
    log->clientOperLog(xpOperLog::toOperId(2, 1, 4, 3));
    // The closed call came first and would have carried 0x02010000; receiving 0x02010403 first
    // shows that it was dropped and not merely delayed.
    EXPECT_EQ(nextReport(), 0x02010403) << "the int form still sends, and it is the first report";
    log->setClose(0);
    log->clientOperLog(2, 1, 0, 0);
    EXPECT_EQ(nextReport(), 0x02010000);
    int reports = 0;
    for (const peer::GameTestMessage& message : m_tServer.messages())
        reports += message.mainType == 20 && message.subType == 120 ? 1 : 0;
    // The two are the int form's report and the one sent after reopening.
    EXPECT_EQ(reports, 2) << "the closed four-byte report never left";
}

}  // namespace
}  // namespace nettest
