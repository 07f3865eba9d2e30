// The busy spinner a watched request raises comes down when its watch ends.
#include <gtest/gtest.h>

#include "ProtocolMessages.h"
#include "net/socket/NetFixture.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NoticeFixture.h"
#include "ui/base/uiCircleLoading.h"

namespace nettest {
namespace {

// The spinner count is shared by all who wait. Each test starts at 1, a watched request raises it
// to 2, and the end of the watch must take away its own share alone, leaving 1 and not 0.
class ReplySpinnerTest : public noticetest::NoticeFixture {
  protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        ASSERT_TRUE(m_tServer.start());
        m_pLayer = ErrShowLayer::create();
        scene()->addChild(m_pLayer, ErrShowLayer::kZOrder);
        qorSharedData::sharedData()->getReConnect()->setIsConnectAreadySuccess(false);
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
        // Someone else's wait is already showing.
        NotifyManager::shareNotifyManager()->showCircleLoading();
    }
    void TearDown() override {
        net()->closeConnection();
        m_tServer.stop();
        // No test closes the wait raised in SetUp, and NotifyManager is shared, so without this
        // the count would carry over into the next test.
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        NoticeFixture::TearDown();
    }
    static qorNetConnect* net() { return qorNetConnect::sharedNetConnect(); }
    int spinnerCount() const { return m_pLayer->getCircleLoading()->getRefTimes(); }
    void sendWatched() {
        MAIL_SendMail* request = new MAIL_SendMail();
        request->setIsCheckReturnOverTime(true);
        net()->sendRequest(request);
        net()->sendNetData();
        ASSERT_TRUE(m_tServer.waitForMessage(38, 5, 2000).has_value());
    }

    peer::GameTestServer m_tServer;
    ErrShowLayer* m_pLayer = nullptr;
};

TEST_F(ReplySpinnerTest, AnAnswerBringsTheCountBackWhereItWas) {
    MAIL_SendMailResult result;
    // Scripted before the request goes out, so that the server has its answer ready when the
    // request arrives.
    m_tServer.script(38, 5, peer::GameTestReply::of(result));
    sendWatched();
    // The answer may already be at the socket, but no frame has handled it yet, so the watch is
    // still open.
    EXPECT_EQ(2, spinnerCount());
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Ends with the watch or after 2 s of real time; in the second case the count would still be 2
    // and the check below fails.
    while (net()->getNetSocketConnection()->getConnection()->getWatchCount() > 0 &&
           std::chrono::steady_clock::now() < end) {
        net()->handleSegment();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(1, spinnerCount());
}

TEST_F(ReplySpinnerTest, AnExpiredWatchBringsTheCountBackToo) {
    sendWatched();
    EXPECT_EQ(2, spinnerCount());
    // The clock counts microseconds, so this is 15 s without any real waiting. With no answer
    // scripted, the next frame finds the watch expired.
    engine::Clock::getInstance().advance(15 * 1000000LL);
    net()->handleSegment();
    EXPECT_EQ(1, spinnerCount());
}

}  // namespace
}  // namespace nettest
