// Base of every message of the game protocol: the 8-byte message head, turning a message
// into its wire bytes and filling it from a received message.
#pragma once

#include <cstdint>

#include "DynArray.h"
#include "ProtocolDeclarations.h"

class AbstractData {
  public:
    AbstractData();
    AbstractData(signed char mainType, signed char subType);
    AbstractData(const AbstractData& other);
    AbstractData& operator=(const AbstractData& other);
    virtual ~AbstractData();

    // The whole message: head (flag, main, sub, total length, value count) and body.
    virtual DynArray<signed char> abstractDataToBytes();
    // Fills this message from the reader's bytes, head first. False when the bytes were
    // malformed (a count or length past the end, a negative count); the message must then
    // not be dispatched.
    virtual bool protocolReaderToAbstractData(ProtocolReader* reader);
    virtual const char* getMainProtocolName() const;
    virtual const char* getSubProtocolName() const;
    // Diagnostic hook; writes nothing.
    virtual void dump(const char* prefix);
    // The body; the base reads and writes nothing.
    virtual void readProtocolData(ProtocolReader* reader);
    virtual void writeProtocolData(ProtocolWriter* writer);

    virtual signed char getFlag() const;
    virtual void setFlag(signed char value);
    virtual signed char getMainType() const;
    virtual void setMainType(signed char value);
    virtual signed char getSubType() const;
    virtual void setSubType(signed char value);
    virtual int getLength() const;
    virtual void setLength(int value);
    virtual signed char getParamNum() const;
    virtual void setParamNum(signed char value);
    virtual int getSerial() const;
    virtual void setSerial(int value);
    virtual bool getIsCheckReturnOverTime() const;
    virtual void setIsCheckReturnOverTime(bool value);

    // True when getFlag() is -1, the server's error answer.
    bool isProcotalError() const;
    // Writes the head into the first 8 bytes: flag, main, sub, length (big-endian), value count.
    void rewriteProtocolHeader(DynArray<signed char>& bytes, int length);
    // Stores the low count bytes of value big-endian at offset.
    void setNumber(int value, DynArray<signed char>& bytes, int offset, int count);
    // The value of count big-endian bytes at data + offset.
    static long long getNumber(signed char* data, int offset, int count);

  private:
    void initial();

    signed char m_cFlag;
    signed char m_cMainType;
    signed char m_cSubType;
    int32_t m_iLength;
    signed char m_cParamNum;
    int32_t m_iSerial;
    bool m_bIsCheckReturnOverTime;
};
