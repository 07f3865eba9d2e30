// One description of a record's fields for both directions: a record class
// writes its layout once as a template over these two, which read the fields
// from a data stream or write them to one, so that what is written is what
// is read.
#pragma once

#include <string>

#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "lib/brewlib/String.h"

namespace TOVRA {

class RecordReader {
  public:
    static constexpr bool kReading = true;
    explicit RecordReader(DataInputStream* in) : m_pIn(in) {}

    void i8(signed char& v) { v = m_pIn->readByte(); }
    void i8(int& v) { v = m_pIn->readByte(); }
    void i16(short& v) { v = m_pIn->readShort(); }
    void i16(int& v) { v = m_pIn->readShort(); }
    void i32(int& v) { v = m_pIn->readInt(); }
    void text(std::string& v) { v = m_pIn->readString(); }
    void text(String& v) { v = m_pIn->readUTF(); }
    bool whole() const { return !m_pIn->isOverRead(); }

  private:
    DataInputStream* m_pIn;
};

class RecordWriter {
  public:
    static constexpr bool kReading = false;
    explicit RecordWriter(DataOutputStream* out) : m_pOut(out) {}

    void i8(signed char& v) { m_pOut->writeByte(v); }
    void i8(int& v) { m_pOut->writeByte(v); }
    void i16(short& v) { m_pOut->writeShort(v); }
    void i16(int& v) { m_pOut->writeShort(v); }
    void i32(int& v) { m_pOut->writeInt(v); }
    void text(std::string& v) { m_pOut->writeString(v); }
    void text(String& v) { m_pOut->writeString(v.getStlString()); }

  private:
    DataOutputStream* m_pOut;
};

}  // namespace TOVRA
