#include "DataOutputStream.h"

#include <cstring>

#include "String.h"
#include "engine/base/Assert.h"

namespace {
const char* const kSource = "jni/../../Classes/io/io_base/DataOutputStream";
const size_t kMaxCounted = 65535;
}  // namespace

DataOutputStream::DataOutputStream(OutputStream* sink) : m_pOut(sink) {}

DataOutputStream::~DataOutputStream() {}

// A stream without a sink writes nothing.

void DataOutputStream::close() {
    if (m_pOut != nullptr) {
        m_pOut->close();
    }
}

void DataOutputStream::flush() {
    if (m_pOut != nullptr) {
        m_pOut->flush();
    }
}

int DataOutputStream::write(DynArray<signed char>& b) {
    return write(b, 0, b.length());
}

int DataOutputStream::write(DynArray<signed char>& b, int off, int len) {
    return m_pOut != nullptr ? m_pOut->write(b, off, len) : 0;
}

int DataOutputStream::write(signed char* b, int off, int len) {
    return m_pOut != nullptr ? m_pOut->write(b, off, len) : 0;
}

void DataOutputStream::write(int b) {
    if (m_pOut != nullptr) {
        m_pOut->write(b);
    }
}

void DataOutputStream::writeBoolean(unsigned char v) {
    write(v != 0 ? 1 : 0);
}

void DataOutputStream::writeByte(int v) {
    write(v & 0xFF);
}

void DataOutputStream::writeShort(int v) {
    write((v >> 8) & 0xFF);
    write(v & 0xFF);
}

void DataOutputStream::writeChar(int v) {
    writeShort(v);
}

void DataOutputStream::writeInt(int v) {
    const uint32_t u = static_cast<uint32_t>(v);
    write(static_cast<int>((u >> 24) & 0xFF));
    write(static_cast<int>((u >> 16) & 0xFF));
    write(static_cast<int>((u >> 8) & 0xFF));
    write(static_cast<int>(u & 0xFF));
}

void DataOutputStream::writeFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    writeInt(static_cast<int>(bits));
}

void DataOutputStream::writeLong(long long v) {
    const uint64_t u = static_cast<uint64_t>(v);
    writeInt(static_cast<int>(static_cast<uint32_t>(u >> 32)));
    writeInt(static_cast<int>(static_cast<uint32_t>(u)));
}

void DataOutputStream::writeChars(std::string const& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        write(static_cast<unsigned char>(s[i]));
    }
}

void DataOutputStream::writeUTF(String const& s) {
    const char* text = s.cstr();
    writeCounted(text, std::strlen(text));
}

void DataOutputStream::writeUTF(String const& s, DataOutput* out) {
    if (out != nullptr) {
        out->writeUTF(s);
    }
}

void DataOutputStream::writeString(std::string const& s) {
    writeCounted(s.data(), s.size());
}

size_t DataOutputStream::utf8CutLength(const char* bytes, size_t length, size_t max) {
    if (length <= max) {
        return length;
    }
    // Back off while the first byte left out continues a character.
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return cut;
}

void DataOutputStream::writeCounted(const char* bytes, size_t length) {
    if (!ENGINE_ASSERT_IN(kSource, length <= 65535)) {
        length = utf8CutLength(bytes, length, kMaxCounted);
    }
    writeShort(static_cast<int>(length));
    if (length > 0) {
        write(reinterpret_cast<signed char*>(const_cast<char*>(bytes)), 0, static_cast<int>(length));
    }
}
