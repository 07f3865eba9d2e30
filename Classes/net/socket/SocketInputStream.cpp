/*
 * Takes waiting bytes from the socket and remembers when the link is gone. The return values alone
 * do not tell an idle link from a lost one, so callers need isBroken() after a short read.
 */
#include "net/socket/SocketInputStream.h"

#include <sys/socket.h>

#include <cerrno>

SocketInputStream::SocketInputStream(int socketFd) : m_nSocketFd(socketFd), m_bBroken(false) {}

int SocketInputStream::read() {
    unsigned char byte = 0;
    ssize_t got = ::recv(m_nSocketFd, &byte, 1, MSG_DONTWAIT);
    if (got == 1) {
        return byte;
    }
    // A result of 0 means the peer closed and sets no errno, so it is tested first. The three
    // excluded errors leave the link usable.
    if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        m_bBroken = true;
    }
    return -1;
}

int SocketInputStream::read(signed char* buffer, int offset, int length) {
    if (buffer == nullptr || offset < 0 || length <= 0) {
        return 0;
    }
    int total = 0;
    // Asked for 100 bytes with 60 waiting, this receives 60, finds nothing more and returns 60.
    // Bytes that came before a close are still returned.
    while (total < length) {
        ssize_t got =
            ::recv(m_nSocketFd, buffer + offset + total, static_cast<size_t>(length - total), MSG_DONTWAIT);
        if (got > 0) {
            total += static_cast<int>(got);
            continue;
        }
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            m_bBroken = true;
        }
        break;
    }
    return total;
}

int SocketInputStream::read(DynArray<signed char>& buffer, int offset, int length) {
    // Subtracting avoids overflow in offset + length.
    if (buffer.isNull() || offset < 0 || length <= 0 || offset > buffer.length() - length) {
        return 0;
    }
    return read(buffer.getPtr(), offset, length);
}

int SocketInputStream::available() {
    return m_nSocketFd > 0 ? 1 : 0;
}

void SocketInputStream::close() {
    if (m_nSocketFd >= 0) {
        ::shutdown(m_nSocketFd, SHUT_RD);
    }
}
