/*
 * Carries one purchase check as four values and moves them between its fields and a protocol
 * stream. The constructor sets the message pair and fills in the channel number, callers set the
 * rest, and writeProtocolData sends them. On receipt, readProtocolData overwrites all four,
 * including that channel number.
 */
#include "PurchaseSendProductCheckInfo.h"

#include <cstdlib>

#include "ProtocolReader.h"
#include "ProtocolWriter.h"
#include "engine/channel/Framework.h"

namespace {
// The channel SDK's channel id text as a number (0 when it holds none).
int channelNumber() {
    // atoi stops at the first character that is not a digit, so "12a" gives 12 and "a12" gives 0.
    return std::atoi(engine::channel::Framework::getInstance().channelId().c_str());
}
}  // namespace

PurchaseSendProductCheckInfo::PurchaseSendProductCheckInfo()
    : AbstractData(), m_iPlayerId(0), m_iChannelId(0) {
    setMainType(106);
    setSubType(9);
    m_iChannelId = channelNumber();
}

PurchaseSendProductCheckInfo::~PurchaseSendProductCheckInfo() {}

// The values are taken in the order writeProtocolData puts them: order number, player, key,
// channel. A change to one method needs the same change in the other.
void PurchaseSendProductCheckInfo::readProtocolData(ProtocolReader* reader) {
    m_strOrderNumber = reader->readString();
    m_iPlayerId = reader->readInt();
    m_strKey = reader->readString();
    m_iChannelId = reader->readInt();
}

void PurchaseSendProductCheckInfo::writeProtocolData(ProtocolWriter* writer) {
    writer->writeString(m_strOrderNumber);
    writer->writeInt(m_iPlayerId);
    writer->writeString(m_strKey);
    writer->writeInt(m_iChannelId);
}

std::string PurchaseSendProductCheckInfo::getOrderNumber() const {
    return m_strOrderNumber;
}
void PurchaseSendProductCheckInfo::setOrderNumber(std::string value) {
    m_strOrderNumber = value;
}
int PurchaseSendProductCheckInfo::getPlayerId() const {
    return m_iPlayerId;
}
void PurchaseSendProductCheckInfo::setPlayerId(int value) {
    m_iPlayerId = value;
}
std::string PurchaseSendProductCheckInfo::getKey() const {
    return m_strKey;
}
void PurchaseSendProductCheckInfo::setKey(std::string value) {
    m_strKey = value;
}
int PurchaseSendProductCheckInfo::getChannelId() const {
    return m_iChannelId;
}
void PurchaseSendProductCheckInfo::setChannelId(const int& value) {
    m_iChannelId = value;
}
