// The TCP socket to the game server: a blocking connect to a dotted IPv4 address,
// then non-blocking use; the per-frame poll tells the delegate about waiting bytes
// or a broken link.
#pragma once

#include <string>

class ISocketDelegate;
class SocketInputStream;
class SocketOutputStream;

class WSocketConnection {
  public:
    // Connects at once (blocking).
    WSocketConnection(const std::string& host, int port);
    // Closes the descriptor and forgets the delegate.
    virtual ~WSocketConnection();
    WSocketConnection(const WSocketConnection&) = delete;
    WSocketConnection& operator=(const WSocketConnection&) = delete;

    virtual bool getIsConnected() const { return m_bIsConnected; }
    virtual void setIsConnected(bool connected) { m_bIsConnected = connected; }

    // A port outside 1-65535, a host that is not a dotted IPv4 address or a failed
    // connect leaves the object unconnected; the next poll reports it.
    void connectToServer(const std::string& host, int port);
    // New streams over this socket, owned by the caller.
    SocketInputStream* openInputStream();
    SocketOutputStream* openOutputStream();
    // Once per frame: a waiting byte calls the delegate's receiveData, a closed peer
    // or an error its connectError. The delegate may delete this object meanwhile.
    void listenSockEven();
    bool isWriteable() const { return true; }
    void setSocketDelegate(ISocketDelegate* delegate) { m_pSocketDelegate = delegate; }
    int getSocketFd() const { return m_nSocketFd; }

    // Socket event callbacks: on an error or close they stop writing, close and notify.
    void readServerCallBack(bool failed);
    void writeServerCallBack(bool failed);

  private:
    void notifyBroken();

    bool m_bIsWritable;
    bool m_bIsConnected;
    int m_nSocketFd;
    ISocketDelegate* m_pSocketDelegate;  // not owned
    std::string m_strHost;
};
