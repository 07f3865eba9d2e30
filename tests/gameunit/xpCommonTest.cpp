// The elements of the item message applied to the role: attribute rules,
// bag, bank and worn equipment, mercenaries, texts, and elements cut at
// every byte.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "support/records/GameRecords.h"
#include "support/records/RoleModel.h"
#include "ui/activity/xpShareData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

using records::EquipmentRecord;
using records::i16;
using records::i32;
using records::i8;
using records::ItemRecord;
using records::Rows;
using records::text;
using TOVRA::Equipment;
using TOVRA::GameItem;
using TOVRA::Role;

Role* role() {
    return Role::shareRole();
}

// The kind byte stays in front because the xpCommon readers are handed the element whole, not just
// its body.
DynArray<signed char> element(int kind, const Rows& body) {
    return records::write(Rows{i8(kind)} + body);
}

// One entry block per entry, with the count in front.
Rows entries(const std::vector<Rows>& list) {
    // The count is one signed byte, so a list must stay below 128 entries; an empty list gives a
    // lone 0.
    Rows all = {i8(static_cast<int>(list.size()))};
    for (const Rows& entry : list) all = all + entry;
    return all;
}

// The cast is unchecked and the index must lie inside the bag, so tests that can fail on size
// assert the count first.
GameItem* bagAt(int index) {
    return static_cast<GameItem*>(role()->m_pBagItems->objectAtIndex(static_cast<unsigned int>(index)));
}

// Starts with an empty name, which lets a test recognise a later refresh by the name alone. The
// count is narrowed to a short.
GameItem* plainItem(int makeId, int itemId, int kind = 1, int count = 1) {
    GameItem* item = GameItem::create();
    item->m_nMakeId = makeId;
    item->m_nItemId = itemId;
    item->m_nKind = kind;
    item->m_nCount = static_cast<short>(count);
    return item;
}

Equipment* worn(int makeId, int slot) {
    Equipment* piece = Equipment::create();
    piece->m_nMakeId = makeId;
    piece->m_cSlot = static_cast<signed char>(slot);
    return piece;
}

// The id is what the mercenary elements are matched against, so it must be the one written in the
// element's head.
xpYongBingDes* addMercenary(int id) {
    xpYongBingDes* mercenary = xpYongBingDes::create();
    mercenary->id = id;
    role()->m_pMercenaries->addObject(mercenary);
    return mercenary;
}

// Kind 0 makes the reader build an Equipment, while the default 1 gives an ordinary item. The
// target index follows the record, as the bag and bank elements expect it; the refresh element
// takes the bare record instead.
Rows itemEntry(int makeId, int index, int kind = 1, int slot = 6) {
    ItemRecord record;
    record.makeId = makeId;
    record.kind = kind;
    record.slot = slot;
    return record.rows() + Rows{i32(index)};
}

Rows equipmentRecord(int makeId, int slot, const std::string& name = "Helm") {
    EquipmentRecord record;
    record.makeId = makeId;
    record.slot = slot;
    record.name = name;
    return record.rows();
}

// An item record of that make id (its item id another number).
Rows refreshRecord(int makeId) {
    // The name is left at the record's default, "Sword", which the cut test looks for to see
    // whether the refresh arrived.
    ItemRecord record;
    record.makeId = makeId;
    record.itemId = makeId + 1000;
    return record.rows();
}

// The role is one shared object, so it is cleared on both sides of each test: before, against
// leftovers, and after, so that nothing made here outlives the test.
class xpCommonTest : public recordtest::RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        records::clearRoleModel();
    }
    void TearDown() override {
        records::clearRoleModel();
        RecordFixture::TearDown();
    }
};

// ---- attributes ----

struct AttributeCase {
    const char* name;
    // May be null when the cleared role is already the right starting point.
    std::function<void(Role*)> before;
    Rows body;
    std::function<void(Role*)> check;
};

// Each case runs on a freshly cleared role. In the unknown id case, 99 still has its four value
// bytes consumed, or the gold entry behind it would be misread. In the last case the count byte is
// -1, so the well-formed gold entry after it must be ignored and gold stays 0.
TEST_F(xpCommonTest, AttributeRules) {
    const AttributeCase cases[] = {
        {"gold floors at 0", [](Role* r) { r->m_nGold = 300; }, entries({{i8(65), i32(-500)}}),
         [](Role* r) { EXPECT_EQ(r->m_nGold, 0); }},
        {"diamonds reaching 0 stay 0", [](Role* r) { r->m_nDiamond = 5; }, entries({{i8(64), i32(-5)}}),
         [](Role* r) { EXPECT_EQ(r->m_nDiamond, 0); }},
        {"stamina reaching 0 stays 0", [](Role* r) { r->m_nFatigue = 10; }, entries({{i8(52), i32(-10)}}),
         [](Role* r) { EXPECT_EQ(r->m_nFatigue, 0); }},
        {"gold at the int32 top keeps it", [](Role* r) { r->m_nGold = INT_MAX; }, entries({{i8(65), i32(1)}}),
         [](Role* r) { EXPECT_EQ(r->m_nGold, INT_MAX); }},
        {"diamonds at the int32 top keep it", [](Role* r) { r->m_nDiamond = INT_MAX; },
         entries({{i8(64), i32(INT_MAX)}}), [](Role* r) { EXPECT_EQ(r->m_nDiamond, INT_MAX); }},
        {"faith and practice add", [](Role* r) { r->m_nFaith = 4, r->m_nPractice = 1; },
         entries({{i8(55), i32(6)}, {i8(54), i32(-3)}}),
         [](Role* r) {
             // Both ids add to the old value: 4 + 6 = 10, while 1 - 3 = -2 is floored at 0.
             EXPECT_EQ(r->m_nFaith, 10);
             EXPECT_EQ(r->m_nPractice, 0);
         }},
        {"set ids replace", [](Role* r) { r->m_nMaxHp = 1000; },
         entries({{i8(30), i32(1200)}, {i8(1), i32(7)}, {i8(29), i32(-3)}, {i8(81), i32(9)}}),
         [](Role* r) {
             // Replaced, not added: adding would give 2200. The speed of -3 below shows that these
             // ids have no floor at 0.
             EXPECT_EQ(r->m_nMaxHp, 1200);
             EXPECT_EQ(r->m_nStrength, 7);
             EXPECT_EQ(r->m_nSpeed, -3);
             EXPECT_EQ(r->m_nAttr81, 9);
         }},
        {"a text for 69, the entries after it read right", nullptr,
         entries({{i8(69), text("tip")}, {i8(65), i32(7)}}),
         [](Role* r) {
             // Id 69 carries a text where the others carry an int32. Reading it as a number would
             // leave the reader inside the text, and the gold entry behind it would not come out
             // as 7.
             EXPECT_EQ(xpShareData::shareXpShareData()->getLevelUpStrTips(), "tip");
             EXPECT_EQ(r->m_nGold, 7);
         }},
        {"bytes and shorts keep their low bits", nullptr,
         entries({{i8(46), i32(0x10C)}, {i8(47), i32(1)}, {i8(67), i32(0x10005)}, {i8(73), i32(-2)}}),
         [](Role* r) {
             // 0x10C is 268, whose low byte 0x0C is 12. In the same way 0x10005 keeps only its low
             // 16 bits, 5, for the bag capacity, and -2 keeps its sign after narrowing.
             EXPECT_EQ(r->m_nJob, 12);
             EXPECT_EQ(r->m_nSex, 1);
             EXPECT_EQ(r->m_nBagCapacity, 5);
             EXPECT_EQ(r->m_nAttr73, -2);
         }},
        {"an unknown id changes nothing", nullptr, entries({{i8(99), i32(5)}, {i8(65), i32(3)}}),
         [](Role* r) { EXPECT_EQ(r->m_nGold, 3); }},
        {"a count below 1 reads nothing", nullptr, Rows{i8(-1), i8(65), i32(3)},
         [](Role* r) { EXPECT_EQ(r->m_nGold, 0); }},
    };
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(c.name);
        records::clearRoleModel();
        // Must come after the clear, which would wipe the starting values.
        if (c.before) c.before(role());
        DynArray<signed char> bytes = element(1, c.body);
        xpCommon::getProperty(bytes);
        c.check(role());
    }
}

TEST_F(xpCommonTest, ShownChangesAreQueuedBeforeTheValueIsStored) {
    xpRolePropertyChangeEffectManagement* effects =
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement();
    effects->addPropertyChangeData(16, 99);  // left from before: cleared first
    role()->m_nMaxHp = 1000;
    // The lowest int32 makes the difference to the new value 1 equal 2147483649, which does not
    // fit an int32; the queue is expected to hold INT_MAX instead of a wrapped negative number.
    role()->m_nArmor = INT_MIN;
    DynArray<signed char> bytes = element(1, entries({{i8(30), i32(1200)}, {i8(22), i32(5)}, {i8(20), i32(1)}}));
    xpCommon::getProperty(bytes);
    // Max hp gives 1200 - 1000 = 200. Had the value been stored before the comparison, the
    // difference would be 0. Id 22 is in the element but not among the shown ids, so it leaves no
    // row, and the order follows the element.
    const xpRolePropertyChangeEffectManagement::ChangeList expected = {{30, 200}, {20, INT_MAX}};
    EXPECT_EQ(effects->getShowList(), expected);
    // No entry with the level id was sent, so queued changes alone must not count as a level-up.
    EXPECT_FALSE(effects->getIsLevelUp());
}

TEST_F(xpCommonTest, MainTaskProgressTellsTheGuide) {
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // Brings the shared arrow to a known idle state; without it the pending check after the
    // element could pass on something an earlier test left running.
    guide->getPathGuideArrow()->stopAllActions();
    guide->getPathGuideArrow()->setVisible(false);
    role()->m_nMainTaskProgress = 0;
    guide->updatePathGuideArrow();  // progress 0: the arrow stays hidden
    ASSERT_FALSE(guide->isPathArrowShowPending());
    DynArray<signed char> bytes = element(1, entries({{i8(84), i32(7)}}));
    xpCommon::getProperty(bytes);
    EXPECT_EQ(role()->m_nMainTaskProgress, 7);
    // The arrow over the path-finding button is due again.
    EXPECT_TRUE(guide->isPathArrowShowPending());
    guide->updatePathGuideArrow();
    // Stops what the update may have started, as the guide outlives this test.
    guide->getPathGuideArrow()->stopAllActions();
}

// ---- bag, bank and worn equipment ----

TEST_F(xpCommonTest, NewBagItemsGoToTheirIndexAndBetterEquipmentIsMarked) {
    role()->addItem(plainItem(1, 11), -1);
    role()->addItem(plainItem(2, 12), -1);
    // The bag [1, 2] becomes [1, 301, 2] through index 1, which inserts and does not overwrite.
    // Index 9 is then past the end, so 302 lands at position 3.
    DynArray<signed char> bytes = element(2, entries({itemEntry(301, 1, 0, 6), itemEntry(302, 9)}));
    xpCommon::getItem(bytes);
    ASSERT_EQ(role()->m_pBagItems->count(), 4u);
    EXPECT_EQ(bagAt(1)->m_nMakeId, 301);
    // Kind 0 in the record decides the class of the object, which the plain items beside it do not
    // share.
    EXPECT_NE(dynamic_cast<Equipment*>(bagAt(1)), nullptr);
    EXPECT_EQ(bagAt(1)->m_nBagIndex, 1);
    EXPECT_EQ(bagAt(3)->m_nMakeId, 302);  // an index past the end appends
    // The mark is kept per slot and holds the make id. Nothing is worn in slot 6, so the new piece
    // counts as better.
    EXPECT_EQ(role()->m_arrShineMakeId[6], 301);
}

TEST_F(xpCommonTest, NewBankItemsAreNotMarked) {
    // The same equipment that gets marked when it enters the bag, so only the destination differs.
    DynArray<signed char> bytes = element(6, entries({itemEntry(301, 0, 0, 6)}));
    xpCommon::getBankItem(bytes);
    ASSERT_EQ(role()->m_pBankItems->count(), 1u);
    EXPECT_EQ(role()->m_pBagItems->count(), 0u);
    // -1 stands for a slot without a mark.
    EXPECT_EQ(role()->m_arrShineMakeId[6], -1);
}

TEST_F(xpCommonTest, RemovalIndicesReferToTheBagLeftByTheOnesBefore) {
    for (int makeId : {1, 2, 3}) role()->addItem(plainItem(makeId, 10 + makeId), -1);
    // From [1, 2, 3], removing index 0 leaves [2, 3], and index 0 again leaves [3]. Index 5 is
    // then out of range and is skipped. Applying the indices to the original bag would leave two
    // items.
    DynArray<signed char> bytes = element(3, entries({{i32(0)}, {i32(0)}, {i32(5)}}));
    xpCommon::removeItem(bytes);
    ASSERT_EQ(role()->m_pBagItems->count(), 1u);
    EXPECT_EQ(bagAt(0)->m_nMakeId, 3);
}

TEST_F(xpCommonTest, CountRowsChangeOnlyTheMatchingEntry) {
    role()->addItem(plainItem(1, 11, 1, 5), -1);
    role()->addItem(plainItem(2, 12, 1, 5), -1);
    role()->addBankItem(plainItem(3, 13, 2, 5), -1);
    // The first byte picks the bag (0) or the bank (1). Item id and kind are checked against the
    // entry at the index, so a row that no longer fits the container is dropped.
    auto row = [](int bank, int itemId, int kind, int index, int count) {
        return Rows{i8(bank), i32(itemId), i8(kind), i16(index), i16(count)};
    };
    // Row by row: the first fits and sets 9; the second has the wrong item id for index 1; the
    // third has the right id but the wrong kind; the fourth sets the bank stack to 0; the fifth
    // points past the end of the bag.
    DynArray<signed char> bytes = element(
        4, entries({row(0, 11, 1, 0, 9), row(0, 99, 1, 1, 9), row(0, 12, 2, 1, 9), row(1, 13, 2, 0, 0),
                    row(0, 11, 1, 7, 9)}));
    xpCommon::getItemUpdate(bytes);
    EXPECT_EQ(bagAt(0)->getCount(), 9);
    EXPECT_EQ(bagAt(1)->getCount(), 5);  // another item id, then another kind
    // A count of 0 does not remove the entry: it is still found at its index.
    EXPECT_EQ(role()->findItemInBankByIndex(0)->getCount(), 0);
}

TEST_F(xpCommonTest, WornEquipmentGoesUnderItsSlot) {
    // Slot 4 is taken beforehand, so the element must replace that piece as well as fill the empty
    // slot 6; hence two pieces afterwards, not three.
    role()->m_pEquipments->setObject(worn(1, 4), 4);
    DynArray<signed char> bytes = element(10, entries({equipmentRecord(201, 4), equipmentRecord(202, 6)}));
    xpCommon::getEquipment(bytes);
    ASSERT_EQ(role()->m_pEquipments->count(), 2u);
    EXPECT_EQ(role()->fineEquip(4)->m_nMakeId, 201);
    EXPECT_EQ(role()->fineEquip(6)->m_nMakeId, 202);
}

TEST_F(xpCommonTest, ChangedEquipmentReplacesOnlyPiecesOfTheSameMakeId) {
    role()->m_pEquipments->setObject(worn(201, 0), 0);
    role()->m_pEquipments->setObject(worn(7, 6), 6);
    // The piece for slot 0 has the make id worn there and is swapped in. The one for slot 6 has
    // make id 8 against the worn 7, so it is dropped, although the slot matches.
    DynArray<signed char> bytes = element(12, entries({equipmentRecord(201, 0, "New"), equipmentRecord(8, 6)}));
    xpCommon::getEquipmentChg(bytes);
    EXPECT_EQ(role()->fineEquip(0)->m_strName.getStlString(), "New");
    EXPECT_EQ(role()->fineEquip(6)->m_nMakeId, 7);
    EXPECT_EQ(role()->m_pEquipments->count(), 2u);
}

TEST_F(xpCommonTest, ResetItemRefreshesTheStackOfTheMakeIdInTheBagElseTheBankElseDrops) {
    // Make ids and item ids differ; one stack's item id is the other's make id.
    GameItem* named = plainItem(101, 5001);
    GameItem* lookalike = plainItem(7, 101);
    GameItem* inBank = plainItem(102, 5002);
    // The lookalike goes in first, so a search that compared item ids would meet it before the
    // right stack.
    role()->addItem(lookalike, -1);
    role()->addItem(named, -1);
    role()->addBankItem(inBank, -1);
    ItemRecord bagRecord;
    bagRecord.makeId = 101;
    bagRecord.itemId = 5001;
    bagRecord.count = 9;
    bagRecord.name = "Bag";
    ItemRecord bankRecord = bagRecord;
    bankRecord.makeId = 102;
    bankRecord.itemId = 5002;
    bankRecord.name = "Bank";
    ItemRecord lostRecord = bagRecord;
    lostRecord.makeId = 103;
    lostRecord.itemId = 5003;
    lostRecord.name = "Lost";
    // One record for each outcome: 101 is in the bag, 102 only in the bank, 103 in neither.
    DynArray<signed char> bytes = element(13, entries({bagRecord.rows(), bankRecord.rows(), lostRecord.rows()}));
    xpCommon::resetItem(bytes);
    // The pointers taken before the call are read here, so the stack has to be refreshed in place;
    // a new object in its position would leave these fields unchanged.
    EXPECT_EQ(named->m_strName.getStlString(), "Bag");
    EXPECT_EQ(named->getCount(), 9);
    EXPECT_EQ(lookalike->m_nMakeId, 7);
    EXPECT_EQ(lookalike->m_nItemId, 101);
    EXPECT_TRUE(lookalike->m_strName.getStlString().empty());
    EXPECT_EQ(inBank->m_strName.getStlString(), "Bank");
    EXPECT_EQ(inBank->m_nMakeId, 102);
    // Neither container grew, so the record for 103 was dropped and not added as a new item.
    EXPECT_EQ(role()->m_pBagItems->count(), 2u);
    EXPECT_EQ(role()->m_pBankItems->count(), 1u);
}

// ---- mercenaries and texts ----

TEST_F(xpCommonTest, MercenaryAttributesGoToTheirFields) {
    xpYongBingDes* mercenary = addMercenary(77);
    // The mercenary elements have the mercenary's id as an int32 between the kind byte and the
    // count.
    DynArray<signed char> bytes = element(
        30, Rows{i32(77)} + entries({{i8(6), i32(40)}, {i8(46), i32(0x10D)}, {i8(48), i32(31)}, {i8(83), i32(4)},
                                     {i8(50), i32(123)}, {i8(65), i32(9)}}));
    xpCommon::getMercenaryproperty(bytes);
    EXPECT_EQ(mercenary->strength, 40);
    // 0x10D is 269, whose low byte is 13, the same narrowing as for the role's own job.
    EXPECT_EQ(mercenary->job, 13);
    EXPECT_EQ(mercenary->level, 31);
    EXPECT_EQ(mercenary->stars, 4);
    EXPECT_EQ(mercenary->exp, 123);
    // Id 65 is gold for the role but has no field here; it must not fall through to the role.
    EXPECT_EQ(role()->m_nGold, 0);
}

TEST_F(xpCommonTest, AnElementForAnUnknownMercenaryChangesNothing) {
    xpYongBingDes* mercenary = addMercenary(77);
    mercenary->level = 3;
    // Id 78 matches nobody. The level entry must not reach mercenary 77, nor the gold entry the
    // role.
    DynArray<signed char> bytes = element(30, Rows{i32(78)} + entries({{i8(48), i32(31)}, {i8(65), i32(9)}}));
    xpCommon::getMercenaryproperty(bytes);
    EXPECT_EQ(mercenary->level, 3);
    EXPECT_EQ(role()->m_nGold, 0);
}

TEST_F(xpCommonTest, MercenaryEquipmentChangesReplaceSameMakeIds) {
    xpYongBingDes* mercenary = addMercenary(77);
    // The map is keyed by slot, and the worn piece must have the make id of the incoming record
    // for the swap to happen.
    mercenary->getEquipments()->setObject(worn(201, 4), 4);
    DynArray<signed char> bytes = element(33, Rows{i32(77)} + entries({equipmentRecord(201, 4, "New")}));
    xpCommon::getMerenaryEquipmentChg(bytes);
    auto* piece = static_cast<Equipment*>(mercenary->getEquipments()->objectForKey(4));
    EXPECT_EQ(piece->m_strName.getStlString(), "New");
}

TEST_F(xpCommonTest, TextsAreJoinedByNewlines) {
    DynArray<signed char> two = element(127, entries({{text("one")}, {text("two")}}));
    EXPECT_EQ(xpCommon::getItemString(two), "one\ntwo");
    // No entries give an empty string; the newline stands only between texts, never after the last
    // one.
    DynArray<signed char> none = element(127, entries({}));
    EXPECT_EQ(xpCommon::getItemString(none), "");
}

// ---- elements cut at every byte ----

// One element of two entries, how to set the role up for it, and how many of
// its entries the role shows applied.
struct CutCase {
    const char* name;
    int kind;
    // What stands between the kind byte and the count: the mercenary id for kinds 30 and 33,
    // nothing for the rest.
    Rows head;
    std::vector<Rows> entries;
    std::function<void()> before;
    std::function<void(DynArray<signed char>&)> apply;
    // Must give 0 on the state that before leaves, and one more for each applied entry, so that 0,
    // 1 and 2 can be compared directly with the number of whole entries.
    std::function<int()> applied;
};

// Each element is replayed at every length from one byte to its full size. An entry may take
// effect only once its last byte is there, and an entry already complete must not be lost because
// the next one is cut.
TEST_F(xpCommonTest, ACutElementAppliesOnlyItsWholeEntries) {
    // Holds the result of the text case, whose lambdas capture it by reference; the other cases
    // show their effect in the role.
    std::string joined;
    const CutCase cases[] = {
        {"attributes", 1, {}, {{i8(65), i32(1)}, {i8(69), text("tip")}}, nullptr, &xpCommon::getProperty,
         [] { return role()->m_nGold + (xpShareData::shareXpShareData()->getLevelUpStrTips() == "tip" ? 1 : 0); }},
        {"bag items", 2, {}, {itemEntry(301, 0), itemEntry(302, 1)}, nullptr, &xpCommon::getItem,
         [] { return static_cast<int>(role()->m_pBagItems->count()); }},
        {"removals", 3, {}, {{i32(0)}, {i32(0)}},
         [] {
             // Three items for two removals, so that index 0 stays valid both times and the
             // difference from 3 is the number applied.
             for (int makeId : {1, 2, 3}) role()->addItem(plainItem(makeId, makeId), -1);
         },
         &xpCommon::removeItem, [] { return 3 - static_cast<int>(role()->m_pBagItems->count()); }},
        {"counts", 4, {}, {{i8(0), i32(11), i8(1), i16(0), i16(7)}, {i8(0), i32(12), i8(1), i16(1), i16(7)}},
         [] {
             // Both stacks start with a count of 1, so a 7 can only come from the element.
             role()->addItem(plainItem(1, 11), -1);
             role()->addItem(plainItem(2, 12), -1);
         },
         &xpCommon::getItemUpdate, [] { return (bagAt(0)->getCount() == 7) + (bagAt(1)->getCount() == 7); }},
        {"bank items", 6, {}, {itemEntry(301, 0), itemEntry(302, 1)}, nullptr, &xpCommon::getBankItem,
         [] { return static_cast<int>(role()->m_pBankItems->count()); }},
        {"worn equipment", 10, {}, {equipmentRecord(201, 0), equipmentRecord(202, 4)}, nullptr,
         &xpCommon::getEquipment, [] { return static_cast<int>(role()->m_pEquipments->count()); }},
        {"changed equipment", 12, {}, {equipmentRecord(201, 0, "New"), equipmentRecord(202, 4, "New")},
         [] {
             // Make ids and slots agree with the two records, since a mismatch would drop them and
             // look like a cut entry.
             role()->m_pEquipments->setObject(worn(201, 0), 0);
             role()->m_pEquipments->setObject(worn(202, 4), 4);
         },
         &xpCommon::getEquipmentChg,
         [] {
             return (role()->fineEquip(0)->m_strName.getStlString() == "New") +
                    (role()->fineEquip(4)->m_strName.getStlString() == "New");
         }},
        {"refreshed items", 13, {}, {refreshRecord(5001), refreshRecord(5002)},
         [] {
             // Item ids equal make ids here, because this case is about the cut and not about
             // which id is matched.
             role()->addItem(plainItem(5001, 5001), -1);
             role()->addItem(plainItem(5002, 5002), -1);
         },
         &xpCommon::resetItem,
         [] { return (bagAt(0)->m_strName.getStlString() == "Sword") + (bagAt(1)->m_strName.getStlString() == "Sword"); }},
        {"mercenary attributes", 30, {i32(77)}, {{i8(50), i32(1)}, {i8(49), i32(1)}}, [] { addMercenary(77); },
         &xpCommon::getMercenaryproperty,
         [] {
             auto* m = static_cast<xpYongBingDes*>(role()->m_pMercenaries->objectAtIndex(0));
             // Each entry sets one of the two fields to 1 and both start at 0, so the sum is the
             // number of entries applied.
             return m->exp + m->nextExp;
         }},
        {"mercenary equipment", 33, {i32(77)}, {equipmentRecord(201, 0, "New"), equipmentRecord(202, 4, "New")},
         [] {
             xpYongBingDes* m = addMercenary(77);
             m->getEquipments()->setObject(worn(201, 0), 0);
             m->getEquipments()->setObject(worn(202, 4), 4);
         },
         &xpCommon::getMerenaryEquipmentChg,
         [] {
             auto* m = static_cast<xpYongBingDes*>(role()->m_pMercenaries->objectAtIndex(0));
             int n = 0;
             for (int slot : {0, 4}) {
                 n += static_cast<Equipment*>(m->getEquipments()->objectForKey(slot))->m_strName.getStlString() ==
                      "New";
             }
             return n;
         }},
        {"texts", 127, {}, {{text("one")}, {text("two")}}, nullptr,
         [&joined](DynArray<signed char>& e) { joined = xpCommon::getItemString(e); },
         [&joined] { return joined.empty() ? 0 : (joined == "one" ? 1 : 2); }},
    };
    for (const CutCase& c : cases) {
        // The count says 2 at every length, so the reader has to notice from the remaining bytes
        // that an entry is missing.
        const Rows first = Rows{i8(c.kind)} + c.head + Rows{i8(2)} + c.entries[0];
        // For the attributes this is kind 1 + count 1 + id 1 + value 4 = 7 bytes: lengths 2 to 6
        // apply nothing, 7 applies the gold entry, and the text counts only at full length.
        const int firstEnd = static_cast<int>(records::writeString(first).size());
        const std::string whole = records::writeString(first + c.entries[1]);
        const int headEnd = static_cast<int>(records::writeString(Rows{i8(c.kind)} + c.head + Rows{i8(2)}).size());
        // Starts at 1, so the kind byte is always present and an empty element is not covered.
        for (int cut = 1; cut <= static_cast<int>(whole.size()); ++cut) {
            SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(cut));
            // Cleared for each length, or entries applied at one length would still be counted at
            // the next. The preparation has to follow it.
            records::clearRoleModel();
            joined.clear();
            if (c.before) c.before();
            DynArray<signed char> bytes = records::bytesOf(whole.substr(0, static_cast<size_t>(cut)));
            // Made anew for each length and just before the call, so a message logged for a
            // shorter cut cannot satisfy the check below.
            engine::LogCapture log;
            c.apply(bytes);
            const int expected = cut == static_cast<int>(whole.size()) ? 2 : (cut >= firstEnd ? 1 : 0);
            EXPECT_EQ(c.applied(), expected);
            // The message is required once the count can be read, even with no entry byte behind
            // it. Shorter cuts are checked only for changing nothing.
            if (cut >= headEnd && cut < static_cast<int>(whole.size())) {
                EXPECT_TRUE(log.contains("ends inside"));
            }
        }
    }
}

}  // namespace
