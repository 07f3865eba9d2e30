/*
 * These tests feed stored battle reports to qorBattleReport and check the two messages it
 * rebuilds. A report is a length-prefixed block of init bytes, then a length-prefixed end block
 * holding a 16-bit count and its own length-prefixed battle bytes. Bytes builds such data piece by
 * piece, and the tests compare the parsed messages with what went in. Damaged input has to be
 * refused as a whole, without touching what the report already holds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "messages/BATTLE.h"
#include "qor/base/qorBattleReport.h"

namespace {

// Big-endian pieces of a stored report.
struct Bytes {
    std::vector<signed char> v;
    Bytes& i32(int value) {
        // The highest byte goes first: 300 is 0x0000012C and is stored as 0, 0, 1, 44. Negative
        // values are written in two's complement, so -1 becomes four 0xFF bytes.
        for (int shift = 24; shift >= 0; shift -= 8)
            v.push_back(static_cast<signed char>((value >> shift) & 0xFF));
        return *this;
    }
    Bytes& i16(int value) {
        v.push_back(static_cast<signed char>((value >> 8) & 0xFF));
        v.push_back(static_cast<signed char>(value & 0xFF));
        return *this;
    }
    Bytes& raw(std::vector<signed char> bytes) {
        v.insert(v.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // Writes the length of the inner bytes and then the bytes themselves. An empty inner block is
    // just four zero bytes.
    Bytes& block(const Bytes& inner) {
        i32(static_cast<int>(inner.v.size()));
        return raw(inner.v);
    }
    DynArray<signed char> array() const {
        return DynArray<signed char>(v.data(), static_cast<int>(v.size()));
    }
};

// For count 7 and battle bytes 9, -9 this gives length 8, then 00 07, then length 2, then 09 F7.
// The outer 8 is 2 for the count, 4 for the inner length and 2 for the bytes.
Bytes endBlock(int count, std::vector<signed char> battle) {
    return Bytes().i16(count).block(Bytes().raw(battle));
}

// Copies into a vector, which the test macros can compare and print.
std::vector<signed char> values(const DynArray<signed char>& a) {
    std::vector<signed char> out;
    for (int i = 0; i < a.length(); ++i) out.push_back(a[i]);
    return out;
}

class qorBattleReportTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::PoolManager::drainMainPool(); }
};

}  // namespace

TEST_F(qorBattleReportTest, RebuildsBothMessagesAsTheServerSendsThem) {
    qorBattleReport* report = qorBattleReport::create();
    // The stored form is 19 bytes long: 4 + 3 for the init block and 4 + 8 for the end block.
    Bytes stored = Bytes().block(Bytes().raw({1, -2, 3})).block(endBlock(7, {9, -9}));
    ASSERT_TRUE(report->initWithData(stored.array()));
    BATTLE_Init* init = report->getBattleInit();
    BATTLE_BattleEnd* end = report->getBattleEnd();
    ASSERT_NE(init, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(init->getMainType(), 24);
    EXPECT_EQ(init->getSubType(), 3);
    EXPECT_EQ(values(init->getBytes()), (std::vector<signed char>{1, -2, 3}));
    EXPECT_EQ(end->getMainType(), 24);
    EXPECT_EQ(end->getSubType(), 13);
    EXPECT_EQ(end->getCount(), 7);
    EXPECT_EQ(values(end->getBattleBytes()), (std::vector<signed char>{9, -9}));
}

TEST_F(qorBattleReportTest, EmptyInitBlockGivesEmptyBytesAndTheEndIsStillRead) {
    qorBattleReport* report = qorBattleReport::create();
    ASSERT_TRUE(report->initWithData(Bytes().i32(0).block(endBlock(-1, {5})).array()));
    ASSERT_NE(report->getBattleInit(), nullptr);
    // An init block of length zero must give an array that exists and is empty, not a null one.
    // The count of -1 below shows that the 16 bits are read as signed.
    EXPECT_FALSE(report->getBattleInit()->getBytes().isNull());
    EXPECT_EQ(report->getBattleInit()->getBytes().length(), 0);
    ASSERT_NE(report->getBattleEnd(), nullptr);
    EXPECT_EQ(report->getBattleEnd()->getCount(), -1);
}

TEST_F(qorBattleReportTest, ReportsWhoseLengthsDoNotFitAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        Bytes stored;
    };
    // Each entry breaks one length. In the case of battle bytes past the end block, that block is
    // 8 bytes long and its inner length claims 9 where only 2 are left.
    const std::vector<Case> cases = {
        {"empty", Bytes()},
        {"init length past the data", Bytes().i32(50).raw({1, 2})},
        {"negative init length", Bytes().i32(-1).block(endBlock(1, {}))},
        {"no end block", Bytes().block(Bytes().raw({1}))},
        {"end length past the data", Bytes().block(Bytes().raw({1})).i32(40).raw({0, 1})},
        {"battle bytes past the end block", Bytes().i32(0).block(Bytes().i16(1).i32(9).raw({1, 2}))},
        {"end block without its count", Bytes().i32(0).block(Bytes().raw({1}))},
    };
    qorBattleReport* report = qorBattleReport::create();
    // A good report is loaded first, so that a refused one has something to spoil. The same init
    // pointer, the same bytes and the same count must remain after each refusal.
    ASSERT_TRUE(report->initWithData(Bytes().block(Bytes().raw({4})).block(endBlock(2, {8})).array()));
    BATTLE_Init* kept = report->getBattleInit();
    for (const Case& c : cases) {
        EXPECT_FALSE(report->initWithData(c.stored.array())) << c.what;
        EXPECT_EQ(report->getBattleInit(), kept) << c.what;
        EXPECT_EQ(values(report->getBattleInit()->getBytes()), (std::vector<signed char>{4})) << c.what;
        EXPECT_EQ(report->getBattleEnd()->getCount(), 2) << c.what;
    }
    // A null array is refused like an empty one.
    EXPECT_FALSE(qorBattleReport::create()->initWithData(DynArray<signed char>()));
}

TEST_F(qorBattleReportTest, EveryCutShortReportIsRefused) {
    Bytes whole = Bytes().block(Bytes().raw({1, 2, 3})).block(endBlock(5, {7, 8, 9, 10}));
    ASSERT_TRUE(qorBattleReport::create()->initWithData(whole.array()));
    // The whole report is 21 bytes long, so lengths 0 to 20 are tried. At length 7 the init block
    // is complete and the end block is missing, and even then no init message may be left behind.
    for (size_t length = 0; length < whole.v.size(); ++length) {
        Bytes cut;
        cut.v.assign(whole.v.begin(), whole.v.begin() + static_cast<long>(length));
        qorBattleReport* report = qorBattleReport::create();
        EXPECT_FALSE(report->initWithData(cut.array())) << length;
        EXPECT_EQ(report->getBattleInit(), nullptr) << length;
        EXPECT_EQ(report->getBattleEnd(), nullptr) << length;
    }
}
