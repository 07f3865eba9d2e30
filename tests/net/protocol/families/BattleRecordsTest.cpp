/*
 * Pins down two encodings of BattleRecords with literal input and expected output. One is a byte
 * stream that splitMovies() cuts into records: a four-byte count, high byte first, then for each
 * record a two-byte length and its bytes. The other packs a unit id and a mercenary flag into one
 * int. The tests share no state.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "net/protocol/messages/BattleRecords.h"

namespace {

// Lets the tables write bytes as 0 to 255; the cast turns 0xFF into -1, the signed form the arrays
// hold.
DynArray<signed char> bytesOf(std::initializer_list<int> values) {
    DynArray<signed char> out(static_cast<int>(values.size()));
    int i = 0;
    for (int v : values) {
        out[i++] = static_cast<signed char>(v);
    }
    return out;
}

TEST(BattleRecordsMovies, SplitsEachRecordByItsLength) {
    // Two records: 3 bytes, then an empty one; a trailing byte after them is ignored.
    const DynArray<signed char> movies = bytesOf({0, 0, 0, 2, 0, 3, 0x0A, 0xFF, 0x7F, 0, 0, 0x55});
    std::vector<DynArray<signed char> > records;
    ASSERT_TRUE(BattleRecords::splitMovies(movies, records));
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(bytesOf({0x0A, 0xFF, 0x7F}), records[0]);
    EXPECT_EQ(0, records[1].length());
    EXPECT_FALSE(records[1].isNull());
}

TEST(BattleRecordsMovies, CountZeroGivesNoRecords) {
    // Starts with one entry, so a success with count 0 has to clear the vector.
    std::vector<DynArray<signed char> > records(1);
    ASSERT_TRUE(BattleRecords::splitMovies(bytesOf({0, 0, 0, 0}), records));
    EXPECT_TRUE(records.empty());
}

TEST(BattleRecordsMovies, MalformedStreamsFailWithoutRecords) {
    const struct {
        const char* what;
        DynArray<signed char> movies;
    } cases[] = {
        {"null array", DynArray<signed char>()},
        {"empty array", DynArray<signed char>(0)},
        {"count cut short", bytesOf({0, 0, 1})},
        {"negative count", bytesOf({0xFF, 0xFF, 0xFF, 0xFF})},
        {"count beyond the bytes", bytesOf({0x7F, 0xFF, 0xFF, 0xFF, 0, 0})},
        {"length cut short", bytesOf({0, 0, 0, 1, 0})},
        {"negative length", bytesOf({0, 0, 0, 1, 0xFF, 0xFE, 1, 2})},
        {"record cut short", bytesOf({0, 0, 0, 1, 0, 4, 1, 2, 3})},
        {"second record missing", bytesOf({0, 0, 0, 2, 0, 1, 9, 0})},
    };
    for (const auto& c : cases) {
        // The two leftover entries show that a failure empties the output, even after a good first
        // record as in the last case.
        std::vector<DynArray<signed char> > records(2);
        EXPECT_FALSE(BattleRecords::splitMovies(c.movies, records)) << c.what;
        EXPECT_TRUE(records.empty()) << c.what;
    }
}

// An element is the id times two plus the flag: 7 is 3 * 2 + 1. Negative elements round down, so
// -3 gives id -2 with the flag set (-2 * 2 + 1). A negative element counts as empty whatever its
// flag, while 0 is unit 0 and is not empty.
TEST(BattleRecordsFormation, ElementsCarryIdAndMercenaryFlag) {
    const struct {
        int element;
        int unitId;
        bool mercenary;
        bool empty;
    } cases[] = {
        {7, 3, true, false},
        {6, 3, false, false},
        {0, 0, false, false},
        {-1, -1, true, true},
        {-2, -1, false, true},
        {-3, -2, true, true},
        {2147483647, 1073741823, true, false},
        {-2147483647 - 1, -1073741824, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.unitId, BattleRecords::formationUnitId(c.element)) << c.element;
        EXPECT_EQ(c.mercenary, BattleRecords::formationIsMercenary(c.element)) << c.element;
        EXPECT_EQ(c.empty, BattleRecords::formationIsEmpty(c.element)) << c.element;
        EXPECT_EQ(c.element, BattleRecords::formationElement(c.unitId, c.mercenary)) << c.element;
    }
}

}  // namespace
