// Collects bytes for a non-blocking socket and sends them whole on flush: a
// partial send waits (within a bound) until the socket takes the rest.
#pragma once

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

    // How long a flush waits for the socket to take the rest of a packet.
    static constexpr int kSendWaitMillis = 5000;

  private:
    int m_nSocketFd;
    std::vector<signed char> m_vBuffer;
    bool m_bFailed;
};
