/*
 * Runs a loopback game server on a thread of its own that accepts links, reads requests and writes
 * queued bytes when they fall due. A request passes from readClient through the link's reader to
 * handlePacket; replyFor picks the answer, schedule encodes and queues it, and writeDue sends it.
 * The test thread changes settings and takes records under m_mutex, and calls wake where the poll
 * must notice a change. find, schedule, writeDue, closeLink and dropScriptedWrites take no lock
 * and expect the caller to hold it. Links are closed by the server thread, or by stop once that
 * thread has ended.
 */
#include "peer/game/GameTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "AbstractData.h"

namespace peer {

namespace {

const signed char kHeartbeatMain = 80;
const signed char kHeartbeatSub = 4;
// Pushes answer no request. GamePacketCheck counts a negative serial as 0 in the check value.
const int32_t kPushSerial = -1;

void setNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

}  // namespace

GameTestServer::GameTestServer() = default;

// The thread must be joined before its std::thread member is destroyed, or the program would
// terminate.
GameTestServer::~GameTestServer() {
    stop();
}

bool GameTestServer::start() {
    // Already running, so a second start changes nothing and keeps the port.
    if (m_nListenFd >= 0) {
        return true;
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0) {
        return false;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reads back below; servers
    // running side by side do not collide.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }
    // acceptClients calls accept until it fails, so a blocking listener would hang the server
    // thread there.
    setNonBlocking(fd);
    // The descriptors are set before the thread starts, because run uses them without taking the
    // lock.
    m_nListenFd = fd;
    m_nWakeRead = pipeFds[0];
    m_nWakeWrite = pipeFds[1];
    m_uPort = ntohs(address.sin_port);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Needed for a start after a stop, which left the flag set; run would otherwise return at
        // once.
        m_bStopping = false;
    }
    m_tThread = std::thread(&GameTestServer::run, this);
    return true;
}

void GameTestServer::stop() {
    if (m_nListenFd < 0) {
        return;
    }
    {
        // The lock is released before the join. The thread needs it to see the flag, so joining
        // while holding it would deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
    }
    wake();
    if (m_tThread.joinable()) {
        m_tThread.join();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // With the thread joined, nothing polls or reads these sockets any more, so they can be closed
    // from here.
    for (auto& entry : m_mClients) {
        closeLink(entry.first);
    }
    m_mClients.clear();
    ::close(m_nListenFd);
    ::close(m_nWakeRead);
    ::close(m_nWakeWrite);
    m_nListenFd = m_nWakeRead = m_nWakeWrite = -1;
    m_cvChanged.notify_all();
}

// Replies for one pair are used in the order they were added, and the last one stays: after
// scripting A and B, requests get A, B, B and so on.
void GameTestServer::script(signed char mainType, signed char subType, const GameTestReply& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mScript[{mainType, subType}].push_back(reply);
}

void GameTestServer::clearScript() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mScript.clear();
}

// The handler runs on the server thread with m_mutex held. It must not call the server's locking
// methods, which would deadlock, and data it shares with the test needs its own synchronisation.
void GameTestServer::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnHandler = std::move(handler);
}

void GameTestServer::setAnswerHeartbeat(bool answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bAnswerHeartbeat = answer;
}

// Affects replies and pushes scheduled from now on; bytes already queued keep the session they
// were encoded with.
void GameTestServer::setSession(int32_t session) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_oSession = session;
}

void GameTestServer::echoSession() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_oSession.reset();
}

void GameTestServer::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bSilent = silent;
    if (silent) {
        // Being silent also withdraws answers that are queued but not begun. Pushes stay queued,
        // and later ones are still sent.
        dropScriptedWrites();
    }
}

void GameTestServer::dropScriptedWrites() {
    for (auto& entry : m_mClients) {
        auto& writes = entry.second->writes;
        // A write that has partly left is kept, as cutting it off would leave the client with a
        // torn packet.
        writes.erase(std::remove_if(writes.begin(), writes.end(),
                                    [](const Write& w) { return w.scripted && w.sent == 0; }),
                     writes.end());
    }
}

void GameTestServer::setReceiveBuffer(int bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nReceiveBuffer = bytes;
    if (bytes > 0 && m_nListenFd >= 0) {
        // Accepted links take the listener's size, window included.
        ::setsockopt(m_nListenFd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }
}

// bytes limits one round of reading, and 0 stops reading altogether; a positive everyMs adds a
// pause after each read. The wake makes run rebuild its poll set with the new pace.
void GameTestServer::setReadPace(size_t bytes, int everyMs) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_uReadBytes = bytes;
        m_nReadEveryMs = std::max(0, everyMs);
    }
    wake();
}

// With records off, nextMessage and waitForMessage find nothing new and time out, but errors are
// still collected. A long run then does not pile up messages.
void GameTestServer::setKeepRecords(bool keep) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bKeepRecords = keep;
}

bool GameTestServer::isSilent() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bSilent;
}

bool GameTestServer::push(size_t client, const GameTestReply& reply) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Client* link = find(client);
        if (link == nullptr || link->fd < 0) {
            return false;
        }
        // With no fixed session, a push carries the session of the last packet read from this
        // link.
        const int32_t session = m_oSession.value_or(link->lastSession);
        schedule(client, reply, session, kPushSerial, false);
    }
    wake();
    return true;
}

bool GameTestServer::sendRaw(size_t client, const Bytes& bytes) {
    return push(client, GameTestReply::rawBytes(bytes));
}

void GameTestServer::closeClient(size_t client) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Client* link = find(client);
        if (link == nullptr) {
            return;
        }
        // Only a request: run may be polling this descriptor, and closing it here could let the
        // system give the same number to another socket in the meantime.
        link->closeRequested = true;
    }
    wake();
}

size_t GameTestServer::clientCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts every link ever accepted, closed ones included. stop does not reset it, so numbers go
    // on rising after a restart.
    return m_uAccepted;
}

size_t GameTestServer::openClientCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<size_t>(std::count_if(m_mClients.begin(), m_mClients.end(),
                                             [](const auto& entry) { return entry.second->fd >= 0; }));
}

size_t GameTestServer::keptLinkCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // May exceed openClientCount for a moment, since a closed link stays in the map until run
    // begins its next round.
    return m_mClients.size();
}

bool GameTestServer::waitForClients(size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cvChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [&] { return m_uAccepted >= count; });
}

bool GameTestServer::waitForClosed(size_t client, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cvChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [&] {
                                    const auto found = m_mClients.find(client);
                                    // A number not yet accepted does not count as closed, although
                                    // it is missing from the map just like a forgotten link.
                                    return client < m_uAccepted &&
                                           (found == m_mClients.end() || found->second->fd < 0);
                                });
}

// Takes the oldest message from the queue; the copy that messages() returns is not affected.
std::optional<GameTestMessage> GameTestServer::nextMessage(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_cvChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return !m_vQueue.empty(); })) {
        return std::nullopt;
    }
    GameTestMessage message = std::move(m_vQueue.front());
    m_vQueue.erase(m_vQueue.begin());
    return message;
}

// Takes the first message of the given pair and leaves the others queued in their order, so a test
// can wait for a reply without losing the heartbeats before it.
std::optional<GameTestMessage> GameTestServer::waitForMessage(signed char mainType, signed char subType,
                                                              int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto match = [&] {
        return std::find_if(m_vQueue.begin(), m_vQueue.end(), [&](const GameTestMessage& m) {
            return m.mainType == mainType && m.subType == subType;
        });
    };
    if (!m_cvChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return match() != m_vQueue.end(); })) {
        return std::nullopt;
    }
    // The lock has been held since the wait succeeded, so the match is still there.
    auto found = match();
    GameTestMessage message = std::move(*found);
    m_vQueue.erase(found);
    return message;
}

size_t GameTestServer::queuedMessageCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vQueue.size();
}

std::vector<GameTestMessage> GameTestServer::messages() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The list is a copy, but the decoded objects are shared with the queue and the packet records
    // through their shared_ptr.
    return m_vMessages;
}

std::vector<GameTestPacket> GameTestServer::packets() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vPackets;
}

std::vector<std::string> GameTestServer::errors() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vErrors;
}

void GameTestServer::wake() {
    const unsigned char byte = 1;
    if (m_nWakeWrite >= 0) {
        // A full pipe already holds a wake-up; nothing is lost when this write fails.
        ssize_t written = ::write(m_nWakeWrite, &byte, 1);
        (void)written;
    }
}

// Each round collects what to wait for under the lock, polls without it so the test thread can get
// in, then takes it again to accept, read and write. Entries leave m_mClients only at the start of
// a round or in stop after the join, so the numbers in owners stay valid across the poll.
void GameTestServer::run() {
    std::vector<pollfd> fds;
    std::vector<size_t> owners;
    for (;;) {
        // -1 waits without limit until a socket or the wake pipe has something; wakeAt lowers it
        // for timed work.
        int timeoutMs = -1;
        fds.clear();
        owners.clear();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bStopping) {
                return;
            }
            const Clock::time_point now = Clock::now();
            // The poll ends in time for the earliest due read or write.
            const auto wakeAt = [&timeoutMs, now](Clock::time_point due) {
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - now);
                // The cast drops fractions, so 1 ms is added: a write due in 2.7 ms waits 3, where
                // 2 would wake too early and poll again for nothing.
                const int ms = static_cast<int>(wait.count()) + 1;
                timeoutMs = timeoutMs < 0 ? ms : std::min(timeoutMs, ms);
            };
            for (auto entry = m_mClients.begin(); entry != m_mClients.end();) {
                const size_t i = entry->first;
                Client& client = *entry->second;
                if (client.closeRequested && client.fd >= 0) {
                    closeLink(i);
                }
                if (client.fd < 0) {
                    // A closed link is forgotten; its number is not used again.
                    entry = m_mClients.erase(entry);
                    continue;
                }
                ++entry;
                // Even with no events asked for, poll reports hang-ups and errors, so a link whose
                // reading is paused is still noticed when it breaks.
                short events = 0;
                if (m_uReadBytes > 0) {
                    if (client.nextRead <= now) {
                        events |= POLLIN;
                    } else {
                        wakeAt(client.nextRead);
                    }
                }
                if (!client.writes.empty()) {
                    const Write& first = client.writes.front();
                    // A write already begun goes on as soon as the socket has room, without
                    // looking at its due time again.
                    if (first.sent > 0 || first.due <= now) {
                        events |= POLLOUT;
                    } else {
                        wakeAt(first.due);
                    }
                }
                fds.push_back(pollfd{client.fd, events, 0});
                owners.push_back(i);
            }
        }
        fds.push_back(pollfd{m_nWakeRead, POLLIN, 0});
        fds.push_back(pollfd{m_nListenFd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) {
            return;
        }
        unsigned char drain[64];
        // Empties the pipe, however many wake-ups it holds; a byte left behind would end every
        // later poll at once.
        while (::read(m_nWakeRead, drain, sizeof drain) > 0) {
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStopping) {
            return;
        }
        // The listener was added last. Links accepted now are not in fds and are first polled in
        // the next round.
        if (fds.back().revents & POLLIN) {
            acceptClients();
        }
        for (size_t k = 0; k < owners.size(); ++k) {
            if ((fds[k].events & POLLIN) == 0 && (fds[k].revents & (POLLHUP | POLLERR)) != 0) {
                closeLink(owners[k]);  // broken while not reading: nothing more will come
            } else if (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) {
                readClient(owners[k]);
            }
        }
        // Read again because the poll may have slept; with the earlier time, the writes it waited
        // for would not look due.
        const Clock::time_point now = Clock::now();
        for (auto& entry : m_mClients) {
            // A link closed in here keeps its map entry, so the loop over the map stays valid.
            writeDue(entry.first, now);
        }
    }
}

void GameTestServer::acceptClients() {
    for (;;) {
        const int fd = ::accept4(m_nListenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;
        }
        // Without this the system may hold back small writes and join them, and the pieces of a
        // chunked reply would not leave one by one.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (m_nReceiveBuffer > 0) {
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &m_nReceiveBuffer, sizeof m_nReceiveBuffer);
        }
        auto client = std::make_unique<Client>();
        client->fd = fd;
        m_mClients[m_uAccepted++] = std::move(client);
        m_cvChanged.notify_all();
    }
}

GameTestServer::Client* GameTestServer::find(size_t index) const {
    const auto found = m_mClients.find(index);
    return found != m_mClients.end() ? found->second.get() : nullptr;
}

void GameTestServer::readClient(size_t index) {
    Client& client = *find(index);
    unsigned char buffer[64 * 1024];
    // The budget for this round. With a limit of 100000 and no pause, the first read may take
    // 65536 bytes and the next 34464, after which the other links get their turn.
    size_t allowed = m_uReadBytes;
    for (;;) {
        if (client.fd < 0 || allowed == 0) {
            return;
        }
        const ssize_t got = ::recv(client.fd, buffer, std::min(sizeof buffer, allowed), 0);
        // Nothing more for now; the poll calls again when data arrives.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return;
        }
        // Zero is the client's orderly end of stream, a negative value a broken link. Bytes of an
        // unfinished packet are dropped without an error entry.
        if (got <= 0) {
            closeLink(index);
            return;
        }
        if (m_nReadEveryMs > 0) {
            // One paced read, then a pause.
            allowed = 0;
            client.nextRead = Clock::now() + std::chrono::milliseconds(m_nReadEveryMs);
        } else if (allowed != SIZE_MAX) {
            allowed -= static_cast<size_t>(got);
        }
        client.reader.feed(buffer, static_cast<size_t>(got));
        // One read can hold several packets or only part of one, so the reader is emptied until it
        // asks for more.
        for (;;) {
            GameTestPacket packet;
            const GamePacketReader::Result result = client.reader.next(packet);
            if (result == GamePacketReader::Result::NeedMore) {
                break;
            }
            if (result == GamePacketReader::Result::Broken) {
                // After a bad head no later packet can be found, so the error is recorded and the
                // link closed.
                m_vErrors.push_back("client " + std::to_string(index) + ": " + client.reader.error());
                closeLink(index);
                return;
            }
            handlePacket(index, packet);
        }
    }
}

void GameTestServer::handlePacket(size_t index, GameTestPacket& packet) {
    Client& client = *find(index);
    packet.client = index;
    client.lastSession = packet.session;
    // The messages cut out before the problem are still answered and recorded below.
    if (!packet.problem.empty()) {
        m_vErrors.push_back("client " + std::to_string(index) + ": " + packet.problem);
    }
    const int32_t session = m_oSession.value_or(packet.session);
    for (GameTestMessage& message : packet.messages) {
        message.client = index;
        GameTestReply reply;
        // Silence is tested first, so an ignored request neither calls the handler nor uses up a
        // scripted reply.
        if (!m_bSilent && replyFor(message, reply)) {
            schedule(index, reply, session, packet.serial, true);
        }
        // Recorded under the same lock as the scheduling, so once a test sees a message its reply
        // is already queued.
        if (m_bKeepRecords) {
            m_vMessages.push_back(message);
            m_vQueue.push_back(message);
        }
    }
    if (m_bKeepRecords) {
        m_vPackets.push_back(packet);
    }
    m_cvChanged.notify_all();
}

bool GameTestServer::replyFor(const GameTestMessage& message, GameTestReply& reply) {
    // The handler comes first, then the script, then the automatic heartbeat answer, so a test can
    // replace or delay heartbeat answers with either of the first two.
    if (m_fnHandler && m_fnHandler(message, reply)) {
        return true;
    }
    auto found = m_mScript.find({message.mainType, message.subType});
    if (found != m_mScript.end() && !found->second.empty()) {
        reply = found->second.front();
        if (found->second.size() > 1) {
            found->second.erase(found->second.begin());
        }
        return true;
    }
    if (m_bAnswerHeartbeat && message.mainType == kHeartbeatMain && message.subType == kHeartbeatSub) {
        reply = GameTestReply::withMessages({GamePacketWriter::heartbeatAnswer()});
        return true;
    }
    return false;
}

void GameTestServer::schedule(size_t index, const GameTestReply& reply, int32_t session, int32_t serial,
                              bool scripted) {
    Client& client = *find(index);
    std::vector<Bytes> writes;
    for (const GameTestOutPacket& packet : reply.packets) {
        // Encoding advances the link's running check, so it happens in queue order, which is also
        // the order of sending.
        Bytes bytes = client.writer.write(packet, session, serial);
        if (reply.oneWrite && !writes.empty()) {
            writes.back().insert(writes.back().end(), bytes.begin(), bytes.end());
        } else {
            writes.push_back(std::move(bytes));
        }
    }
    if (!reply.raw.empty()) {
        if (reply.oneWrite && !writes.empty()) {
            writes.back().insert(writes.back().end(), reply.raw.begin(), reply.raw.end());
        } else {
            writes.push_back(reply.raw);
        }
    }
    if (reply.chunkBytes > 0) {
        std::vector<Bytes> cut;
        for (const Bytes& bytes : writes) {
            // A write of 62 bytes with chunkBytes 9 becomes six pieces of 9 and a last one of 8.
            for (size_t at = 0; at < bytes.size(); at += reply.chunkBytes) {
                const size_t end = std::min(bytes.size(), at + reply.chunkBytes);
                cut.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(end));
            }
        }
        writes.swap(cut);
    }
    if (writes.empty()) {
        writes.emplace_back();  // carries only the action that follows
    }

    Clock::time_point due = Clock::now() + std::chrono::milliseconds(std::max(0, reply.delayMs));
    for (size_t i = 0; i < writes.size(); ++i) {
        // With delayMs 10, chunkDelayMs 5 and three pieces, they fall due after 10, 15 and 20 ms.
        // Uncut writes all share the first time.
        if (i > 0 && reply.chunkBytes > 0) {
            due += std::chrono::milliseconds(std::max(0, reply.chunkDelayMs));
        }
        Write write;
        write.due = due;
        write.bytes = std::move(writes[i]);
        write.scripted = scripted;
        // Only the last piece carries the action, so a close or silence waits until the whole
        // reply is out.
        if (i + 1 == writes.size()) {
            write.after = reply.after;
        }
        // Writes leave in the order they were queued: a paced packet's pieces are never
        // overtaken by a later reply, which waits until they are all out.
        client.writes.push_back(std::move(write));
    }
}

void GameTestServer::writeDue(size_t index, Clock::time_point now) {
    Client& client = *find(index);
    while (client.fd >= 0 && !client.writes.empty()) {
        Write& write = client.writes.front();
        // The first write holds up the whole queue, even when later ones are already due.
        if (write.sent == 0 && write.due > now) {
            return;
        }
        while (write.sent < write.bytes.size()) {
            const ssize_t sent = ::send(client.fd, write.bytes.data() + write.sent,
                                        write.bytes.size() - write.sent, MSG_NOSIGNAL);
            // The socket is full. sent keeps the position, and run asks for POLLOUT because the
            // write has begun.
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                return;
            }
            if (sent <= 0) {
                // Closing clears the queue and with it the object write refers to, hence the
                // return right after.
                closeLink(index);
                return;
            }
            write.sent += static_cast<size_t>(sent);
        }
        // Copied before the erase, which destroys the write.
        const GameTestReply::After after = write.after;
        client.writes.erase(client.writes.begin());
        if (after == GameTestReply::After::CloseLink) {
            closeLink(index);
        } else if (after == GameTestReply::After::GoSilent) {
            // Set directly, as setSilent would lock m_mutex a second time on this thread.
            m_bSilent = true;
            dropScriptedWrites();
        }
    }
}

void GameTestServer::closeLink(size_t index) {
    Client& client = *find(index);
    if (client.fd < 0) {
        return;
    }
    // Take what is still waiting first, so that the close reaches the client as an orderly
    // end of stream rather than a reset.
    unsigned char buffer[4096];
    // Stops after 256 reads, 1 MiB at most, so a client that keeps sending cannot hold up the
    // server thread. The bytes are thrown away unparsed.
    for (int i = 0; i < 256 && ::recv(client.fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0; ++i) {
    }
    ::shutdown(client.fd, SHUT_RDWR);
    ::close(client.fd);
    // Marks the link as closed for the waiting and counting methods and makes a repeated close do
    // nothing; run removes the entry later.
    client.fd = -1;
    client.writes.clear();
    m_cvChanged.notify_all();
}

}  // namespace peer
