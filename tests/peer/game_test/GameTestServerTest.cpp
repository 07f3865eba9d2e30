// The loopback game server against a raw socket client: framing both ways, decoding with
// the project's codec, scripted answers and the misbehaviours tests ask of it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ProtocolMessages.h"
#include "peer/game/GamePacketReader.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/game/GameTestServer.h"

using namespace peer;

namespace {

// Bounds the waits that are expected to succeed: they end as soon as the event comes, so the full
// time passes only on a failure. Checks that nothing arrives use short bounds of 50 or 200 ms,
// because they do run to the end.
const int kWaitMs = 3000;

// A blocking client socket with bounded reads.
class RawClient {
  public:
    // A constructor cannot use gtest's fatal assertions, so the outcome of connect is kept for the
    // test to check through connected().
    explicit RawClient(uint16_t port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(m_fd); }

    // Tells how connect ended in the constructor; it does not follow the link afterwards.
    bool connected() const { return m_connected; }
    void send(const Bytes& bytes) const {
        // MSG_NOSIGNAL turns a write to a closed link into an error result instead of a SIGPIPE
        // that would end the test process. A failed ASSERT leaves only this helper, so the calling
        // test runs on and is marked as failed.
        ASSERT_EQ(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }

    // Exactly count bytes, or fewer when the link closed or the bound passed.
    Bytes read(size_t count, int timeoutMs = kWaitMs) {
        Bytes out;
        // The end is fixed once, so many small arrivals share one bound instead of each starting a
        // new one.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (out.size() < count) {
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count());
            pollfd p{m_fd, POLLIN, 0};
            // A negative timeout would make poll wait forever, so the time left is checked first.
            if (left <= 0 || ::poll(&p, 1, left) <= 0) {
                break;
            }
            unsigned char buffer[4096];
            // Asking for no more than is missing leaves later bytes in the socket for the next
            // read, so a test can take two answers one after the other.
            const ssize_t got = ::recv(m_fd, buffer, std::min(sizeof buffer, count - out.size()), 0);
            // Zero is the end of the stream and a negative result an error such as a reset; both
            // count as closed. A timeout breaks out above and leaves m_closed as it was.
            if (got <= 0) {
                m_closed = true;
                break;
            }
            ++m_reads;
            out.insert(out.end(), buffer, buffer + got);
        }
        return out;
    }
    // True when the server closed the link within the bound.
    bool closedByServer(int timeoutMs = kWaitMs) {
        // Reads and discards up to 1 MiB, far more than these tests send, so it stops at the end
        // of the stream or at the bound. Call it only after taking the bytes the test still needs.
        read(1u << 20, timeoutMs);
        return m_closed;
    }
    int reads() const { return m_reads; }

  private:
    int m_fd = -1;
    bool m_connected = false;
    bool m_closed = false;
    // Successful recv calls over the client's whole life. TCP may join several writes into one
    // read, so this gives a lower bound on the server's writes, not their number.
    int m_reads = 0;
};

// Encodes the 10/91 request that most tests use as their scripted trigger; the phone text tells
// one request from another.
Bytes activation(const std::string& phone) {
    ACCOUNT_AccountActive message;
    message.setMobilePhone(phone);
    return GamePacketWriter::messageBytes(message);
}

// Frames ready-made message bytes as a client's packet. Each call uses a new writer, so the
// running check byte starts afresh for every packet, even when several go out on one link.
Bytes packetOf(std::vector<Bytes> messages, int32_t session, int32_t serial) {
    GamePacketWriter writer;
    GameTestOutPacket packet;
    packet.messages = std::move(messages);
    return writer.write(packet, session, serial);
}

// Cuts one packet off the front of bytes the client read.
GameTestPacket parseOne(const Bytes& bytes) {
    // The new reader knows nothing of earlier packets on the link, so callers compare heads and
    // messages but not the check byte. A failed EXPECT does not return early: the caller then gets
    // the packet as next() left it.
    GamePacketReader reader;
    reader.feed(bytes.data(), bytes.size());
    GameTestPacket packet;
    EXPECT_EQ(reader.next(packet), GamePacketReader::Result::Packet) << reader.error();
    return packet;
}

// Gives each test its own running server, so link numbers start at 0 and no script or record
// carries over. When the ASSERT in SetUp fails, gtest skips the test body.
class GameTestServerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_server.start()); }
    GameTestServer m_server;
};

}  // namespace

TEST(GamePacketWriterTest, RunningCheckByteOverPacketHeads) {
    // Three packets of one 13-byte message (length 31), session 0, serials 0, 1, 2.
    GamePacketWriter writer;
    // One writer and one reader serve all three packets, because the check byte runs on from
    // packet to packet; new ones inside the loop would lose that state.
    GamePacketReader reader;
    const unsigned char expected[] = {0x16, 0x03, 0x17};
    for (int32_t serial = 0; serial < 3; ++serial) {
        GameTestOutPacket packet;
        packet.messages.push_back(Bytes(13, 0x20));
        const Bytes bytes = writer.write(packet, 0, serial);
        ASSERT_EQ(bytes.size(), 32u);
        EXPECT_EQ(bytes.back(), expected[serial]) << serial;
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{'W', 'I', 'R', 'E'}));
        EXPECT_EQ(getInt32(bytes.data() + 8), serial);
        // The length covers the 18-byte head and the 13-byte message but not the check byte after
        // them: 18 + 13 = 31 of 32 bytes.
        EXPECT_EQ(getInt32(bytes.data() + 12), 31);
        EXPECT_EQ(getInt16(bytes.data() + 16), 1);

        reader.feed(bytes.data(), bytes.size());
        GameTestPacket parsed;
        ASSERT_EQ(reader.next(parsed), GamePacketReader::Result::Packet);
        EXPECT_EQ(parsed.expectedCheck, expected[serial]);
    }
}

TEST_F(GameTestServerTest, CutsAPacketSentInPiecesAndDecodesItsMessage) {
    RawClient client(m_server.port());
    ASSERT_TRUE(client.connected());
    const Bytes packet = packetOf({activation("abc")}, 5, 3);
    // Steps of 7 end at bytes 7, 14 and 21, so the 18-byte head itself is spread over three
    // writes. The pause makes it likely that the server reads the pieces apart.
    for (size_t at = 0; at < packet.size(); at += 7) {
        client.send(Bytes(packet.begin() + at, packet.begin() + std::min(packet.size(), at + 7)));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    auto message = m_server.nextMessage(kWaitMs);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->mainType, 10);
    EXPECT_EQ(message->subType, 91);
    EXPECT_EQ(message->session, 5);
    EXPECT_EQ(message->serial, 3);
    EXPECT_EQ(message->bytes, activation("abc"));
    ASSERT_NE(message->as<ACCOUNT_AccountActive>(), nullptr) << message->decodeProblem;
    EXPECT_EQ(message->as<ACCOUNT_AccountActive>()->getMobilePhone(), "abc");

    // Neither packets() nor errors() waits, so this relies on the server having recorded the
    // packet by the time its message can be taken from the queue.
    const std::vector<GameTestPacket> packets = m_server.packets();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0].check, packets[0].expectedCheck);
    EXPECT_TRUE(packets[0].problem.empty());
    EXPECT_TRUE(m_server.errors().empty());
}

TEST_F(GameTestServerTest, SeveralMessagesAndPacketsInOneWriteAreQueuedInOrder) {
    RawClient client(m_server.port());
    // Two messages share the first packet and the third has its own, which is why three messages
    // come out of the queue but two packets are counted below.
    Bytes bytes = packetOf({activation("a"), activation("bb")}, 0, 0);
    const Bytes second = packetOf({activation("ccc")}, 0, 1);
    bytes.insert(bytes.end(), second.begin(), second.end());
    client.send(bytes);
    for (const char* phone : {"a", "bb", "ccc"}) {
        auto message = m_server.nextMessage(kWaitMs);
        ASSERT_TRUE(message);
        ASSERT_NE(message->as<ACCOUNT_AccountActive>(), nullptr);
        EXPECT_EQ(message->as<ACCOUNT_AccountActive>()->getMobilePhone(), phone);
    }
    EXPECT_EQ(m_server.packets().size(), 2u);
}

TEST_F(GameTestServerTest, AnswersByScriptWithTheRequestSerialAfterTheDelay) {
    ACCOUNT_AccountActiveOk ok;
    GameTestReply first = GameTestReply::of(ok);
    first.delayMs = 150;
    m_server.script(10, 91, first);
    // The first reply was built before this change and must still carry flag 0; only the reply
    // built next carries -1.
    ok.setFlag(-1);
    m_server.script(10, 91, GameTestReply::of(ok));  // the second and every later answer

    RawClient client(m_server.port());
    for (int32_t serial = 4; serial < 7; ++serial) {
        // Taken before the send, so the measured time includes the whole delay and cannot fall
        // short of 150 ms when the server keeps to it.
        const auto sent = std::chrono::steady_clock::now();
        client.send(packetOf({activation("x")}, 7, serial));
        // An 18-byte head, an 8-byte message and the check byte make 27.
        const Bytes answer = client.read(18 + 8 + 1);
        ASSERT_EQ(answer.size(), 27u);
        const auto waited = std::chrono::steady_clock::now() - sent;
        if (serial == 4) {
            EXPECT_GE(waited, std::chrono::milliseconds(150));
        }
        const GameTestPacket packet = parseOne(answer);
        EXPECT_EQ(packet.session, 7);  // echoed
        EXPECT_EQ(packet.serial, serial);
        ASSERT_EQ(packet.messages.size(), 1u);
        EXPECT_EQ(packet.messages[0].mainType, 10);
        EXPECT_EQ(packet.messages[0].subType, 92);
        // Serial 4 uses up the first scripted reply; 5 and 6 both get the second, as the last one
        // keeps answering.
        EXPECT_EQ(packet.messages[0].flag, serial == 4 ? 0 : -1);
    }
}

TEST_F(GameTestServerTest, HeartbeatIsAnsweredWithItsThreeByteMessage) {
    RawClient client(m_server.port());
    SYSTEM_ShakeHands beat;
    beat.setCode(1);
    client.send(packetOf({GamePacketWriter::messageBytes(beat)}, 0, 9));
    auto message = m_server.waitForMessage(80, 4, kWaitMs);
    ASSERT_TRUE(message);
    ASSERT_NE(message->as<SYSTEM_ShakeHands>(), nullptr);
    EXPECT_EQ(message->as<SYSTEM_ShakeHands>()->getCode(), 1);

    const Bytes answer = client.read(22);
    ASSERT_EQ(answer.size(), 22u);
    EXPECT_EQ(getInt32(answer.data() + 8), 9);
    EXPECT_EQ(getInt32(answer.data() + 12), 21);
    EXPECT_EQ(getInt16(answer.data() + 16), 1);
    // The message fills bytes 18 to 20: a zero, then the main and sub type. Byte 21 is the check
    // byte, which gives 22 bytes and a length of 21.
    EXPECT_EQ(Bytes(answer.begin() + 18, answer.begin() + 21), (Bytes{0, 80, 4}));

    m_server.setAnswerHeartbeat(false);
    client.send(packetOf({GamePacketWriter::messageBytes(beat)}, 0, 10));
    // Seeing the second heartbeat arrive shows that the silence checked next is the server's
    // choice and not a request still on its way.
    ASSERT_TRUE(m_server.waitForMessage(80, 4, kWaitMs));
    EXPECT_TRUE(client.read(1, 200).empty());
}

TEST_F(GameTestServerTest, SetSessionReplacesTheEcho) {
    ACCOUNT_AccountActiveOk ok;
    m_server.script(10, 91, GameTestReply::of(ok));
    m_server.setSession(9);
    RawClient client(m_server.port());
    client.send(packetOf({activation("x")}, 3, 0));
    const Bytes answer = client.read(27);
    ASSERT_EQ(answer.size(), 27u);
    // The session lies at offset 4, after the magic. The request carried 3, so an echo would show
    // here as 3 instead of 9.
    EXPECT_EQ(getInt32(answer.data() + 4), 9);
}

// What a push puts on the wire, row by row.
TEST_F(GameTestServerTest, MisbehavioursPutExactlyTheirBytesOnTheWire) {
    ACCOUNT_AccountActiveOk ok;
    const Bytes message = GamePacketWriter::messageBytes(ok);  // 8 bytes
    Bytes pastEnd = message;
    // The message claims 400 bytes but still has 8. The packet is framed from the real size, so
    // its head stays right and only the message's own length lies.
    GamePacketWriter::setMessageLength(pastEnd, 400);

    struct Row {
        const char* name;
        GameTestReply reply;
        size_t bytes;   // on the wire
        int16_t count;  // of the first packet head
        int32_t length;
        bool magic;
        int minReads;
    };
    // Starts each row from the same valid one-message reply, so a row differs from "plain" only in
    // what its change sets.
    auto with = [&](auto change) {
        GameTestReply reply = GameTestReply::withMessages({message});
        change(reply);
        return reply;
    };
    std::vector<Row> rows = {
        {"plain", with([](GameTestReply&) {}), 27, 1, 26, true, 1},
        {"bad magic", with([](GameTestReply& r) {
             r.packets[0].magic = {{'X', 'I', 'R', 'E'}};
         }),
         27, 1, 26, false, 1},
        {"short length", with([](GameTestReply& r) { r.packets[0].length = 5; }), 27, 1, 5, true, 1},
        {"huge length", with([](GameTestReply& r) { r.packets[0].length = 0x7fffffff; }), 27, 1, 0x7fffffff,
         true, 1},
        {"count past the messages", with([](GameTestReply& r) { r.packets[0].count = 3; }), 27, 3, 26, true,
         1},
        {"message length past the end", GameTestReply::withMessages({pastEnd}), 27, 1, 26, true, 1},
        {"cut into writes", with([](GameTestReply& r) {
             // 27 bytes in pieces of 5 make six writes, 20 ms apart. The row asks for only three
             // reads, since a slow reader may get some pieces joined.
             r.chunkBytes = 5;
             r.chunkDelayMs = 20;
         }),
         27, 1, 26, true, 3},
        {"two packets in one write", with([](GameTestReply& r) {
             // Twice 27 bytes gives 54; the head checks below look at the first packet only.
             r.packets.push_back(r.packets[0]);
             r.oneWrite = true;
         }),
         54, 1, 26, true, 1},
        {"raw bytes after", with([](GameTestReply& r) {
             r.raw = {1, 2, 3};
         }),
         30, 1, 26, true, 1},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A server per row makes the row's client link 0 every time; the fixture's own server
        // stays idle here.
        GameTestServer server;
        ASSERT_TRUE(server.start());
        RawClient client(server.port());
        // connect can succeed before the server's thread has accepted the link, and push fails for
        // a link it does not know yet.
        ASSERT_TRUE(server.waitForClients(1, kWaitMs));
        ASSERT_TRUE(server.push(0, row.reply));
        const Bytes got = client.read(row.bytes);
        ASSERT_EQ(got.size(), row.bytes);
        EXPECT_EQ(Bytes(got.begin(), got.begin() + 4) == (Bytes{'W', 'I', 'R', 'E'}), row.magic);
        EXPECT_EQ(getInt32(got.data() + 8), -1);  // a push answers no request
        EXPECT_EQ(getInt32(got.data() + 12), row.length);
        EXPECT_EQ(getInt16(got.data() + 16), row.count);
        EXPECT_GE(client.reads(), row.minReads);
        EXPECT_TRUE(client.read(1, 50).empty());  // nothing more
    }
}

TEST_F(GameTestServerTest, ClosesTheLinkOrGoesSilentWhenAsked) {
    ACCOUNT_AccountActiveOk ok;
    GameTestReply closing = GameTestReply::of(ok);
    closing.after = GameTestReply::After::CloseLink;
    m_server.script(10, 91, closing);
    {
        RawClient client(m_server.port());
        client.send(packetOf({activation("x")}, 0, 0));
        EXPECT_EQ(client.read(27).size(), 27u);  // the answer, then the end of the stream
        // The client's socket is still open here, so the end of the stream can only come from the
        // server.
        EXPECT_TRUE(client.closedByServer());
        EXPECT_TRUE(m_server.waitForClosed(0, kWaitMs));
    }

    // Replies for one type are used in the order given, so without this the closing reply would
    // stay ahead of the silent one.
    m_server.clearScript();
    m_server.script(10, 91, GameTestReply::goSilent());
    RawClient client(m_server.port());
    client.send(packetOf({activation("x")}, 0, 0));
    ASSERT_TRUE(m_server.nextMessage(kWaitMs));
    SYSTEM_ShakeHands beat;
    client.send(packetOf({GamePacketWriter::messageBytes(beat)}, 0, 1));
    ASSERT_TRUE(m_server.waitForMessage(80, 4, kWaitMs));  // still read and recorded
    EXPECT_TRUE(m_server.isSilent());
    EXPECT_TRUE(client.read(1, 200).empty());  // but not answered
    EXPECT_FALSE(client.closedByServer(50));

    // The link in the block above was number 0, so this client is 1. Closing from the test works
    // on a silent server too.
    m_server.closeClient(1);
    EXPECT_TRUE(client.closedByServer());
}

TEST_F(GameTestServerTest, FaultyClientInputIsReported) {
    struct Row {
        const char* name;
        Bytes bytes;
        bool linkCloses;
    };
    Bytes badMagic = packetOf({activation("x")}, 0, 0);
    badMagic[0] = 'X';
    Bytes shortLength = packetOf({activation("x")}, 0, 0);
    // Byte 15 is the last of the four length bytes at offset 12. It makes the length 10, less than
    // the 18-byte head.
    shortLength[15] = 10;
    Bytes pastEnd = activation("x");
    GamePacketWriter::setMessageLength(pastEnd, 200);
    Bytes tooFew = activation("x");
    // Here and in the row before, only the length inside the message is wrong. The packet's own
    // length still shows where the next packet starts, so the link is expected to stay open.
    GamePacketWriter::setMessageLength(tooFew, 6);
    const std::vector<Row> rows = {
        {"bad magic", badMagic, true},
        {"length below the head", shortLength, true},
        {"message length past the packet end", packetOf({pastEnd}, 0, 0), false},
        {"message length below its head", packetOf({tooFew}, 0, 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameTestServer server;
        ASSERT_TRUE(server.start());
        RawClient client(server.port());
        client.send(row.bytes);
        // For the rows that keep the link, the 200 ms also give the server time to handle the
        // bytes before errors() is read, which does not wait.
        EXPECT_EQ(client.closedByServer(row.linkCloses ? kWaitMs : 200), row.linkCloses);
        ASSERT_EQ(server.errors().size(), 1u);
        // With a bound of 0 this only looks at the queue: a faulty message must be reported and
        // not queued.
        EXPECT_FALSE(server.nextMessage(0));
    }
}

TEST_F(GameTestServerTest, ServesSeveralClientsEachOnItsOwnLink) {
    ACCOUNT_AccountActiveOk ok;
    m_server.script(10, 91, GameTestReply::of(ok));
    RawClient first(m_server.port());
    RawClient second(m_server.port());
    ASSERT_TRUE(m_server.waitForClients(2, kWaitMs));
    // The later link asks first, so answers sent by order of arrival instead of by link would show
    // up as swapped serials.
    second.send(packetOf({activation("b")}, 2, 20));
    first.send(packetOf({activation("a")}, 1, 10));
    EXPECT_EQ(parseOne(first.read(27)).serial, 10);
    EXPECT_EQ(parseOne(second.read(27)).serial, 20);

    m_server.closeClient(0);
    EXPECT_TRUE(first.closedByServer());
    EXPECT_EQ(m_server.openClientCount(), 1u);
    // Link 0 is closed but its number is not passed on: a push to it fails, while link 1 goes on
    // working.
    EXPECT_FALSE(m_server.push(0, GameTestReply::of(ok)));
    EXPECT_TRUE(m_server.sendRaw(1, {9, 9}));
    EXPECT_EQ(second.read(2), (Bytes{9, 9}));
}

TEST_F(GameTestServerTest, WritesToOneLinkLeaveWholeInTheOrderQueued) {
    ACCOUNT_AccountActiveOk ok;
    GameTestReply paced = GameTestReply::of(ok);
    // 27 bytes in pieces of 4 make seven writes with six gaps of 15 ms, so the last piece leaves
    // about 90 ms after the first.
    paced.chunkBytes = 4;
    paced.chunkDelayMs = 15;
    m_server.script(10, 91, paced);
    MAIL_SendMailResult second;
    m_server.script(38, 5, GameTestReply::of(second));

    RawClient client(m_server.port());
    SYSTEM_ShakeHands beat;
    MAIL_SendMail other;
    // The paced reply's pieces are still on their way when the other two are queued.
    Bytes requests = packetOf({activation("x")}, 0, 1);
    const Bytes more = packetOf({GamePacketWriter::messageBytes(other)}, 0, 2);
    const Bytes heartbeat = packetOf({GamePacketWriter::messageBytes(beat)}, 0, 3);
    requests.insert(requests.end(), more.begin(), more.end());
    requests.insert(requests.end(), heartbeat.begin(), heartbeat.end());
    // All three requests go out in one write. The second and third answers have no delay of their
    // own, so only the order kept per link holds them back behind the paced one.
    client.send(requests);

    const size_t secondBytes = packetOf({GamePacketWriter::messageBytes(second)}, 0, 2).size();
    const Bytes got = client.read(27 + secondBytes + 22);
    ASSERT_EQ(got.size(), 27 + secondBytes + 22);
    // One reader takes the whole stream, so a piece of another answer inside the paced packet
    // would break the framing or the order of the serials.
    GamePacketReader reader;
    reader.feed(got.data(), got.size());
    const int32_t serials[] = {1, 2, 3};
    for (int32_t serial : serials) {
        GameTestPacket packet;
        ASSERT_EQ(reader.next(packet), GamePacketReader::Result::Packet) << reader.error();
        EXPECT_EQ(packet.serial, serial);
    }
    EXPECT_TRUE(client.read(1, 50).empty());
}

TEST_F(GameTestServerTest, ClosedLinksAreDroppedAndTheirNumbersNotReused) {
    for (int i = 0; i < 20; ++i) {
        RawClient client(m_server.port());
        // Waiting inside the loop makes sure the link was accepted before the client closes it at
        // the end of the pass. The count is of links ever accepted, so it grows to 20 although
        // each one closes.
        ASSERT_TRUE(m_server.waitForClients(static_cast<size_t>(i) + 1, kWaitMs));
    }
    RawClient last(m_server.port());
    ASSERT_TRUE(m_server.waitForClients(21, kWaitMs));
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(m_server.waitForClosed(static_cast<size_t>(i), kWaitMs));
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    // A closed link is dropped only when the server's thread next wakes, and there is no wait call
    // for that, so the count is polled up to the bound.
    while (m_server.keptLinkCount() > 1 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(m_server.keptLinkCount(), 1u);
    EXPECT_EQ(m_server.clientCount(), 21u);
    EXPECT_EQ(m_server.openClientCount(), 1u);
    // Number 3 belonged to a closed link and must reach nobody; the 21st client holds number 20.
    EXPECT_FALSE(m_server.sendRaw(3, {1}));
    EXPECT_TRUE(m_server.sendRaw(20, {7}));
    EXPECT_EQ(last.read(1), (Bytes{7}));
}

TEST_F(GameTestServerTest, HandlerGoesBeforeTheScriptAndRecordsCanBeTurnedOff) {
    ACCOUNT_AccountActiveOk ok;
    m_server.script(10, 91, GameTestReply::of(ok));
    m_server.setHandler([](const GameTestMessage& message, GameTestReply& reply) {
        // The pointer is used without a null check, which holds only because this test sends
        // nothing but activation messages.
        if (message.as<ACCOUNT_AccountActive>()->getMobilePhone() != "echo") {
            return false;  // left to the script
        }
        // Sends the request's own bytes back as the answer, so the reply can be told from the
        // scripted 10/92 message.
        reply = GameTestReply::withMessages({message.bytes});
        return true;
    });
    m_server.setKeepRecords(false);
    RawClient client(m_server.port());
    client.send(packetOf({activation("echo")}, 0, 1));
    const GameTestPacket echoed = parseOne(client.read(18 + activation("echo").size() + 1));
    ASSERT_EQ(echoed.messages.size(), 1u);
    EXPECT_EQ(echoed.messages[0].bytes, activation("echo"));
    client.send(packetOf({activation("other")}, 0, 2));
    const GameTestPacket scripted = parseOne(client.read(27));
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0].subType, 92);

    // Both answers have arrived by now, so the server has handled both messages and the empty
    // records are not just a matter of looking too early.
    EXPECT_EQ(m_server.queuedMessageCount(), 0u);
    EXPECT_TRUE(m_server.messages().empty());
    EXPECT_TRUE(m_server.packets().empty());
}
