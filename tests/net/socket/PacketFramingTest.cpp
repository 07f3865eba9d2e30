// Packets as the connection writes them and as it cuts them from the socket.
#include <gtest/gtest.h>

#include "ProtocolMessages.h"
#include "net/socket/NetFixture.h"
#include "peer/game/GamePacketWriter.h"

namespace nettest {
namespace {

using peer::Bytes;
using peer::GamePacketWriter;
using peer::GameTestOutPacket;
using peer::GameTestReply;

// The server side is polled in real time because the socket is real, while the client side moves
// on as frames run. A test therefore waits with serverHas for what it sent and with framesUntil
// for what it should receive.
class PacketFramingTest : public NetFixture {
  protected:
    static Bytes mail(int count) {
        MAIL_NewMailNotify notify;
        notify.setCount(count);
        return GamePacketWriter::messageBytes(notify);
    }
    // Waits until the server has the given number of messages of the pair.
    bool serverHas(signed char mainType, signed char subType, size_t count) {
        // The bound is real time and does not depend on the manual engine clock. The test below is
        // "at least count", so extra messages pass too; a caller that needs the exact number has
        // to check it itself.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            size_t seen = 0;
            for (const peer::GameTestMessage& message : m_tServer.messages()) {
                seen += message.mainType == mainType && message.subType == subType ? 1 : 0;
            }
            if (seen >= count) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    void sendHeartbeat() {
        SYSTEM_ShakeHands* shake = new SYSTEM_ShakeHands();
        shake->setCode(1);
        net()->sendRequest(shake);
        // Writes the request unless the sending thread has already done so; either way one call
        // puts one packet on the wire.
        sendStep();
    }
};

TEST_F(PacketFramingTest, SerialsCountUpAndTheCheckByteRunsOverEveryHead) {
    connect();
    for (int i = 0; i < 3; ++i) {
        sendHeartbeat();
    }
    ASSERT_TRUE(serverHas(80, 4, 3));
    std::vector<peer::GameTestPacket> sent = m_tServer.packets();
    // The loop below indexes three packets, so any other number has to end the test here.
    ASSERT_EQ(3u, sent.size());
    const unsigned char checks[] = {0x16, 0x03, 0x17};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0, sent[i].session);
        EXPECT_EQ(i, sent[i].serial);
        EXPECT_EQ(31, sent[i].length);
        EXPECT_EQ(1, sent[i].count);
        // The literals fix the byte for serials 0, 1 and 2, and the next line compares it with the
        // value the server side expects. A change made alike on both sides would pass that
        // comparison but fail this one.
        EXPECT_EQ(checks[i], sent[i].check) << "packet " << i;
        EXPECT_EQ(sent[i].expectedCheck, sent[i].check);
    }
    EXPECT_TRUE(m_tServer.errors().empty());
}

TEST_F(PacketFramingTest, TheSessionOfAReceivedPacketGoesOutWithTheNextRequest) {
    connect();
    m_tServer.setSession(7);
    handler(38, 1, true);
    ASSERT_TRUE(m_tServer.push(0, GameTestReply::withMessages({mail(1)})));
    // The client takes the session from a packet it receives, so a frame must handle this one
    // before the heartbeat is written; a heartbeat sent earlier could still carry session 0.
    ASSERT_TRUE(framesUntil([&] { return m_vSeen.size() == 1; }));
    sendHeartbeat();
    ASSERT_TRUE(serverHas(80, 4, 1));
    EXPECT_EQ(7, m_tServer.packets().back().session);
}

TEST_F(PacketFramingTest, ASecondRequestWritesTheWaitingOneFirstOnTheCallersThread) {
    connect();
    MAIL_NewMailNotify* first = new MAIL_NewMailNotify();
    MAIL_NewMailNotify* second = new MAIL_NewMailNotify();
    first->setCount(1);
    second->setCount(2);
    // Without the sending thread (which may not have made its first step yet), only
    // the second call writes.
    net()->stopThread();
    net()->sendRequest(first);
    net()->sendRequest(second);
    // The request left over is the second: sending it pushed the first one out and then took its
    // place in the queue.
    EXPECT_EQ(1u, packets()->getSendQueueSize());
    ASSERT_TRUE(serverHas(38, 1, 1));
    EXPECT_EQ(1, m_tServer.messages()[0].as<MAIL_NewMailNotify>()->getCount());
    sendStep();
    ASSERT_TRUE(serverHas(38, 1, 2));
    EXPECT_EQ(0u, packets()->getSendQueueSize());
}

TEST_F(PacketFramingTest, APacketLargerThanTheSocketTakesAtOnceLeavesWhole) {
    connect();
    const int size = 3 * 1024 * 1024;
    DynArray<signed char> data(size);
    for (int i = 0; i < size; ++i) {
        // The pattern repeats every 256 bytes and holds each byte value once in that span (i = 19
        // gives 133, stored as -123). A piece that arrives out of place therefore shows in the
        // comparison unless it is off by a multiple of 256.
        data[i] = static_cast<signed char>(i * 7);
    }
    ACCOUNT_CreateRoleActorOk* big = new ACCOUNT_CreateRoleActorOk();
    big->setData(data);
    net()->sendRequest(big);
    sendStep();
    std::optional<peer::GameTestMessage> arrived = m_tServer.waitForMessage(10, 11, 5000);
    ASSERT_TRUE(arrived.has_value());
    ASSERT_NE(nullptr, arrived->as<ACCOUNT_CreateRoleActorOk>());
    EXPECT_TRUE(arrived->as<ACCOUNT_CreateRoleActorOk>()->getData() == data);
    EXPECT_TRUE(m_tServer.errors().empty());
    // The link is still usable afterwards.
    sendHeartbeat();
    EXPECT_TRUE(serverHas(80, 4, 1));
}

// How the server's bytes are cut on the way; every case carries the same three
// messages in its packets and must deliver them whole, one per frame.
struct CutCase {
    const char* name;
    // Bytes per piece; 0 leaves the write uncut.
    size_t chunkBytes;
    // When set, mail 13 travels in a packet of its own instead of ending the first one.
    bool twoPackets;
};

class PacketCuttingTest : public PacketFramingTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(PacketCuttingTest, MessagesArriveWholeAndOnePerFrame) {
    connect();
    handler(38, 1, true);
    GameTestReply reply;
    GameTestOutPacket first;
    // The handler is registered for main type 38, so the heartbeat answer between the two mails
    // must neither be recorded nor cost a frame of its own.
    first.messages = {mail(11), GamePacketWriter::heartbeatAnswer(), mail(12)};
    GameTestOutPacket second;
    second.messages = {mail(13)};
    if (GetParam().twoPackets) {
        reply.packets = {first, second};
        reply.oneWrite = true;
    } else {
        first.messages.push_back(mail(13));
        reply.packets = {first};
    }
    reply.chunkBytes = GetParam().chunkBytes;
    reply.chunkDelayMs = GetParam().chunkBytes > 0 ? 1 : 0;
    ASSERT_TRUE(m_tServer.push(0, reply));
    // All bytes in: the frames that follow each deliver exactly one message.
    ASSERT_TRUE(framesUntil([&] { return !m_vSeen.empty(); }, 4000));
    // This wait runs frames as well, so one to three mails may already be recorded when it ends.
    // With one seen and two queued the sum is 3, and the loop below then needs exactly two frames.
    ASSERT_TRUE(framesUntil([&] { return packets()->getReceiveQueueSize() + m_vSeen.size() >= 3; }, 4000));
    size_t before = m_vSeen.size();
    while (m_vSeen.size() < 3) {
        frame();
        // Fails both for a frame that delivers nothing and for one that delivers two messages.
        ASSERT_EQ(before + 1, m_vSeen.size());
        before = m_vSeen.size();
    }
    // One frame more than needed, to show that no mail is delivered twice.
    frame();
    EXPECT_EQ(3u, m_vSeen.size());
}

// The last argument turns each case's name into the test name; GoogleTest requires these names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cuts, PacketCuttingTest,
                         ::testing::Values(CutCase{"whole", 0, false}, CutCase{"byteByByte", 1, false},
                                           CutCase{"sevenByteReads", 7, true},
                                           CutCase{"twoInOneWrite", 0, true}),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST_F(PacketFramingTest, HandlersGetTheDecodedFieldsInOrder) {
    connect();
    std::vector<int> counts;
    Recorder* recorder = handler(38, 1, true);
    recorder->m_fnAfter = [&](AbstractData* message) {
        // Recorder keeps the types but no body fields, so the hook reads the count while the
        // message is being offered. The cast holds because this test pushes no other message of
        // main type 38.
        counts.push_back(static_cast<MAIL_NewMailNotify*>(message)->getCount());
    };
    GameTestReply reply =
        GameTestReply::withMessages({mail(11), GamePacketWriter::heartbeatAnswer(), mail(12)});
    reply.chunkBytes = 5;
    ASSERT_TRUE(m_tServer.push(0, reply));
    ASSERT_TRUE(framesUntil([&] { return counts.size() == 2; }));
    EXPECT_EQ((std::vector<int>{11, 12}), counts);
    EXPECT_TRUE(packets()->getIsReceivedMessage());
}

TEST_F(PacketFramingTest, AnUnknownPairIsDroppedAndLaterMessagesStillArrive) {
    connect();
    // Registered so that the unknown message would leave an entry with tag 1 if it were dispatched
    // after all.
    handler(10, 1, true);
    handler(38, 2, true);
    const Bytes unknown = {0x00, 10, 25, 0, 0, 0, 8, 0};
    ASSERT_TRUE(m_tServer.push(0, GameTestReply::withMessages({unknown, mail(5)})));
    ASSERT_TRUE(framesUntil([&] { return !m_vSeen.empty(); }));
    // The unknown message lies ahead of the mail in the same packet. A single entry with tag 2
    // thus shows that it was skipped and that the cut to the next message was still right.
    ASSERT_EQ(1u, m_vSeen.size());
    EXPECT_EQ(2, m_vSeen[0].tag);
}

}  // namespace
}  // namespace nettest
