/*
 * Builds a message body in a growing byte stream, each value as a tag byte followed by its data,
 * with one count per tagged value. The constructor puts zeros where the head belongs;
 * AbstractData::abstractDataToBytes later overwrites them, using getParamNum() and the length of
 * the array from toByteArray(). Array tags are the matching scalar tag with the top bit set, for
 * example 0x04 for an int and 0x84 for an int array.
 */
#include "ProtocolWriter.h"

#include "ByteArrayOutputStream.h"
#include "DataOutputStream.h"
#include "engine/base/Assert.h"

namespace {
const int kInitialCapacity = 32;
const int kHeadSize = 8;
}  // namespace

ProtocolWriter::ProtocolWriter()
    : m_pOut(nullptr), m_pBytes(new ByteArrayOutputStream(kInitialCapacity)), m_cParamNum(0) {
    // Created in the body because m_pOut is declared before m_pBytes and would be initialised
    // while that pointer is still unset.
    m_pOut = new DataOutputStream(m_pBytes);
    for (int i = 0; i < kHeadSize; ++i) {
        // Written straight to the stream, without counted(), so the placeholder does not enter the
        // value count.
        m_pOut->writeByte(0);
    }
}

ProtocolWriter::~ProtocolWriter() {
    // m_pOut writes through m_pBytes, so it is deleted first.
    delete m_pOut;
    delete m_pBytes;
}

signed char ProtocolWriter::getParamNum() const {
    return m_cParamNum;
}

void ProtocolWriter::setParamNum(signed char value) {
    m_cParamNum = value;
}

// Called once per tagged value: an array adds 1 however many elements it has. The sum is formed
// unsigned, so 127 becomes 128 and is stored as -128.
void ProtocolWriter::counted() {
    // The head's value count is one signed byte and wraps after 127.
    m_cParamNum = static_cast<signed char>(static_cast<unsigned char>(m_cParamNum) + 1);
}

// Writes no tag and does not count, so that writeString and the elements of writeStrings can share
// it. The limit is the largest length an unsigned 16-bit field can hold, which is how
// ProtocolReader reads it.
void ProtocolWriter::putText(const std::string& value) {
    if (!ENGINE_ASSERT(value.size() <= static_cast<size_t>(kMaxStringBytes))) {
        m_pOut->writeString(value.substr(
            0, DataOutputStream::utf8CutLength(value.data(), value.size(), kMaxStringBytes)));
        return;
    }
    m_pOut->writeString(value);
}

// Gives the count to put on the wire and to loop over. A null array yields -1, so the callers'
// loops run zero times. A length of 40000 is cut to 32767, because a larger count would read back
// as a negative short.
int ProtocolWriter::arrayCount(int length) {
    if (length < 0) {
        return -1;
    }
    if (!ENGINE_ASSERT(length <= kMaxArrayElements)) {
        return kMaxArrayElements;
    }
    return length;
}

void ProtocolWriter::writeByte(signed char value) {
    m_pOut->writeByte(0x01);
    m_pOut->writeByte(value);
    counted();
}

void ProtocolWriter::writeBoolean(unsigned char value) {
    m_pOut->writeByte(0x02);
    m_pOut->writeBoolean(value);
    counted();
}

void ProtocolWriter::writeShort(short value) {
    m_pOut->writeByte(0x03);
    m_pOut->writeShort(value);
    counted();
}

void ProtocolWriter::writeInt(int value) {
    m_pOut->writeByte(0x04);
    m_pOut->writeInt(value);
    counted();
}

void ProtocolWriter::writeLong(long long value) {
    m_pOut->writeByte(0x05);
    m_pOut->writeLong(value);
    counted();
}

void ProtocolWriter::writeFloat(float value) {
    m_pOut->writeByte(0x07);
    m_pOut->writeFloat(value);
    counted();
}

void ProtocolWriter::writeString(const std::string& value) {
    m_pOut->writeByte(0x06);
    putText(value);
    counted();
}

// The length is a full int here, so the element limit of the other arrays does not apply. A null
// array writes -1 and an empty one 0; ProtocolReader turns both into an empty array.
void ProtocolWriter::writeBytes(const DynArray<signed char>& value) {
    m_pOut->writeByte(0x81);
    m_pOut->writeInt(value.length());
    if (value.length() > 0) {
        DynArray<signed char> share = value;
        m_pOut->write(share, 0, share.length());
    }
    counted();
}

void ProtocolWriter::writeBooleans(const DynArray<unsigned char>& value) {
    m_pOut->writeByte(0x82);
    const int count = arrayCount(value.length());
    m_pOut->writeShort(count);
    for (int i = 0; i < count; ++i) {
        m_pOut->writeBoolean(value.getPtr()[i]);
    }
    counted();
}

void ProtocolWriter::writeShorts(const DynArray<short>& value) {
    m_pOut->writeByte(0x83);
    const int count = arrayCount(value.length());
    m_pOut->writeShort(count);
    for (int i = 0; i < count; ++i) {
        m_pOut->writeShort(value.getPtr()[i]);
    }
    counted();
}

void ProtocolWriter::writeInts(const DynArray<int>& value) {
    m_pOut->writeByte(0x84);
    const int count = arrayCount(value.length());
    m_pOut->writeShort(count);
    for (int i = 0; i < count; ++i) {
        m_pOut->writeInt(value.getPtr()[i]);
    }
    counted();
}

void ProtocolWriter::writeLongs(const DynArray<long long>& value) {
    m_pOut->writeByte(0x85);
    const int count = arrayCount(value.length());
    m_pOut->writeShort(count);
    for (int i = 0; i < count; ++i) {
        m_pOut->writeLong(value.getPtr()[i]);
    }
    counted();
}

void ProtocolWriter::writeStrings(const DynArray<std::string>& value) {
    m_pOut->writeByte(0x86);
    const int count = arrayCount(value.length());
    m_pOut->writeShort(count);
    for (int i = 0; i < count; ++i) {
        putText(value.getPtr()[i]);
    }
    counted();
}

void ProtocolWriter::writeFloats(const DynArray<float>& value) {
    m_pOut->writeByte(0x87);
    const int count = arrayCount(value.length());
    m_pOut->writeShort(count);
    for (int i = 0; i < count; ++i) {
        m_pOut->writeFloat(value.getPtr()[i]);
    }
    counted();
}

// The count and every element are separate tagged values, so a list of 3 adds 4 to the value
// count. A null element still goes out, as a byte array of length -1.
void ProtocolWriter::writeListBytes(const DynArray<DynArray<signed char> >& value) {
    int count = value.length();
    if (!ENGINE_ASSERT(count <= kMaxListElements)) {
        count = kMaxListElements;
    }
    // A null list goes out as the count -1 and no elements.
    writeByte(static_cast<signed char>(count));
    for (int i = 0; i < count; ++i) {
        writeBytes(value.getPtr()[i]);
    }
}

// Also closes the output stream, so it belongs after the last value has been written.
DynArray<signed char> ProtocolWriter::toByteArray() {
    DynArray<signed char> bytes = m_pBytes->toByteArray();
    m_pOut->flush();
    m_pOut->close();
    return bytes;
}
