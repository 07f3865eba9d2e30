// The packet layer of the game connection: each outgoing message in one packet
// (magic, session, serial, length, count, messages, check byte), incoming bytes
// cut into packets and packets into readers, a one-message send queue, and the
// reconnect policy of a broken link.
//
// Packets are made under the connection's mutex, in order, and written outside
// it by one writer at a time: the sending thread, which may wait (within a
// bound) for a slow peer, or a requesting thread, which only writes what the
// socket takes at once and leaves the rest to the sending thread. The main
// thread never waits for the peer.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "net/socket/ISocketDelegate.h"
#include "net/socket/ProtocolDispatchProcesser.h"

class AbstractData;
class CheckProtocolHelp;
class ProtocolReader;
class ProtocolReceiveManager;
class ProtocolSendManager;
class SocketInputStream;
class SocketOutputStream;
class WSocketConnection;
class qorOverTimeProcess;

typedef void (*PFN_NetWorkCallback)(void* user);

class WNetSocketConnection : public ISocketDelegate, public ProtocolDispatchProcesser {
  public:
    // Stores the address in the shared reconnect record and connects (blocking).
    WNetSocketConnection(const std::string& host, int port, int companyCode, int machineCode,
                         ISocketDelegate* delegate, PFN_NetWorkCallback unavailableCallback,
                         void* unavailableUser, PFN_NetWorkCallback disconnectedCallback,
                         void* disconnectedUser);
    // Frees the queued messages and readers and the reply watches.
    ~WNetSocketConnection() override;
    WNetSocketConnection(const WNetSocketConnection&) = delete;
    WNetSocketConnection& operator=(const WNetSocketConnection&) = delete;

    // Socket events (main thread).
    void connectError() override;
    void receiveData() override;
    void ConnectSuccess() override;

    virtual ISocketDelegate* getSocketDelegate() const { return m_pSocketDelegate; }
    virtual void setSocketDelegate(ISocketDelegate* delegate) { m_pSocketDelegate = delegate; }
    virtual int getCompanyCode() const { return m_nCompanyCode; }
    virtual void setCompanyCode(int code) { m_nCompanyCode = code; }
    virtual int getMachineCode() const { return m_nMachineCode; }
    virtual void setMachineCode(int code) { m_nMachineCode = code; }
    virtual int64_t getLastSendTime() const { return m_nLastSendTime.load(); }
    virtual void setLastSendTime(int64_t seconds) { m_nLastSendTime.store(seconds); }
    virtual int64_t getLastReceiveTime() const { return m_nLastReceiveTime.load(); }
    virtual void setLastReceiveTime(int64_t seconds) { m_nLastReceiveTime.store(seconds); }
    virtual bool getIsConnectionEnable() const { return m_bIsConnectionEnable; }
    virtual bool getCheckOvertiemFlag() const { return m_bCheckOvertiemFlag; }
    virtual void setCheckOvertiemFlag(bool check) { m_bCheckOvertiemFlag = check; }
    virtual int getTimeoutSecond() const { return m_nTimeoutSecond; }
    virtual void setTimeoutSecond(int seconds) { m_nTimeoutSecond = seconds; }
    virtual int64_t getBackGroundTime() const { return m_nBackGroundTime; }
    virtual void setBackGroundTime(int64_t seconds) { m_nBackGroundTime = seconds; }

    // A new socket and streams (blocking connect); ConnectSuccess when connected.
    void connectServer();
    // Deletes the streams and the socket under the mutex; queued messages stay. A
    // writer still sending on the old socket is woken and gives up.
    void closeSocket();
    // Queues the message (taking it over); a message already waiting is made into its
    // packet first and written as far as the socket takes it at once. Any thread.
    // Returns the serial its packet will carry: every message queued becomes one
    // packet, in order, so it is known now.
    int32_t send(AbstractData* message, bool waitFlag);
    // Makes the waiting message into one packet for the writer. The mutex must be held.
    void flushSendProtocols();
    // The sending thread's step: the waiting message, then every packet made, each
    // whole, waiting up to the bound for each.
    void sendListener();
    // The per-frame receive step: poll, one reader to the dispatch list, the reply
    // watches, the silence check. Dispatching is the network manager's.
    void receiveListener();
    bool isWriteable() const;
    void setIsWriteable(bool writeable);

    // Cuts every complete packet waiting into readers on the receive queue. A malformed
    // packet closes the link and takes the link-loss path.
    void readProtocols();
    // One whole packet (head, messages and check byte) handed over, or null while it is
    // still incomplete; length receives its length field.
    signed char* lastReadData(int& length);
    // Appends a packet head to the packet being made and feeds it to the check value.
    // The mutex must be held.
    void writeProtocolHead(std::vector<signed char>& packet, int length, int count);
    int writeProtocolData(AbstractData* message);
    void sendCompanyCode();
    int getDelayTime() const;

    // Link loss.
    void reconnectServer();
    // The silence check: nothing received for the limit closes the link with a notice.
    void checkOverTime();
    void showMessageByNetWorkUnavailabled();
    void showMessageByNetWorkDisconnected();
    static bool isNetWorkAvailable() { return true; }
    void registerNetWorkUnavailabledCallback(PFN_NetWorkCallback callback, void* user);
    void registerNetWorkDisconnectedCallback(PFN_NetWorkCallback callback, void* user);
    void setMaxReconnectTimes(int times) { m_nMaxReconnectTimes = times; }

    // The readers moved for dispatch this frame, and the expired reply watches of
    // this frame; both handed over to the caller.
    ProtocolReader* popDispatchProtocol();
    std::deque<AbstractData*> takeExpiredWatches();

    int getSession() const { return m_nSession.load(); }
    int getSerialCounter() const;
    // The serial counter after a packet with this serial: a negative one gives 0, any
    // other the next (past the largest, the smallest, which the next packet makes 0).
    static int32_t advanceSerial(int32_t serial);
    // The main and sub types of the messages put into packets since the last call, oldest first
    // (at most kMaxMadeTypes are kept): what a fast run of the host waits for an answer to.
    std::vector<std::pair<int, int>> takeMadeTypes();
    static constexpr size_t kMaxMadeTypes = 256;
    int getReconnectTimes() const { return m_nReconnectTimes; }
    bool getIsReceivedMessage() const { return m_bIsReceivedMessage.load(); }
    unsigned int getSendQueueSize();
    unsigned int getReceiveQueueSize() const;
    unsigned int getWatchCount();
    // The descriptor of the open socket (the host waits on it for an answer), or -1 while closed.
    int getSocketFd() const;

    static float getReceiveTotal();
    static float getSendTotal();

    // Stepped by the frame loop (a run ahead of real time): a request is only made into its packet,
    // the sending and heartbeat threads stay idle, and the loop writes between frames
    // (qorNetConnect::stepBetweenFrames), so that no answer can come in while a frame runs.
    static void setSteppedByFrames(bool stepped);
    static bool isSteppedByFrames();

    // Packets longer than this are refused as malformed.
    static constexpr int kMaxPacketLength = 4 * 1024 * 1024;
    static constexpr int kPacketHeadLength = 18;

  private:
    std::vector<std::pair<int, int>> m_vMadeTypes;  // guarded by m_mutex
    struct OutPacket {
        std::vector<signed char> bytes;
        size_t sent = 0;
        int32_t serial = 0;
        bool watched = false;
    };
    // Writes the packets made, one whole packet after another. The write mutex must be
    // held. With wait, each packet may take up to the bound; without, it stops as soon
    // as the socket takes no more (the packet under way stays for the next writer).
    void writePackets(bool wait);
    // Writes what the socket takes now, when no other writer is at it. No lock held.
    void tryWriteNow();
    void failMalformed();
    void resetReader();
    static int64_t nowSeconds();

    WSocketConnection* m_pSocket;        // owned; null while closed
    ISocketDelegate* m_pSocketDelegate;  // not owned
    std::string m_strHost;
    int m_nPort;
    int m_nCompanyCode;
    int m_nMachineCode;
    ProtocolReceiveManager* m_pReceiveManager;  // owned
    ProtocolSendManager* m_pSendManager;        // owned
    SocketInputStream* m_pInputStream;          // owned
    SocketOutputStream* m_pOutputStream;        // owned
    int32_t m_nSerial;
    std::atomic<int32_t> m_nSession;
    int m_nReconnectTimes;
    int m_nMaxReconnectTimes;
    bool m_bIsDispatching;
    std::deque<ProtocolReader*> m_dqDispatch;  // owned
    std::deque<AbstractData*> m_dqExpired;     // owned
    CheckProtocolHelp* m_pCheckHelp;           // owned
    signed char m_szMagic[4];
    bool m_bSendCompanyCode;
    std::atomic<int64_t> m_nLastSendTime;
    std::atomic<int64_t> m_nLastReceiveTime;
    std::atomic<bool> m_bIsReceivedMessage;
    bool m_bIsConnectionEnable;
    bool m_bCheckOvertiemFlag;
    int m_nTimeoutSecond;
    int64_t m_nBackGroundTime;
    PFN_NetWorkCallback m_pUnavailableCallback;
    void* m_pUnavailableUser;
    PFN_NetWorkCallback m_pDisconnectedCallback;
    void* m_pDisconnectedUser;
    int32_t m_nExpectLength;
    int32_t m_nReadLength;
    int32_t m_nReadStage;
    signed char m_szHead[kPacketHeadLength];
    signed char* m_pPacket;  // owned; null between packets
    // Guards the send queue, the packets made, the serial counter, the check state and
    // the socket objects. Never held while waiting for the peer.
    mutable std::mutex m_mutex;
    std::deque<OutPacket> m_dqPackets;  // made, in order; guarded by m_mutex
    unsigned int m_nSocketGeneration;   // counts socket replacements; guarded by m_mutex
    // One writer at a time; taken blocking only with no other lock held, and only by
    // the sending thread (others try it).
    std::mutex m_writeMutex;
    OutPacket m_tWriting;                                    // guarded by m_writeMutex
    bool m_bIsWriting;                                       // guarded by m_writeMutex
    int m_nWritingFd;                                        // its own descriptor of the socket
    unsigned int m_nWritingGeneration;                       // guarded by m_writeMutex
    std::chrono::steady_clock::time_point m_tWritingDeadline;  // guarded by m_writeMutex
    std::mutex m_watchMutex;
    qorOverTimeProcess* m_pOverTime;  // retained; guarded by m_watchMutex
    bool m_bIsDisconnectNoticeShown;
    std::atomic<bool> m_bIsSendFailed;  // a packet could not leave whole on the current socket
};
