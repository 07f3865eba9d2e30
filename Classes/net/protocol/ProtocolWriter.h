// Encodes the body of one message as tagged big-endian values behind 8 reserved head bytes,
// counting the values written (the value count of the message head).
#pragma once

#include <string>

#include "DynArray.h"

class ByteArrayOutputStream;
class DataOutputStream;

class ProtocolWriter final {
  public:
    ProtocolWriter();
    ~ProtocolWriter();
    ProtocolWriter(const ProtocolWriter&) = delete;
    ProtocolWriter& operator=(const ProtocolWriter&) = delete;

    void writeByte(signed char value);
    void writeBoolean(unsigned char value);
    void writeShort(short value);
    void writeInt(int value);
    void writeLong(long long value);
    void writeFloat(float value);
    // At most 65535 bytes; a longer text is a caller error, reported and cut.
    void writeString(const std::string& value);
    // A null array goes out with length (or count) -1 and no elements.
    void writeBytes(const DynArray<signed char>& value);
    // Arrays hold at most 32767 elements; a longer one is reported and cut.
    void writeBooleans(const DynArray<unsigned char>& value);
    void writeShorts(const DynArray<short>& value);
    void writeInts(const DynArray<int>& value);
    void writeLongs(const DynArray<long long>& value);
    void writeStrings(const DynArray<std::string>& value);
    void writeFloats(const DynArray<float>& value);
    // A byte value holding the count (at most 127, longer lists are reported and cut),
    // then one byte-array value per element.
    void writeListBytes(const DynArray<DynArray<signed char> >& value);

    virtual signed char getParamNum() const;
    virtual void setParamNum(signed char value);

    // A copy of everything written so far, head placeholder included.
    DynArray<signed char> toByteArray();

    static const int kMaxStringBytes = 65535;
    static const int kMaxArrayElements = 32767;
    static const int kMaxListElements = 127;

  private:
    void putText(const std::string& value);
    int arrayCount(int length);
    void counted();

    DataOutputStream* m_pOut;
    ByteArrayOutputStream* m_pBytes;
    signed char m_cParamNum;
};
