#include "DataInputStream.h"

#include <cstring>

#include "String.h"

DataInputStream::DataInputStream(InputStream* source, bool owns)
    : m_pIn(source), m_bOwns(owns), m_bOverRead(false) {}

DataInputStream::~DataInputStream() {
    if (m_bOwns && m_pIn != nullptr) {
        delete m_pIn;
    }
}

// A stream without a source reads as empty.

int DataInputStream::available() {
    return m_pIn != nullptr ? m_pIn->available() : 0;
}

void DataInputStream::close() {
    if (m_pIn != nullptr) {
        m_pIn->close();
    }
}

void DataInputStream::mark(int readlimit) {
    if (m_pIn != nullptr) {
        m_pIn->mark(readlimit);
    }
}

bool DataInputStream::markSupported() {
    return m_pIn != nullptr && m_pIn->markSupported();
}

int DataInputStream::read() {
    return nextByte();
}

int DataInputStream::read(DynArray<signed char>& b) {
    return read(b, 0, b.length());
}

int DataInputStream::read(DynArray<signed char>& b, int off, int len) {
    const int n = m_pIn != nullptr ? m_pIn->read(b, off, len) : -1;
    if (n < 0 && len > 0) {
        m_bOverRead = true;
    }
    return n;
}

int DataInputStream::read(signed char* b, int off, int len) {
    if (len < 0) {
        return -1;
    }
    if (len == 0) {
        return 0;
    }
    int total = 0;
    while (total < len && m_pIn != nullptr) {
        // A source that makes no progress has ended as well.
        const int n = m_pIn->read(b, off + total, len - total);
        if (n <= 0) {
            break;
        }
        total += n;
    }
    if (total == 0) {
        m_bOverRead = true;
        return -1;
    }
    return total;
}

void DataInputStream::reset() {
    if (m_pIn != nullptr) {
        m_pIn->reset();
    }
}

long long DataInputStream::skip(long long n) {
    return m_pIn != nullptr ? m_pIn->skip(n) : 0;
}

int DataInputStream::readFully(DynArray<signed char>& b) {
    return readFully(b, 0, b.length());
}

int DataInputStream::readFully(DynArray<signed char>& b, int off, int len) {
    if (len < 0) {
        return 0;
    }
    int total = 0;
    while (total < len) {
        const int n = read(b, off + total, len - total);
        if (n <= 0) {
            m_bOverRead = true;
            return -1;
        }
        total += n;
    }
    return len;
}

int DataInputStream::readFully(signed char* b, int off, int len) {
    if (len < 0) {
        return 0;
    }
    int total = 0;
    while (total < len) {
        const int n = m_pIn != nullptr ? m_pIn->read(b, off + total, len - total) : -1;
        if (n <= 0) {
            m_bOverRead = true;
            return -1;
        }
        total += n;
    }
    return len;
}

int DataInputStream::skipBytes(int n) {
    int total = 0;
    while (total < n) {
        const long long skipped = skip(n - total);
        if (skipped <= 0) {
            m_bOverRead = true;
            break;
        }
        total += static_cast<int>(skipped);
    }
    return total;
}

bool DataInputStream::readBoolean() {
    return nextByte() != 0;
}

signed char DataInputStream::readByte() {
    return static_cast<signed char>(nextByte());
}

int DataInputStream::readUnsignedByte() {
    return nextByte();
}

int DataInputStream::readUnsignedShort() {
    const int b1 = nextByte();
    const int b2 = nextByte();
    return b1 * 256 + b2;
}

short DataInputStream::readShort() {
    return static_cast<short>(readUnsignedShort());
}

short DataInputStream::readChar() {
    return static_cast<short>(readUnsignedShort());
}

int DataInputStream::readInt() {
    // Wrapping 32-bit sum; a missing byte enters as -1.
    uint32_t v = static_cast<uint32_t>(nextByte()) << 24;
    v += static_cast<uint32_t>(nextByte()) << 16;
    v += static_cast<uint32_t>(nextByte()) << 8;
    v += static_cast<uint32_t>(nextByte());
    return static_cast<int32_t>(v);
}

float DataInputStream::readFloat() {
    // Bitwise or: a missing byte sets every bit from its place upwards.
    uint32_t bits = static_cast<uint32_t>(nextByte()) << 24;
    bits |= static_cast<uint32_t>(nextByte()) << 16;
    bits |= static_cast<uint32_t>(nextByte()) << 8;
    bits |= static_cast<uint32_t>(nextByte());
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

long long DataInputStream::readLong() {
    const uint64_t high = static_cast<uint32_t>(readInt());
    const uint64_t low = static_cast<uint32_t>(readInt());
    return static_cast<long long>((high << 32) + low);
}

String DataInputStream::readUTF() {
    std::string s;
    readCountedBytes(s);
    return String(s);
}

String DataInputStream::readUTF(DataInput* in) {
    return in != nullptr ? in->readUTF() : String();
}

std::string DataInputStream::readString() {
    std::string s;
    readCountedBytes(s);
    return s;
}

int DataInputStream::nextByte() {
    const int c = m_pIn != nullptr ? m_pIn->read() : -1;
    if (c < 0) {
        m_bOverRead = true;
        return -1;
    }
    return c;
}

bool DataInputStream::readCountedBytes(std::string& out) {
    out.clear();
    const int n = readUnsignedShort();
    if (n == 0) {
        return true;
    }
    if (n < 0 || n > available()) {
        m_bOverRead = true;
        return false;
    }
    out.resize(static_cast<size_t>(n));
    if (readFully(reinterpret_cast<signed char*>(&out[0]), 0, n) != n) {
        out.clear();
        return false;
    }
    return true;
}
