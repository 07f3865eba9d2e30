// A game server for tests: listens on 127.0.0.1 on an ephemeral port, accepts any number of
// clients on its own thread, cuts what they send into packets and messages (decoded with
// the project's factory and codec) and queues those for the test, and answers by script.
// It can also misbehave on purpose: cut packets into many writes, put several packets in
// one write, lie in a head or a message length, send raw bytes, go silent, close the link.
// It runs in real time: delays are milliseconds of wall time, waits have real-time bounds.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "peer/game/GamePacketReader.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/game/GameTestRecords.h"

namespace peer {

class GameTestServer {
  public:
    // Sees every message first; returns true and fills the reply to answer it itself (an
    // empty reply answers nothing), false to leave it to the script. It
    // runs on the server's thread with the server's lock held, so it must not call the
    // server.
    using Handler = std::function<bool(const GameTestMessage&, GameTestReply&)>;

    GameTestServer();
    // Stops the thread and closes every link.
    ~GameTestServer();
    GameTestServer(const GameTestServer&) = delete;
    GameTestServer& operator=(const GameTestServer&) = delete;

    // Binds 127.0.0.1 on a free port and starts serving; false on failure.
    bool start();
    void stop();
    uint16_t port() const { return m_uPort; }
    static const char* host() { return "127.0.0.1"; }

    // Script: the replies to a request of this main and sub type, used one per request in
    // the order given; the last one keeps answering. Unscripted requests get no answer,
    // except the heartbeat (80/4), answered with its three-byte answer unless turned off.
    void script(signed char mainType, signed char subType, const GameTestReply& reply);
    void clearScript();
    void setHandler(Handler handler);
    void setAnswerHeartbeat(bool answer);
    // Session value of the packets the server writes: by default the one the client's
    // request carried (for a push, the last one the client sent, 0 before any).
    void setSession(int32_t session);
    void echoSession();
    // A silent server keeps reading and recording but answers nothing (scripted replies
    // still waiting are dropped); pushes and raw bytes from the test still go out.
    void setSilent(bool silent);
    bool isSilent() const;
    // A slow reader: the kernel receive buffer of links accepted from now on (0 leaves the
    // system's), and how much each link reads at a time and how often (bytes 0 stops
    // reading; everyMs 0 reads whenever data waits). By default it reads all, at once.
    void setReceiveBuffer(int bytes);
    void setReadPace(size_t bytes, int everyMs);

    // Sends to one client now (after the reply's delay); unset serials are -1. False when
    // there is no such open link.
    bool push(size_t client, const GameTestReply& reply);
    bool sendRaw(size_t client, const Bytes& bytes);
    // Closes one link from the server's side.
    void closeClient(size_t client);

    // Links accepted so far, and those still open.
    size_t clientCount() const;
    size_t openClientCount() const;
    // Links the server still holds state for: the open ones (a closed one is dropped
    // when the server's thread next wakes).
    size_t keptLinkCount() const;
    bool waitForClients(size_t count, int timeoutMs) const;
    // Waits until the link is closed, by either side.
    bool waitForClosed(size_t client, int timeoutMs) const;

    // The received-message queue: the oldest message, or the oldest of this type (the
    // others stay queued); nothing when none came within the bound.
    std::optional<GameTestMessage> nextMessage(int timeoutMs);
    std::optional<GameTestMessage> waitForMessage(signed char mainType, signed char subType, int timeoutMs);
    size_t queuedMessageCount() const;
    // Off: messages are still decoded and answered but neither queued nor kept, nor their
    // packets (for long runs such as benchmarks). On by default.
    void setKeepRecords(bool keep);
    // Everything received so far, queued or taken.
    std::vector<GameTestMessage> messages() const;
    std::vector<GameTestPacket> packets() const;
    // Framing faults in what clients sent; a link whose stream broke is closed.
    std::vector<std::string> errors() const;

  private:
    using Clock = std::chrono::steady_clock;

    struct Write {
        Clock::time_point due;
        Bytes bytes;
        size_t sent = 0;
        GameTestReply::After after = GameTestReply::After::Nothing;
        bool scripted = false;
    };
    struct Client {
        int fd = -1;
        bool closeRequested = false;
        int32_t lastSession = 0;
        GamePacketReader reader;
        GamePacketWriter writer;
        std::vector<Write> writes;  // in the order queued; each waits for its due time
        Clock::time_point nextRead{};
    };

    Client* find(size_t index) const;
    void run();
    void acceptClients();
    void readClient(size_t index);
    void handlePacket(size_t index, GameTestPacket& packet);
    bool replyFor(const GameTestMessage& message, GameTestReply& reply);
    void schedule(size_t index, const GameTestReply& reply, int32_t session, int32_t serial, bool scripted);
    void writeDue(size_t index, Clock::time_point now);
    void closeLink(size_t index);
    void dropScriptedWrites();
    void wake();

    int m_nListenFd = -1;
    int m_nWakeRead = -1;
    int m_nWakeWrite = -1;
    uint16_t m_uPort = 0;
    bool m_bStopping = false;
    std::thread m_tThread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cvChanged;
    // The open links by their number (the order they were accepted); closed ones are dropped.
    std::map<size_t, std::unique_ptr<Client>> m_mClients;
    size_t m_uAccepted = 0;
    std::map<std::pair<signed char, signed char>, std::vector<GameTestReply>> m_mScript;
    Handler m_fnHandler;
    bool m_bAnswerHeartbeat = true;
    std::optional<int32_t> m_oSession;
    bool m_bSilent = false;
    bool m_bKeepRecords = true;
    int m_nReceiveBuffer = 0;
    size_t m_uReadBytes = SIZE_MAX;
    int m_nReadEveryMs = 0;
    std::vector<GameTestMessage> m_vQueue;
    std::vector<GameTestMessage> m_vMessages;
    std::vector<GameTestPacket> m_vPackets;
    std::vector<std::string> m_vErrors;
};

}  // namespace peer
