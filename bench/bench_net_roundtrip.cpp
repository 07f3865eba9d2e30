// The game link on loopback: a request and its reply through the loopback game server, and
// messages per second through the packet layer, beside a raw socket echo of the same packet
// bytes. The connection logs two lines per packet it writes; those go to /dev/null while
// the benchmark's own report keeps the original standard output.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <streambuf>
#include <thread>

#include "AbstractData.h"
#include "ProtocolCreator.h"
#include "ProtocolMessages.h"
#include "ProtocolReader.h"
#include "engine/base/AutoreleasePool.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/game/GameTestServer.h"

using peer::Bytes;
using peer::GamePacketWriter;
using peer::GameTestMessage;
using peer::GameTestOutPacket;
using peer::GameTestReply;
using peer::GameTestServer;

namespace {

const char* kPhone = "13800000000";
// Limits each wait for an answer, so a lost reply ends a benchmark with an error instead of
// leaving it polling forever.
const auto kGiveUp = std::chrono::seconds(5);

// Carries the same phone number as requestPacket, so the packet connection and the raw clients
// send the same message. Each call makes a new heap object, which the benchmarks hand to send or
// sendRequest.
ACCOUNT_AccountActive* newRequest() {
    ACCOUNT_AccountActive* request = new ACCOUNT_AccountActive();
    request->setMobilePhone(kPhone);
    return request;
}

// The packet the connection writes for one request.
Bytes requestPacket() {
    ACCOUNT_AccountActive request;
    request.setMobilePhone(kPhone);
    GamePacketWriter writer;
    GameTestOutPacket packet;
    packet.messages.push_back(GamePacketWriter::messageBytes(request));
    return writer.write(packet, 0, 0);
}

// A game server that answers every request with a packet carrying the same message.
bool startEchoingPeer(GameTestServer& server) {
    // Returns false without setting a handler when the server cannot start. The handler is in
    // place before the caller opens its first connection.
    if (!server.start()) {
        return false;
    }
    server.setKeepRecords(false);
    server.setHandler([](const GameTestMessage& message, GameTestReply& reply) {
        // Copying the request's own bytes into the reply matters to the raw clients: they read
        // back exactly as many bytes as they sent, so a longer or shorter answer would break their
        // count.
        reply = GameTestReply::withMessages({message.bytes});
        return true;
    });
    return true;
}

// One connected client socket, blocking, without send delay.
class RawLink {
  public:
    // A failure shows only through connected(). If no socket could be made, the descriptor is -1,
    // connect fails on it and the destructor closes nothing.
    explicit RawLink(uint16_t port) {
        m_nFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Turns off the delay that holds back small writes until earlier data is acknowledged,
        // which would otherwise distort the time of these short packets.
        const int on = 1;
        ::setsockopt(m_nFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        m_bConnected = ::connect(m_nFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    // Takes over a descriptor from accept; the destructor closes it, so the caller must not.
    explicit RawLink(int acceptedFd) : m_nFd(acceptedFd), m_bConnected(acceptedFd >= 0) {}
    ~RawLink() {
        if (m_nFd >= 0) {
            ::close(m_nFd);
        }
    }
    // A copy would close the same descriptor a second time, perhaps after the system had given its
    // number to another socket.
    RawLink(const RawLink&) = delete;
    RawLink& operator=(const RawLink&) = delete;

    bool connected() const { return m_bConnected; }
    bool sendAll(const unsigned char* data, size_t size) {
        while (size > 0) {
            // send may take only part of the data: if 60 of 100 bytes go out, the pointer moves on
            // by 60 and the loop sends the remaining 40. MSG_NOSIGNAL turns a write to a closed
            // link into an error return instead of a signal that would end the process.
            const ssize_t sent = ::send(m_nFd, data, size, MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }
    // Polls without blocking, as the game's client polls its socket, so that every variant
    // waits for its answer the same way.
    bool readExact(unsigned char* data, size_t size) {
        // One deadline covers the whole read, not each recv, and it is checked only when nothing
        // is waiting.
        const auto end = std::chrono::steady_clock::now() + kGiveUp;
        while (size > 0) {
            const ssize_t got = ::recv(m_nFd, data, size, MSG_DONTWAIT);
            // Besides data there are three outcomes: 0 means the other side closed, EAGAIN or
            // EWOULDBLOCK means nothing has arrived yet and the loop tries again, and other errors
            // end the read.
            if (got > 0) {
                data += got;
                size -= static_cast<size_t>(got);
            } else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) ||
                       std::chrono::steady_clock::now() > end) {
                return false;
            }
        }
        return true;
    }
    // Whatever arrives, until the link closes.
    ssize_t readSome(unsigned char* data, size_t size) { return ::recv(m_nFd, data, size, 0); }

  private:
    int m_nFd = -1;
    bool m_bConnected = false;
};

// Sends back every byte of one client, on its own thread.
class RawEchoServer {
  public:
    RawEchoServer() {
        m_nListenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0 in the zeroed address, so the system picks a free one at bind and
        // getsockname reads it back.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(m_nListenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_nListenFd, 4) == 0 &&
            ::getsockname(m_nListenFd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            // Reached only when bind, listen and getsockname all succeed. Otherwise port() stays 0
            // and no thread exists, which the destructor allows for by testing joinable().
            m_uPort = ntohs(address.sin_port);
            m_tThread = std::thread(&RawEchoServer::run, this);
        }
    }
    ~RawEchoServer() {
        // The order matters: the flag is set first, then the shutdowns wake a thread blocked in
        // accept, recv or send, then the join waits for it. The listening descriptor is closed
        // last, when the thread can no longer use it.
        m_bStopping = true;
        ::shutdown(m_nListenFd, SHUT_RDWR);
        const int fd = m_nClientFd.load();
        if (fd >= 0) {
            ::shutdown(fd, SHUT_RDWR);
        }
        if (m_tThread.joinable()) {
            m_tThread.join();
        }
        ::close(m_nListenFd);
    }
    RawEchoServer(const RawEchoServer&) = delete;
    RawEchoServer& operator=(const RawEchoServer&) = delete;

    uint16_t port() const { return m_uPort; }

  private:
    void run() {
        const int fd = ::accept(m_nListenFd, nullptr, nullptr);
        if (fd < 0) {
            return;
        }
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Published before the loop first reads m_bStopping, while the destructor sets that flag
        // before it reads this descriptor. At least one side therefore sees the other's write, and
        // the join cannot hang on a recv that nobody wakes.
        m_nClientFd = fd;
        RawLink link(fd);
        unsigned char buffer[64 * 1024];
        while (!m_bStopping) {
            const ssize_t got = link.readSome(buffer, sizeof buffer);
            // A result of 0 means that the client closed its link, the usual end of the thread.
            // Bytes go back in whatever pieces they arrive, without regard to packet borders.
            if (got <= 0 || !link.sendAll(buffer, static_cast<size_t>(got))) {
                break;
            }
        }
        // Cleared before link closes the descriptor on return, so a later look at m_nClientFd does
        // not find a number that may already belong to another socket.
        m_nClientFd = -1;
    }

    int m_nListenFd = -1;
    uint16_t m_uPort = 0;
    std::atomic<int> m_nClientFd{-1};
    std::atomic<bool> m_bStopping{false};
    std::thread m_tThread;
};

// The next received message of the packet connection, decoded as dispatch decodes it;
// null when none came in time.
AbstractData* receiveOne(WNetSocketConnection& connection) {
    const auto end = std::chrono::steady_clock::now() + kGiveUp;
    // The queue is asked before the socket, so a message left over from an earlier receiveListener
    // call is taken at once. After that the loop polls without sleeping.
    ProtocolReader* reader = connection.popDispatchProtocol();
    while (reader == nullptr) {
        if (std::chrono::steady_clock::now() > end) {
            return nullptr;
        }
        connection.receiveListener();
        reader = connection.popDispatchProtocol();
    }
    // An unknown type or a failed decoding also gives null, so callers cannot tell it from a
    // timeout. The reader is deleted in every case, but only after decoding has read from it; the
    // caller deletes the returned message.
    AbstractData* message = ProtocolCreator::New(reader->getMainType(), reader->getSubType());
    if (message != nullptr && !message->protocolReaderToAbstractData(reader)) {
        delete message;
        message = nullptr;
    }
    delete reader;
    return message;
}

// A handler target for the network manager that counts what it is offered.
class ReplyCounter : public engine::Object {
  public:
    bool onMessage(AbstractData* message) {
        // Only sub type 91 raises the count. Another message is accepted as well, but leaves
        // BM_Manager_RoundTrip waiting.
        m_nSeen += message->getSubType() == 91 ? 1 : 0;
        return true;
    }
    int m_nSeen = 0;
};

// ---- round trips ----

void BM_RawEcho_RoundTrip(benchmark::State& state) {
    RawEchoServer echo;
    // Declared after the server and so destroyed first: closing the client's end lets the echo
    // thread leave its recv before the server's destructor joins it.
    RawLink link(echo.port());
    if (!link.connected()) {
        state.SkipWithError("no echo server");
        return;
    }
    const Bytes packet = requestPacket();
    Bytes back(packet.size());
    for (auto _ : state) {
        if (!link.sendAll(packet.data(), packet.size()) || !link.readExact(back.data(), back.size())) {
            state.SkipWithError("echo lost");
            break;
        }
    }
    // The factor 2 counts every packet once on its way out and once on its way back.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(packet.size()) *
                            2);
}
// Wall-clock time is used because the answer is made on another thread, whose work the default CPU
// time of the calling thread would leave out.
BENCHMARK(BM_RawEcho_RoundTrip)->UseRealTime();

// The same bytes through the game server: cut, decoded and answered in a new packet.
void BM_Peer_RoundTrip_RawClient(benchmark::State& state) {
    GameTestServer server;
    if (!startEchoingPeer(server)) {
        state.SkipWithError("no game server");
        return;
    }
    RawLink link(server.port());
    const Bytes packet = requestPacket();
    Bytes back(packet.size());
    for (auto _ : state) {
        if (!link.sendAll(packet.data(), packet.size()) || !link.readExact(back.data(), back.size())) {
            state.SkipWithError("no answer");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(packet.size()) *
                            2);
}
BENCHMARK(BM_Peer_RoundTrip_RawClient)->UseRealTime();

// The game's packet connection: queue, write the packet, poll until the answer is cut and
// decoded.
void BM_Connection_RoundTrip(benchmark::State& state) {
    GameTestServer server;
    if (!startEchoingPeer(server)) {
        state.SkipWithError("no game server");
        return;
    }
    WNetSocketConnection connection(GameTestServer::host(), server.port(), 0, 0, nullptr, nullptr, nullptr,
                                    nullptr, nullptr);
    for (auto _ : state) {
        // send and sendListener are both called from this thread, so each iteration is one
        // complete request and answer, with no other request under way.
        connection.send(newRequest(), true);
        connection.sendListener();
        AbstractData* reply = receiveOne(connection);
        if (reply == nullptr) {
            state.SkipWithError("no answer");
            break;
        }
        benchmark::DoNotOptimize(reply);
        delete reply;
    }
}
BENCHMARK(BM_Connection_RoundTrip)->UseRealTime();

// The network manager: request, the sending step, then frames until the handler saw the
// answer. The step is called directly, so the sending thread's 30 ms sleep is not timed.
void BM_Manager_RoundTrip(benchmark::State& state) {
    GameTestServer server;
    if (!startEchoingPeer(server)) {
        state.SkipWithError("no game server");
        return;
    }
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->startConnection(GameTestServer::host(), server.port(), 0, 0);
    ReplyCounter* counter = new ReplyCounter();
    net->registerHandleSegment(handlesegment_selector(&ReplyCounter::onMessage), counter, 10);
    for (auto _ : state) {
        // The count is never reset; the wait ends when it differs from this value, for instance
        // when it goes from 0 to 1 in the first iteration.
        const int before = counter->m_nSeen;
        net->sendRequest(newRequest());
        net->sendNetData();
        const auto end = std::chrono::steady_clock::now() + kGiveUp;
        while (counter->m_nSeen == before && std::chrono::steady_clock::now() < end) {
            // A new pool scope for every turn keeps autoreleased objects from piling up while the
            // loop polls.
            engine::PoolScope pool;
            net->handleSegment();
        }
        // The loop also ends at its deadline, so an unchanged count here means that no answer was
        // seen.
        if (counter->m_nSeen == before) {
            state.SkipWithError("no answer");
            break;
        }
    }
    // The counter is taken off the manager before its reference from new is released, so no
    // message is offered to it afterwards.
    net->unRegisterHandleSegment(counter);
    net->closeConnection();
    counter->release();
}
BENCHMARK(BM_Manager_RoundTrip)->UseRealTime();

// ---- messages per second ----

// The packets of a burst, each in its own write, echoed back whole.
void BM_RawEcho_Messages(benchmark::State& state) {
    const size_t burst = static_cast<size_t>(state.range(0));
    RawEchoServer echo;
    RawLink link(echo.port());
    if (!link.connected()) {
        state.SkipWithError("no echo server");
        return;
    }
    const Bytes packet = requestPacket();
    // Room for the whole burst, since a byte stream may join or split the packets and only the
    // total length is certain.
    Bytes back(packet.size() * burst);
    for (auto _ : state) {
        // Nothing is read until the whole burst is written, so the echoes wait in the socket
        // buffers. With a burst too large for them, the echo thread would block in its send and
        // then this thread in its own.
        for (size_t i = 0; i < burst; ++i) {
            if (!link.sendAll(packet.data(), packet.size())) {
                state.SkipWithError("echo lost");
                return;
            }
        }
        if (!link.readExact(back.data(), back.size())) {
            state.SkipWithError("echo lost");
            return;
        }
    }
    // Items are messages, so one iteration with the argument 64 counts as 64.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(burst));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(packet.size() * burst * 2));
}
BENCHMARK(BM_RawEcho_Messages)->Arg(64)->UseRealTime();

// The same burst through the game server, from a raw socket.
void BM_Peer_Messages_RawClient(benchmark::State& state) {
    const size_t burst = static_cast<size_t>(state.range(0));
    GameTestServer server;
    if (!startEchoingPeer(server)) {
        state.SkipWithError("no game server");
        return;
    }
    RawLink link(server.port());
    const Bytes packet = requestPacket();
    Bytes back(packet.size() * burst);
    for (auto _ : state) {
        for (size_t i = 0; i < burst; ++i) {
            if (!link.sendAll(packet.data(), packet.size())) {
                state.SkipWithError("link lost");
                return;
            }
        }
        if (!link.readExact(back.data(), back.size())) {
            state.SkipWithError("answers lost");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(burst));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(packet.size() * burst * 2));
}
BENCHMARK(BM_Peer_Messages_RawClient)->Arg(64)->UseRealTime();

// A burst of requests through the packet connection (one packet each) and every answer
// cut and decoded.
void BM_Connection_Messages(benchmark::State& state) {
    const int burst = static_cast<int>(state.range(0));
    GameTestServer server;
    if (!startEchoingPeer(server)) {
        state.SkipWithError("no game server");
        return;
    }
    WNetSocketConnection connection(GameTestServer::host(), server.port(), 0, 0, nullptr, nullptr, nullptr,
                                    nullptr, nullptr);
    // Worked out once outside the timing. The byte rate rests on the connection writing packets as
    // long as those of requestPacket.
    const size_t packetSize = requestPacket().size();
    for (auto _ : state) {
        for (int i = 0; i < burst; ++i) {
            connection.send(newRequest(), true);
            // Called after each send, so that every request is written out before the next one is
            // queued.
            connection.sendListener();
        }
        // Expects exactly one answer per request; a single missing or undecodable one ends the
        // benchmark before its rates are set.
        for (int i = 0; i < burst; ++i) {
            AbstractData* reply = receiveOne(connection);
            if (reply == nullptr) {
                state.SkipWithError("answers lost");
                return;
            }
            delete reply;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * burst);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(packetSize) *
                            burst * 2);
}
BENCHMARK(BM_Connection_Messages)->Arg(64)->UseRealTime();

// Writes to a file descriptor, so that the report can keep the original standard output.
class FdBuffer : public std::streambuf {
  public:
    // Sets up no put area, so nothing is held back and no flush is needed. The descriptor is only
    // borrowed and is not closed here.
    explicit FdBuffer(int fd) : m_nFd(fd) {}

  protected:
    int_type overflow(int_type ch) override {
        // An end-of-file argument carries no character to write; not_eof reports success, since
        // returning eof would mean failure.
        if (ch == traits_type::eof()) {
            return traits_type::not_eof(ch);
        }
        const char c = traits_type::to_char_type(ch);
        return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
    }
    // Repeats after partial writes. On an error it returns the smaller number of bytes written,
    // from which the stream learns of the failure.
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        std::streamsize done = 0;
        while (done < size) {
            const ssize_t written = ::write(m_nFd, data + done, static_cast<size_t>(size - done));
            if (written <= 0) {
                break;
            }
            done += written;
        }
        return done;
    }

  private:
    int m_nFd;
};

}  // namespace

int main(int argc, char** argv) {
    // Sends text already waiting in std::cout to the original output before the descriptor beneath
    // it changes.
    std::cout.flush();
    const int report = ::dup(STDOUT_FILENO);
    const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    FdBuffer buffer(report);
    std::streambuf* original = std::cout.rdbuf();
    // Redirects only if both descriptors were opened; otherwise the report and the log lines share
    // the normal output. After the switch std::cout writes through buffer to the saved descriptor,
    // while anything written straight to descriptor 1, as printf does, ends in /dev/null.
    if (report >= 0 && sink >= 0) {
        std::cout.rdbuf(&buffer);
        ::dup2(sink, STDOUT_FILENO);
    }
    int status = 0;
    benchmark::Initialize(&argc, argv);
    // An unknown argument makes the program exit with 1 without running a benchmark.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        status = 1;
    } else {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    std::cout.flush();
    // buffer is a local of main, and std::cout is flushed once more at program exit, so it must
    // have its own buffer back before main returns.
    std::cout.rdbuf(original);
    return status;
}
