// The connection facade the network manager owns: the packet connection, the
// sending and heartbeat runnables, and the link-loss notices that stop sending.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "net/socket/ProtocolDispatchProcesser.h"

class AbstractData;
class HeartBeatThread;
class ISocketDelegate;
class SocketThread;
class WNetSocketConnection;

class NetSocketConnection : public engine::Object {
  public:
    // Connects (blocking); the threads are not started here.
    NetSocketConnection(const std::string& host, int port, int companyCode, int machineCode,
                        ISocketDelegate* delegate);
    ~NetSocketConnection() override;

    virtual void connectError();
    virtual HeartBeatThread* getHeartBeatThread() const { return m_pHeartBeatThread; }
    virtual void setHeartBeatThread(HeartBeatThread* thread) { m_pHeartBeatThread = thread; }
    virtual SocketThread* getSocketThread() const { return m_pSocketThread; }
    virtual void setSocketThread(SocketThread* thread) { m_pSocketThread = thread; }
    // Sending enabled; false after a link-loss notice.
    virtual bool getIsNetEffect() const { return m_bIsNetEffect.load(); }
    virtual void setIsNetEffect(bool effect) { m_bIsNetEffect.store(effect); }

    // Queued only while sending is enabled; otherwise the message is deleted. The
    // serial its packet will carry, or -1 when it was deleted unsent.
    int32_t send(AbstractData* message, bool waitFlag);
    void sendListener();
    void receiveListener();
    void closeSocket();
    int getDelayTime() const;
    void setMaxReconnectTimes(int times);
    void setCheckOvertiemFlag(bool check);
    bool getIsConnectionEnable() const;
    int64_t getBackGroundTime() const;
    void setBackGroundTime(int64_t seconds);
    void setLastSendTime(int64_t seconds);
    void setLastReceiveTime(int64_t seconds);
    void setTimeoutSecond(int seconds);
    void setSocketDelegate(ISocketDelegate* delegate);
    float getReceiveTotal() const;
    float getSendTotal() const;
    bool isNetWorkAvailable() const { return true; }
    bool registerProtocolProcesser(int mainType, int subType, PFN_ProcessProtocol callback, void* user);
    void unregisterProtocolProcesser(int mainType, int subType, PFN_ProcessProtocol callback, void* user);
    bool getIsRegisterProtocolProcesser(int mainType, int subType, PFN_ProcessProtocol callback,
                                        void* user) const;
    void clearProtocolProcesser();
    WNetSocketConnection* getConnection() const { return m_pConnection; }

    // Link-loss notices; the user pointer is the facade.
    static void netWorkUnavailabledCallback(void* user);
    static void netWorkDisconnectedCallback(void* user);
    // The answer of a link-loss box: back to the login screen.
    void reconnectCallback(int answer);

  private:
    void showNotice(int code);

    HeartBeatThread* m_pHeartBeatThread;  // owned
    SocketThread* m_pSocketThread;        // owned
    std::atomic<bool> m_bIsNetEffect;
    WNetSocketConnection* m_pConnection;  // owned
};
