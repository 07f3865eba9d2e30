/*
 * Turns the byte stream of one client into packets and decoded messages. feed only gathers bytes;
 * next frames one packet from the front, advances the running check and has cutMessages split the
 * body, which passes each message to decode. After a feed the caller repeats next until it stops
 * returning Packet. A bad head ends the stream through m_sError, while a bad body only fills
 * problem or decodeProblem, and the following packet can still be read.
 */
#include "peer/game/GamePacketReader.h"

#include <cstring>

#include "AbstractData.h"
#include "ProtocolCreator.h"
#include "ProtocolReader.h"
#include "peer/game/GamePacketWriter.h"

namespace peer {

namespace {

const unsigned char kMagic[4] = {0x57, 0x49, 0x52, 0x45};
const int32_t kMessageHead = 7;  // flag, main, sub and the length field

}  // namespace

GamePacketReader::GamePacketReader(int32_t maxLength) : m_iMaxLength(maxLength) {}

void GamePacketReader::feed(const unsigned char* data, size_t size) {
    if (!m_sError.empty() || size == 0) {
        return;
    }
    // Used bytes are removed only once they make up at least half of the buffer, which keeps the
    // copying low: with 60 of 100 used the other 40 move to the front, with 40 of 100 used nothing
    // moves.
    if (m_uStart > 0 && m_uStart * 2 >= m_vBuffer.size()) {
        m_vBuffer.erase(m_vBuffer.begin(), m_vBuffer.begin() + static_cast<std::ptrdiff_t>(m_uStart));
        m_uStart = 0;
    }
    m_vBuffer.insert(m_vBuffer.end(), data, data + size);
}

GamePacketReader::Result GamePacketReader::next(GameTestPacket& packet) {
    if (!m_sError.empty()) {
        return Result::Broken;
    }
    const size_t waiting = m_vBuffer.size() - m_uStart;
    if (waiting < static_cast<size_t>(GamePacketWriter::kHeadBytes)) {
        return Result::NeedMore;
    }
    const unsigned char* head = m_vBuffer.data() + m_uStart;
    if (std::memcmp(head, kMagic, 4) != 0) {
        m_sError = "packet head without the magic";
        return Result::Broken;
    }
    const int32_t length = getInt32(head + 12);
    // The lower bound keeps the body size passed to cutMessages from going below zero; the upper
    // one keeps a wild length from making the reader wait for bytes without end.
    if (length < GamePacketWriter::kHeadBytes || length > m_iMaxLength) {
        m_sError =
            "packet length " + std::to_string(length) + " outside 18 to " + std::to_string(m_iMaxLength);
        return Result::Broken;
    }
    // The length leaves out the check byte, so a packet of length 21 needs 22 waiting bytes.
    if (waiting < static_cast<size_t>(length) + 1) {
        return Result::NeedMore;
    }

    // Clears what an earlier packet left in the caller's object, since cutMessages appends to
    // messages.
    packet = GameTestPacket();
    packet.session = getInt32(head + 4);
    packet.serial = getInt32(head + 8);
    packet.length = length;
    packet.count = getInt16(head + 16);
    packet.check = head[length];
    // Must run exactly once per packet, so it comes after the last NeedMore return; fed earlier, a
    // packet arriving in two parts would count twice and shift every later expected check.
    m_check.feedHead(kMagic, packet.session, packet.serial, packet.length, packet.count);
    packet.expectedCheck = m_check.value();
    cutMessages(head + GamePacketWriter::kHeadBytes,
                static_cast<size_t>(length - GamePacketWriter::kHeadBytes), packet);
    m_uStart += static_cast<size_t>(length) + 1;
    if (m_uStart == m_vBuffer.size()) {
        m_vBuffer.clear();
        m_uStart = 0;
    }
    return Result::Packet;
}

void GamePacketReader::cutMessages(const unsigned char* body, size_t size, GameTestPacket& packet) {
    if (packet.count < 0) {
        packet.problem = "negative message count " + std::to_string(packet.count);
        return;
    }
    size_t at = 0;
    for (int16_t i = 0; i < packet.count; ++i) {
        // at never exceeds size, because each length is checked against the rest before it is
        // added, so this subtraction cannot wrap.
        if (size - at < static_cast<size_t>(kMessageHead)) {
            packet.problem = "message " + std::to_string(i) + " head runs past the packet end";
            return;
        }
        const int32_t length = getInt32(body + at + 3);
        // The length includes the message head. With 20 body bytes and lengths 12 and 8, at goes
        // from 0 to 12 to 20 and the packet is filled exactly.
        if (length < kMessageHead || static_cast<size_t>(length) > size - at) {
            packet.problem = "message " + std::to_string(i) + " length " + std::to_string(length) +
                             " does not fit the packet";
            return;
        }
        GameTestMessage message;
        // Still 0 at this point; GameTestServer::handlePacket writes the link's number afterwards.
        message.client = packet.client;
        message.session = packet.session;
        message.serial = packet.serial;
        message.flag = static_cast<signed char>(body[at]);
        message.mainType = static_cast<signed char>(body[at + 1]);
        message.subType = static_cast<signed char>(body[at + 2]);
        message.length = length;
        message.bytes.assign(body + at, body + at + length);
        decode(message);
        packet.messages.push_back(std::move(message));
        at += static_cast<size_t>(length);
    }
    if (at != size) {
        packet.problem = std::to_string(size - at) + " bytes after the last message";
    }
}

void GamePacketReader::decode(GameTestMessage& message) {
    AbstractData* made = ProtocolCreator::New(message.mainType, message.subType);
    if (made == nullptr) {
        message.decodeProblem = "no message class for " + std::to_string(message.mainType) + "/" +
                                std::to_string(message.subType);
        return;
    }
    // Owned from here on, so the early returns below free the object.
    std::shared_ptr<AbstractData> owned(made);
    const int length = static_cast<int>(message.bytes.size());
    signed char* buffer = new signed char[static_cast<size_t>(length)];
    std::memcpy(buffer, message.bytes.data(), message.bytes.size());
    ProtocolReader reader(buffer, 0, length);
    reader.setFlag(message.flag);
    reader.setMainType(message.mainType);
    reader.setSubType(message.subType);
    reader.setSerial(message.serial);
    if (!owned->protocolReaderToAbstractData(&reader) || reader.isMalformed()) {
        message.decodeProblem = "body does not decode";
        return;
    }
    if (reader.available() != 0) {
        message.decodeProblem = std::to_string(reader.available()) + " bytes after the last value";
        return;
    }
    // Set only after every check has passed, so as() gives null for a message that did not decode
    // completely.
    message.message = std::move(owned);
}

}  // namespace peer
