// Big-endian reader over another input stream. Reads at the end of the data
// give defined values (each missing byte counts as -1) and raise the
// over-read flag, which record readers check once they are done.
#pragma once

#include "DataInput.h"
#include "InputStream.h"

class DataInputStream : public InputStream, public DataInput {
public:
    // Reads from source; deletes it in the destructor when owns is set.
    DataInputStream(InputStream* source, bool owns);
    ~DataInputStream() override;

    // The source's operations.
    int available() override;
    void close() override;
    void mark(int readlimit) override;
    bool markSupported() override;
    int read() override;
    int read(DynArray<signed char>& b) override;
    int read(DynArray<signed char>& b, int off, int len) override;
    // Up to len bytes through the source's pointer read; -1 when none arrived.
    int read(signed char* b, int off, int len) override;
    void reset() override;
    long long skip(long long n) override;

    int readFully(DynArray<signed char>& b) override;
    int readFully(DynArray<signed char>& b, int off, int len) override;
    // len once all bytes arrived, 0 for a negative len, -1 when the data ends first.
    int readFully(signed char* b, int off, int len);
    int skipBytes(int n) override;
    bool readBoolean() override;
    signed char readByte() override;
    int readUnsignedByte() override;
    short readShort() override;
    int readUnsignedShort() override;
    short readChar() override;
    int readInt() override;
    float readFloat() override;
    long long readLong() override;
    // A length that is negative or larger than what is left gives the empty
    // result, reads nothing more and raises the over-read flag.
    String readUTF() override;
    std::string readString() override;

    // True once any read through this stream (read() at the end included)
    // wanted bytes past the end of the data, or a string length was refused.
    bool isOverRead() const { return m_bOverRead; }

    static String readUTF(DataInput* in);

    DataInputStream(const DataInputStream&) = delete;
    DataInputStream& operator=(const DataInputStream&) = delete;

private:
    // The next source byte as 0-255, or -1 (raising the flag) at the end.
    int nextByte();
    // Reads a string's length and bytes into out; false at the end of the data.
    bool readCountedBytes(std::string& out);

    InputStream* m_pIn;
    bool m_bOwns;
    bool m_bOverRead;
};
