// The big-endian data streams over byte arrays: wire layout both ways, the
// values read past the end of the data and the over-read flag.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ByteArrayInputStream.h"
#include "ByteArrayOutputStream.h"
#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "String.h"
#include "lib/brewlib/AssertCapture.h"

namespace {

using Bytes = std::vector<int>;  // byte values 0-255, for readable tables

// Narrows each table value to a signed byte, so 0xFF is stored as -1; readers of the array have to
// mask to get 255 back.
DynArray<signed char> arrayOf(const Bytes& bytes) {
    DynArray<signed char> a(static_cast<int>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        a[static_cast<int>(i)] = static_cast<signed char>(bytes[i]);
    }
    return a;
}

// Runs the given writes against a fresh sink and returns what reached it, so no case sees bytes
// from another. The sink lives on the stack and is passed by address, and it is declared before
// the stream so that it outlives it.
Bytes written(const std::function<void(DataOutputStream&)>& write) {
    ByteArrayOutputStream sink;
    DataOutputStream out(&sink);
    write(out);
    DynArray<signed char> a = sink.toByteArray();
    Bytes b;
    for (int i = 0; i < a.length(); ++i) {
        // The element is a signed char, so it widens with its sign; the mask turns a stored -2
        // back into 254, which matches 0xFE in the tables.
        b.push_back(a[i] & 0xFF);
    }
    return b;
}

// A data stream that owns a byte-array stream over the given bytes.
struct Reader {
    // Members are built in declaration order, so data is filled before the byte-array stream is
    // made over it. Swapping the two declarations would hand that stream an array not yet
    // constructed. The true passes ownership of the new stream to in.
    explicit Reader(const Bytes& bytes) : data(arrayOf(bytes)), in(new ByteArrayInputStream(data), true) {}
    DynArray<signed char> data;
    DataInputStream in;
};

TEST(DataStreams, TypedWritesGiveTheWireLayout) {
    struct Case {
        const char* what;
        std::function<void(DataOutputStream&)> write;
        Bytes bytes;
    };
    const Case cases[] = {
        {"int, short, string",
         [](DataOutputStream& o) {
             // The int takes four bytes, the short -2 becomes FF FE, and the string puts a
             // two-byte count, 0 2, before its characters.
             o.writeInt(1);
             o.writeShort(-2);
             o.writeString("ab");
         },
         {0, 0, 0, 1, 0xFF, 0xFE, 0, 2, 'a', 'b'}},
        {"boolean",
         [](DataOutputStream& o) {
             // Non-zero input is normalised: 5 goes out as the byte 1, not as 5.
             o.writeBoolean(5);
             o.writeBoolean(0);
         },
         {1, 0}},
        {"byte keeps the low bits", [](DataOutputStream& o) { o.writeByte(0x1FF); }, {0xFF}},
        {"char", [](DataOutputStream& o) { o.writeChar(0x4142); }, {0x41, 0x42}},
        {"float", [](DataOutputStream& o) { o.writeFloat(-1.5f); }, {0xBF, 0xC0, 0, 0}},
        {"long", [](DataOutputStream& o) { o.writeLong(0x0102030405060708LL); }, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"negative long",
         [](DataOutputStream& o) { o.writeLong(-2); },
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
        {"chars carry no length", [](DataOutputStream& o) { o.writeChars("hi"); }, {'h', 'i'}},
        {"UTF ends at the first zero",
         [](DataOutputStream& o) { o.writeUTF(String("xy")); },
         {0, 2, 'x', 'y'}},
        {"string keeps zero bytes",
         [](DataOutputStream& o) { o.writeString(std::string("a\0b", 3)); },
         {0, 3, 'a', 0, 'b'}},
        {"empty string", [](DataOutputStream& o) { o.writeString(""); }, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(written(c.write), c.bytes);
    }
}

TEST(DataStreams, TypedReadsDecodeTheWireLayout) {
    // The 36 bytes are laid out in the order of the reads below, and those reads consume them
    // exactly. Adding, dropping or moving one read shifts the values after it.
    Reader r({0,    0,    0,    1,    0xFF, 0xFE, 0,    2,    'a',  'b',  0xFF, 0xFE,
              0xFF, 0xFE, 0xBF, 0xC0, 0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
              0xFF, 0xFE, 0xFF, 0xFF, 7,    0,    0,    0,    0,    2,    'x',  'y'});
    EXPECT_EQ(r.in.readInt(), 1);
    EXPECT_EQ(r.in.readShort(), -2);
    EXPECT_EQ(r.in.readString(), "ab");
    // The same two bytes, FF FE, are decoded twice: as an unsigned short they give 65534, while
    // readChar gives the signed value -2.
    EXPECT_EQ(r.in.readUnsignedShort(), 65534);
    EXPECT_EQ(r.in.readChar(), -2);
    EXPECT_EQ(r.in.readFloat(), -1.5f);
    EXPECT_EQ(r.in.readLong(), -2);
    EXPECT_EQ(r.in.readByte(), -1);
    EXPECT_EQ(r.in.readUnsignedByte(), 255);
    // The byte here is 7, so a value other than 1 also reads as true.
    EXPECT_TRUE(r.in.readBoolean());
    EXPECT_FALSE(r.in.readBoolean());
    EXPECT_EQ(std::string(r.in.readUTF().cstr()), "");
    EXPECT_EQ(std::string(r.in.readUTF().cstr()), "xy");
    // Consuming the last byte does not raise the flag. It takes the next read, which finds
    // nothing, to do so.
    EXPECT_FALSE(r.in.isOverRead());
    EXPECT_EQ(r.in.read(), -1);
    EXPECT_TRUE(r.in.isOverRead());
}

// A missing byte counts as -1 and is added in, not masked. A short with no data is therefore (-1 *
// 256) + -1 = -257. An int holding only 1 and 2 is 16777216 + 131072 - 256 - 1 = 16908031. The
// long matches two such ints, the high one times 2^32 plus the low one taken as unsigned.
TEST(DataStreams, ReadsPastTheEndGiveDefinedValuesAndRaiseTheFlag) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<bool(DataInputStream&)> holds;
    };
    const Case cases[] = {
        {"boolean", {}, [](DataInputStream& in) { return in.readBoolean(); }},
        {"byte", {}, [](DataInputStream& in) { return in.readByte() == -1; }},
        {"unsigned byte", {}, [](DataInputStream& in) { return in.readUnsignedByte() == -1; }},
        {"unsigned short", {}, [](DataInputStream& in) { return in.readUnsignedShort() == -257; }},
        {"short", {}, [](DataInputStream& in) { return in.readShort() == -257; }},
        {"char", {}, [](DataInputStream& in) { return in.readChar() == -257; }},
        {"int", {}, [](DataInputStream& in) { return in.readInt() == -16843009; }},
        {"int missing two bytes", {1, 2}, [](DataInputStream& in) { return in.readInt() == 16908031; }},
        {"float",
         {},
         [](DataInputStream& in) {
             // A NaN never compares equal, even to itself, so the bits are copied out and
             // compared. They are all ones here, whereas an int read from no data has the bits
             // 0xFEFEFEFF.
             const float f = in.readFloat();
             uint32_t bits;
             std::memcpy(&bits, &f, sizeof bits);
             return bits == 0xFFFFFFFFu && std::isnan(f);
         }},
        {"long", {}, [](DataInputStream& in) { return in.readLong() == -72340168543109377LL; }},
        {"string without its length", {0}, [](DataInputStream& in) { return in.readString().empty(); }},
        {"UTF without its length", {}, [](DataInputStream& in) { return in.readUTF().length() == 0; }},
        {"fully",
         {1, 2},
         [](DataInputStream& in) {
             DynArray<signed char> b(3);
             return in.readFully(b) == -1;
         }},
        {"skip bytes", {1, 2}, [](DataInputStream& in) { return in.skipBytes(3) == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new reader for each case means a raised flag can come only from the one operation
        // under test.
        Reader r(c.bytes);
        EXPECT_TRUE(c.holds(r.in));
        EXPECT_TRUE(r.in.isOverRead());
    }
}

TEST(DataStreams, StringLengthBeyondTheDataIsTheEndOfData) {
    // The count says 5 but two bytes remain. The string is refused as a whole instead of being
    // returned short.
    Reader r({0, 5, 'a', 'b'});
    EXPECT_EQ(r.in.readString(), "");
    EXPECT_TRUE(r.in.isOverRead());
    EXPECT_EQ(r.in.available(), 2);  // nothing read for the refused length

    // A true zero count gives the same empty string as a refused one, so the flag is what tells a
    // caller which of the two happened.
    Reader empty({0, 0, 'z'});
    EXPECT_EQ(empty.in.readString(), "");
    EXPECT_FALSE(empty.in.isOverRead());
    EXPECT_EQ(empty.in.read(), 'z');
}

TEST(DataStreams, ReadFullyFillsOrReportsTheEnd) {
    Reader r({1, 2, 3, 4, 5});
    DynArray<signed char> b(6);
    // Offset 1 and length 4 fill b[1] to b[4], and the byte 5 stays in the stream for the checks
    // below.
    EXPECT_EQ(r.in.readFully(b, 1, 4), 4);
    EXPECT_EQ(b[1], 1);
    EXPECT_EQ(b[4], 4);
    EXPECT_FALSE(r.in.isOverRead());
    signed char raw[4] = {0};
    EXPECT_EQ(r.in.readFully(raw, 0, -1), 0);
    // One byte is left and two are asked for. The result is -1, yet that byte has already been
    // stored in raw[0], so the buffer may be changed even when the call reports the end.
    EXPECT_EQ(r.in.readFully(raw, 0, 2), -1);
    EXPECT_EQ(raw[0], 5);
    EXPECT_TRUE(r.in.isOverRead());
}

TEST(DataStreams, PointerReadGathersUntilTheEnd) {
    Reader r({1, 2, 3});
    signed char raw[8] = {0};
    EXPECT_EQ(r.in.read(raw, 1, -1), -1);
    // Unlike readFully, this read accepts a short result: three of five bytes, in raw[1] to
    // raw[3], with the flag still clear. The negative length before it consumed nothing.
    EXPECT_EQ(r.in.read(raw, 1, 5), 3);
    EXPECT_EQ(raw[3], 3);
    EXPECT_FALSE(r.in.isOverRead());
    EXPECT_EQ(r.in.read(raw, 0, 2), -1);
    EXPECT_TRUE(r.in.isOverRead());
}

// A source that never ends and never delivers: the data streams must stop.
class StalledStream : public InputStream {
public:
    using InputStream::read;
    int read() override { return -1; }
    // Zero means neither data nor end. A loop that adds up counts until the buffer is full would
    // spin forever on it.
    int read(DynArray<signed char>&, int, int) override { return 0; }
    int read(signed char*, int, int) override { return 0; }
};

TEST(DataStreams, SourceWithoutProgressEndsTheFullRead) {
    StalledStream source;
    // The source is a local object, so the stream must not own it; true would make it delete a
    // stack object.
    DataInputStream in(&source, false);
    DynArray<signed char> b(4);
    EXPECT_EQ(in.readFully(b), -1);
    signed char raw[4];
    EXPECT_EQ(in.readFully(raw, 0, 4), -1);
    EXPECT_EQ(in.read(raw, 0, 4), -1);
    EXPECT_TRUE(in.isOverRead());
}

class CountedStream : public ByteArrayInputStream {
public:
    CountedStream(DynArray<signed char>& a, int* deaths) : ByteArrayInputStream(a), m_pDeaths(deaths) {}
    // The count goes to an outside variable because it has to be read after the object is gone.
    ~CountedStream() override { ++*m_pDeaths; }

private:
    // Not owned. The counter must outlive the stream, which is why the test declares it before the
    // streams that use it.
    int* m_pDeaths;
};

TEST(DataStreams, OwnedSourceIsDeletedWithTheStream) {
    DynArray<signed char> a = arrayOf({7, 8});
    int deaths = 0;
    CountedStream kept(a, &deaths);
    {
        DataInputStream in(&kept, false);
        EXPECT_EQ(in.read(), 7);
    }
    EXPECT_EQ(deaths, 0);
    // Getting 8 here shows that the source outlived the data stream and that no byte beyond the 7
    // was taken from it.
    EXPECT_EQ(kept.read(), 8);
    { DataInputStream in(new CountedStream(a, &deaths), true); }
    // The stream named kept is still alive, so the one death is that of the heap object passed
    // with true.
    EXPECT_EQ(deaths, 1);
}

TEST(DataStreams, OverlongStringIsCutSoTheCountMatches) {
    AssertCapture capture;
    const std::string big(70000, 'q');
    const Bytes bytes = written([&big](DataOutputStream& o) {
        o.writeString(big);
        o.writeByte(9);
    });
    // Of the 70000 characters 65535 are kept, the most a two-byte count can state. A count of
    // 70000 would wrap to 4464 and a reader would take the rest of the text for the next fields.
    ASSERT_EQ(bytes.size(), 2u + 65535u + 1u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(bytes.back(), 9);
    EXPECT_EQ(AssertCapture::expressions(), std::vector<std::string>{"length <= 65535"});
}

TEST(DataStreams, OverlongTextIsCutAfterItsLastWholeCharacter) {
    AssertCapture capture;
    // 65534 ASCII bytes, then a three-byte character that would straddle the limit.
    const std::string text = std::string(65534, 'a') + u8"\u4e2d" + "tail";
    // With the three-byte character the text reaches 65537 bytes. A plain cut at 65535 would leave
    // the first byte of that character, so the cut moves back to 65534, or 0xFFFE in the count.
    const Bytes bytes = written([&text](DataOutputStream& o) { o.writeString(text); });
    ASSERT_EQ(bytes.size(), 2u + 65534u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    EXPECT_EQ(bytes.back(), 'a');
    // A character ending exactly at the limit is kept.
    const std::string fits = std::string(65532, 'a') + u8"\u4e2d" + "x";
    // Here 65532 + 3 is exactly 65535, so only the x is dropped and the text ends in 0xAD, the
    // last UTF-8 byte of the character.
    const Bytes kept = written([&fits](DataOutputStream& o) { o.writeString(fits); });
    ASSERT_EQ(kept.size(), 2u + 65535u);
    EXPECT_EQ(kept.back(), 0xAD);
}

}  // namespace
