/*
 * Turns outgoing messages into framed packets, writes them to the socket, cuts received bytes back
 * into messages and decides what happens when the link breaks. A queued message becomes a packet
 * in m_dqPackets under m_mutex, and writePackets sends it under m_writeMutex. On the way in,
 * readProtocols queues readers and receiveListener moves them on for dispatch one at a time. A
 * writer only flags a failed send; receiveListener then closes the socket and calls connectError.
 * Where both mutexes are held, m_writeMutex comes first, so code holding m_mutex must not start
 * writing; m_watchMutex is the innermost.
 */
#include "net/socket/WNetSocketConnection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "AbstractData.h"
#include "ProtocolReader.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "net/socket/CheckProtocolHelp.h"
#include "net/socket/ProtocolReceiveManager.h"
#include "net/socket/ProtocolSendManager.h"
#include "net/socket/SocketInputStream.h"
#include "net/socket/SocketOutputStream.h"
#include "net/socket/WSocketConnection.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorOverTimeProcess.h"
#include "qor/base/qorReConnect.h"
#include "qor/base/qorSharedData.h"

namespace {
// Process totals in kilobytes of 1000 bytes; written by the writing threads and the
// main thread, read by the debug counters.
std::atomic<float> g_fReceiveTotal{0.0f};
std::atomic<float> g_fSendTotal{0.0f};
// Process-wide, not per connection: it silences tryWriteNow and the body of SocketThread together.
std::atomic<bool> g_bSteppedByFrames{false};

// A failed exchange reloads seen with the current total, so the sum is worked out again and no
// thread's addition is lost.
void addTotal(std::atomic<float>& total, float kilobytes) {
    float seen = total.load();
    while (!total.compare_exchange_weak(seen, seen + kilobytes)) {
    }
}

// Big-endian. The cast to unsigned char stops a byte such as 0xFF from sign-extending over the
// bytes already shifted in; 00 00 01 02 gives 258.
int32_t readInt32(const signed char* bytes) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return static_cast<int32_t>(value);
}

// Bytes FF FF give -1, which is why readProtocols tests the count for a negative value.
int16_t readInt16(const signed char* bytes) {
    return static_cast<int16_t>((static_cast<unsigned char>(bytes[0]) << 8) |
                                static_cast<unsigned char>(bytes[1]));
}

void putInt32(std::vector<signed char>& out, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<signed char>((bits >> shift) & 0xFF));
    }
}

// Only the low 16 bits are kept, high byte first: 258 goes out as 01 02.
void putInt16(std::vector<signed char>& out, int value) {
    out.push_back(static_cast<signed char>((value >> 8) & 0xFF));
    out.push_back(static_cast<signed char>(value & 0xFF));
}

bool skipsDump(const AbstractData* message) {
    return message->getMainType() == 80 || message->getMainType() == 21 || message->getSubType() == 4 ||
           message->getSubType() == 92;
}

const signed char kMainHeartBeat = 80;
// A heartbeat inside a packet is just flag, main and sub type, three bytes with no length field.
const signed char kSubHeartBeat = 4;
// The length field of a message counts these seven bytes too, so 7 is the smallest valid value.
const int kMessageFrontLength = 7;  // flag, main, sub and the length field
}  // namespace

WNetSocketConnection::WNetSocketConnection(const std::string& host, int port, int companyCode,
                                           int machineCode, ISocketDelegate* delegate,
                                           PFN_NetWorkCallback unavailableCallback, void* unavailableUser,
                                           PFN_NetWorkCallback disconnectedCallback, void* disconnectedUser)
    : m_pSocket(nullptr),
      m_pSocketDelegate(delegate),
      m_strHost(host),
      m_nPort(port),
      m_nCompanyCode(companyCode),
      m_nMachineCode(machineCode),
      m_pReceiveManager(nullptr),
      m_pSendManager(nullptr),
      m_pInputStream(nullptr),
      m_pOutputStream(nullptr),
      m_nSerial(0),
      m_nSession(0),
      m_nReconnectTimes(0),
      m_nMaxReconnectTimes(3),
      m_bIsDispatching(false),
      m_pCheckHelp(nullptr),
      m_szMagic{'W', 'I', 'R', 'E'},
      m_bSendCompanyCode(false),
      m_nLastSendTime(0),
      m_nLastReceiveTime(0),
      m_bIsReceivedMessage(false),
      m_bIsConnectionEnable(false),
      m_bCheckOvertiemFlag(true),
      m_nTimeoutSecond(15),
      m_nBackGroundTime(0),
      m_pUnavailableCallback(unavailableCallback),
      m_pUnavailableUser(unavailableUser),
      m_pDisconnectedCallback(disconnectedCallback),
      m_pDisconnectedUser(disconnectedUser),
      m_nExpectLength(0),
      m_nReadLength(0),
      m_nReadStage(0),
      m_szHead{},
      m_pPacket(nullptr),
      m_nSocketGeneration(0),
      m_bIsWriting(false),
      m_nWritingFd(-1),
      m_nWritingGeneration(0),
      m_pOverTime(qorOverTimeProcess::create()),
      m_bIsDisconnectNoticeShown(false),
      m_bIsSendFailed(false) {
    // Balanced by the release in the destructor.
    m_pOverTime->retain();
    qorReConnect* reConnect = qorSharedData::sharedData()->getReConnect();
    reConnect->setConnectUrl(host);
    reConnect->setConnectPort(port);
    reConnect->setConnectCompanyCode(companyCode);
    reConnect->setConnectMachineCode(machineCode);
    // The managers and the check helper are made before connecting, because connectServer can call
    // the delegate before this constructor returns.
    m_pReceiveManager = new ProtocolReceiveManager();
    m_pSendManager = new ProtocolSendManager();
    m_pCheckHelp = new CheckProtocolHelp();
    connectServer();
    m_nLastSendTime.store(0);
    // Set after the blocking connect, so the time spent connecting does not count as silence.
    m_nLastReceiveTime.store(nowSeconds());
}

WNetSocketConnection::~WNetSocketConnection() {
    // Comes first: it shuts the socket down and removes the streams before the queues and managers
    // they feed are freed.
    closeSocket();
    {
        // The threads are stopped before a connection goes: no writer is left.
        std::lock_guard<std::mutex> writing(m_writeMutex);
        if (m_bIsWriting && m_nWritingFd >= 0) {
            ::close(m_nWritingFd);
        }
        m_nWritingFd = -1;
        m_bIsWriting = false;
    }
    {
        std::lock_guard<std::mutex> lock(m_watchMutex);
        m_pOverTime->release();
        m_pOverTime = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        delete m_pSendManager;
        m_pSendManager = nullptr;
        m_dqPackets.clear();
    }
    delete m_pReceiveManager;
    // Readers and watches that nobody fetched still belong to this object.
    for (ProtocolReader* reader : m_dqDispatch) {
        delete reader;
    }
    for (AbstractData* watch : m_dqExpired) {
        delete watch;
    }
    delete m_pCheckHelp;
    m_pSocketDelegate = nullptr;
}

// Whole seconds, cut down: 1999999 microseconds give 1. Limits compared with this clock are
// therefore only exact to about a second.
int64_t WNetSocketConnection::nowSeconds() {
    return engine::Clock::getInstance().micros() / 1000000;
}

float WNetSocketConnection::getReceiveTotal() {
    return g_fReceiveTotal.load();
}

float WNetSocketConnection::getSendTotal() {
    return g_fSendTotal.load();
}

void WNetSocketConnection::setSteppedByFrames(bool stepped) {
    g_bSteppedByFrames.store(stepped);
}

bool WNetSocketConnection::isSteppedByFrames() {
    return g_bSteppedByFrames.load();
}

// ---- connecting and closing ----

void WNetSocketConnection::connectServer() {
    // The blocking connect runs outside the mutex; the new objects replace the old
    // ones under it, so no writing thread sees them half made.
    WSocketConnection* socket = new WSocketConnection(m_strHost, m_nPort);
    // The streams belong to the new socket but are deleted separately by this class, before the
    // socket itself.
    SocketInputStream* input = socket->openInputStream();
    SocketOutputStream* output = socket->openOutputStream();
    bool connected = socket->getIsConnected();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        delete m_pInputStream;
        delete m_pOutputStream;
        delete m_pSocket;
        m_pSocket = socket;
        m_pInputStream = input;
        m_pOutputStream = output;
        m_bIsConnectionEnable = true;
        // A writer still busy with the old socket holds the old number, so its failure is not
        // charged to the new one.
        ++m_nSocketGeneration;
        // A failure flagged on the previous socket must not make receiveListener close this one.
        m_bIsSendFailed.store(false);
    }
    // Half a packet from the old socket must not be joined to the first bytes of the new one.
    resetReader();
    socket->setSocketDelegate(this);
    // connectError may call reconnectServer and so come back into this method; the retry limit
    // there ends the recursion. A socket that has both streams but is not connected yet reports
    // nothing here.
    if (input == nullptr || output == nullptr) {
        connectError();
    } else if (connected) {
        ConnectSuccess();
    }
}

// Takes m_mutex itself, so the caller must not hold it. Packets already made stay in m_dqPackets
// and go out on the next socket.
void WNetSocketConnection::closeSocket() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pSocket != nullptr && m_pSocket->getSocketFd() >= 0) {
        // A writer waiting on this socket through its own descriptor wakes and gives up.
        ::shutdown(m_pSocket->getSocketFd(), SHUT_RDWR);
    }
    if (m_pSocket != nullptr) {
        // Counted only when there was a socket. The writer woken by the shutdown then sees a
        // different generation and does not raise the send-failed flag.
        ++m_nSocketGeneration;
    }
    delete m_pInputStream;
    m_pInputStream = nullptr;
    delete m_pOutputStream;
    m_pOutputStream = nullptr;
    delete m_pSocket;
    m_pSocket = nullptr;
    m_bIsConnectionEnable = false;
    resetReader();
}

// Discards a partly read packet; the next byte read is taken as the first of a new head.
void WNetSocketConnection::resetReader() {
    delete[] m_pPacket;
    m_pPacket = nullptr;
    m_nExpectLength = 0;
    m_nReadLength = 0;
    m_nReadStage = 0;
    std::memset(m_szHead, 0, sizeof(m_szHead));
}

// Tells only that a socket object exists. writePackets checks the descriptor itself.
bool WNetSocketConnection::isWriteable() const {
    return m_pSocket != nullptr;
}

// Has no effect: whether sending is possible follows from m_pSocket alone.
void WNetSocketConnection::setIsWriteable(bool) {}

// ---- sending ----

int32_t WNetSocketConnection::send(AbstractData* message, bool waitFlag) {
    bool made = false;
    int32_t serial = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only a full queue forces a packet now; otherwise the message waits for sendListener.
        // With the socket closed, flushSendProtocols returns without taking anything out.
        if (m_pSendManager->isFull()) {
            flushSendProtocols();
            made = !m_dqPackets.empty();
        }
        // The messages still queued (while the socket is closed) take the serials before it.
        serial = m_nSerial;
        // m_nSerial is the serial of the next packet made, so each message ahead moves the result
        // one on: with m_nSerial 7 and one message waiting, this one will carry 8.
        for (unsigned int ahead = m_pSendManager->size(); ahead > 0; --ahead) serial = advanceSerial(serial);
        m_pSendManager->pushProtocol(message);
        // Only the first waiting request sets the time; later ones keep it until readProtocols
        // clears it to 0.
        if (waitFlag && m_nLastSendTime.load() == 0) {
            m_bIsReceivedMessage.store(false);
            m_nLastSendTime.store(nowSeconds());
        }
    }
    // Writing starts after m_mutex is released, since writePackets locks it again and the mutex is
    // not recursive.
    if (made) {
        tryWriteNow();
    }
    return serial;
}

// The addition is done unsigned because signed overflow is undefined. 2147483647 becomes the
// smallest negative value, and the step after that gives 0.
int32_t WNetSocketConnection::advanceSerial(int32_t serial) {
    return serial < 0 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(serial) + 1u);
}

void WNetSocketConnection::flushSendProtocols() {
    if (!isWriteable() || m_pSendManager->isEmpty()) {
        return;
    }
    AbstractData* message = m_pSendManager->popProtocol();
    int count = 0;
    DynArray<signed char> bytes;
    qorErrProtocol* watch = nullptr;
    if (!skipsDump(message)) {
        message->dump("[SEND TO SERVER]");
    }
    bytes = message->abstractDataToBytes();
    int length = bytes.isNull() ? 0 : bytes.length();
    // When the list is full the oldest entries stay and newer types are dropped until
    // takeMadeTypes empties it.
    if (m_vMadeTypes.size() < kMaxMadeTypes) {
        m_vMadeTypes.emplace_back(message->getMainType(), message->getSubType());
    }
    // A message without bytes still goes out as a bare head with count 0. It uses up a serial,
    // which keeps the forecast in send right, but gets no reply watch.
    if (length > 0) {
        count = 1;
        if (message->getIsCheckReturnOverTime()) {
            watch = new qorErrProtocol();
            watch->setMainType(qorErrProtocol::kMainType);
            watch->setSubType(qorErrProtocol::kSubOverTime);
            watch->setErrMainType(message->getMainType());
            watch->setErrSubType(message->getSubType());
        }
    }
    // The types have been copied into the watch by now, and bytes holds the content, so the
    // message is no longer needed.
    delete message;
    OutPacket packet;
    // Must be read before writeProtocolHead, which advances the counter.
    packet.serial = m_nSerial;
    packet.bytes.reserve(static_cast<size_t>(length) + kPacketHeadLength + 1);
    // The length field covers head and messages but not the check byte: a 40-byte message gives 58
    // in the field and 59 bytes on the wire.
    writeProtocolHead(packet.bytes, length + kPacketHeadLength, count);
    if (length > 0) {
        packet.bytes.insert(packet.bytes.end(), bytes.getPtr(), bytes.getPtr() + length);
    }
    // Counts message bytes only, so 40 bytes add 0.04; the receive total counts whole packets with
    // head and check byte.
    addTotal(g_fSendTotal, static_cast<float>(length) / 1000.0f);
    packet.bytes.push_back(static_cast<signed char>(m_pCheckHelp->getCheckSum() & 0xFF));
    if (watch != nullptr) {
        // Listed now, so that no answer can come before its watch; it starts to run
        // when the writer has written the packet.
        watch->setSerial(packet.serial);
        watch->setSendTime(qorOverTimeProcess::kNotSentYet);
        packet.watched = true;
        std::lock_guard<std::mutex> watching(m_watchMutex);
        m_pOverTime->registerProtocol(watch);
    }
    m_dqPackets.push_back(std::move(packet));
}

void WNetSocketConnection::sendListener() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pSendManager->isEmpty() && isWriteable()) {
            if (m_bSendCompanyCode) {
                m_bSendCompanyCode = false;
                OutPacket codes;
                codes.bytes = {static_cast<signed char>(m_nCompanyCode & 0xFF),
                               static_cast<signed char>(m_nMachineCode & 0xFF)};
                m_dqPackets.push_back(std::move(codes));
            } else {
                flushSendProtocols();
            }
        }
    }
    // m_mutex is released first. A writer holding m_writeMutex locks m_mutex to fetch its next
    // packet, so taking them in the other order could deadlock.
    std::lock_guard<std::mutex> writing(m_writeMutex);
    writePackets(true);
}

void WNetSocketConnection::tryWriteNow() {
    if (g_bSteppedByFrames.load()) return;  // the frame loop writes between frames
    // If another writer is active, the packet simply stays in m_dqPackets, where that writer or
    // the next step of the sending thread finds it.
    std::unique_lock<std::mutex> writing(m_writeMutex, std::try_to_lock);
    if (writing.owns_lock()) {
        writePackets(false);
    }
}

void WNetSocketConnection::writePackets(bool wait) {
    for (;;) {
        // A packet left half sent by an earlier call is resumed before a new one is taken;
        // otherwise two packets would mix on the wire.
        if (!m_bIsWriting) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Nothing is taken off the queue here, so the packets wait for a usable socket.
            if (m_dqPackets.empty() || m_pSocket == nullptr || m_pSocket->getSocketFd() < 0 ||
                m_bIsSendFailed.load()) {
                return;
            }
            // A descriptor of its own: the socket may be closed and replaced meanwhile,
            // and this one never points at another.
            const int fd = ::dup(m_pSocket->getSocketFd());
            // The packet is still in the queue at this point and is tried again on the next call.
            if (fd < 0) {
                return;
            }
            m_tWriting = std::move(m_dqPackets.front());
            m_dqPackets.pop_front();
            m_nWritingFd = fd;
            m_nWritingGeneration = m_nSocketGeneration;
            // Fixed once, when the packet is started. If a requesting thread sends the first part
            // and the sending thread takes over two seconds later, about three of the five seconds
            // remain.
            m_tWritingDeadline =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(SocketOutputStream::kSendWaitMillis);
            m_bIsWriting = true;
            engine::log("network: senddata");
        }
        const SocketOutputStream::SendResult result =
            SocketOutputStream::sendPart(m_nWritingFd, m_tWriting.bytes.data(), m_tWriting.bytes.size(),
                                         m_tWriting.sent, wait ? &m_tWritingDeadline : nullptr);
        // Happens only without a deadline. The descriptor, the sent position and m_bIsWriting are
        // kept, so the next writer goes on at the same byte.
        if (result == SocketOutputStream::SendResult::WouldBlock) {
            return;
        }
        ::close(m_nWritingFd);
        // The duplicate lives for one packet only and is given up whether the packet was sent or
        // failed.
        m_nWritingFd = -1;
        m_bIsWriting = false;
        if (result == SocketOutputStream::SendResult::Done) {
            engine::log("network: senddata end");
            if (m_tWriting.watched) {
                std::lock_guard<std::mutex> watching(m_watchMutex);
                // The waiting time for the answer starts here, not when the packet was made, so
                // time spent queued does not count against the server.
                m_pOverTime->setSendTimeOf(m_tWriting.serial, static_cast<int32_t>(nowSeconds()));
            }
            continue;
        }
        // The packet could not leave whole: nothing more is written on this socket, and
        // the next frame closes it and takes the link-loss path (unless it was replaced
        // already, which is what woke this writer).
        engine::log("network: a packet could not be written whole");
        // The request did not leave whole, so its watch is taken out rather than left without a
        // send time.
        if (m_tWriting.watched) {
            std::lock_guard<std::mutex> watching(m_watchMutex);
            m_pOverTime->removeUnsent(m_tWriting.serial);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        // Example: a writer started in generation 4; closeSocket makes it 5 and connectServer 6.
        // The numbers differ, so the new socket is left alone.
        if (m_nWritingGeneration == m_nSocketGeneration) {
            m_bIsSendFailed.store(true);
        }
        return;
    }
}

// Lays out 18 bytes: magic 4, session 4, serial 4, length 4 and count 2. kPacketHeadLength and the
// offsets used in lastReadData and readProtocols depend on this order.
void WNetSocketConnection::writeProtocolHead(std::vector<signed char>& packet, int length, int count) {
    m_pCheckHelp->check(m_szMagic, 4);
    packet.insert(packet.end(), m_szMagic, m_szMagic + 4);
    // Loaded once, because the receiving side may store a new session meanwhile, and packet and
    // check value must use the same one.
    const int32_t session = m_nSession.load();
    putInt32(packet, session);
    m_pCheckHelp->check(session);
    putInt32(packet, m_nSerial);
    // The packet carries the serial before this step and the check value takes the one after it: 5
    // goes into the packet, 6 into the check.
    m_nSerial = advanceSerial(m_nSerial);
    m_pCheckHelp->check(m_nSerial);
    putInt32(packet, length);
    m_pCheckHelp->check(static_cast<int32_t>(length));
    putInt16(packet, count);
    m_pCheckHelp->check(static_cast<int32_t>(count));
}

// Only adds to the buffer of the output stream; nothing is flushed here. The message stays with
// the caller, and 0 means nothing was added.
int WNetSocketConnection::writeProtocolData(AbstractData* message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (message == nullptr || m_pOutputStream == nullptr) {
        return 0;
    }
    DynArray<signed char> bytes = message->abstractDataToBytes();
    if (bytes.isNull() || bytes.length() == 0) {
        return 0;
    }
    m_pOutputStream->write(bytes.getPtr(), 0, bytes.length());
    return bytes.length();
}

void WNetSocketConnection::sendCompanyCode() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!isWriteable()) {
            return;
        }
        // Two bare bytes without head or check byte, the low eight bits of each code (300 goes out
        // as 44). They use no serial, and they leave before a message still in the send queue,
        // which is not a packet yet.
        OutPacket codes;
        codes.bytes = {static_cast<signed char>(m_nCompanyCode & 0xFF),
                       static_cast<signed char>(m_nMachineCode & 0xFF)};
        m_dqPackets.push_back(std::move(codes));
    }
    tryWriteNow();
}

int WNetSocketConnection::getDelayTime() const {
    return static_cast<int>(nowSeconds() - m_nLastReceiveTime.load());
}

std::vector<std::pair<int, int>> WNetSocketConnection::takeMadeTypes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::pair<int, int>> types;
    types.swap(m_vMadeTypes);
    return types;
}

int WNetSocketConnection::getSerialCounter() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nSerial;
}

unsigned int WNetSocketConnection::getSendQueueSize() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pSendManager->size();
}

unsigned int WNetSocketConnection::getReceiveQueueSize() const {
    return m_pReceiveManager->size();
}

int WNetSocketConnection::getSocketFd() const {
    return m_pSocket != nullptr ? m_pSocket->getSocketFd() : -1;
}

unsigned int WNetSocketConnection::getWatchCount() {
    std::lock_guard<std::mutex> lock(m_watchMutex);
    return m_pOverTime->getWatchCount();
}

// ---- receiving ----

void WNetSocketConnection::receiveData() {
    // An event raised while receiveListener is busy with the dispatch list reads nothing.
    if (m_bIsDispatching) {
        return;
    }
    readProtocols();
}

// Works in stages kept in members, so a packet may arrive over many calls: 0 collects the head, 1
// checks it and allocates, 2 collects the rest. The returned array belongs to the caller, who
// frees it with delete[].
signed char* WNetSocketConnection::lastReadData(int& length) {
    if (m_pInputStream == nullptr) {
        return nullptr;
    }
    if (m_nReadStage == 0) {
        int got = m_pInputStream->read(m_szHead, m_nReadLength, kPacketHeadLength - m_nReadLength);
        m_nReadLength += got;
        if (m_nReadLength < kPacketHeadLength) {
            return nullptr;
        }
        m_nReadStage = 1;
    }
    if (m_nReadStage == 1) {
        // The session received here is the one writeProtocolHead puts into the packets made from
        // now on.
        m_nSession.store(readInt32(m_szHead + 4));
        m_nExpectLength = readInt32(m_szHead + 12);
        // The bounds are checked before the length is used for an allocation. Exactly 18 is valid
        // and means a packet without messages.
        if (std::memcmp(m_szHead, m_szMagic, 4) != 0 || m_nExpectLength < kPacketHeadLength ||
            m_nExpectLength > kMaxPacketLength) {
            // This deletes the input stream and may even connect anew, so the method must return
            // without touching the reader state again.
            failMalformed();
            return nullptr;
        }
        // The packet and its check byte.
        m_pPacket = new signed char[m_nExpectLength + 1];
        // The head is copied in so that offsets count from the start of the packet; m_nReadLength
        // stays at 18.
        std::memcpy(m_pPacket, m_szHead, kPacketHeadLength);
        m_nReadStage = 2;
    }
    // For a length field of 58, 59 bytes are needed and 41 are still wanted after the head. If 20
    // arrive, the next call asks for 21.
    int wanted = m_nExpectLength + 1 - m_nReadLength;
    if (wanted > 0) {
        m_nReadLength += m_pInputStream->read(m_pPacket, m_nReadLength, wanted);
    }
    if (m_nReadLength < m_nExpectLength + 1) {
        return nullptr;
    }
    addTotal(g_fReceiveTotal, static_cast<float>(m_nExpectLength + 1) / 1000.0f);
    signed char* packet = m_pPacket;
    // Leaves out the check byte, so readProtocols cannot take it for part of a message.
    length = m_nExpectLength;
    // Cleared because the caller now owns the array; resetReader would otherwise free it a second
    // time.
    m_pPacket = nullptr;
    m_nExpectLength = 0;
    m_nReadLength = 0;
    m_nReadStage = 0;
    std::memset(m_szHead, 0, sizeof(m_szHead));
    return packet;
}

void WNetSocketConnection::readProtocols() {
    // Any receive event ends the wait for an answer and restarts the silence clock, even when no
    // whole packet comes of it.
    m_nLastSendTime.store(0);
    m_nLastReceiveTime.store(nowSeconds());
    while (true) {
        int length = 0;
        signed char* packet = lastReadData(length);
        if (packet == nullptr) {
            return;
        }
        const int32_t serial = readInt32(packet + 8);
        const int count = readInt16(packet + 16);
        // The whole packet is checked before any of its messages is queued.
        std::deque<ProtocolReader*> readers;
        bool valid = count >= 0;
        int offset = kPacketHeadLength;
        for (int i = 0; valid && i < count; ++i) {
            // Each length test comes before the bytes it covers are read. For length 28 and count
            // 2, a heartbeat at 18 moves the offset to 21, and a 7-byte message there ends exactly
            // at 28.
            if (length - offset < 3) {
                valid = false;
                break;
            }
            const signed char flag = packet[offset];
            const signed char mainType = packet[offset + 1];
            const signed char subType = packet[offset + 2];
            m_bIsReceivedMessage.store(true);
            // Counted as received but not queued; only its three bytes are skipped.
            if (mainType == kMainHeartBeat && subType == kSubHeartBeat) {
                offset += 3;
                continue;
            }
            if (length - offset < kMessageFrontLength) {
                valid = false;
                break;
            }
            const int32_t messageLength = readInt32(packet + offset + 3);
            // The upper bound keeps the copy inside the packet: at offset 18 of a 58-byte packet a
            // message may have 7 to 40 bytes.
            if (messageLength < kMessageFrontLength || messageLength > length - offset) {
                valid = false;
                break;
            }
            signed char* bytes = new signed char[messageLength];
            std::memcpy(bytes, packet + offset, static_cast<size_t>(messageLength));
            ProtocolReader* reader = new ProtocolReader(bytes, 0, messageLength);
            reader->setFlag(flag);
            reader->setMainType(mainType);
            reader->setSubType(subType);
            reader->setSerial(serial);
            readers.push_back(reader);
            offset += messageLength;
        }
        // Every message was copied into its own array, so the packet can go before the readers are
        // queued.
        delete[] packet;
        if (!valid) {
            for (ProtocolReader* reader : readers) {
                delete reader;
            }
            // Must be followed by the return: the stream this loop was reading is gone, and a new
            // one may be in its place.
            failMalformed();
            return;
        }
        for (ProtocolReader* reader : readers) {
            m_pReceiveManager->pushProtocol(reader);
        }
    }
}

void WNetSocketConnection::failMalformed() {
    // A stream that broke its framing cannot be resynchronised: the link is closed
    // and handled like one the server broke.
    closeSocket();
    connectError();
}

void WNetSocketConnection::receiveListener() {
    // The exchange takes the flag, so one failed packet leads to one link loss. The socket is
    // tested again below because connectError may have replaced it or left it closed.
    if (m_bIsSendFailed.exchange(false) && m_pSocket != nullptr) {
        closeSocket();
        connectError();
    }
    if (m_pSocket != nullptr) {
        m_pSocket->listenSockEven();
    }
    // At most one reader is moved per call, and none while an earlier one is still waiting to be
    // fetched.
    if (m_dqDispatch.empty() && !m_pReceiveManager->isEmpty()) {
        m_bIsDispatching = true;
        m_dqDispatch.push_back(m_pReceiveManager->popProtocol());
    }
    std::vector<qorErrProtocol*> expired;
    {
        std::lock_guard<std::mutex> lock(m_watchMutex);
        // The reader to be dispatched is shown to the watches before the expired ones are
        // collected, so an answer already at hand is considered first.
        for (ProtocolReader* reader : m_dqDispatch) {
            m_pOverTime->checkOverTime(reader);
        }
        expired = m_pOverTime->pumpList();
    }
    for (qorErrProtocol* watch : expired) {
        // Kept here, and owned, until takeExpiredWatches swaps the list out.
        m_dqExpired.push_back(watch);
    }
    m_bIsDispatching = false;
}

ProtocolReader* WNetSocketConnection::popDispatchProtocol() {
    if (m_dqDispatch.empty()) {
        return nullptr;
    }
    ProtocolReader* reader = m_dqDispatch.front();
    m_dqDispatch.pop_front();
    return reader;
}

std::deque<AbstractData*> WNetSocketConnection::takeExpiredWatches() {
    std::deque<AbstractData*> expired;
    expired.swap(m_dqExpired);
    return expired;
}

// ---- link loss ----

void WNetSocketConnection::ConnectSuccess() {
    // From now on connectError asks for a new login instead of reconnecting by itself.
    qorSharedData::sharedData()->getReConnect()->setIsConnectAreadySuccess(true);
    if (m_pSocketDelegate != nullptr) {
        m_pSocketDelegate->ConnectSuccess();
    }
}

void WNetSocketConnection::connectError() {
    qorSharedData* shared = qorSharedData::sharedData();
    // Leaves early with the delegate not told and no retry counted.
    if (shared->getIsServerOnGoing()) {
        return;
    }
    if (m_pSocketDelegate != nullptr) {
        m_pSocketDelegate->connectError();
    }
    m_bIsConnectionEnable = false;
    // With the default limit of 3 and a server that never accepts, the first connect and three
    // retries fail, and the fourth failure reaches the notice below. The count runs over the whole
    // life of the object.
    if (m_nReconnectTimes < m_nMaxReconnectTimes) {
        ++m_nReconnectTimes;
        if (!shared->getReConnect()->getIsConnectAreadySuccess()) {
            reconnectServer();
        } else {
            // Restarts the silence clock, so that checkOverTime does not run out at once while the
            // new login is pending.
            m_nLastReceiveTime.store(nowSeconds());
            shared->getReConnect()->setIsRoleReLogin(true);
        }
        return;
    }
    if (!m_bIsDisconnectNoticeShown) {
        closeSocket();
        showMessageByNetWorkDisconnected();
        m_bIsDisconnectNoticeShown = true;
    }
    // Without this, checkOverTime would show the disconnect notice again once the silence limit
    // had passed.
    m_bCheckOvertiemFlag = false;
}

void WNetSocketConnection::reconnectServer() {
    closeSocket();
    m_nLastSendTime.store(0);
    m_nLastReceiveTime.store(nowSeconds());
    // Set before connecting: a failing connectServer can end in connectError, which switches the
    // check off, and setting it afterwards would undo that.
    m_bCheckOvertiemFlag = true;
    connectServer();
    // Locked only now, because connectServer locks m_mutex itself.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bSendCompanyCode = false;
}

void WNetSocketConnection::checkOverTime() {
    // The limit itself still passes: with 15 and a last receive at second 100, second 115 returns
    // and second 116 closes the link.
    if (!m_bCheckOvertiemFlag || nowSeconds() - m_nLastReceiveTime.load() <= m_nTimeoutSecond) {
        return;
    }
    closeSocket();
    showMessageByNetWorkDisconnected();
    m_nLastReceiveTime.store(nowSeconds());
    // Shows the notice once per silence; reconnectServer switches the check on again.
    m_bCheckOvertiemFlag = false;
}

void WNetSocketConnection::showMessageByNetWorkUnavailabled() {
    // Both pointers must be set: a callback registered with a null user is not called.
    if (m_pUnavailableCallback != nullptr && m_pUnavailableUser != nullptr) {
        m_pUnavailableCallback(m_pUnavailableUser);
    }
}

void WNetSocketConnection::showMessageByNetWorkDisconnected() {
    if (m_pDisconnectedCallback != nullptr && m_pDisconnectedUser != nullptr) {
        m_pDisconnectedCallback(m_pDisconnectedUser);
    }
}

void WNetSocketConnection::registerNetWorkUnavailabledCallback(PFN_NetWorkCallback callback, void* user) {
    m_pUnavailableCallback = callback;
    m_pUnavailableUser = user;
}

void WNetSocketConnection::registerNetWorkDisconnectedCallback(PFN_NetWorkCallback callback, void* user) {
    m_pDisconnectedCallback = callback;
    m_pDisconnectedUser = user;
}
