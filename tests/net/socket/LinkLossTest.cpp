// What a broken, refused, silent or malformed link leads to, and the heartbeat.
#include <gtest/gtest.h>

#include <atomic>

#include "ProtocolMessages.h"
#include "net/socket/NetFixture.h"
#include "peer/game/GamePacketWriter.h"

namespace nettest {
namespace {

using peer::Bytes;
using peer::GamePacketWriter;
using peer::GameTestOutPacket;
using peer::GameTestReply;

// Reads "You have left the game; confirm to enter again". The tests count boxes by this exact
// text.
const char kLeftGame[] = u8"你已经离开游戏,确定后重新进入";

// Helpers for tests that run on two clocks: the engine clock, which the tests move by hand, and
// real time, which the socket and the heartbeat thread need to do their work. A test therefore
// moves the engine clock first and then gives the threads real time.
class LinkLossTest : public NetFixture {
  protected:
    static Bytes mail(int count) {
        MAIL_NewMailNotify notify;
        notify.setCount(count);
        return GamePacketWriter::messageBytes(notify);
    }
    static qorReConnect* reConnect() { return qorSharedData::sharedData()->getReConnect(); }
    // Counts what the server has received so far by main type 80 and sub type 4 alone; the code
    // inside plays no part.
    size_t heartbeatsAtServer() const {
        size_t count = 0;
        for (const peer::GameTestMessage& message : m_tServer.messages()) {
            count += message.mainType == 80 && message.subType == 4 ? 1 : 0;
        }
        return count;
    }
    // The heartbeat thread queues its message on the clock's move; the test writes it.
    // The thread may have begun its sleep after the last move, so the clock is nudged
    // forward by a millisecond while waiting.
    bool heartbeatReaches(size_t count) {
        // The limit runs on real time, since the engine clock is moved by the loop itself.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (heartbeatsAtServer() < count) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            // The clock takes microseconds, so 1000 is one millisecond. A pass also sleeps at
            // least a real millisecond, so two seconds of waiting add at most about two seconds to
            // the engine clock.
            engine::Clock::getInstance().advance(1000);
            sendStep();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Gives the heartbeat thread time to act on the current clock.
    void settle() {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        sendStep();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

// A link that never connected: a refused connect, or a port that opens no socket.
class NeverConnectedTest : public LinkLossTest, public ::testing::WithParamInterface<int> {};

// The first frame counts one retry. Twenty more frames leave the count at 3, which shows that the
// retries end, and a single box shows that later frames do not repeat it.
TEST_P(NeverConnectedTest, IsTriedThreeTimesMoreThenShowsTheBoxOnce) {
    int port = GetParam();
    if (port == 0) {
        port = m_tServer.port();  // nothing listens there once the server stopped
    }
    m_tServer.stop();
    net()->startConnection(peer::GameTestServer::host(), port, 3, 4);
    EXPECT_FALSE(reConnect()->getIsConnectAreadySuccess());
    frame();
    EXPECT_EQ(1, packets()->getReconnectTimes());
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    EXPECT_EQ(3, packets()->getReconnectTimes());
    EXPECT_FALSE(packets()->getCheckOvertiemFlag());
    EXPECT_FALSE(net()->getNetSocketConnection()->getIsNetEffect());
    EXPECT_FALSE(reConnect()->getIsRoleReLogin());
    EXPECT_EQ(1, takeBoxesWith(kLeftGame));
}

// 0 stands for the stopped server's port; -1 and 70000 are outside 1-65535.
INSTANTIATE_TEST_SUITE_P(Ports, NeverConnectedTest, ::testing::Values(0, -1, 70000));

// Unlike a link that never came up, an established one gets no new connection: the count goes to
// 1, the server still sees just one client, and the re-login flag is set in place of the box.
TEST_F(LinkLossTest, AnErrorOnAnEstablishedLinkAsksForARelogin) {
    connect();
    EXPECT_TRUE(reConnect()->getIsConnectAreadySuccess());
    m_tServer.closeClient(0);
    // The root tick carries the re-login out in the same frame; no further frame runs here.
    ASSERT_TRUE(framesUntil([] { return reConnect()->getIsRoleReLogin(); }));
    EXPECT_EQ(1u, m_tServer.clientCount());  // no reconnect
    EXPECT_EQ(1, packets()->getReconnectTimes());
    EXPECT_EQ(0, takeBoxesWith(kLeftGame));
}

TEST_F(LinkLossTest, ErrorsWhileTheLostConnectionBoxShowsAreIgnored) {
    connect();
    // This flag is what makes the client pass over the error that the close below causes.
    qorSharedData::sharedData()->setIsServerOnGoing(true);
    m_tServer.closeClient(0);
    // The close must have happened before the frames start, or they could run while the link was
    // still whole and prove nothing.
    ASSERT_TRUE(m_tServer.waitForClosed(0, 2000));
    for (int i = 0; i < 20; ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(reConnect()->getIsRoleReLogin());
    EXPECT_EQ(0, packets()->getReconnectTimes());
    EXPECT_EQ(1u, m_tServer.clientCount());
}

TEST_F(LinkLossTest, HeartbeatsLeaveEveryElevenSecondsWithCodeOne) {
    connect();
    // One second short of the interval, so nothing may have left yet; the next second completes
    // the eleven. The same pair of steps then repeats for the second heartbeat.
    advanceSeconds(10);
    settle();
    EXPECT_EQ(0u, heartbeatsAtServer());
    advanceSeconds(1);
    ASSERT_TRUE(heartbeatReaches(1));
    advanceSeconds(10);
    settle();
    EXPECT_EQ(1u, heartbeatsAtServer());
    advanceSeconds(1);
    ASSERT_TRUE(heartbeatReaches(2));
    for (const peer::GameTestMessage& message : m_tServer.messages()) {
        // Must come before the cast result is used, and also shows that the server received
        // nothing but handshakes.
        ASSERT_NE(nullptr, message.as<SYSTEM_ShakeHands>());
        EXPECT_EQ(1, message.as<SYSTEM_ShakeHands>()->getCode());
    }
}

TEST_F(LinkLossTest, FortyFiveSecondsOfSilenceShowTheBoxOnceWithoutAReconnect) {
    connect();
    m_tServer.setSilent(true);
    // Exactly 45 seconds pass without the box; the limit has to be exceeded, so it takes the 46th
    // second below to show it.
    for (int second = 0; second < 45; ++second) {
        advanceSeconds(1);
        frame();
    }
    EXPECT_EQ(0, takeBoxesWith(kLeftGame));
    advanceSeconds(1);
    frame();
    // A further minute of silence, longer than the limit itself, must not add a second box.
    for (int second = 0; second < 60; ++second) {
        advanceSeconds(1);
        frame();
    }
    EXPECT_EQ(1, takeBoxesWith(kLeftGame));
    EXPECT_TRUE(m_tServer.waitForClosed(0, 2000));
    EXPECT_EQ(1u, m_tServer.clientCount());
    EXPECT_FALSE(net()->getNetSocketConnection()->getIsNetEffect());
}

// A hundred seconds is more than twice the silence limit, so the link lasts only if the answers
// reset the waiting time.
TEST_F(LinkLossTest, AnsweredHeartbeatsKeepTheLinkAlive) {
    connect();
    for (int second = 0; second < 100; ++second) {
        advanceSeconds(1);
        // True after 11, 22, 33 seconds and so on. At second 10 the expected count is 10 / 11 + 1
        // = 1, at second 21 it is 2, and at second 98, the last one, it is 9.
        if (second % 11 == 10) {
            ASSERT_TRUE(heartbeatReaches(static_cast<size_t>(second / 11 + 1)));
            // Waits for the answer to be taken in before the clock moves on.
            ASSERT_TRUE(framesUntil([&] { return packets()->getDelayTime() == 0; }));
        }
        frame();
    }
    EXPECT_EQ(0, takeBoxesWith(kLeftGame));
    EXPECT_EQ(1u, m_tServer.openClientCount());
}

// Every kind of broken framing from the server closes the link and takes the
// link-loss path (here: the re-login of an established link).
struct MalformedCase {
    // Becomes the test's name suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A function rather than a finished reply, so the packet is built when the test runs.
    std::function<GameTestReply()> reply;
};

// The change runs after the message is in place, so it can override length, count or magic of a
// packet that is otherwise complete.
GameTestReply packetWith(std::function<void(GameTestOutPacket&)> change, Bytes message) {
    GameTestOutPacket packet;
    packet.messages = {message};
    change(packet);
    GameTestReply reply;
    reply.packets = {packet};
    return reply;
}

// Overwrites only the length written inside the message; the bytes that follow stay as they were,
// so any value but the true one contradicts them.
Bytes mailWithLength(int32_t length) {
    MAIL_NewMailNotify notify;
    Bytes bytes = GamePacketWriter::messageBytes(notify);
    GamePacketWriter::setMessageLength(bytes, length);
    return bytes;
}

class MalformedInputTest : public LinkLossTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedInputTest, ClosesTheLinkAndAsksForARelogin) {
    connect();
    // Listens for 38/1, so that the empty m_vSeen at the end shows no message was handed on from a
    // broken packet.
    Recorder* recorder = handler(38, 1, true);
    (void)recorder;
    ASSERT_TRUE(m_tServer.push(0, GetParam().reply()));
    ASSERT_TRUE(framesUntil([] { return reConnect()->getIsRoleReLogin(); }));
    EXPECT_TRUE(m_tServer.waitForClosed(0, 2000));
    EXPECT_FALSE(packets()->getIsConnectionEnable());
    EXPECT_TRUE(m_vSeen.empty());
}

// The first six cases break the packet head around a message with length 13; the last three leave
// the packet as built and give the message a length of 6, 400 or -40. In countPastTheMessages the
// head announces 2 messages and 1 is there.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedInputTest,
    ::testing::Values(
        MalformedCase{"badMagic",
                      [] {
                          return packetWith(
                              [](GameTestOutPacket& p) {
                                  p.magic = {{'W', 'I', 'R', 'X'}};
                              },
                              mailWithLength(13));
                      }},
        MalformedCase{
            "packetShorterThanItsHead",
            [] { return packetWith([](GameTestOutPacket& p) { p.length = 17; }, mailWithLength(13)); }},
        MalformedCase{"packetAboveTheCap",
                      [] {
                          // Positive and close to the largest 32-bit int, so a test for negative
                          // lengths does not catch it; it takes the upper limit.
                          return packetWith([](GameTestOutPacket& p) { p.length = 0x7FFFFFF0; },
                                            mailWithLength(13));
                      }},
        MalformedCase{
            "negativeLength",
            [] { return packetWith([](GameTestOutPacket& p) { p.length = -5; }, mailWithLength(13)); }},
        MalformedCase{
            "negativeCount",
            [] { return packetWith([](GameTestOutPacket& p) { p.count = -1; }, mailWithLength(13)); }},
        MalformedCase{
            "countPastTheMessages",
            [] { return packetWith([](GameTestOutPacket& p) { p.count = 2; }, mailWithLength(13)); }},
        MalformedCase{"messageShorterThanItsFront",
                      [] { return packetWith([](GameTestOutPacket&) {}, mailWithLength(6)); }},
        MalformedCase{"messagePastThePacket",
                      [] { return packetWith([](GameTestOutPacket&) {}, mailWithLength(400)); }},
        MalformedCase{"negativeMessageLength",
                      [] { return packetWith([](GameTestOutPacket&) {}, mailWithLength(-40)); }}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST_F(LinkLossTest, SendingWhileTheLinkIsReplacedNeverCutsAPacket) {
    connect();
    std::atomic<bool> done{false};
    // A steady stream of requests from another thread, as the heartbeat thread makes them.
    std::thread requester([&] {
        for (int sent = 0; sent < 4000 && !done.load(); ++sent) {
            SYSTEM_ShakeHands* shake = new SYSTEM_ShakeHands();
            // Code 2 sets these requests apart from the heartbeat thread's own, which carry code
            // 1.
            shake->setCode(2);
            net()->sendRequest(shake);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    std::thread ticker([&] {
        while (!done.load()) {
            // Moves the engine clock 30 ms a step so that the heartbeat thread sends too; eleven
            // seconds take 367 steps.
            engine::Clock::getInstance().advance(30 * 1000);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // Pass i waits until the server has seen i + 1 clients in total, so each replacement starts
    // from a link that was really accepted.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(m_tServer.waitForClients(static_cast<size_t>(i + 1), 2000));
        // Gives the other threads time to send on the new link, so that its replacement falls into
        // running traffic.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        packets()->reconnectServer();
    }
    done = true;
    // Both threads are joined before the server's findings are read.
    requester.join();
    ticker.join();
    // A packet cut off by a replacement would reach the server incomplete, so its error list is
    // the actual check.
    std::vector<std::string> errors = m_tServer.errors();
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    EXPECT_GT(heartbeatsAtServer(), 0u);
}

}  // namespace
}  // namespace nettest
