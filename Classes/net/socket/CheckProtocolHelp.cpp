/*
 * Folds bytes into one running XOR. The integer overloads split the value by shifting, so the
 * result does not depend on the machine's byte order.
 */
#include "net/socket/CheckProtocolHelp.h"

void CheckProtocolHelp::check(const signed char* bytes, int length) {
    if (bytes == nullptr) {
        return;
    }
    for (int i = 0; i < length; ++i) {
        // Without the unsigned cast, a byte of -1 would flip the upper 24 bits as well.
        m_nCheckSum ^= static_cast<unsigned char>(bytes[i]);
    }
}

void CheckProtocolHelp::check(int32_t value) {
    uint32_t bits = static_cast<uint32_t>(value);
    m_nCheckSum ^= static_cast<int32_t>((bits >> 24) & 0xFF);
    m_nCheckSum ^= static_cast<int32_t>((bits >> 16) & 0xFF);
    m_nCheckSum ^= static_cast<int32_t>((bits >> 8) & 0xFF);
    m_nCheckSum ^= static_cast<int32_t>(bits & 0xFF);
}

void CheckProtocolHelp::check(int16_t value) {
    uint16_t bits = static_cast<uint16_t>(value);
    m_nCheckSum ^= static_cast<int32_t>((bits >> 8) & 0xFF);
    m_nCheckSum ^= static_cast<int32_t>(bits & 0xFF);
}
