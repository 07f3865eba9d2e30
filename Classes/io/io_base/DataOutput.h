// Writing of big-endian numbers and length-prefixed strings to a byte sink.
#pragma once

#include <string>

#include "DynArray.h"

class String;

class DataOutput {
public:
    virtual ~DataOutput() = default;

    virtual void write(int b) = 0;
    virtual int write(DynArray<signed char>& b) = 0;
    virtual int write(DynArray<signed char>& b, int off, int len) = 0;
    virtual void writeBoolean(unsigned char v) = 0;
    virtual void writeByte(int v) = 0;
    virtual void writeShort(int v) = 0;
    virtual void writeChar(int v) = 0;
    virtual void writeInt(int v) = 0;
    virtual void writeFloat(float v) = 0;
    virtual void writeLong(long long v) = 0;
    // Each byte of s, without a length.
    virtual void writeChars(std::string const& s) = 0;
    // The same format as writeString: an unsigned 16-bit byte count, then the bytes.
    virtual void writeUTF(String const& s) = 0;
    virtual void writeString(std::string const& s) = 0;
};
