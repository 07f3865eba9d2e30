// The running check value of one side of a game link: every packet head the side writes
// is fed into it, and the low 8 bits are the packet's check byte. It is never reset.
#pragma once

#include <cstdint>

namespace peer {

class GamePacketCheck {
  public:
    // Feeds one packet head as its sender does: the magic, the session, the sender's serial
    // counter after it advanced past the written serial (a negative serial gives 0, any
    // other the serial plus one), the length and the message count as a 32-bit value.
    void feedHead(const unsigned char* magic, int32_t session, int32_t serial, int32_t length, int16_t count);
    // The check byte of the packet fed last.
    unsigned char value() const { return static_cast<unsigned char>(m_uValue & 0xffu); }

  private:
    void feedWord(uint32_t word);

    uint32_t m_uValue = 0;
};

}  // namespace peer
