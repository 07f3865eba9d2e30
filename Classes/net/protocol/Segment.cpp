/*
 * Builds and parses one packet held as a single byte array: an 8-byte head, then parameters made
 * of a type byte and a big-endian value. A segment built for writing collects its parameters in a
 * stream behind a blank head, and flush turns that into the finished array and fills in the head.
 * A segment built for reading starts with the array, and its read methods move one shared position
 * through it. Readers check the bytes left before they touch them, and a failed check moves the
 * position to the end, so the parameters after it come out empty too.
 */
#include "Segment.h"

#include <cstring>

#include "ByteArrayOutputStream.h"
#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"

namespace TOVRA {

namespace {
const int kHeadSize = 8;
const int kInitialCapacity = 10;
// Keeps the low 24 bits of a length, so the result lies between 0 and 16777215 and can't be
// negative.
const int kLengthMask = 0xFFFFFF;

DynArray<signed char> zeroHead() {
    DynArray<signed char> head(kHeadSize);
    std::memset(head.getPtr(), 0, kHeadSize);
    return head;
}
}  // namespace

DynArray<signed char> Segment::dataHeadBuf = zeroHead();

Segment::Segment() {
    initWriting(-1, -1);
}

Segment::Segment(signed char mainType, signed char subType) {
    initWriting(mainType, subType);
}

// The blank head must go into the stream before any parameter, so that the first type byte lands
// at offset 8, where reading starts. The real head values stay in the fields until flush. The
// default type of -1 goes out as the byte 255.
void Segment::initWriting(signed char mainType, signed char subType) {
    m_nClassId = kClassId;
    m_cFlag = 0;
    m_cMainType = mainType;
    m_cSubType = subType;
    m_cParamCount = 0;
    m_iId = 0;
    m_iSubId = 0;
    m_bFlushed = false;
    m_iReadPos = kHeadSize;
    m_pBytesOut = new ByteArrayOutputStream(kInitialCapacity);
    m_pDataOut = new DataOutputStream(m_pBytesOut.Ptr());
    m_pDataOut->write(dataHeadBuf, 0, kHeadSize);
}

// Starting as flushed makes flush return at once, so it can't replace the given bytes. The output
// streams stay null, which makes the write methods do nothing beyond the failed assertion. A null
// array is swapped for an empty one, so that the length checks have an array to ask.
Segment::Segment(DynArray<signed char>& bytes)
    : m_cFlag(0),
      m_cMainType(-1),
      m_cSubType(-1),
      m_cParamCount(0),
      m_iId(0),
      m_iSubId(0),
      m_bFlushed(true),
      m_iReadPos(kHeadSize) {
    m_nClassId = kClassId;
    m_arrData = bytes.isNull() ? DynArray<signed char>(0) : bytes;
    takeHead();
}

Segment::Segment(DynArray<signed char>& bytes, int offset, int length)
    : m_cFlag(0),
      m_cMainType(-1),
      m_cSubType(-1),
      m_cParamCount(0),
      m_iId(0),
      m_iSubId(0),
      m_bFlushed(true),
      m_iReadPos(kHeadSize) {
    m_nClassId = kClassId;
    const int count = length & kLengthMask;
    // The order matters: offset and null are tested before bytes.length() - offset is worked out.
    // Subtracting instead of adding offset and count keeps the sum from overflowing. With 20 bytes
    // and offset 8, a count of 12 passes and 13 gives an empty segment.
    if (ENGINE_ASSERT(offset >= 0) && ENGINE_ASSERT(!bytes.isNull()) &&
        ENGINE_ASSERT(count <= bytes.length() - offset)) {
        m_arrData =
            count > 0 ? DynArray<signed char>(bytes.getPtr() + offset, count) : DynArray<signed char>(0);
    } else {
        m_arrData = DynArray<signed char>(0);
    }
    takeHead();
}

// The first 7 head bytes are read one field at a time, because the length among them decides how
// large the array must be. Each early return leaves the array empty and the main and sub types at
// -1.
Segment::Segment(SmartPointer<DataInputStream>& in)
    : m_cFlag(0),
      m_cMainType(-1),
      m_cSubType(-1),
      m_cParamCount(0),
      m_iId(0),
      m_iSubId(0),
      m_bFlushed(true),
      m_iReadPos(kHeadSize) {
    m_nClassId = kClassId;
    m_arrData = DynArray<signed char>(0);
    if (!ENGINE_ASSERT(!in.isNull())) {
        return;
    }
    const signed char flag = in->readByte();
    const signed char mainType = in->readByte();
    const signed char subType = in->readByte();
    const int length = in->readInt() & kLengthMask;
    // Checked before length is used, since a stream that ended early has not delivered a real one.
    if (in->isOverRead()) {
        return;
    }
    if (length > kMaxPacketLength) {
        engine::log("Invalid packet: too large packet");
        return;
    }
    // The length counts the whole packet, head included. Anything under 8 has no room for the
    // parameter count, and a value below 7 would make length - 7 negative.
    if (length < kHeadSize) {
        return;
    }
    DynArray<signed char> data(length);
    // Starts at index 7, as 7 bytes are already taken from the stream. A length of 20 reads 13
    // more bytes into indexes 7 to 19, the first of them being the parameter count.
    if (in->readFully(data, 7, length - 7) < 0) {
        return;
    }
    data[0] = flag;
    data[1] = mainType;
    data[2] = subType;
    // Puts the length back big-endian at indexes 3 to 6, so the array looks like a packet that
    // arrived whole. A length of 300 is stored as 0, 0, 1, 44. The top byte is always 0 after the
    // mask.
    for (int i = 0; i < 4; ++i) {
        data[3 + i] = static_cast<signed char>((static_cast<uint32_t>(length) >> (24 - 8 * i)) & 0xFF);
    }
    m_arrData = data;
    takeHead();
}

Segment::~Segment() {
    release();
}

// Copies the head into the fields. An array too short for a head leaves the constructor's values
// in place. The length bytes 3 to 6 are not used here, because reads are bounded by the array's
// own length.
void Segment::takeHead() {
    if (m_arrData.length() < kHeadSize) {
        return;
    }
    const signed char* head = m_arrData.getPtr();
    m_cFlag = head[0];
    m_cMainType = head[1];
    m_cSubType = head[2];
    m_cParamCount = head[7];
}

// ---- writing

void Segment::writeTag(int type) {
    if (!ENGINE_ASSERT(!m_pDataOut.isNull())) {
        return;
    }
    m_pDataOut->writeByte(type);
    // The count is raised as an unsigned byte, so 127 goes to 128, which getParamCount returns as
    // -128. It reaches the packet only when flush writes the head.
    m_cParamCount = static_cast<signed char>(static_cast<unsigned char>(m_cParamCount) + 1);
}

void Segment::writeText(const std::string& text) {
    std::string cut = text;
    // The length in front of a text has 16 bits, so 65535 bytes is the most it can describe.
    // Longer text is reported and cut.
    if (!ENGINE_ASSERT(cut.size() <= 65535u)) {
        cut.resize(65535u);
    }
    m_pDataOut->writeString(cut);
}

void Segment::writeBoolean(bool value) {
    writeTag(2);
    // writeTag returns nothing, so each writer tests the stream again before it writes the value.
    // Without this, a segment made for reading or already released would use a null pointer here.
    if (!m_pDataOut.isNull()) m_pDataOut->writeBoolean(value ? 1 : 0);
}

void Segment::writeByte(signed char value) {
    writeTag(1);
    if (!m_pDataOut.isNull()) m_pDataOut->writeByte(value);
}

void Segment::writeShort(short value) {
    writeTag(3);
    if (!m_pDataOut.isNull()) m_pDataOut->writeShort(value);
}

void Segment::writeInt(int value) {
    writeTag(4);
    if (!m_pDataOut.isNull()) m_pDataOut->writeInt(value);
}

void Segment::writeLong(long long value) {
    writeTag(5);
    if (!m_pDataOut.isNull()) m_pDataOut->writeLong(value);
}

void Segment::writeString(const String& value) {
    writeTag(6);
    if (!m_pDataOut.isNull()) writeText(value.getStlString());
}

// An array's type byte is its element's type plus 128: booleans are 2, so 130. One 16-bit count
// follows, then the elements without type bytes of their own.
void Segment::writeBooleans(DynArray<bool>& value) {
    writeTag(130);
    if (m_pDataOut.isNull()) return;
    const int count = value.length() > 0 ? value.length() : 0;
    m_pDataOut->writeShort(count);
    for (int i = 0; i < count; ++i) m_pDataOut->writeBoolean(value.getPtr()[i] ? 1 : 0);
}

void Segment::writeBytes(DynArray<signed char>& value) {
    writeTag(129);
    if (m_pDataOut.isNull()) return;
    const int count = value.length() > 0 ? value.length() : 0;
    // Byte arrays have a 32-bit count where the other arrays have 16 bits. readBytes and skip rely
    // on this difference.
    m_pDataOut->writeInt(count);
    if (count > 0) m_pDataOut->write(value, 0, count);
}

void Segment::writeShorts(DynArray<short>& value) {
    writeTag(131);
    if (m_pDataOut.isNull()) return;
    const int count = value.length() > 0 ? value.length() : 0;
    m_pDataOut->writeShort(count);
    for (int i = 0; i < count; ++i) m_pDataOut->writeShort(value.getPtr()[i]);
}

void Segment::writeInts(DynArray<int>& value) {
    writeTag(132);
    if (m_pDataOut.isNull()) return;
    const int count = value.length() > 0 ? value.length() : 0;
    m_pDataOut->writeShort(count);
    for (int i = 0; i < count; ++i) m_pDataOut->writeInt(value.getPtr()[i]);
}

void Segment::writeLongs(DynArray<long long>& value) {
    writeTag(133);
    if (m_pDataOut.isNull()) return;
    const int count = value.length() > 0 ? value.length() : 0;
    m_pDataOut->writeShort(count);
    for (int i = 0; i < count; ++i) m_pDataOut->writeLong(value.getPtr()[i]);
}

void Segment::writeStrings(DynArray<String>& value) {
    writeTag(134);
    if (m_pDataOut.isNull()) return;
    const int count = value.length() > 0 ? value.length() : 0;
    m_pDataOut->writeShort(count);
    // Each element is a length and its bytes with no type byte. readStrings works out the element
    // type from the 134 in front.
    for (int i = 0; i < count; ++i) writeText(value.getPtr()[i].getStlString());
}

// The head can be filled in only now, since the total length and the parameter count are not known
// earlier. The bytes are taken before the stream is closed. A segment with one writeInt has 8 + 1
// + 4 = 13 bytes, so the length bytes become 0, 0, 0, 13 and the count 1. Later calls return at
// once.
void Segment::flush() {
    if (m_bFlushed || m_pBytesOut.isNull()) {
        return;
    }
    m_bFlushed = true;
    m_arrData = m_pBytesOut->toByteArray();
    m_pDataOut->close();
    if (m_arrData.length() < kHeadSize) {
        return;
    }
    signed char* head = m_arrData.getPtr();
    const uint32_t length = static_cast<uint32_t>(m_arrData.length());
    head[0] = m_cFlag;
    head[1] = m_cMainType;
    head[2] = m_cSubType;
    head[3] = static_cast<signed char>(length >> 24);
    head[4] = static_cast<signed char>(length >> 16);
    head[5] = static_cast<signed char>(length >> 8);
    head[6] = static_cast<signed char>(length);
    head[7] = m_cParamCount;
}

// ---- reading

void Segment::reset() {
    m_iReadPos = kHeadSize;
}

// The bounds check behind the readers. It works in 64 bits, so a large count times its width can't
// overflow, and it refuses a negative size taken from the packet. Asking for 0 bytes at the very
// end succeeds.
bool Segment::has(long long bytes) const {
    return bytes >= 0 && m_iReadPos >= 0 && bytes <= static_cast<long long>(m_arrData.length()) - m_iReadPos;
}

// Reads without a check, as do u16 and s32, so the caller must have passed has for the bytes
// first.
int Segment::u8() {
    return static_cast<unsigned char>(m_arrData.getPtr()[m_iReadPos++]);
}

int Segment::u16() {
    // The high byte gets its own statement because C++ does not fix which side of | is evaluated
    // first, and both sides move the position.
    const int high = u8();
    return (high << 8) | u8();
}

int Segment::s32() {
    // Collected in an unsigned value, so that shifting a set top bit is well defined.
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = (bits << 8) | static_cast<uint32_t>(u8());
    return static_cast<int>(bits);
}

int Segment::getNextParaType() {
    // A parameter needs its type byte and at least one more, so a single byte left counts as the
    // end. The position does not move, and the next read still starts at the type byte.
    if (m_iReadPos >= m_arrData.length() - 1) {
        return -1;
    }
    return static_cast<unsigned char>(m_arrData.getPtr()[m_iReadPos]);
}

bool Segment::readBoolean() {
    // Two bytes are the type byte and the value. The type byte is passed over without being
    // compared, so the caller picks the right reader, for example through getNextParaType.
    if (!has(2)) {
        m_iReadPos = m_arrData.length();
        return false;
    }
    ++m_iReadPos;
    // Only the lowest bit decides: 1 and 3 read as true, 2 as false.
    return (u8() & 1) != 0;
}

signed char Segment::readByte() {
    if (!has(2)) {
        m_iReadPos = m_arrData.length();
        return 0;
    }
    ++m_iReadPos;
    return static_cast<signed char>(u8());
}

short Segment::readChar() {
    return readShort();
}

short Segment::readShort() {
    if (!has(3)) {
        m_iReadPos = m_arrData.length();
        return 0;
    }
    ++m_iReadPos;
    return static_cast<short>(u16());
}

int Segment::readInt() {
    if (!has(5)) {
        m_iReadPos = m_arrData.length();
        return 0;
    }
    ++m_iReadPos;
    return s32();
}

long long Segment::readLong() {
    if (!has(9)) {
        m_iReadPos = m_arrData.length();
        return 0;
    }
    ++m_iReadPos;
    // Both halves go through uint32_t before they are widened. Otherwise a low half of 0xFFFFFFFF
    // would spread its sign and overwrite the high half with ones.
    const uint64_t high = static_cast<uint32_t>(s32());
    const uint64_t low = static_cast<uint32_t>(s32());
    return static_cast<long long>((high << 32) | low);
}

// Expects the position just after the type byte, which the caller has already read and passes in
// as type.
String Segment::readUTFString(int type) {
    if (!has(2)) {
        m_iReadPos = m_arrData.length();
        return String();
    }
    const int count = u16();
    if (type == 6) {
        if (!has(count)) {
            m_iReadPos = m_arrData.length();
            return String();
        }
        String text(std::string(reinterpret_cast<const char*>(m_arrData.getPtr() + m_iReadPos),
                                static_cast<size_t>(count)));
        m_iReadPos += count;
        return text;
    }
    // Here count is a number of 16-bit units, so 5 units need 10 bytes.
    if (!has(2LL * count)) {
        m_iReadPos = m_arrData.length();
        return String();
    }
    // One extra unit holds a closing zero, which is not part of the length given to String.
    DynArray<short> units(count + 1);
    for (int i = 0; i < count; ++i) units.getPtr()[i] = static_cast<short>(u16());
    units.getPtr()[count] = 0;
    return String(units.getPtr(), 0, count);
}

String Segment::readString() {
    if (!has(1)) {
        m_iReadPos = m_arrData.length();
        return String();
    }
    return readUTFString(u8());
}

std::string Segment::readUTFString_stl() {
    if (!has(1)) {
        m_iReadPos = m_arrData.length();
        return std::string();
    }
    const int type = u8();
    // The text is read whatever its type, so the position ends up behind it even when the result
    // is then dropped.
    String text = readUTFString(type);
    return type == 6 ? text.getStlString() : std::string();
}

DynArray<bool> Segment::readBooleans() {
    if (!has(3)) {
        m_iReadPos = m_arrData.length();
        return DynArray<bool>(0);
    }
    ++m_iReadPos;
    const int count = u16();
    if (!has(count)) {
        m_iReadPos = m_arrData.length();
        return DynArray<bool>(0);
    }
    DynArray<bool> value(count);
    for (int i = 0; i < count; ++i) value.getPtr()[i] = (u8() & 1) != 0;
    return value;
}

DynArray<signed char> Segment::readBytes() {
    if (!has(5)) {
        m_iReadPos = m_arrData.length();
        return DynArray<signed char>(0);
    }
    ++m_iReadPos;
    const int count = s32();
    // Also refuses a negative count, which a 32-bit field can hold, before an array of that size
    // is made.
    if (!has(count)) {
        m_iReadPos = m_arrData.length();
        return DynArray<signed char>(0);
    }
    DynArray<signed char> value =
        count > 0 ? DynArray<signed char>(m_arrData.getPtr() + m_iReadPos, count) : DynArray<signed char>(0);
    m_iReadPos += count;
    return value;
}

template <typename T, typename ReadElement>
DynArray<T> Segment::readNumbers(int width, ReadElement readElement) {
    if (!has(3)) {
        m_iReadPos = m_arrData.length();
        return DynArray<T>(0);
    }
    ++m_iReadPos;
    const int count = u16();
    if (!has(static_cast<long long>(width) * count)) {
        m_iReadPos = m_arrData.length();
        return DynArray<T>(0);
    }
    DynArray<T> value(count);
    for (int i = 0; i < count; ++i) value.getPtr()[i] = readElement();
    return value;
}

DynArray<short> Segment::readShorts() {
    return readNumbers<short>(2, [this] { return static_cast<short>(u16()); });
}

DynArray<int> Segment::readInts() {
    return readNumbers<int>(4, [this] { return s32(); });
}

DynArray<long long> Segment::readLongs() {
    return readNumbers<long long>(8, [this] {
        const uint64_t high = static_cast<uint32_t>(s32());
        const uint64_t low = static_cast<uint32_t>(s32());
        return static_cast<long long>((high << 32) | low);
    });
}

DynArray<String> Segment::readStrings() {
    if (!has(3)) {
        m_iReadPos = m_arrData.length();
        return DynArray<String>(0);
    }
    // Clears the 128 that marks an array: 134 becomes 6, the type of a plain text.
    const int elementType = u8() & 0x7F;
    const int count = u16();
    // Each text has at least its two length bytes, so this refuses a count the packet can't hold
    // before the array is made.
    if (!has(2LL * count)) {
        m_iReadPos = m_arrData.length();
        return DynArray<String>(0);
    }
    DynArray<String> value(count);
    for (int i = 0; i < count; ++i) {
        value.getPtr()[i] = readUTFString(elementType);
        // A text that runs past the end moves the position there. With more elements still due,
        // the array can't be complete and is dropped. At the last element, the end is a normal
        // place to stop.
        if (m_iReadPos >= m_arrData.length() && i + 1 < count) {
            return DynArray<String>(0);
        }
    }
    return value;
}

// Each case works out the size of the value after the type byte, and the shared code at the bottom
// checks it and moves on. A type not listed keeps size at -1, which sends the position to the end,
// as its length can't be known.
void Segment::skip(int n) {
    for (int k = 0; k < n; ++k) {
        if (!has(1)) {
            return;
        }
        const int type = u8();
        long long size = -1;
        switch (type) {
            case 1:
            case 2:
                size = 1;
                break;
            case 3:
                size = 2;
                break;
            case 4:
            case 7:
                size = 4;
                break;
            case 5:
                size = 8;
                break;
            case 6:
                // Looks at the length without moving, so size covers the two length bytes as well.
                // A text of 5 bytes gives 7.
                size = has(2) ? 2 + ((static_cast<unsigned char>(m_arrData.getPtr()[m_iReadPos]) << 8) |
                                     static_cast<unsigned char>(m_arrData.getPtr()[m_iReadPos + 1]))
                              : -1;
                break;
            case 129:
                if (has(4)) {
                    const int at = m_iReadPos;
                    const int length = s32();
                    // Goes back to the start of the value because size includes the 4 count bytes,
                    // which would otherwise be passed twice.
                    m_iReadPos = at;
                    size = length >= 0 ? 4LL + length : -1;
                }
                break;
            case 130:
            case 131:
            case 132:
            case 133:
                if (has(2)) {
                    const int at = m_iReadPos;
                    const int count = u16();
                    m_iReadPos = at;
                    const int width = type == 130 ? 1 : type == 131 ? 2 : type == 132 ? 4 : 8;
                    // The 2 is for the count itself. Three ints give 2 + 3 * 4 = 14.
                    size = 2LL + static_cast<long long>(count) * width;
                }
                break;
            case 134:
                if (has(2)) {
                    const int count = u16();
                    // The texts differ in length, so they are walked one by one. This moves the
                    // position itself, and the size of 0 set afterwards adds nothing more.
                    for (int i = 0; i < count && has(2); ++i) {
                        const int length = u16();
                        if (!has(length)) {
                            break;
                        }
                        m_iReadPos += length;
                    }
                    size = 0;
                    if (m_iReadPos > m_arrData.length()) size = -1;
                }
                break;
            default:
                break;
        }
        if (size < 0 || !has(size)) {
            m_iReadPos = m_arrData.length();
            return;
        }
        m_iReadPos += static_cast<int>(size);
    }
}

// Can be called again, as the destructor does, because the stream pointers are emptied at the end
// and tested first. Afterwards the segment holds no packet and its write methods have no stream.
void Segment::release() {
    m_arrData = DynArray<signed char>();
    if (!m_pDataOut.isNull()) {
        m_pDataOut->close();
    }
    if (!m_pBytesOut.isNull()) {
        m_pBytesOut->close();
    }
    m_pDataOut = SmartPointer<DataOutputStream>();
    m_pBytesOut = SmartPointer<ByteArrayOutputStream>();
}

bool Segment::equals(SmartPointer<Object>& other) {
    // The class test must come before the static_cast, which does no check of its own.
    if (other.isNull() || !other->instanceof (kClassId)) {
        return false;
    }
    const Segment* segment = static_cast<const Segment*>(other.Ptr());
    return segment->m_iId == m_iId && segment->m_iSubId == m_iSubId;
}

bool Segment::isErrorPacket() const {
    // Looks at the lowest flag bit alone: flags 1 and 3 mean an error, 2 does not.
    return (m_cFlag & 1) != 0;
}

}  // namespace TOVRA
