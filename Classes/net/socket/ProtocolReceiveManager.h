// The receive queue of a connection: readers cut from incoming packets, oldest
// first. Used on the main thread only.
#pragma once

#include <deque>

class ProtocolReader;

class ProtocolReceiveManager {
  public:
    ProtocolReceiveManager() = default;
    // Deletes the readers still queued.
    ~ProtocolReceiveManager();
    ProtocolReceiveManager(const ProtocolReceiveManager&) = delete;
    ProtocolReceiveManager& operator=(const ProtocolReceiveManager&) = delete;

    // Takes ownership; a null reader is refused with an assertion.
    void pushProtocol(ProtocolReader* protocol);
    // The oldest reader, handed over; null when empty.
    ProtocolReader* popProtocol();
    bool isEmpty() const { return m_dqProtocols.empty(); }
    unsigned int size() const { return static_cast<unsigned int>(m_dqProtocols.size()); }

  private:
    std::deque<ProtocolReader*> m_dqProtocols;  // owned
};
