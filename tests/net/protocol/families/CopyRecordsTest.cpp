/*
 * Checks the arithmetic on composite copy ids and the quick-finish price with fixed numbers. An id
 * holds the chapter in bits 24 to 31, the copy in 16 to 23 and the grade in 8 to 15; the low byte
 * is carried along untouched. The magic functions read and replace single bytes, the packed ones
 * build and split an id from chapter and copy alone.
 */
#include <gtest/gtest.h>

#include <climits>

#include "net/protocol/messages/CopyRecords.h"

namespace {

TEST(CopyRecordsMagic, TakesTheCompositeIdApart) {
    const int id = 0x03050201;  // chapter 3, copy 5, grade 2, low byte 1
    EXPECT_EQ(3, CopyRecords::magicChapterId(id));
    EXPECT_EQ(5, CopyRecords::magicCopyIndex(id));
    EXPECT_EQ(2, CopyRecords::magicGrade(id));
    // Bytes above 127 read back as signed bytes.
    EXPECT_EQ(-1, CopyRecords::magicChapterId(static_cast<int>(0xFF80FE00u)));
    EXPECT_EQ(-128, CopyRecords::magicCopyIndex(static_cast<int>(0xFF80FE00u)));
    EXPECT_EQ(-2, CopyRecords::magicGrade(static_cast<int>(0xFF80FE00u)));
}

TEST(CopyRecordsMagic, PickingACopyChangesOnlyBits16To23) {
    EXPECT_EQ(0x03090201, CopyRecords::withMagicCopyIndex(0x03050201, 9));
    // Only the low eight bits of the new index go in: 0x1AA becomes 0xAA, and nothing spills into
    // the chapter byte.
    EXPECT_EQ(static_cast<int>(0xFFAAFFFFu), CopyRecords::withMagicCopyIndex(-1, 0x1AA));
    EXPECT_EQ(0x00FF0000, CopyRecords::withMagicCopyIndex(0, -1));
}

// No chapter chosen (0xFF), copy 10, grade 3: choosing chapter 2 keeps the copy, the grade and the low byte.
TEST(CopyRecordsMagic, PickingAChapterOrAGradeChangesOnlyItsByte) {
    const int id = static_cast<int>(0xFF0A0377u);
    EXPECT_EQ(-1, CopyRecords::magicChapterId(id));
    EXPECT_EQ(0x020A0377, CopyRecords::withMagicChapterId(id, 2));
    EXPECT_EQ(static_cast<int>(0xFF0A0577u), CopyRecords::withMagicGrade(id, 5));
    // Chapter -1 is stored as 0xFF, the byte that magicChapterId() reads back as -1.
    EXPECT_EQ(static_cast<int>(0xFF000000u), CopyRecords::withMagicChapterId(0, -1));
    EXPECT_EQ(0x0000FF00, CopyRecords::withMagicGrade(0, 0x1FF));
}

TEST(CopyRecordsPacked, PacksAndUnpacksChapterAndCopy) {
    const int id = CopyRecords::packCopyId(3, 5);
    EXPECT_EQ(0x03050000, id);
    EXPECT_EQ(3, CopyRecords::packedChapter(id));
    EXPECT_EQ(5, CopyRecords::packedCopy(id));
    // The copy byte reads back unsigned here, 0 to 255; magicCopyIndex() gives -1 for the same
    // byte.
    EXPECT_EQ(255, CopyRecords::packedCopy(CopyRecords::packCopyId(0, 255)));
    // Chapter 200 fills the top byte and reads back negative.
    EXPECT_EQ(-56, CopyRecords::packedChapter(CopyRecords::packCopyId(200, 1)));
    EXPECT_EQ(1, CopyRecords::packedCopy(CopyRecords::packCopyId(200, 1)));
}

// The fee is the number of units, rounded up, times the fee for one: 125 s at 60 s a unit makes 3
// units, so 6 at fee 2. A unit or a time left of 0 or less costs nothing. In the last case the
// product exceeds an int and the result stays at INT_MAX.
TEST(CopyRecordsFee, ChargesEveryStartedUnit) {
    const struct {
        int secondsLeft, clearUnit, clearFee, fee;
    } cases[] = {
        {61, 60, 2, 4}, {60, 60, 2, 2}, {1, 60, 2, 2}, {125, 60, 2, 6}, {61, 60, 5, 10},
        {61, 0, 2, 0},  {61, -5, 2, 0}, {0, 60, 2, 0}, {-3, 60, 2, 0},  {INT_MAX, 1, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fee, CopyRecords::quickFinishFee(c.secondsLeft, c.clearUnit, c.clearFee))
            << c.secondsLeft << "s / " << c.clearUnit << " x " << c.clearFee;
    }
}

}  // namespace
