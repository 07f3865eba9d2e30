// An older container for one packet of typed parameters: written through a stream, or
// read in place from its bytes (the layout of a message: the 8-byte head, then parameters
// of a type byte and a value). Every read stays within the segment's bytes.
#pragma once

#include <string>

#include "DynArray.h"
#include "Object.h"
#include "SmartPointer.h"
#include "String.h"

class ByteArrayOutputStream;
class DataInputStream;
class DataOutputStream;

namespace TOVRA {

class Segment : public Object {
  public:
    // The class id that equals tests for.
    static const int kClassId = 1;
    // Packets above this total length are rejected.
    static const int kMaxPacketLength = 100000;
    // The 8 zero bytes written as the head placeholder of a segment built for writing.
    static DynArray<signed char> dataHeadBuf;

    // For writing: flag 0, main and sub 255 unless given, count 0.
    Segment();
    Segment(signed char mainType, signed char subType);
    // For reading: shares bytes.
    explicit Segment(DynArray<signed char>& bytes);
    // For reading: a copy of the low 24 bits of length bytes from offset (a range outside
    // bytes is reported and gives an empty segment).
    Segment(DynArray<signed char>& bytes, int offset, int length);
    // For reading: flag, main, sub and a total length (low 24 bits) from the stream, then
    // the rest of the packet. A length above kMaxPacketLength or below the head, or a stream
    // that ends early, gives an empty segment.
    explicit Segment(SmartPointer<DataInputStream>& in);
    ~Segment() override;
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

    // Each writes its type byte and value and adds 1 to the parameter count.
    void writeBoolean(bool value);
    void writeByte(signed char value);
    void writeShort(short value);
    void writeInt(int value);
    void writeLong(long long value);
    void writeString(const String& value);
    // A null array is written as an empty one.
    void writeBooleans(DynArray<bool>& value);
    void writeBytes(DynArray<signed char>& value);
    void writeShorts(DynArray<short>& value);
    void writeInts(DynArray<int>& value);
    void writeLongs(DynArray<long long>& value);
    void writeStrings(DynArray<String>& value);
    // The first call takes the written bytes and writes the head into them.
    void flush();

    // Reading from the read position (8 after reset). A parameter that runs past the end
    // gives 0, an empty text or an empty array and moves the position to the end.
    void reset();
    // The type byte at the read position as an unsigned value (0 to 255), or
    // -1 once the position reaches the last byte.
    int getNextParaType();
    bool readBoolean();
    signed char readByte();
    short readChar();
    short readShort();
    int readInt();
    long long readLong();
    String readString();
    // The text after a type byte: type 6 is a 16-bit length and bytes, other types a 16-bit
    // count of 16-bit code units.
    String readUTFString(int type);
    // A standard string; texts of a type other than 6 read as empty.
    std::string readUTFString_stl();
    DynArray<bool> readBooleans();
    DynArray<signed char> readBytes();
    DynArray<short> readShorts();
    DynArray<int> readInts();
    DynArray<long long> readLongs();
    DynArray<String> readStrings();
    // Passes over n parameters, each sized by its type byte.
    void skip(int n);

    // Drops the bytes and the output streams.
    void release();
    // True for another segment with the same identifiers.
    using Object::equals;
    bool equals(SmartPointer<Object>& other);
    bool isErrorPacket() const;

    signed char getFlag() const { return m_cFlag; }
    signed char getMainType() const { return m_cMainType; }
    signed char getSubType() const { return m_cSubType; }
    signed char getParamCount() const { return m_cParamCount; }
    // The packet bytes (after flush for a segment built for writing).
    const DynArray<signed char>& getData() const { return m_arrData; }

  private:
    void initWriting(signed char mainType, signed char subType);
    void takeHead();
    bool has(long long bytes) const;
    int u8();
    int u16();
    int s32();
    // A tagged array of fixed-width numbers: tag, 16-bit count, then count
    // elements of width bytes each read by readElement; empty (and the rest
    // of the packet skipped) when the packet cannot hold them.
    template <typename T, typename ReadElement>
    DynArray<T> readNumbers(int width, ReadElement readElement);
    void writeTag(int type);
    void writeText(const std::string& text);

    signed char m_cFlag;
    signed char m_cMainType;
    signed char m_cSubType;
    signed char m_cParamCount;
    int32_t m_iId;
    int32_t m_iSubId;
    SmartPointer<ByteArrayOutputStream> m_pBytesOut;
    SmartPointer<DataOutputStream> m_pDataOut;
    bool m_bFlushed;
    int32_t m_iReadPos;
    DynArray<signed char> m_arrData;
};

}  // namespace TOVRA
