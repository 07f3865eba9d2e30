// Decodes one received message: the untagged 8-byte head, then tagged values in the order
// the message class asks for them. Every count and length is checked against the bytes
// left; a malformed message stops the decode and is reported by isMalformed().
#pragma once

#include <string>

#include "DynArray.h"
#include "ProtocolDeclarations.h"

class ByteArrayInputStream;
class DataInputStream;

class ProtocolReader {
  public:
    // Copies length bytes from buffer + offset and takes buffer over (array delete).
    ProtocolReader(signed char* buffer, int offset, int length);
    virtual ~ProtocolReader();
    ProtocolReader(const ProtocolReader&) = delete;
    ProtocolReader& operator=(const ProtocolReader&) = delete;

    // Back to the first byte of the message; clears the malformed mark.
    void reset();
    // The 8 head bytes, untagged, into the message (and flag, main and sub into the reader).
    void readProtocolHead(AbstractData* message);

    // Each skips one tag byte unchecked and decodes the value. After a malformed value (or
    // once the reader is marked malformed) they read nothing and give 0, "" or an empty array.
    bool readBoolean();
    signed char readByte();
    short readShort();
    short readChar();
    int readInt();
    long long readLong();
    float readFloat();
    std::string readString();
    // Arrays are never null: a count of -1 (a null array on the writer's side) reads as empty.
    DynArray<signed char> readBytes();
    DynArray<unsigned char> readBooleans();
    DynArray<short> readShorts();
    DynArray<int> readInts();
    DynArray<long long> readLongs();
    DynArray<std::string> readStrings();
    DynArray<float> readFloats();
    DynArray<DynArray<signed char> > readListBytes();

    // True when the reader's flag is -1 (the server refused the request).
    bool isProcotalError() const;
    // True once a value ran past the end or carried an invalid count or length.
    bool isMalformed() const;
    // Bytes not yet read.
    int available() const;

    virtual signed char getMainType() const;
    virtual void setMainType(signed char value);
    virtual signed char getSubType() const;
    virtual void setSubType(signed char value);
    virtual signed char getFlag() const;
    virtual void setFlag(signed char value);
    virtual int getSerial() const;
    virtual void setSerial(int value);

  private:
    bool need(long long bytes);
    bool tag();
    int count16();
    std::string text();

    DataInputStream* m_pIn;
    ByteArrayInputStream* m_pBytes;
    DynArray<signed char> m_arrBytes;
    bool m_bMalformed;
    signed char m_cMainType;
    signed char m_cSubType;
    signed char m_cFlag;
    int m_iSerial;
};
