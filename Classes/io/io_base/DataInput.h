// Reading of big-endian numbers and length-prefixed strings from a byte source.
#pragma once

#include <string>

#include "DynArray.h"

class String;

class DataInput {
public:
    virtual ~DataInput() = default;

    // Fill b[off, off + len) completely; len, or -1 when the data ends first.
    virtual int readFully(DynArray<signed char>& b) = 0;
    virtual int readFully(DynArray<signed char>& b, int off, int len) = 0;
    // Skips up to n bytes; the number skipped.
    virtual int skipBytes(int n) = 0;
    virtual bool readBoolean() = 0;
    virtual signed char readByte() = 0;
    virtual int readUnsignedByte() = 0;
    virtual short readShort() = 0;
    virtual int readUnsignedShort() = 0;
    virtual short readChar() = 0;
    virtual int readInt() = 0;
    virtual float readFloat() = 0;
    virtual long long readLong() = 0;
    // An unsigned 16-bit byte count, then the bytes as they are.
    virtual String readUTF() = 0;
    virtual std::string readString() = 0;
};
