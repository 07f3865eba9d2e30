// What a fast run waits for before it moves time on: the message waiting for the game
// server goes out while the clock stands still, and the server's answer is there for the
// next frame to read.
#include <gtest/gtest.h>

#include "Host.h"
#include "HostOptions.h"
#include "ProtocolMessages.h"
#include "net/socket/NetFixture.h"

namespace {

class HostFastRun : public nettest::NetFixture {};

TEST_F(HostFastRun, TheWaitingMessageGoesOutAndItsAnswerIsReadInTheNextFrame) {
    connect();
    handler(38, 1, true);
    MAIL_SendMailResult result;
    m_tServer.script(38, 5, peer::GameTestReply::of(result));
    HostOptions options;
    options.fast = true;
    Host host(options);
    for (int round = 0; round < 3; ++round) {
        MAIL_SendMail* request = new MAIL_SendMail();
        request->setIsCheckReturnOverTime(true);
        net()->sendRequest(request);
        host.settleOutstandingWork();
        EXPECT_TRUE(m_tServer.waitForMessage(38, 5, 0).has_value()) << "round " << round;
        frame();
        EXPECT_EQ(m_vSeen.size(), size_t(round + 1)) << "round " << round;
        EXPECT_EQ(packets()->getWatchCount(), 0u);
    }
}

}  // namespace
