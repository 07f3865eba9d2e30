#include "net/socket/SocketOutputStream.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/base/Log.h"

SocketOutputStream::SocketOutputStream(int socketFd) : m_nSocketFd(socketFd), m_bFailed(false) {
    m_vBuffer.reserve(32);
}

void SocketOutputStream::write(int byte) {
    m_vBuffer.push_back(static_cast<signed char>(byte & 0xFF));
}

int SocketOutputStream::write(signed char* buffer, int offset, int length) {
    if (buffer == nullptr || offset < 0 || length <= 0) {
        return 0;
    }
    m_vBuffer.insert(m_vBuffer.end(), buffer + offset, buffer + offset + length);
    return length;
}

void SocketOutputStream::flush() {
    engine::log("network: senddata");
    size_t sent = 0;
    const size_t total = m_vBuffer.size();
    while (sent < total && !m_bFailed) {
        ssize_t done =
            ::send(m_nSocketFd, m_vBuffer.data() + sent, total - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (done > 0) {
            sent += static_cast<size_t>(done);
            continue;
        }
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The rest of the packet must follow: wait until the socket takes more.
            struct pollfd waitFor;
            waitFor.fd = m_nSocketFd;
            waitFor.events = POLLOUT;
            waitFor.revents = 0;
            int ready = ::poll(&waitFor, 1, kSendWaitMillis);
            if (ready > 0 && (waitFor.revents & POLLOUT) != 0) {
                continue;
            }
        }
        m_bFailed = true;
    }
    m_vBuffer.clear();
    engine::log("network: senddata end");
}

void SocketOutputStream::close() {
    if (m_nSocketFd >= 0) {
        ::shutdown(m_nSocketFd, SHUT_WR);
    }
}

void SocketOutputStream::writeByte(int value) {
    write(value);
}

void SocketOutputStream::writeShort(int value) {
    write((value >> 8) & 0xFF);
    write(value & 0xFF);
}

void SocketOutputStream::writeInt(int value) {
    uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) {
        write(static_cast<int>((bits >> shift) & 0xFF));
    }
}

void SocketOutputStream::writeFloat(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    writeInt(static_cast<int>(bits));
}

void SocketOutputStream::writeLong(long long value) {
    uint64_t bits = static_cast<uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) {
        write(static_cast<int>((bits >> shift) & 0xFF));
    }
}
