// The running check value of a connection's packet heads: an XOR of every byte
// fed since the connection object was made. Only its low 8 bits reach the wire.
#pragma once

#include <cstdint>

class CheckProtocolHelp {
  public:
    CheckProtocolHelp() : m_nCheckSum(0) {}

    // Nothing for a null pointer.
    void check(const signed char* bytes, int length);
    // The four bytes of a 32-bit value.
    void check(int32_t value);
    // The two bytes of a 16-bit value.
    void check(int16_t value);
    int32_t getCheckSum() const { return m_nCheckSum; }

  private:
    int32_t m_nCheckSum;
};
