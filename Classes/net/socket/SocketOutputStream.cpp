/*
 * Gathers written bytes in memory and sends them as one block on flush, so no socket error shows
 * before then. The multi-byte writers put the highest byte first. One deadline covers a whole
 * flush, and a failure is remembered: later flushes discard their bytes, because a block cut off
 * halfway would leave the peer out of step. sendPart holds the sending loop and, given no
 * deadline, returns as soon as the socket is full.
 */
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
    // Only the low 8 bits count: -1 is stored as 0xFF and 256 as 0.
    m_vBuffer.push_back(static_cast<signed char>(byte & 0xFF));
}

int SocketOutputStream::write(signed char* buffer, int offset, int length) {
    if (buffer == nullptr || offset < 0 || length <= 0) {
        return 0;
    }
    // The bytes are copied, so the caller may reuse its buffer before the flush.
    m_vBuffer.insert(m_vBuffer.end(), buffer + offset, buffer + offset + length);
    return length;
}

void SocketOutputStream::flush() {
    engine::log("network: senddata");
    if (!m_bFailed && !m_vBuffer.empty()) {
        // The steady clock keeps the limit unaffected by changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSendWaitMillis);
        size_t sent = 0;
        m_bFailed = sendPart(m_nSocketFd, m_vBuffer.data(), m_vBuffer.size(), sent, &deadline) != SendResult::Done;
    }
    // Cleared after a failure too, so unsent bytes are never sent again.
    m_vBuffer.clear();
    engine::log("network: senddata end");
}

SocketOutputStream::SendResult SocketOutputStream::sendPart(int socketFd, const signed char* data, size_t length,
                                                            size_t& sent,
                                                            const std::chrono::steady_clock::time_point* deadline) {
    while (sent < length) {
        // MSG_NOSIGNAL makes a closed peer an error result; without it SIGPIPE could end the
        // process.
        ssize_t done = ::send(socketFd, data + sent, length - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (done > 0) {
            sent += static_cast<size_t>(done);
            continue;
        }
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            return SendResult::Failed;
        }
        if (deadline == nullptr) {
            // sent holds the progress so far, so the caller can go on later with the same data and
            // count.
            return SendResult::WouldBlock;
        }
        // The rest must follow, but the wait for the whole of it is bounded: a peer that
        // takes a few bytes now and then does not extend it.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            *deadline - std::chrono::steady_clock::now());
        // Also keeps a negative timeout from poll, which would wait without limit. Less than a
        // millisecond left counts as expired.
        if (left.count() <= 0) {
            return SendResult::Failed;
        }
        struct pollfd waitFor;
        waitFor.fd = socketFd;
        waitFor.events = POLLOUT;
        waitFor.revents = 0;
        const int ready = ::poll(&waitFor, 1, static_cast<int>(left.count()));
        // A timeout or an interrupted wait is no failure yet: the loop tries to send once more and
        // then meets the deadline check.
        if (ready < 0 && errno != EINTR) {
            return SendResult::Failed;
        }
        if (ready > 0 && (waitFor.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            return SendResult::Failed;
        }
    }
    return SendResult::Done;
}

void SocketOutputStream::close() {
    // Does not flush: bytes still in the buffer are not sent.
    if (m_nSocketFd >= 0) {
        ::shutdown(m_nSocketFd, SHUT_WR);
    }
}

void SocketOutputStream::writeByte(int value) {
    write(value);
}

void SocketOutputStream::writeShort(int value) {
    // 0x1234 goes out as 12 34; bits above the low 16 are dropped.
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
    // Copies the bit pattern without converting the number: 1.0f becomes 0x3F800000 and goes out
    // as 3F 80 00 00.
    std::memcpy(&bits, &value, sizeof(bits));
    writeInt(static_cast<int>(bits));
}

void SocketOutputStream::writeLong(long long value) {
    uint64_t bits = static_cast<uint64_t>(value);
    // Eight bytes, from bits 56-63 down to bits 0-7.
    for (int shift = 56; shift >= 0; shift -= 8) {
        write(static_cast<int>((bits >> shift) & 0xFF));
    }
}
