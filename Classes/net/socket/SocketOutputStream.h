// Collects bytes for a non-blocking socket and sends them whole on flush: a
// partial send waits (within one bound for the whole buffer) until the socket
// takes the rest.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "OutputStream.h"

class SocketOutputStream : public OutputStream {
  public:
    // The descriptor is not owned.
    explicit SocketOutputStream(int socketFd);

    void write(int byte) override;
    // Ignored for a null buffer, negative values or length 0.
    int write(signed char* buffer, int offset, int length) override;
    using OutputStream::write;
    // Sends the whole buffer and empties it. When the socket does not take all of it
    // within the bound, the stream is marked failed and the link must be closed.
    void flush() override;

    enum class SendResult { Done, WouldBlock, Failed };
    // Sends data[sent, length) on the descriptor, advancing sent. With a deadline it
    // waits for the socket to take more until then (Failed once it passes); without one
    // it returns WouldBlock as soon as the socket takes nothing more.
    static SendResult sendPart(int socketFd, const signed char* data, size_t length, size_t& sent,
                               const std::chrono::steady_clock::time_point* deadline);
    // Shuts the sending direction.
    void close() override;

    // Big-endian helpers.
    void writeByte(int value);
    void writeShort(int value);
    void writeInt(int value);
    void writeFloat(float value);
    void writeLong(long long value);

    bool isFailed() const { return m_bFailed; }
    int getBufferedLength() const { return static_cast<int>(m_vBuffer.size()); }

    // How long, in all, a flush waits for the socket to take the rest of a packet.
    static constexpr int kSendWaitMillis = 5000;

  private:
    int m_nSocketFd;
    std::vector<signed char> m_vBuffer;
    bool m_bFailed;
};
