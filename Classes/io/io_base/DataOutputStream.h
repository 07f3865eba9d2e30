// Big-endian writer over another output stream, which it never owns. The
// typed writes go through write(int) one byte at a time, most significant first.
#pragma once

#include "DataOutput.h"
#include "OutputStream.h"

class DataOutputStream : public OutputStream, public DataOutput {
public:
    explicit DataOutputStream(OutputStream* sink);
    ~DataOutputStream() override;

    // The sink's operations.
    void close() override;
    void flush() override;
    int write(DynArray<signed char>& b) override;
    int write(DynArray<signed char>& b, int off, int len) override;
    int write(signed char* b, int off, int len) override;
    void write(int b) override;

    void writeBoolean(unsigned char v) override;
    void writeByte(int v) override;
    void writeShort(int v) override;
    void writeChar(int v) override;
    void writeInt(int v) override;
    void writeFloat(float v) override;
    void writeLong(long long v) override;
    void writeChars(std::string const& s) override;
    // The text up to its first zero byte, as writeString.
    void writeUTF(String const& s) override;
    // A 16-bit byte count, then the bytes. A text longer than 65535 bytes is
    // reported and cut after its last whole UTF-8 character within 65535
    // bytes, so that the count matches what follows.
    void writeString(std::string const& s) override;

    static void writeUTF(String const& s, DataOutput* out);
    // The length of the text cut to at most max bytes without splitting a
    // UTF-8 character: the whole length when it fits.
    static size_t utf8CutLength(const char* bytes, size_t length, size_t max);

    DataOutputStream(const DataOutputStream&) = delete;
    DataOutputStream& operator=(const DataOutputStream&) = delete;

private:
    void writeCounted(const char* bytes, size_t length);

    OutputStream* m_pOut;
};
