// A long lock-step run against the loopback server: replies cut into pieces,
// some paced, some with a second packet in the same write, heartbeats in
// between, and the server closing the link every few hundred replies. Every
// request is answered exactly once, in order, and the link is only lost when
// the server closed it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

#include "ProtocolMessages.h"
#include "net/socket/NetFixture.h"
#include "peer/game/GamePacketWriter.h"

namespace nettest {
namespace {

using peer::GameTestReply;

const char kLeftGame[] = u8"你已经离开游戏,确定后重新进入";
const int kRoundTrips = 2000;
const int kCloseEvery = 250;

class SoakTest : public NetFixture {};

TEST_F(SoakTest, LockStepRoundTripsLoseAndRepeatNothing) {
    std::atomic<int> replies{0};
    m_tServer.setKeepRecords(false);
    m_tServer.setHandler([&replies](const peer::GameTestMessage& message, GameTestReply& reply) {
        const MAIL_NewMailNotify* asked = message.as<MAIL_NewMailNotify>();
        if (asked == nullptr) {
            return false;
        }
        MAIL_NewMailNotify answer;
        answer.setCount(asked->getCount());
        reply = GameTestReply::of(answer);
        const int n = ++replies;
        if (n % 3 == 0) {
            reply.chunkBytes = 9;
            reply.chunkDelayMs = 1;  // paced: the heartbeat answer must not slip in between
        } else if (n % 3 == 1) {
            reply.chunkBytes = 2;
        }
        if (n % 7 == 0) {
            // A second packet in the same write, which the client takes as a push.
            MAIL_NewMailNotify push;
            push.setCount(-1);
            reply.packets.push_back(GameTestReply::of(push).packets.front());
            reply.oneWrite = reply.chunkBytes == 0;
        }
        if (n % kCloseEvery == 0) {
            reply.after = GameTestReply::After::CloseLink;
        }
        return true;
    });
    connect();
    std::vector<int> answered;
    int pushes = 0;
    Recorder* mail = handler(38, 1, true);
    mail->m_fnAfter = [&](AbstractData* message) {
        const int count = static_cast<MAIL_NewMailNotify*>(message)->getCount();
        if (count < 0) {
            ++pushes;
        } else {
            answered.push_back(count);
        }
    };
    handler(qorErrProtocol::kMainType, 2, true);

    int next = 0;
    auto ask = [&next] {
        MAIL_NewMailNotify* request = new MAIL_NewMailNotify();
        request->setCount(next);
        request->setIsCheckReturnOverTime(true);
        net()->sendRequest(request);
    };
    qorReConnect* reConnect = qorSharedData::sharedData()->getReConnect();
    int reLogins = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    ask();
    while (next < kRoundTrips && std::chrono::steady_clock::now() < end) {
        advanceSeconds(0.03);  // the sending and heartbeat threads run on this clock
        frame();
        if (reConnect->getIsRoleReLogin()) {
            // What the root tick does on a lost link: a new connection, and the request
            // still unanswered goes again on it.
            ++reLogins;
            reConnect->setIsConnectAreadySuccess(false);
            reConnect->setIsRoleReLogin(false);
            net()->closeConnection();
            net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
            if (answered.empty() || answered.back() != next) {
                ask();
            }
        }
        if (!answered.empty() && answered.back() == next && ++next < kRoundTrips) {
            ask();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    ASSERT_EQ(next, kRoundTrips) << "stopped after " << answered.size() << " answers";
    std::vector<int> expected(kRoundTrips);
    for (int i = 0; i < kRoundTrips; ++i) {
        expected[i] = i;
    }
    EXPECT_TRUE(answered == expected) << answered.size() << " answers";
    EXPECT_EQ(replies.load(), kRoundTrips);
    // The last close comes after the last answer.
    EXPECT_EQ(reLogins, (kRoundTrips - 1) / kCloseEvery);
    EXPECT_GT(pushes, 0);
    EXPECT_EQ(0, takeBoxesWith(kLeftGame));
    for (const Seen& seen : m_vSeen) {
        EXPECT_NE(seen.mainType, qorErrProtocol::kMainType) << "a time-out or an error came";
    }
    EXPECT_TRUE(m_tServer.errors().empty());
}

}  // namespace
}  // namespace nettest
