/*
 * Folds packet heads into the running value by XOR, byte by byte, so each check byte depends on
 * all heads fed before it.
 */
#include "peer/game/GamePacketCheck.h"

namespace peer {

void GamePacketCheck::feedHead(const unsigned char* magic, int32_t session, int32_t serial, int32_t length,
                               int16_t count) {
    for (int i = 0; i < 4; ++i) {
        m_uValue ^= magic[i];
    }
    feedWord(static_cast<uint32_t>(session));
    feedWord(serial < 0 ? 0u : static_cast<uint32_t>(serial) + 1u);
    feedWord(static_cast<uint32_t>(length));
    feedWord(static_cast<uint32_t>(static_cast<int32_t>(count)));
}

void GamePacketCheck::feedWord(uint32_t word) {
    // A length of 277 is 0x115 and folds in 0x15 ^ 0x01 = 0x14.
    for (int shift = 0; shift < 32; shift += 8) {
        m_uValue ^= (word >> shift) & 0xffu;
    }
}

}  // namespace peer
