// Byte-array input and output streams: ranges, marks, growth and sharing of
// the buffer, and the base stream's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByteArrayInputStream.h"
#include "ByteArrayOutputStream.h"
#include "GzipInputStream.h"
#include "lib/brewlib/AssertCapture.h"

namespace {

// Each element holds its own index, so a byte read back tells where it came from. Indexes above
// 127 would not fit a signed char.
DynArray<signed char> counting(int n) {
    DynArray<signed char> a(n);
    for (int i = 0; i < n; ++i) {
        a[i] = static_cast<signed char>(i);
    }
    return a;
}

// Closing and asking twice for the bytes shares the buffer exactly when the
// capacity equals the count.
bool capacityIsCount(ByteArrayOutputStream& out) {
    // An open stream gives a new copy each time, so it has to be closed for the question to mean
    // anything. The tests go on writing afterwards, which still works.
    out.close();
    // Both arrays live until the end of this expression, so two separate copies cannot have the
    // same address by chance.
    return out.toByteArray().getPtr() == out.toByteArray().getPtr();
}

TEST(ByteArrayOutputStream, GrowsToTwiceOrToWhatIsNeeded) {
    ByteArrayOutputStream singles;
    // One byte more than 32, the size that doubles to 64.
    for (int i = 0; i < 33; ++i) {
        singles.write(i);
    }
    EXPECT_FALSE(capacityIsCount(singles));  // 33 written, capacity 64
    for (int i = 33; i < 64; ++i) {
        singles.write(i);
    }
    EXPECT_TRUE(capacityIsCount(singles));
    EXPECT_EQ(singles.size(), 64);

    ByteArrayOutputStream bulk;
    DynArray<signed char> hundred = counting(100);
    EXPECT_EQ(bulk.write(hundred), 100);
    // Twice 32 is 64, too little for 100 bytes, so the buffer grows to exactly what is needed.
    EXPECT_TRUE(capacityIsCount(bulk));
    EXPECT_EQ(bulk.toByteArray()[99], 99);
}

TEST(ByteArrayOutputStream, OpenStreamGivesACopy) {
    ByteArrayOutputStream out;
    out.write(1);
    // Only the low byte is kept, so 0x102 is stored as 2.
    out.write(0x102);
    DynArray<signed char> first = out.toByteArray();
    out.write(3);
    ASSERT_EQ(first.length(), 2);
    EXPECT_EQ(first[1], 2);
    EXPECT_EQ(out.toByteArray().length(), 3);
    out.reset();
    EXPECT_EQ(out.size(), 0);
    EXPECT_EQ(out.toByteArray().length(), 0);
}

TEST(ByteArrayOutputStream, BadRangesWriteNothing) {
    DynArray<signed char> src = counting(4);
    DynArray<signed char> null;
    struct Case {
        int off;
        int len;
    };
    // For 4 bytes: a negative start, a start past the end even with nothing to copy, a negative
    // length, an end at 5, and a sum of start and length that overflows an int.
    const Case cases[] = {{-1, 1}, {5, 0}, {0, -1}, {2, 3}, {1, 0x7FFFFFFF}};
    ByteArrayOutputStream out;
    for (const Case& c : cases) {
        EXPECT_EQ(out.write(src, c.off, c.len), 0) << c.off << "," << c.len;
    }
    EXPECT_EQ(out.write(null), 0);
    EXPECT_EQ(out.write(static_cast<signed char*>(nullptr), 0, 1), 0);
    EXPECT_EQ(out.size(), 0);
    // 1 + 3 ends exactly at the length, the furthest range that is accepted.
    EXPECT_EQ(out.write(src, 1, 3), 3);
    EXPECT_EQ(out.toByteArray()[0], 1);
}

TEST(ByteArrayOutputStream, ToStringEndsAtTheFirstZero) {
    ByteArrayOutputStream out;
    for (int c : {int('a'), int('b'), 0, int('c')}) {
        out.write(c);
    }
    EXPECT_EQ(out.toString(), "ab");
    EXPECT_EQ(ByteArrayOutputStream().toString(), "");
}

TEST(ByteArrayInputStream, RangeMarkAndReset) {
    DynArray<signed char> a = counting(10);
    // The length is cut to what the array has after the start: 10 - 2 = 8.
    ByteArrayInputStream in(a, 2, 100);
    EXPECT_EQ(in.available(), 8);
    EXPECT_TRUE(in.markSupported());
    // The argument sets no limit here: two bytes are read after the mark and the reset still
    // returns to it.
    in.mark(0);
    EXPECT_EQ(in.read(), 2);
    EXPECT_EQ(in.read(), 3);
    in.reset();
    for (int expected = 2; expected < 10; ++expected) {
        EXPECT_EQ(in.read(), expected);
    }
    EXPECT_EQ(in.read(), -1);
    in.close();
    in.reset();
    EXPECT_EQ(in.read(), 2);  // closing changes nothing
}

TEST(ByteArrayInputStream, SharesTheCallersArray) {
    DynArray<signed char> a = counting(3);
    ByteArrayInputStream in(a);
    a[0] = -1;
    // Bytes come back as 0 to 255, so a stored -1 reads as 255 and cannot be taken for the end.
    EXPECT_EQ(in.read(), 255);
}

TEST(ByteArrayInputStream, CopiesFromAPointer) {
    signed char raw[10];
    for (int i = 0; i < 10; ++i) {
        raw[i] = static_cast<signed char>(10 + i);
    }
    ByteArrayInputStream in(raw, 3, 4);
    // Changed after the stream was made. The first byte still reads 13, so the stream holds its
    // own copy.
    raw[3] = 0;
    std::vector<int> got;
    for (int c = in.read(); c != -1; c = in.read()) {
        got.push_back(c);
    }
    EXPECT_EQ(got, (std::vector<int>{13, 14, 15, 16}));
}

TEST(ByteArrayInputStream, SkipIsCutToWhatIsLeft) {
    DynArray<signed char> a = counting(5);
    ByteArrayInputStream in(a);
    in.read();
    in.read();
    // Two of the five bytes are already read, so only 3 can be skipped.
    EXPECT_EQ(in.skip(5), 3);
    EXPECT_EQ(in.skip(-1), 0);
    EXPECT_EQ(in.available(), 0);
}

TEST(ByteArrayInputStream, ArrayReadChecksRangeAndEnd) {
    DynArray<signed char> a = counting(5);
    ByteArrayInputStream in(a);
    DynArray<signed char> b(4);
    struct Case {
        int off;
        int len;
    };
    // The ranges are checked against the target's 4 elements, not against the bytes left in the
    // stream.
    for (const Case& c : {Case{-1, 1}, Case{5, 0}, Case{0, -1}, Case{2, 3}}) {
        EXPECT_EQ(in.read(b, c.off, c.len), -1) << c.off << "," << c.len;
    }
    // A read of nothing gives 0, which keeps it apart from the -1 of a bad range or the end.
    EXPECT_EQ(in.read(b, 0, 0), 0);
    EXPECT_EQ(in.read(b, 1, 3), 3);
    EXPECT_EQ(b[3], 2);
    EXPECT_EQ(in.read(b), 2);  // only two left
    EXPECT_EQ(b[1], 4);
    EXPECT_EQ(in.read(b), -1);
}

TEST(InputStream, PointerReadReportsBadArguments) {
    AssertCapture capture;
    DynArray<signed char> a = counting(3);
    ByteArrayInputStream in(a);
    // The calls go through the base type to reach its read from a pointer, the one that reports
    // bad arguments.
    InputStream& base = in;
    signed char raw[4];
    EXPECT_EQ(base.read(static_cast<signed char*>(nullptr), 0, 1), -1);
    EXPECT_EQ(base.read(raw, -1, 1), -1);
    ASSERT_EQ(AssertCapture::reports().size(), 2u);
    EXPECT_EQ(AssertCapture::reports()[0].expression, "b != NULL");
    EXPECT_EQ(AssertCapture::reports()[1].expression, "false");
    EXPECT_EQ(AssertCapture::reports()[1].file, "jni/../../Classes/io/io_base/InputStream");
    EXPECT_EQ(base.read(raw, 1, 3), 3);  // nothing was consumed by the refused calls
    EXPECT_EQ(raw[1], 0);
    // The three bytes were all read above, so nothing is left to skip.
    EXPECT_EQ(base.skip(9), 0);
}

TEST(GzipInputStream, ReadsItsBytesAsTheyAre) {
    DynArray<signed char> a = counting(6);
    // Starts at index 4 and takes 2 bytes, which come out unchanged: nothing is decompressed.
    GzipInputStream in(a, 4, 2);
    EXPECT_EQ(in.read(), 4);
    EXPECT_EQ(in.read(), 5);
    EXPECT_EQ(in.read(), -1);
    EXPECT_TRUE(GzipInputStream::New("x", 0).isNull());
}

}  // namespace
