// Equipment records (full and short form, pairs, packed words, refresh) and
// the reputation and friend records.
#include <functional>
#include <string>
#include <vector>

#include "gameunit/Equipment.h"
#include "gameunit/Friend.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Reputation.h"
#include "support/records/GameRecords.h"

namespace recordtest {
namespace {

using records::EquipmentRecord;
using records::i32;
using records::RecordStream;
using TOVRA::Equipment;

// Checks that binary records become the right unit objects. A test fills a record struct or calls
// a builder, wraps the bytes in a RecordStream, hands its pointer to the object's load method and
// compares fields; where left() is checked, 0 shows that the reader took the whole record. The
// refresh test works on two loaded objects whose values differ, so a value tells which object it
// came from. Bit decoding and friend ordering need no stream and work on plain values.
class EquipmentTest : public RecordFixture {};

TEST_F(EquipmentTest, PackedValueWords) {
    struct Case {
        int word;
        int point;
        int percent;
    };
    // The low 14 bits hold the point and the next 14 the percent, so this word decodes to 5 and 1.
    // Bit 28 negates the point and bit 29 the percent, independently of each other. The largest
    // magnitude is 16383, all 14 bits set.
    const int base = 5 | (1 << 14);
    const std::vector<Case> cases = {
        {base, 5, 1},
        {base | (1 << 28) | (1 << 29), -5, -1},
        {base | (1 << 28), -5, 1},
        {base | (1 << 29), 5, -1},
        {base | (1 << 30) | static_cast<int>(1u << 31), 5, 1},  // bits 30 and 31 are not used
        {16383 | (16383 << 14), 16383, 16383},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Equipment::getPoint(c.word), c.point) << std::hex << c.word;
        EXPECT_EQ(Equipment::getPercent(c.word), c.percent) << std::hex << c.word;
    }
}

TEST_F(EquipmentTest, ReadsTheRecordAndKeepsItemDefaultsForFieldsItDoesNotCarry) {
    EquipmentRecord record;
    record.kind = 0xFF;
    record.valueF = 0xFE;
    // Keys and values alternate in the record, and load splits them into two parallel arrays: 1,
    // 10, 2, 20 gives keys {1, 2} and values {10, 20}. The count is in pairs, not integers.
    record.withPairs(2, {i32(1), i32(10), i32(2), i32(20)});
    RecordStream in(record.rows());
    Equipment* equipment = Equipment::create();
    ASSERT_TRUE(equipment->load(in.get()));
    EXPECT_EQ(in.left(), 0);
    EXPECT_EQ(equipment->m_nMakeId, 201);
    EXPECT_EQ(equipment->getItemId(), 6001);
    EXPECT_EQ(equipment->m_strName.getStlString(), "Helm");
    EXPECT_EQ(equipment->m_nBattlePower, 1200);
    EXPECT_EQ(equipment->m_cValueG, 1);
    EXPECT_EQ(equipment->m_cValueA, 2);
    EXPECT_EQ(equipment->m_cValueB, 3);
    EXPECT_EQ(equipment->m_nEquipValueA, 40);
    EXPECT_EQ(equipment->m_nSellPrice, 50);
    EXPECT_EQ(equipment->m_cQuality, 4);
    EXPECT_EQ(equipment->getItemType(), -1);
    EXPECT_EQ(equipment->m_nIconId, 1000);
    EXPECT_EQ(equipment->m_nLookType, 13);
    EXPECT_EQ(equipment->m_cEquipByteA, 5);
    EXPECT_EQ(equipment->m_cEquipByteB, 6);
    EXPECT_EQ(equipment->m_nValueF, -2);
    EXPECT_EQ(equipment->m_nJobMask, 17);
    EXPECT_EQ(equipment->m_cSlot, 0);
    EXPECT_EQ(equipment->m_nRequiredLevel, 20);
    EXPECT_EQ(equipment->m_cEquipByteC, 7);
    EXPECT_EQ(equipment->m_strDesc.getStlString(), "plain#helm");
    EXPECT_EQ(equipment->m_nStrengthenWord, 3);
    EXPECT_EQ(equipment->m_nStrengthenLevel, 3);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(equipment->m_arrValueWords[i], 11 + i);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(equipment->m_arrExtraWords[i], 21 + i);
    ASSERT_EQ(equipment->m_arrPairKeys.length(), 2);
    EXPECT_EQ(equipment->m_arrPairKeys[0], 1);
    EXPECT_EQ(equipment->m_arrPairValues[0], 10);
    EXPECT_EQ(equipment->m_arrPairKeys[1], 2);
    EXPECT_EQ(equipment->m_arrPairValues[1], 20);
    // From here on the values are the object's defaults, which load must leave alone. The icon is
    // not ready yet, although the icon id is known.
    EXPECT_EQ(equipment->m_nCount, 1);
    EXPECT_EQ(equipment->m_nStallCount, -1);
    EXPECT_EQ(equipment->getPriceList(), nullptr);
    EXPECT_EQ(equipment->m_cEquipFlag1, 0);
    EXPECT_FALSE(equipment->getResReady());
}

TEST_F(EquipmentTest, PairCountsBelowOneGiveEmptyArrays) {
    for (int count : {0, -1}) {
        EquipmentRecord record;
        record.withPairs(count, {});
        RecordStream in(record.rows());
        Equipment* equipment = Equipment::create();
        EXPECT_TRUE(equipment->load(in.get()));
        // A count below one is accepted input: load succeeds and still allocates the arrays, with
        // length 0, so length() can be taken without a null check.
        EXPECT_FALSE(equipment->m_arrPairKeys.isNull());
        EXPECT_EQ(equipment->m_arrPairKeys.length(), 0) << count;
        EXPECT_EQ(equipment->m_arrPairValues.length(), 0) << count;
    }
}

TEST_F(EquipmentTest, RefreshTakesExactlyItsFields) {
    EquipmentRecord first;
    first.withPairs(1, {i32(5), i32(6)});
    EquipmentRecord second;
    second.makeId = 301;
    second.name = "Crown";
    second.quality = 9;
    second.slot = 4;
    second.strengthenWord = 8;
    for (int i = 0; i < 7; ++i) second.valueWords[i] = 100 + i;
    for (int i = 0; i < 4; ++i) second.extraWords[i] = 200 + i;
    second.withPairs(0, {});
    RecordStream a(first.rows());
    RecordStream b(second.rows());
    Equipment* target = Equipment::create();
    Equipment* other = Equipment::create();
    ASSERT_TRUE(target->load(a.get()));
    ASSERT_TRUE(other->load(b.get()));
    target->m_nCount = 7;
    target->m_cPalette = 2;
    other->m_nStrengthenLevel = 12;  // differs from its strengthen word

    target->refresh(other);
    EXPECT_EQ(target->m_nMakeId, 301);
    EXPECT_EQ(target->m_strName.getStlString(), "Crown");
    EXPECT_EQ(target->m_cQuality, 9);
    EXPECT_EQ(target->m_cSlot, 4);
    // Refresh takes the level for both fields: other's record carried word 8, yet target's word
    // becomes 12, the level set by hand above.
    EXPECT_EQ(target->m_nStrengthenWord, 12);
    EXPECT_EQ(target->m_nStrengthenLevel, 12);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(target->m_arrValueWords[i], 100 + i);
    // Extra word 3 comes from other (200 + 3), while words 0 and 2 keep target's own 21 and 23.
    EXPECT_EQ(target->m_arrExtraWords[0], 21);
    EXPECT_EQ(target->m_arrExtraWords[2], 23);
    EXPECT_EQ(target->m_arrExtraWords[3], 203);
    EXPECT_EQ(target->m_nCount, 7);
    EXPECT_EQ(target->m_cPalette, 2);
    // Other was loaded with no pairs, so the pair still present here shows that refresh does not
    // replace the pair arrays.
    ASSERT_EQ(target->m_arrPairKeys.length(), 1);
    EXPECT_EQ(target->m_arrPairKeys[0], 5);
}

TEST_F(EquipmentTest, ShortFormReadsItsSixFieldsAndRequestsNoIcon) {
    // Numbers are big-endian and a text follows its two-byte length, so 00 00 00 2A is 42 and 00
    // 02 precedes Ax. The length 20 is passed because the constructor would otherwise stop at the
    // first zero byte. Ax has its own literal because A is a hex digit and would extend the escape
    // before it.
    const std::string raw = std::string(
        "\x00\x00\x00\x2A"
        "\x00\x00\x00\x03"
        "\x00\x02"
        "Ax"
        "\x06"
        "\x00\x00\x00\x63"
        "\x00\x01"
        "t",
        20);
    EXPECT_EQ(raw, records::writeString(records::equipmentSample(42, 3, "Ax", 6, 99, "t")));
    RecordStream in(records::bytesOf(raw));
    // Plain new makes this test the only owner, so the retain count below would show any reference
    // that loadSample had added. The release at the end balances it.
    Equipment* equipment = new Equipment();
    ASSERT_TRUE(equipment->loadSample(in.get()));
    EXPECT_EQ(in.left(), 0);
    EXPECT_EQ(equipment->m_nMakeId, 42);
    EXPECT_EQ(equipment->m_nSampleValue, 3);
    EXPECT_EQ(equipment->m_strName.getStlString(), "Ax");
    EXPECT_EQ(equipment->m_cSlot, 6);
    EXPECT_EQ(equipment->m_nIconId, 99);
    EXPECT_EQ(equipment->m_strSampleText.getStlString(), "t");
    EXPECT_EQ(equipment->retainCount(), 1u);  // no registration holds it
    equipment->release();
}

TEST_F(EquipmentTest, ReputationAndFriendRecords) {
    RecordStream title(records::reputationRecord(4, 250, "Hero", true));
    TOVRA::Reputation* reputation = TOVRA::Reputation::create();
    ASSERT_TRUE(reputation->load(title.get()));
    EXPECT_EQ(reputation->m_nId, 4);
    EXPECT_EQ(reputation->m_nValue, 250);
    EXPECT_EQ(reputation->m_strName.getStlString(), "Hero");
    EXPECT_TRUE(reputation->m_bFlag);

    RecordStream entry(records::friendRecord(77, "Lin", 1, 9, true, -1, 35, 4, 2));
    TOVRA::Friend* pal = TOVRA::Friend::create();
    EXPECT_EQ(pal->m_nId, -1);
    ASSERT_TRUE(pal->initWithData(entry.get()));
    EXPECT_EQ(entry.left(), 0);
    EXPECT_EQ(pal->m_nId, 77);
    EXPECT_EQ(pal->m_strName.getStlString(), "Lin");
    EXPECT_EQ(pal->m_cSex, 1);
    EXPECT_EQ(pal->m_nState, 9);
    EXPECT_TRUE(pal->m_bGift);
    EXPECT_EQ(pal->m_cStatus, -1);
    EXPECT_EQ(pal->m_nLevel, 35);
    EXPECT_EQ(pal->m_cJob, 4);
    EXPECT_EQ(pal->m_cVipLevel, 2);
    EXPECT_EQ(pal->m_nRelation, 0);
    // Null data is refused with false, and the id from the earlier record stays.
    EXPECT_FALSE(pal->initWithData(nullptr));
    EXPECT_EQ(pal->m_nId, 77);
}

TEST_F(EquipmentTest, FriendOrderRanksStatusMinusOneBelowZero) {
    auto withStatus = [](int status) {
        TOVRA::Friend* f = TOVRA::Friend::create();
        f->m_cStatus = static_cast<signed char>(status);
        return f;
    };
    TOVRA::Friend* zero = withStatus(0);
    TOVRA::Friend* offline = withStatus(0xFF);
    TOVRA::Friend* sameZero = withStatus(0);
    // The result is -1 when the argument has the lower status and 1 when it is higher or equal. A
    // tie therefore gives 1 from both sides, never 0.
    EXPECT_EQ(zero->online(offline), -1);  // offline does not come before zero
    EXPECT_EQ(offline->online(zero), 1);
    EXPECT_EQ(zero->online(sameZero), 1);
    EXPECT_EQ(sameZero->online(zero), 1);
}

}  // namespace
}  // namespace recordtest
