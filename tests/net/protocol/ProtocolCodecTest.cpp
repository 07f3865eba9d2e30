// The tagged value codec: byte forms written by ProtocolWriter, values read back by
// ProtocolReader, and the reader's handling of malformed bodies.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AbstractData.h"
#include "ProtocolReader.h"
#include "ProtocolTestUtil.h"
#include "ProtocolWriter.h"

using namespace protocol_test;

namespace {

const Bytes kHead = hex("00 00 00 00 00 00 00 00");

struct WriteCase {
    const char* name;
    std::function<void(ProtocolWriter&)> write;
    const char* body;
    int valueCount;
};

DynArray<DynArray<signed char> > twoArrays() {
    DynArray<DynArray<signed char> > list(2);
    list[0] = arrayOf(hex("01"));
    list[1] = DynArray<signed char>(0);
    return list;
}

TEST(ProtocolWriter, WritesEachValueWithItsTagAndCountsIt) {
    const WriteCase cases[] = {
        {"int 1", [](ProtocolWriter& w) { w.writeInt(1); }, "04 00 00 00 01", 1},
        {"long 1", [](ProtocolWriter& w) { w.writeLong(1); }, "05 00 00 00 00 00 00 00 01", 1},
        {"long high half first", [](ProtocolWriter& w) { w.writeLong(0x0102030405060708LL); },
         "05 01 02 03 04 05 06 07 08", 1},
        {"float 1.0", [](ProtocolWriter& w) { w.writeFloat(1.0f); }, "07 3F 80 00 00", 1},
        {"boolean 5 is true", [](ProtocolWriter& w) { w.writeBoolean(5); }, "02 01", 1},
        {"boolean 0", [](ProtocolWriter& w) { w.writeBoolean(0); }, "02 00", 1},
        {"byte -1", [](ProtocolWriter& w) { w.writeByte(-1); }, "01 FF", 1},
        {"short -2", [](ProtocolWriter& w) { w.writeShort(-2); }, "03 FF FE", 1},
        {"empty string", [](ProtocolWriter& w) { w.writeString(""); }, "06 00 00", 1},
        {"string abc", [](ProtocolWriter& w) { w.writeString("abc"); }, "06 00 03 61 62 63", 1},
        {"empty booleans", [](ProtocolWriter& w) { w.writeBooleans(DynArray<unsigned char>(0)); }, "82 00 00",
         1},
        {"empty bytes", [](ProtocolWriter& w) { w.writeBytes(DynArray<signed char>(0)); }, "81 00 00 00 00",
         1},
        {"null bytes", [](ProtocolWriter& w) { w.writeBytes(DynArray<signed char>()); }, "81 FF FF FF FF", 1},
        {"null ints", [](ProtocolWriter& w) { w.writeInts(DynArray<int>()); }, "84 FF FF", 1},
        {"booleans as 1 or 0",
         [](ProtocolWriter& w) {
             DynArray<unsigned char> a(3);
             a[0] = 7, a[1] = 0, a[2] = 1;
             w.writeBooleans(a);
         },
         "82 00 03 01 00 01", 1},
        {"shorts",
         [](ProtocolWriter& w) {
             DynArray<short> a(2);
             a[0] = 1, a[1] = -1;
             w.writeShorts(a);
         },
         "83 00 02 00 01 FF FF", 1},
        {"ints",
         [](ProtocolWriter& w) {
             DynArray<int> a(1);
             a[0] = 0x01020304;
             w.writeInts(a);
         },
         "84 00 01 01 02 03 04", 1},
        {"longs",
         [](ProtocolWriter& w) {
             DynArray<long long> a(1);
             a[0] = -2;
             w.writeLongs(a);
         },
         "85 00 01 FF FF FF FF FF FF FF FE", 1},
        {"strings",
         [](ProtocolWriter& w) {
             DynArray<std::string> a(2);
             a[0] = "a";
             w.writeStrings(a);
         },
         "86 00 02 00 01 61 00 00", 1},
        {"floats",
         [](ProtocolWriter& w) {
             DynArray<float> a(1);
             a[0] = -2.0f;
             w.writeFloats(a);
         },
         "87 00 01 C0 00 00 00", 1},
        {"list of {01} and {}", [](ProtocolWriter& w) { w.writeListBytes(twoArrays()); },
         "01 02 81 00 00 00 01 01 81 00 00 00 00", 3},
        {"null list", [](ProtocolWriter& w) { w.writeListBytes(DynArray<DynArray<signed char> >()); },
         "01 FF", 1},
    };
    for (const WriteCase& c : cases) {
        ProtocolWriter writer;
        c.write(writer);
        EXPECT_EQ(hexOf(concat(kHead, hex(c.body))), hexOf(bytesOf(writer.toByteArray()))) << c.name;
        EXPECT_EQ(c.valueCount, writer.getParamNum()) << c.name;
    }
}

TEST(ProtocolWriter, NewWriterHoldsTheEmptyHead) {
    ProtocolWriter writer;
    EXPECT_EQ(hexOf(kHead), hexOf(bytesOf(writer.toByteArray())));
    EXPECT_EQ(0, writer.getParamNum());
}

TEST(ProtocolWriter, ValueCountWrapsAfter127) {
    ProtocolWriter writer;
    for (int i = 0; i < 129; ++i) {
        writer.writeByte(0);
    }
    EXPECT_EQ(-127, writer.getParamNum());
}

TEST(ProtocolWriter, StringOf300BytesHasLength012C) {
    ProtocolWriter writer;
    writer.writeString(std::string(300, 'x'));
    Bytes bytes = bytesOf(writer.toByteArray());
    ASSERT_EQ(8u + 3u + 300u, bytes.size());
    EXPECT_EQ(0x01, bytes[9]);
    EXPECT_EQ(0x2C, bytes[10]);
}

TEST(ProtocolWriter, OversizedValuesAreReportedAndCut) {
    AssertRecorder recorder;
    {
        ProtocolWriter writer;
        writer.writeString(std::string(70000, 's'));
        Bytes bytes = bytesOf(writer.toByteArray());
        ASSERT_EQ(8u + 3u + 65535u, bytes.size());
        EXPECT_EQ(hexOf(hex("06 FF FF")), hexOf(Bytes(bytes.begin() + 8, bytes.begin() + 11)));
    }
    {
        // A two-byte character straddling the limit is left out whole.
        ProtocolWriter writer;
        writer.writeString(std::string(65534, 's') + u8"\u00e9");
        Bytes bytes = bytesOf(writer.toByteArray());
        ASSERT_EQ(8u + 3u + 65534u, bytes.size());
        EXPECT_EQ(hexOf(hex("06 FF FE")), hexOf(Bytes(bytes.begin() + 8, bytes.begin() + 11)));
    }
    {
        ProtocolWriter writer;
        DynArray<int> ints(40000);
        for (int i = 0; i < ints.length(); ++i) ints[i] = i;
        writer.writeInts(ints);
        Bytes bytes = bytesOf(writer.toByteArray());
        ASSERT_EQ(8u + 3u + 4u * 32767u, bytes.size());
        EXPECT_EQ(hexOf(hex("84 7F FF")), hexOf(Bytes(bytes.begin() + 8, bytes.begin() + 11)));
    }
    {
        ProtocolWriter writer;
        DynArray<DynArray<signed char> > list(200);
        for (int i = 0; i < list.length(); ++i) list[i] = DynArray<signed char>(0);
        writer.writeListBytes(list);
        EXPECT_EQ(8u + 2u + 127u * 5u, bytesOf(writer.toByteArray()).size());
        EXPECT_EQ(static_cast<signed char>(128), writer.getParamNum());
    }
    EXPECT_EQ(4u, AssertRecorder::reports().size());
}

TEST(ProtocolReader, ReadsValuesWithoutCheckingTags) {
    EXPECT_EQ(256, readerOf(hex("07 00 00 01 00"))->readInt());
    EXPECT_TRUE(readerOf(hex("02 05"))->readBoolean());
    EXPECT_FALSE(readerOf(hex("02 00"))->readBoolean());
    EXPECT_EQ(-2, readerOf(hex("03 FF FE"))->readShort());
    EXPECT_EQ(-2, readerOf(hex("03 FF FE"))->readChar());
    EXPECT_EQ(-1, readerOf(hex("01 FF"))->readByte());
    EXPECT_EQ(0x0102030405060708LL, readerOf(hex("05 01 02 03 04 05 06 07 08"))->readLong());
    EXPECT_EQ(1.0f, readerOf(hex("07 3F 80 00 00"))->readFloat());
    EXPECT_EQ("abc", readerOf(hex("06 00 03 61 62 63"))->readString());
}

TEST(ProtocolReader, ReadsWhatTheWriterWrote) {
    ProtocolWriter writer;
    writer.writeString(std::string(300, 'q'));
    writer.writeListBytes(twoArrays());
    DynArray<std::string> strings(2);
    strings[0] = "x";
    strings[1] = u8"\u4e2d";
    writer.writeStrings(strings);
    DynArray<unsigned char> flags(2);
    flags[0] = 1, flags[1] = 0;
    writer.writeBooleans(flags);
    writer.writeInts(DynArray<int>());
    Bytes all = bytesOf(writer.toByteArray());
    auto reader = readerOf(Bytes(all.begin() + 8, all.end()));

    EXPECT_EQ(std::string(300, 'q'), reader->readString());
    DynArray<DynArray<signed char> > list = reader->readListBytes();
    ASSERT_EQ(2, list.length());
    EXPECT_EQ(hexOf(hex("01")), hexOf(bytesOf(list[0])));
    EXPECT_EQ(0, list[1].length());
    DynArray<std::string> readStrings = reader->readStrings();
    ASSERT_EQ(2, readStrings.length());
    EXPECT_EQ("x", readStrings[0]);
    EXPECT_EQ(strings[1], readStrings[1]);
    DynArray<unsigned char> readFlags = reader->readBooleans();
    ASSERT_EQ(2, readFlags.length());
    EXPECT_EQ(1, readFlags[0]);
    EXPECT_EQ(0, readFlags[1]);
    DynArray<int> nullInts = reader->readInts();
    EXPECT_FALSE(nullInts.isNull()) << "a null array on the wire reads as an empty array";
    EXPECT_EQ(0, nullInts.length());
    EXPECT_FALSE(reader->isMalformed());
    EXPECT_EQ(0, reader->available());
}

struct MalformedCase {
    const char* name;
    const char* bytes;
    std::function<void(ProtocolReader&)> read;
};

TEST(ProtocolReader, MarksMalformedBodiesAndReadsNothingOutside) {
    const MalformedCase cases[] = {
        {"int past the end", "04 00 00", [](ProtocolReader& r) { r.readInt(); }},
        {"missing tag", "", [](ProtocolReader& r) { r.readByte(); }},
        {"string longer than the body", "06 00 05 61 62", [](ProtocolReader& r) { r.readString(); }},
        {"string length cut", "06 00", [](ProtocolReader& r) { r.readString(); }},
        {"byte array past the end", "81 00 00 00 09 01 02", [](ProtocolReader& r) { r.readBytes(); }},
        {"negative byte array length", "81 FF FF FF FE", [](ProtocolReader& r) { r.readBytes(); }},
        {"huge byte array length", "81 7F FF FF FF", [](ProtocolReader& r) { r.readBytes(); }},
        {"negative array count", "84 80 00", [](ProtocolReader& r) { r.readInts(); }},
        {"count -2", "83 FF FE", [](ProtocolReader& r) { r.readShorts(); }},
        {"ints past the end", "84 00 03 00 00 00 01", [](ProtocolReader& r) { r.readInts(); }},
        {"strings past the end", "86 7F FF 00 00", [](ProtocolReader& r) { r.readStrings(); }},
        {"inner string past the end", "86 00 02 00 01 61 00 09", [](ProtocolReader& r) { r.readStrings(); }},
        {"longs past the end", "85 00 01 00 00 00 00", [](ProtocolReader& r) { r.readLongs(); }},
        {"floats past the end", "87 00 02 00 00 00 00", [](ProtocolReader& r) { r.readFloats(); }},
        {"booleans past the end", "82 00 02 01", [](ProtocolReader& r) { r.readBooleans(); }},
        {"negative list count", "01 FE", [](ProtocolReader& r) { r.readListBytes(); }},
        {"list longer than the body", "01 05 81 00 00 00 00", [](ProtocolReader& r) { r.readListBytes(); }},
        {"list element past the end", "01 01 81 00 00 00 04 01",
         [](ProtocolReader& r) { r.readListBytes(); }},
        {"head cut short", "00 0A 14 00",
         [](ProtocolReader& r) {
             AbstractData message;
             r.readProtocolHead(&message);
         }},
    };
    for (const MalformedCase& c : cases) {
        auto reader = readerOf(hex(c.bytes));
        c.read(*reader);
        EXPECT_TRUE(reader->isMalformed()) << c.name;
        // Later reads give defaults and leave the position alone.
        const int left = reader->available();
        EXPECT_EQ(0, reader->readInt()) << c.name;
        EXPECT_EQ(0, reader->readBytes().length()) << c.name;
        EXPECT_FALSE(reader->readStrings().isNull()) << c.name;
        EXPECT_EQ(left, reader->available()) << c.name;
    }
}

TEST(ProtocolReader, ResetStartsOverAndClearsTheMalformedMark) {
    auto reader = readerOf(hex("04 00 00 00 07"));
    EXPECT_EQ(7, reader->readInt());
    reader->readInt();
    EXPECT_TRUE(reader->isMalformed());
    reader->reset();
    EXPECT_FALSE(reader->isMalformed());
    EXPECT_EQ(7, reader->readInt());
}

}  // namespace
