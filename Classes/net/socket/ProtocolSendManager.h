// The send queue of a connection, first in first out. It holds one message at
// most while the link is writeable: it counts as full as soon as one waits.
// It does not lock; the connection uses it under its mutex.
#pragma once

#include <deque>

class AbstractData;

class ProtocolSendManager {
  public:
    ProtocolSendManager() = default;
    // Deletes the messages still queued.
    ~ProtocolSendManager();
    ProtocolSendManager(const ProtocolSendManager&) = delete;
    ProtocolSendManager& operator=(const ProtocolSendManager&) = delete;

    // Takes ownership; a null message is refused with an assertion.
    void pushProtocol(AbstractData* protocol);
    // The oldest message, handed over; null when empty.
    AbstractData* popProtocol();
    bool isEmpty() const { return m_dqProtocols.empty(); }
    bool isFull() const { return !m_dqProtocols.empty(); }
    unsigned int size() const { return static_cast<unsigned int>(m_dqProtocols.size()); }

  private:
    std::deque<AbstractData*> m_dqProtocols;  // owned
};
