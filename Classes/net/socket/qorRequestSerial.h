// A request out as its answers name it: the serial of the packet it went out in,
// which every answer to it echoes (its reply, the server's refusal, its reply
// timer's time-out), on the connection it went out on. What holds one takes only
// the answers of its own request: a reply twice, or one of an earlier request
// that comes late, names another serial.
#pragma once

#include <cstdint>

class AbstractData;

class qorRequestSerial {
  public:
    // Sends the request (taken over) through the network manager; what its answers
    // will name is kept when it went out, else nothing is out. True when it went out.
    bool send(AbstractData* request);
    bool isOut() const { return m_nSerial >= 0; }
    int32_t getSerial() const { return m_nSerial; }
    // Whether the received message came in the packet that answers the request out, on
    // the connection it went out on.
    bool isAnsweredBy(const AbstractData* message) const;
    // Nothing is out any more: later answers of the request are nobody's.
    void clear() { m_nSerial = -1; }

  private:
    int32_t m_nSerial = -1;
    unsigned int m_nGeneration = 0;
};
