/*
 * Opens an IPv4 TCP connection from the constructor and afterwards watches it by polling. A failed
 * connect is silent at first: connectToServer just returns, and the next listenSockEven turns it
 * into connectError. The delegate must therefore be set before that poll if the failure is to be
 * heard. The poll and the failure callbacks all end in notifyBroken.
 */
#include "net/socket/WSocketConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "net/socket/ISocketDelegate.h"
#include "net/socket/SocketInputStream.h"
#include "net/socket/SocketOutputStream.h"

WSocketConnection::WSocketConnection(const std::string& host, int port)
    : m_bIsWritable(false),
      m_bIsConnected(false),
      m_nSocketFd(-1),
      m_pSocketDelegate(nullptr),
      m_strHost(host) {
    connectToServer(host, port);
}

WSocketConnection::~WSocketConnection() {
    if (m_nSocketFd >= 0) {
        ::close(m_nSocketFd);
        m_nSocketFd = -1;
    }
    m_pSocketDelegate = nullptr;
}

void WSocketConnection::connectToServer(const std::string& host, int port) {
    if (port < 1 || port > 65535) {
        return;
    }
    struct sockaddr_in address;
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        return;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return;
    }
    // Stored before the connect, so a descriptor whose connect fails is still closed by the
    // destructor.
    m_nSocketFd = fd;
    int result = 0;
    do {
        result = ::connect(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof(address));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        return;
    }
    m_bIsConnected = true;
    m_bIsWritable = true;
    int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

SocketInputStream* WSocketConnection::openInputStream() {
    return new SocketInputStream(m_nSocketFd);
}

SocketOutputStream* WSocketConnection::openOutputStream() {
    return new SocketOutputStream(m_nSocketFd);
}

void WSocketConnection::listenSockEven() {
    unsigned char byte = 0;
    // MSG_PEEK leaves the byte queued for the input stream. A result of 0 means the peer closed in
    // an orderly way; without a descriptor the result is set to -1, and the descriptor test below
    // keeps a stale errno from passing for "no data yet".
    ssize_t got = m_nSocketFd >= 0 ? ::recv(m_nSocketFd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) : -1;
    if (got < 0 && m_nSocketFd >= 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    if (got == 1) {
        if (m_pSocketDelegate != nullptr) {
            m_pSocketDelegate->receiveData();
        }
        return;
    }
    notifyBroken();
}

void WSocketConnection::notifyBroken() {
    m_bIsWritable = false;
    m_bIsConnected = false;
    // The delegate may delete this object: nothing is touched after the call.
    ISocketDelegate* delegate = m_pSocketDelegate;
    if (delegate != nullptr) {
        delegate->connectError();
    }
}

void WSocketConnection::readServerCallBack(bool failed) {
    if (failed) {
        // The descriptor is closed before notifyBroken, because this object may no longer exist
        // once that returns.
        if (m_nSocketFd >= 0) {
            ::close(m_nSocketFd);
            m_nSocketFd = -1;
        }
        notifyBroken();
    }
}

void WSocketConnection::writeServerCallBack(bool failed) {
    readServerCallBack(failed);
}
