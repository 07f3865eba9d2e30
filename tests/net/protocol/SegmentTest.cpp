// The typed-parameter segment: built through its stream, read in place, bounded reads.
#include <gtest/gtest.h>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "ProtocolTestUtil.h"
#include "Segment.h"

using namespace protocol_test;

namespace {

// Pins the exact bytes. The head is the flag 00, main type 0A, sub type 14, four bytes of length
// and the parameter count 05. The parameters take 5 + 5 + 2 + 7 + 3 = 22 bytes, and with the 8 of
// the head that makes 30, or 1E.
TEST(Segment, WritesTheHeadAndTypedParametersOnFlush) {
    TOVRA::Segment segment(10, 20);
    segment.writeInt(7);
    segment.writeString(String("ab"));
    segment.writeBoolean(true);
    DynArray<short> shorts(2);
    shorts[0] = 1, shorts[1] = -1;
    segment.writeShorts(shorts);
    DynArray<int> none;
    // An empty array still counts as a parameter: it is written as its type byte 84 and a count of
    // 00 00, with no elements after it.
    segment.writeInts(none);
    segment.flush();
    segment.flush();  // only the first call acts
    EXPECT_EQ(
        "00 0A 14 00 00 00 1E 05 "
        "04 00 00 00 07 06 00 02 61 62 02 01 83 00 02 00 01 FF FF 84 00 00",
        hexOf(bytesOf(segment.getData())));
    EXPECT_EQ(5, segment.getParamCount());
}

// Five parameters go out and must come back in the same order, since each read moves on to the
// next one.
TEST(Segment, ReadsInPlaceWhatItWrote) {
    TOVRA::Segment out(3, 4);
    out.writeByte(-5);
    out.writeLong(-2);
    DynArray<String> texts(2);
    texts[0] = String("x");
    out.writeStrings(texts);
    DynArray<signed char> bytes = arrayOf(hex("01 02 03"));
    out.writeBytes(bytes);
    DynArray<bool> flags(3);
    flags[0] = true, flags[1] = false, flags[2] = true;
    out.writeBooleans(flags);
    out.flush();

    DynArray<signed char> data = out.getData();
    TOVRA::Segment in(data);
    EXPECT_EQ(3, in.getMainType());
    EXPECT_EQ(4, in.getSubType());
    EXPECT_EQ(5, in.getParamCount());
    // Looking at the type doesn't consume it: the readByte that follows still gets the value -5.
    EXPECT_EQ(1, in.getNextParaType());
    EXPECT_EQ(-5, in.readByte());
    EXPECT_EQ(-2, in.readLong());
    DynArray<String> readTexts = in.readStrings();
    ASSERT_EQ(2, readTexts.length());
    EXPECT_EQ(String("x"), readTexts[0]);
    // The second element was never assigned and comes back as an empty string, so the array keeps
    // its length of 2.
    EXPECT_EQ(0, readTexts[1].length());
    EXPECT_EQ("01 02 03", hexOf(bytesOf(in.readBytes())));
    DynArray<bool> readFlags = in.readBooleans();
    ASSERT_EQ(3, readFlags.length());
    EXPECT_TRUE(readFlags[0]);
    EXPECT_FALSE(readFlags[1]);
    EXPECT_EQ(-1, in.getNextParaType());

    in.reset();
    in.skip(2);
    // After the byte and the long comes the string array. Its type is the string type 6 with the
    // high bit set, 128 + 6 = 134.
    EXPECT_EQ(134, in.getNextParaType());
    in.skip(3);
    EXPECT_EQ(-1, in.getNextParaType());
}

// As a signed char, 0xFF is -1, the same number that marks the end of the parameters. The type
// must therefore be returned as the unsigned value 255.
TEST(Segment, TypeByteFFIsToldApartFromTheEnd) {
    TOVRA::Segment out(3, 4);
    out.writeByte(7);
    out.flush();
    DynArray<signed char> bytes = out.getData();
    // The type byte of the one value becomes 0xFF.
    bytes[8] = static_cast<signed char>(0xFF);
    TOVRA::Segment in(bytes);
    in.reset();
    EXPECT_EQ(255, in.getNextParaType());
}

TEST(Segment, ReadsStayWithinTheBytes) {
    // A string that claims 200 bytes, a byte array that claims 2^31 - 1, a count of 65535.
    const struct {
        const char* name;
        const char* body;
    } cases[] = {
        {"long text", "06 00 C8 61"},          {"huge byte array", "81 7F FF FF FF 00"},
        {"huge count", "84 FF FF 00 00"},      {"cut int", "04 00 00"},
        {"negative length", "81 FF FF FF F0"},
    };
    // Each body is read as a string, a byte array, an int array and a long, so most reads also
    // meet a type that doesn't fit. The reset before each read takes it back to the first
    // parameter.
    for (const auto& c : cases) {
        Bytes packet = concat(hex("00 01 02 00 00 00 00 01"), hex(c.body));
        DynArray<signed char> data = arrayOf(packet);
        TOVRA::Segment segment(data);
        EXPECT_EQ(0, segment.readString().length()) << c.name;
        segment.reset();
        EXPECT_EQ(0, segment.readBytes().length()) << c.name;
        segment.reset();
        EXPECT_EQ(0, segment.readInts().length()) << c.name;
        segment.reset();
        EXPECT_EQ(0, segment.readLong()) << c.name;
        segment.reset();
        // Skips more parameters than the one announced in the head; the position must end up at
        // the end and not beyond the bytes.
        segment.skip(4);
        EXPECT_EQ(-1, segment.getNextParaType()) << c.name;
    }
}

// The length counts the whole packet with its 8-byte head: 0D is 13, the head plus an int of 5
// bytes. The rejected rows claim 100001 bytes, then 3, which is less than a head, then 32 where
// the stream holds 9.
TEST(Segment, StreamConstructorRejectsOversizedAndShortPackets) {
    const struct {
        const char* name;
        const char* bytes;
        int length;  // of the segment's data
    } cases[] = {
        {"ordinary", "01 05 06 00 00 00 0D 01 04 00 00 00 09", 13},
        {"too large", "00 05 06 00 01 86 A1 00", 0},
        {"length below the head", "00 05 06 00 00 00 03 00", 0},
        {"stream ends early", "00 05 06 00 00 00 20 00 04", 0},
    };
    for (const auto& c : cases) {
        DynArray<signed char> bytes = arrayOf(hex(c.bytes));
        SmartPointer<DataInputStream> in(new DataInputStream(new ByteArrayInputStream(bytes), true));
        TOVRA::Segment segment(in);
        EXPECT_EQ(c.length, segment.getData().length()) << c.name;
        // A rejected packet leaves no data, so there is no head or parameter to check. In the
        // accepted one, the first byte 01 marks an error packet.
        if (c.length > 0) {
            EXPECT_TRUE(segment.isErrorPacket());
            EXPECT_EQ(5, segment.getMainType());
            EXPECT_EQ(9, segment.readInt());
        }
    }
}

TEST(Segment, CopyingConstructorChecksItsRange) {
    DynArray<signed char> bytes = arrayOf(hex("AA 00 07 08 00 00 00 09 01 01 05 BB"));
    // Takes 10 bytes from offset 1, which leaves out the AA in front and the BB behind.
    TOVRA::Segment inside(bytes, 1, 10);
    EXPECT_EQ(10, inside.getData().length());
    EXPECT_EQ(7, inside.getMainType());
    EXPECT_EQ(5, inside.readByte());
    // Created after the first segment and before the second, so the single report expected below
    // belongs to the range that doesn't fit.
    AssertRecorder recorder;
    // Starting at 4, 9 bytes would end at 13, but the array has 12. The range is reported once and
    // the segment stays empty.
    TOVRA::Segment outside(bytes, 4, 0x01000009);  // only the low 24 bits count: 9 bytes from 4
    EXPECT_EQ(1u, AssertRecorder::reports().size());
    EXPECT_EQ(0, outside.getData().length());
}

// Another segment is equal, while a plain Object and an empty pointer are not.
TEST(Segment, EqualsComparesSegmentsByTheirIdentifiers) {
    TOVRA::Segment segment;
    SmartPointer<Object> other(new TOVRA::Segment(1, 2));
    SmartPointer<Object> plain(new Object());
    SmartPointer<Object> none;
    EXPECT_TRUE(segment.equals(other));
    EXPECT_FALSE(segment.equals(plain));
    EXPECT_FALSE(segment.equals(none));
}

}  // namespace
