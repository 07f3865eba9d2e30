#include "ProtocolWriter.h"

#include <cstring>

#include "engine/base/Assert.h"

namespace {
const int kInitialCapacity = 32;
const int kHeadSize = 8;
}  // namespace

ProtocolWriter::ProtocolWriter() : m_arrBuffer(kInitialCapacity), m_iCount(0), m_cParamNum(0) {
    for (int i = 0; i < kHeadSize; ++i) {
        put(0);
    }
}

ProtocolWriter::~ProtocolWriter() {}

signed char ProtocolWriter::getParamNum() const {
    return m_cParamNum;
}

void ProtocolWriter::setParamNum(signed char value) {
    m_cParamNum = value;
}

void ProtocolWriter::counted() {
    // The head's value count is one signed byte and wraps after 127.
    m_cParamNum = static_cast<signed char>(static_cast<unsigned char>(m_cParamNum) + 1);
}

void ProtocolWriter::reserve(int extra) {
    const int needed = m_iCount + extra;
    if (needed <= m_arrBuffer.length()) {
        return;
    }
    int capacity = m_arrBuffer.length() * 2;
    if (capacity < needed) {
        capacity = needed;
    }
    DynArray<signed char> grown(capacity);
    if (m_iCount > 0) {
        std::memcpy(grown.getPtr(), m_arrBuffer.getPtr(), static_cast<size_t>(m_iCount));
    }
    m_arrBuffer = grown;
}

void ProtocolWriter::put(int byte) {
    reserve(1);
    m_arrBuffer.getPtr()[m_iCount++] = static_cast<signed char>(byte & 0xFF);
}

void ProtocolWriter::putShort(int value) {
    reserve(2);
    signed char* out = m_arrBuffer.getPtr() + m_iCount;
    out[0] = static_cast<signed char>((value >> 8) & 0xFF);
    out[1] = static_cast<signed char>(value & 0xFF);
    m_iCount += 2;
}

void ProtocolWriter::putInt(int value) {
    reserve(4);
    const uint32_t bits = static_cast<uint32_t>(value);
    signed char* out = m_arrBuffer.getPtr() + m_iCount;
    out[0] = static_cast<signed char>(bits >> 24);
    out[1] = static_cast<signed char>(bits >> 16);
    out[2] = static_cast<signed char>(bits >> 8);
    out[3] = static_cast<signed char>(bits);
    m_iCount += 4;
}

void ProtocolWriter::putLong(long long value) {
    const uint64_t bits = static_cast<uint64_t>(value);
    putInt(static_cast<int>(static_cast<uint32_t>(bits >> 32)));
    putInt(static_cast<int>(static_cast<uint32_t>(bits)));
}

void ProtocolWriter::putText(const std::string& value) {
    int length = static_cast<int>(value.size() > static_cast<size_t>(kMaxStringBytes) ? kMaxStringBytes + 1
                                                                                       : value.size());
    if (!ENGINE_ASSERT(length <= kMaxStringBytes)) {
        length = kMaxStringBytes;
    }
    putShort(length);
    reserve(length);
    if (length > 0) {
        std::memcpy(m_arrBuffer.getPtr() + m_iCount, value.data(), static_cast<size_t>(length));
    }
    m_iCount += length;
}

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
    put(0x01);
    put(value);
    counted();
}

void ProtocolWriter::writeBoolean(unsigned char value) {
    put(0x02);
    put(value != 0 ? 1 : 0);
    counted();
}

void ProtocolWriter::writeShort(short value) {
    put(0x03);
    putShort(value);
    counted();
}

void ProtocolWriter::writeInt(int value) {
    put(0x04);
    putInt(value);
    counted();
}

void ProtocolWriter::writeLong(long long value) {
    put(0x05);
    putLong(value);
    counted();
}

void ProtocolWriter::writeFloat(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    put(0x07);
    putInt(static_cast<int>(bits));
    counted();
}

void ProtocolWriter::writeString(const std::string& value) {
    put(0x06);
    putText(value);
    counted();
}

void ProtocolWriter::writeBytes(const DynArray<signed char>& value) {
    put(0x81);
    const int length = value.length();
    putInt(length);
    if (length > 0) {
        reserve(length);
        std::memcpy(m_arrBuffer.getPtr() + m_iCount, value.getPtr(), static_cast<size_t>(length));
        m_iCount += length;
    }
    counted();
}

void ProtocolWriter::writeBooleans(const DynArray<unsigned char>& value) {
    put(0x82);
    const int count = arrayCount(value.length());
    putShort(count);
    const unsigned char* data = value.getPtr();
    for (int i = 0; i < count; ++i) {
        put(data[i] != 0 ? 1 : 0);
    }
    counted();
}

void ProtocolWriter::writeShorts(const DynArray<short>& value) {
    put(0x83);
    const int count = arrayCount(value.length());
    putShort(count);
    const short* data = value.getPtr();
    for (int i = 0; i < count; ++i) {
        putShort(data[i]);
    }
    counted();
}

void ProtocolWriter::writeInts(const DynArray<int>& value) {
    put(0x84);
    const int count = arrayCount(value.length());
    putShort(count);
    const int* data = value.getPtr();
    for (int i = 0; i < count; ++i) {
        putInt(data[i]);
    }
    counted();
}

void ProtocolWriter::writeLongs(const DynArray<long long>& value) {
    put(0x85);
    const int count = arrayCount(value.length());
    putShort(count);
    const long long* data = value.getPtr();
    for (int i = 0; i < count; ++i) {
        putLong(data[i]);
    }
    counted();
}

void ProtocolWriter::writeStrings(const DynArray<std::string>& value) {
    put(0x86);
    const int count = arrayCount(value.length());
    putShort(count);
    const std::string* data = value.getPtr();
    for (int i = 0; i < count; ++i) {
        putText(data[i]);
    }
    counted();
}

void ProtocolWriter::writeFloats(const DynArray<float>& value) {
    put(0x87);
    const int count = arrayCount(value.length());
    putShort(count);
    const float* data = value.getPtr();
    for (int i = 0; i < count; ++i) {
        uint32_t bits = 0;
        std::memcpy(&bits, &data[i], sizeof bits);
        putInt(static_cast<int>(bits));
    }
    counted();
}

void ProtocolWriter::writeListBytes(const DynArray<DynArray<signed char> >& value) {
    int count = value.length();
    if (count > kMaxListElements) {
        ENGINE_ASSERT(count <= kMaxListElements);
        count = kMaxListElements;
    }
    writeByte(static_cast<signed char>(count));
    const DynArray<signed char>* data = value.getPtr();
    for (int i = 0; i < count; ++i) {
        writeBytes(data[i]);
    }
}

DynArray<signed char> ProtocolWriter::toByteArray() {
    DynArray<signed char> bytes(m_iCount);
    if (m_iCount > 0) {
        std::memcpy(bytes.getPtr(), m_arrBuffer.getPtr(), static_cast<size_t>(m_iCount));
    }
    return bytes;
}
