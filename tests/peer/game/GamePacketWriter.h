// Builds the packets one side of a game link writes: the 18-byte head (magic, session,
// serial, length, count), the messages and the check byte of the side's running value.
#pragma once

#include <cstdint>

#include "peer/game/GamePacketCheck.h"
#include "peer/game/GameTestRecords.h"

namespace peer {

class GamePacketWriter {
  public:
    static const int kHeadBytes = 18;

    // The packet's bytes; the packet's unset session and serial take the given ones.
    Bytes write(const GameTestOutPacket& packet, int32_t session, int32_t serial);

    // The message as its class serialises it (head and tagged values).
    static Bytes messageBytes(AbstractData& message);
    // The three-byte answer to a heartbeat: flag 0, main 80, sub 4, no length, no body.
    static Bytes heartbeatAnswer();
    // Overwrites the message's length field (bytes 3 to 6), to make it lie.
    static void setMessageLength(Bytes& message, int32_t length);

  private:
    GamePacketCheck m_check;
};

// Big-endian helpers shared by the peer's reader and writer.
void putInt32(Bytes& out, int32_t value);
void putInt16(Bytes& out, int16_t value);
int32_t getInt32(const unsigned char* at);
int16_t getInt16(const unsigned char* at);

}  // namespace peer
