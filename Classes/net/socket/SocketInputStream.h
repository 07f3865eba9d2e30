// Reads from a non-blocking socket: what is waiting now, never waiting for more.
#pragma once

#include "InputStream.h"

class SocketInputStream : public InputStream {
  public:
    // The descriptor is not owned.
    explicit SocketInputStream(int socketFd);

    // One byte as 0-255; -1 on an error, a closed peer, or when nothing waits.
    int read() override;
    // Receives until length bytes arrived or nothing more waits; the number received
    // (0 for a bad range, length 0, or nothing waiting).
    int read(signed char* buffer, int offset, int length) override;
    int read(DynArray<signed char>& buffer, int offset, int length) override;
    // Whether the descriptor is open, not how many bytes wait.
    int available() override;
    // Shuts the receiving direction.
    void close() override;
    // True once a receive reported the peer closed or an error other than "would block".
    bool isBroken() const { return m_bBroken; }

  private:
    int m_nSocketFd;
    bool m_bBroken;
};
