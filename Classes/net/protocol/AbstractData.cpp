/*
 * Turns a message into wire bytes and back, leaving the body to two virtual hooks that a message
 * class overrides. Sending runs writeProtocolData into a writer first and fills in the head last;
 * receiving rewinds a reader, takes the head and then runs readProtocolData. The head fields live
 * here and are shared by both directions, while the serial and the overtime mark stay local and
 * never reach the bytes.
 */
#include "AbstractData.h"

#include "ProtocolReader.h"
#include "ProtocolWriter.h"
#include "engine/base/Assert.h"

namespace {
// Has to equal the placeholder ProtocolWriter reserves and the byte count
// ProtocolReader::readProtocolHead consumes.
const int kHeadSize = 8;
}

AbstractData::AbstractData() {
    initial();
}

AbstractData::AbstractData(signed char mainType, signed char subType) {
    // Runs first so that the fields not given as arguments have defined values.
    initial();
    m_cMainType = mainType;
    m_cSubType = subType;
}

AbstractData::AbstractData(const AbstractData& other)
    : m_cFlag(other.m_cFlag),
      m_cMainType(other.m_cMainType),
      m_cSubType(other.m_cSubType),
      m_iLength(other.m_iLength),
      m_cParamNum(other.m_cParamNum),
      m_iSerial(other.m_iSerial),
      m_bIsCheckReturnOverTime(other.m_bIsCheckReturnOverTime) {}

AbstractData& AbstractData::operator=(const AbstractData& other) {
    m_cFlag = other.m_cFlag;
    m_cMainType = other.m_cMainType;
    m_cSubType = other.m_cSubType;
    m_iLength = other.m_iLength;
    m_cParamNum = other.m_cParamNum;
    m_iSerial = other.m_iSerial;
    m_bIsCheckReturnOverTime = other.m_bIsCheckReturnOverTime;
    return *this;
}

AbstractData::~AbstractData() {}

void AbstractData::initial() {
    m_bIsCheckReturnOverTime = false;
    m_cFlag = 0;
    m_cMainType = -1;
    m_cSubType = -1;
    m_iLength = 0;
    m_cParamNum = 0;
    m_iSerial = 0;
}

// The body goes first because the value count and total length are known only afterwards. The
// length counts the head too: a body of 5 bytes gives 13. m_iLength itself is not updated.
DynArray<signed char> AbstractData::abstractDataToBytes() {
    ProtocolWriter writer;
    writeProtocolData(&writer);
    setParamNum(writer.getParamNum());
    DynArray<signed char> bytes = writer.toByteArray();
    rewriteProtocolHeader(bytes, bytes.length());
    return bytes;
}

bool AbstractData::protocolReaderToAbstractData(ProtocolReader* reader) {
    if (!ENGINE_ASSERT(reader != nullptr)) {
        return false;
    }
    // Rewinding lets a reader that was already partly consumed be decoded from the head again.
    reader->reset();
    reader->readProtocolHead(this);
    // Runs even when the head was cut short; the reads then yield zeros and empty values, and the
    // result below is false.
    readProtocolData(reader);
    return !reader->isMalformed();
}

const char* AbstractData::getMainProtocolName() const {
    return "Protocol::Main";
}

const char* AbstractData::getSubProtocolName() const {
    return "Protocol::Sub";
}

void AbstractData::dump(const char* /*prefix*/) {}

void AbstractData::readProtocolData(ProtocolReader* /*reader*/) {}

void AbstractData::writeProtocolData(ProtocolWriter* /*writer*/) {}

signed char AbstractData::getFlag() const {
    return m_cFlag;
}
void AbstractData::setFlag(signed char value) {
    m_cFlag = value;
}
signed char AbstractData::getMainType() const {
    return m_cMainType;
}
void AbstractData::setMainType(signed char value) {
    m_cMainType = value;
}
signed char AbstractData::getSubType() const {
    return m_cSubType;
}
void AbstractData::setSubType(signed char value) {
    m_cSubType = value;
}
int AbstractData::getLength() const {
    return m_iLength;
}
void AbstractData::setLength(int value) {
    m_iLength = value;
}
signed char AbstractData::getParamNum() const {
    return m_cParamNum;
}
void AbstractData::setParamNum(signed char value) {
    m_cParamNum = value;
}
int AbstractData::getSerial() const {
    return m_iSerial;
}
void AbstractData::setSerial(int value) {
    m_iSerial = value;
}
bool AbstractData::getIsCheckReturnOverTime() const {
    return m_bIsCheckReturnOverTime;
}
void AbstractData::setIsCheckReturnOverTime(bool value) {
    m_bIsCheckReturnOverTime = value;
}

// Asks the virtual accessor, so a message class that overrides getFlag decides the answer.
bool AbstractData::isProcotalError() const {
    return getFlag() == -1;
}

void AbstractData::rewriteProtocolHeader(DynArray<signed char>& bytes, int length) {
    if (!ENGINE_ASSERT(bytes.length() >= kHeadSize)) {
        return;
    }
    // The head's own members, not the virtual accessors: a body field that takes over an
    // accessor pair (the flag of a few messages) never reaches the head.
    bytes[0] = m_cFlag;
    bytes[1] = m_cMainType;
    bytes[2] = m_cSubType;
    setNumber(length, bytes, 3, 4);
    bytes[7] = m_cParamNum;
}

// Fills from the last byte backwards, taking the lowest 8 bits each time. With value 300, offset 3
// and count 4, bytes 3 to 6 become 00 00 01 2C. Higher bits that do not fit in count bytes are
// dropped.
void AbstractData::setNumber(int value, DynArray<signed char>& bytes, int offset, int count) {
    // The range test subtracts count from the length instead of adding it to offset, so a huge
    // offset cannot overflow the sum.
    if (!ENGINE_ASSERT(count >= 0 && count <= 4) || !ENGINE_ASSERT(offset >= 0) ||
        !ENGINE_ASSERT(offset <= bytes.length() - count)) {
        return;
    }
    uint32_t bits = static_cast<uint32_t>(value);
    for (int i = count - 1; i >= 0; --i) {
        bytes[offset + i] = static_cast<signed char>(bits & 0xFF);
        bits >>= 8;
    }
}

// Bytes 01 2C give 300. There is no sign extension below 8 bytes: FF FF with count 2 gives 65535,
// not -1. The array length is unknown here, so the caller must guarantee offset + count readable
// bytes.
long long AbstractData::getNumber(signed char* data, int offset, int count) {
    if (!ENGINE_ASSERT(data != nullptr) || !ENGINE_ASSERT(offset >= 0) ||
        !ENGINE_ASSERT(count >= 0 && count <= 8)) {
        return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | static_cast<unsigned char>(data[offset + i]);
    }
    return static_cast<long long>(value);
}
