// Cuts the bytes one client sends into packets and the packets into messages, checking
// every length against what arrived, and decodes each message with the project's factory
// and codec. A head that cannot be framed (wrong magic, a length below the head or above
// the limit) breaks the stream for good: nothing after it can be found again.
#pragma once

#include <cstddef>
#include <string>

#include "peer/game/GamePacketCheck.h"
#include "peer/game/GameTestRecords.h"

namespace peer {

class GamePacketReader {
  public:
    enum class Result { Packet, NeedMore, Broken };

    static const int32_t kDefaultMaxLength = 16 * 1024 * 1024;

    explicit GamePacketReader(int32_t maxLength = kDefaultMaxLength);

    void feed(const unsigned char* data, size_t size);
    // The next whole packet (its check byte included) of the bytes fed so far.
    Result next(GameTestPacket& packet);
    // Why the stream broke; empty while it is sound.
    const std::string& error() const { return m_sError; }

    // Decodes one message's bytes into a message object of the catalogue; fills message
    // or decodeProblem.
    static void decode(GameTestMessage& message);

  private:
    void cutMessages(const unsigned char* body, size_t size, GameTestPacket& packet);

    Bytes m_vBuffer;
    size_t m_uStart = 0;
    int32_t m_iMaxLength;
    GamePacketCheck m_check;
    std::string m_sError;
};

}  // namespace peer
