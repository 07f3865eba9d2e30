/*
 * Decodes a private copy of a message through two stacked streams, m_pIn for typed values and
 * m_pBytes for the position. Each public read passes its size through need() before touching the
 * stream, and the first failure sets m_bMalformed, which turns later reads into no-ops until
 * reset(). Callers can therefore read a whole message without testing each value and ask
 * isMalformed() once at the end. Values must be requested in the order they were written, since
 * nothing in the bytes is matched against the request.
 */
#include "ProtocolReader.h"

#include <cstring>

#include "AbstractData.h"
#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Assert.h"

ProtocolReader::ProtocolReader(signed char* buffer, int offset, int length)
    : m_pIn(nullptr),
      m_pBytes(nullptr),
      m_bMalformed(false),
      m_cMainType(0),
      m_cSubType(0),
      m_cFlag(0),
      m_iSerial(0) {
    // A zero length is accepted with a null buffer and gives an empty message, whose head read
    // then marks it malformed.
    if (ENGINE_ASSERT(buffer != nullptr || length == 0) && ENGINE_ASSERT(offset >= 0) &&
        ENGINE_ASSERT(length >= 0) && length > 0) {
        m_arrBytes = DynArray<signed char>(buffer + offset, length);
    } else {
        m_arrBytes = DynArray<signed char>(0);
    }
    // Comes after the copy and runs on the rejected paths too, so the caller must neither use nor
    // delete the buffer after construction. A null buffer is fine for delete[].
    delete[] buffer;
    m_pBytes = new ByteArrayInputStream(m_arrBytes);
    m_pIn = new DataInputStream(m_pBytes, false);
}

ProtocolReader::~ProtocolReader() {
    // m_pIn reads through m_pBytes, so it goes first.
    delete m_pIn;
    delete m_pBytes;
}

// The flag, main type, sub type and serial keep their values; only position and mark are reset.
void ProtocolReader::reset() {
    m_pBytes->reset();
    m_bMalformed = false;
}

int ProtocolReader::available() const {
    return m_pBytes->available();
}

bool ProtocolReader::isMalformed() const {
    return m_bMalformed;
}

// Checks without consuming. The parameter is 64-bit so that callers can pass a count times an
// element size without overflow. With 5 bytes left, need(8) marks the reader, and from then on
// even need(0) fails.
bool ProtocolReader::need(long long bytes) {
    if (m_bMalformed) {
        return false;
    }
    if (bytes < 0 || bytes > available()) {
        m_bMalformed = true;
        return false;
    }
    return true;
}

// Asking for a type other than the one written goes unnoticed here: readInt on a short value would
// take two bytes of the next value and shift everything after it.
bool ProtocolReader::tag() {
    if (!need(1)) {
        return false;
    }
    m_pIn->readByte();  // the tag is not compared with the type asked for
    return true;
}

// Untagged, because the elements of a string array carry no tag of their own; readString consumes
// the tag beforehand. The length is unsigned 16-bit, so 00 03 61 62 63 gives "abc" and lengths up
// to 65535 are possible.
std::string ProtocolReader::text() {
    if (!need(2)) {
        return std::string();
    }
    const int length = m_pIn->readUnsignedShort();
    if (!need(length)) {
        return std::string();
    }
    std::string value(static_cast<size_t>(length), '\0');
    if (length > 0) {
        m_pIn->readFully(reinterpret_cast<signed char*>(&value[0]), 0, length);
    }
    return value;
}

// The element count of an array value: -1 reads as 0, any other negative count is malformed.
int ProtocolReader::count16() {
    if (!tag() || !need(2)) {
        // -2 signals failure and stays distinct from 0, a valid empty array; callers test for a
        // negative count.
        return -2;
    }
    const int count = m_pIn->readShort();
    if (count == -1) {
        return 0;
    }
    if (count < 0) {
        m_bMalformed = true;
        return -2;
    }
    return count;
}

void ProtocolReader::readProtocolHead(AbstractData* message) {
    // All eight bytes are required up front, so a shorter message leaves both the message and the
    // reader's head fields untouched.
    if (!ENGINE_ASSERT(message != nullptr) || !need(8)) {
        return;
    }
    const signed char flag = m_pIn->readByte();
    message->setFlag(flag);
    // The reader keeps the head's own flag byte, whatever the message does with it.
    m_cFlag = flag;
    m_cMainType = m_pIn->readByte();
    message->setMainType(m_cMainType);
    m_cSubType = m_pIn->readByte();
    message->setSubType(m_cSubType);
    message->setLength(m_pIn->readInt());
    message->setParamNum(m_pIn->readByte());
}

bool ProtocolReader::readBoolean() {
    if (!tag() || !need(1)) {
        return false;
    }
    return m_pIn->readByte() != 0;
}

signed char ProtocolReader::readByte() {
    if (!tag() || !need(1)) {
        return 0;
    }
    return m_pIn->readByte();
}

short ProtocolReader::readShort() {
    if (!tag() || !need(2)) {
        return 0;
    }
    return m_pIn->readShort();
}

short ProtocolReader::readChar() {
    return readShort();
}

int ProtocolReader::readInt() {
    if (!tag() || !need(4)) {
        return 0;
    }
    return m_pIn->readInt();
}

long long ProtocolReader::readLong() {
    if (!tag() || !need(8)) {
        return 0;
    }
    return m_pIn->readLong();
}

float ProtocolReader::readFloat() {
    if (!tag() || !need(4)) {
        return 0.0f;
    }
    return m_pIn->readFloat();
}

std::string ProtocolReader::readString() {
    if (!tag()) {
        return std::string();
    }
    return text();
}

DynArray<signed char> ProtocolReader::readBytes() {
    if (!tag() || !need(4)) {
        return DynArray<signed char>(0);
    }
    // Byte arrays carry a 32-bit length, unlike the 16-bit count of the other arrays. Only -1 is
    // mapped to empty; need() rejects any other negative length.
    int length = m_pIn->readInt();
    if (length == -1) {
        length = 0;
    }
    if (!need(length)) {
        return DynArray<signed char>(0);
    }
    DynArray<signed char> value(length);
    if (length > 0) {
        m_pIn->readFully(value, 0, length);
    }
    return value;
}

DynArray<unsigned char> ProtocolReader::readBooleans() {
    const int count = count16();
    // The size check precedes the allocation, so a count larger than the bytes left never
    // allocates an array. The other array reads keep the same order.
    if (count < 0 || !need(count)) {
        return DynArray<unsigned char>(0);
    }
    DynArray<unsigned char> value(count);
    for (int i = 0; i < count; ++i) {
        value.getPtr()[i] = m_pIn->readByte() != 0 ? 1 : 0;
    }
    return value;
}

DynArray<short> ProtocolReader::readShorts() {
    const int count = count16();
    // A count of 1000 needs 2000 bytes; with 1500 left the result is empty and the reader is
    // marked.
    if (count < 0 || !need(2LL * count)) {
        return DynArray<short>(0);
    }
    DynArray<short> value(count);
    for (int i = 0; i < count; ++i) {
        value.getPtr()[i] = m_pIn->readShort();
    }
    return value;
}

DynArray<int> ProtocolReader::readInts() {
    const int count = count16();
    if (count < 0 || !need(4LL * count)) {
        return DynArray<int>(0);
    }
    DynArray<int> value(count);
    for (int i = 0; i < count; ++i) {
        value.getPtr()[i] = m_pIn->readInt();
    }
    return value;
}

DynArray<long long> ProtocolReader::readLongs() {
    const int count = count16();
    if (count < 0 || !need(8LL * count)) {
        return DynArray<long long>(0);
    }
    DynArray<long long> value(count);
    for (int i = 0; i < count; ++i) {
        value.getPtr()[i] = m_pIn->readLong();
    }
    return value;
}

DynArray<float> ProtocolReader::readFloats() {
    const int count = count16();
    if (count < 0 || !need(4LL * count)) {
        return DynArray<float>(0);
    }
    DynArray<float> value(count);
    for (int i = 0; i < count; ++i) {
        value.getPtr()[i] = m_pIn->readFloat();
    }
    return value;
}

DynArray<std::string> ProtocolReader::readStrings() {
    const int count = count16();
    // Every element takes at least its two length bytes.
    if (count < 0 || !need(2LL * count)) {
        return DynArray<std::string>(0);
    }
    DynArray<std::string> value(count);
    for (int i = 0; i < count && !m_bMalformed; ++i) {
        value.getPtr()[i] = text();
    }
    // A failure midway drops the strings already read, so callers get a complete array or an empty
    // one.
    if (m_bMalformed) {
        return DynArray<std::string>(0);
    }
    return value;
}

DynArray<DynArray<signed char> > ProtocolReader::readListBytes() {
    // The count is itself a tagged byte value. A result of 0 may mean an empty list or a failed
    // read, hence the test of the mark right after it.
    int count = readByte();
    if (m_bMalformed) {
        return DynArray<DynArray<signed char> >(0);
    }
    if (count == -1) {
        count = 0;
    }
    // Every element takes at least its tag and four length bytes.
    if (count < 0 || !need(5LL * count)) {
        m_bMalformed = true;
        return DynArray<DynArray<signed char> >(0);
    }
    DynArray<DynArray<signed char> > value(count);
    for (int i = 0; i < count && !m_bMalformed; ++i) {
        // Each element is a full byte-array value with its own tag and 32-bit length.
        value.getPtr()[i] = readBytes();
    }
    if (m_bMalformed) {
        return DynArray<DynArray<signed char> >(0);
    }
    return value;
}

// Relies on the flag kept by readProtocolHead; before a head is read it is 0 and this gives false.
bool ProtocolReader::isProcotalError() const {
    return getFlag() == -1;
}

signed char ProtocolReader::getMainType() const {
    return m_cMainType;
}
void ProtocolReader::setMainType(signed char value) {
    m_cMainType = value;
}
signed char ProtocolReader::getSubType() const {
    return m_cSubType;
}
void ProtocolReader::setSubType(signed char value) {
    m_cSubType = value;
}
signed char ProtocolReader::getFlag() const {
    return m_cFlag;
}
void ProtocolReader::setFlag(signed char value) {
    m_cFlag = value;
}
int ProtocolReader::getSerial() const {
    return m_iSerial;
}
// The serial is not part of the wire head; it starts at 0 and changes only through this setter.
void ProtocolReader::setSerial(int value) {
    m_iSerial = value;
}
