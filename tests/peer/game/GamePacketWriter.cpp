/*
 * Encodes packets for one side of a link, along with the big-endian helpers. write takes each head
 * field from the packet if set and from the defaults otherwise, then feeds that same head to the
 * running check. One writer must therefore serve one link and encode its packets in the order they
 * are sent.
 */
#include "peer/game/GamePacketWriter.h"

#include "AbstractData.h"

namespace peer {

void putInt32(Bytes& out, int32_t value) {
    const uint32_t word = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>((word >> shift) & 0xffu));
    }
}

void putInt16(Bytes& out, int16_t value) {
    const uint16_t half = static_cast<uint16_t>(value);
    out.push_back(static_cast<unsigned char>(half >> 8));
    out.push_back(static_cast<unsigned char>(half & 0xffu));
}

int32_t getInt32(const unsigned char* at) {
    // Widening to unsigned first keeps a top byte of 0x80 or more from being shifted into the sign
    // bit of an int.
    const uint32_t word = (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | at[3];
    return static_cast<int32_t>(word);
}

int16_t getInt16(const unsigned char* at) {
    return static_cast<int16_t>(static_cast<uint16_t>((at[0] << 8) | at[1]));
}

Bytes GamePacketWriter::write(const GameTestOutPacket& packet, int32_t session, int32_t serial) {
    size_t body = 0;
    for (const Bytes& message : packet.messages) {
        body += message.size();
    }
    const int32_t sessionValue = packet.session.value_or(session);
    const int32_t serialValue = packet.serial.value_or(serial);
    // Counts head and messages but not the check byte: a three-byte message gives length 21 and 22
    // bytes written.
    const int32_t length = packet.length.value_or(static_cast<int32_t>(kHeadBytes + body));
    const int16_t count = packet.count.value_or(static_cast<int16_t>(packet.messages.size()));

    Bytes out;
    out.reserve(kHeadBytes + body + 1);
    out.insert(out.end(), packet.magic.begin(), packet.magic.end());
    putInt32(out, sessionValue);
    putInt32(out, serialValue);
    putInt32(out, length);
    putInt16(out, count);
    for (const Bytes& message : packet.messages) {
        out.insert(out.end(), message.begin(), message.end());
    }
    // Fed with the values actually written, overrides included, so a packet with a false length
    // still has a matching check byte unless check is set too.
    m_check.feedHead(packet.magic.data(), sessionValue, serialValue, length, count);
    out.push_back(packet.check.value_or(m_check.value()));
    return out;
}

Bytes GamePacketWriter::messageBytes(AbstractData& message) {
    DynArray<signed char> bytes = message.abstractDataToBytes();
    Bytes out;
    if (bytes.isNull()) {
        return out;
    }
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.getPtr());
    if (data != nullptr) {
        out.assign(data, data + bytes.length());
    }
    return out;
}

Bytes GamePacketWriter::heartbeatAnswer() {
    return Bytes{0x00, 80, 4};
}

void GamePacketWriter::setMessageLength(Bytes& message, int32_t length) {
    // Too short to hold a length field, as the heartbeat answer is, so it stays unchanged.
    if (message.size() < 7) {
        return;
    }
    Bytes field;
    putInt32(field, length);
    for (size_t i = 0; i < 4; ++i) {
        message[3 + i] = field[i];
    }
}

}  // namespace peer
