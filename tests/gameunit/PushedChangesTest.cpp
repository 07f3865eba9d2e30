// Server pushes through the loopback game server and the message processor,
// applied to the role as a busy server sends them: equipment whose icon
// comes from the resource server on a later frame, refused stacks, bag
// indices through inserts and removals, and a mercenary sent twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MERCENARY.h"
#include "OPERATION.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/PushFixture.h"
#include "gameunit/Role.h"
#include "qor/base/qorNetResMgr.h"
#include "support/records/GameRecords.h"
#include "ui/guide/xpEquipmentTipsNode.h"
#include "ui/yongbing/xpGetYongBingShow.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

using records::i32;
using records::i8;
using records::ItemRecord;
using records::Rows;
using TOVRA::Equipment;
using TOVRA::GameItem;
using TOVRA::Role;

// The role is one shared object. The fixture clears it before and after each test, so the bag and
// mercenary counts below start from zero.
Role* role() {
    return Role::shareRole();
}

// A new-item element of (record, bag index) entries.
DynArray<signed char> newItems(const std::vector<std::pair<ItemRecord, int> >& entries) {
    // The body starts with the number of entries in one byte; each entry is the whole item record
    // followed by its bag index.
    Rows body = {i8(static_cast<int>(entries.size()))};
    for (const auto& entry : entries) body = body + entry.first.rows() + Rows{i32(entry.second)};
    // Kind 2 stands for new items. The tests also build kind 3, which removes by bag index, and
    // kind 30, which updates a mercenary.
    return records::itemElement(2, body);
}

// The kind decides the class made from the record: 0 becomes an Equipment and 1 a plain GameItem.
ItemRecord itemRecord(int makeId, int itemId, int kind, int iconId) {
    ItemRecord record;
    record.makeId = makeId;
    record.itemId = itemId;
    record.kind = kind;
    record.iconId = iconId;
    return record;
}

// An equipment item record for slot 6 of that power.
ItemRecord equipmentItem(int makeId, int power, int count = 1) {
    // The item id is derived from the make id, for example 612 gives 9612, so the two can't be
    // mixed up unnoticed. Icon 1000 is the package's default icon.
    ItemRecord record = itemRecord(makeId, 9000 + makeId, 0, 1000);
    record.battlePower = power;
    record.count = count;
    record.jobMask = 0;
    return record;
}

// Reads the bag in its stored order, so comparing the result checks the order as well as the
// content.
std::vector<int> bagMakeIds() {
    std::vector<int> ids;
    for (engine::Object* object : *role()->m_pBagItems) ids.push_back(static_cast<GameItem*>(object)->m_nMakeId);
    return ids;
}

// Every bag entry's bag index is its position.
void expectBagNumbered() {
    int position = 0;
    for (engine::Object* object : *role()->m_pBagItems) {
        EXPECT_EQ(static_cast<GameItem*>(object)->m_nBagIndex, position) << "entry " << position;
        ++position;
    }
}

class PushedChangesTest : public pushtest::PushFixture {
  protected:
    void TearDown() override {
        // Walks over a copy of the child list, because removing a child changes the list of the
        // root node.
        for (engine::Node* child : std::vector<engine::Node*>(root()->getChildren())) {
            if (dynamic_cast<xpGetYongBingShow*>(child) != nullptr) child->removeFromParentAndCleanup(true);
        }
        // The tips node carries a reference taken by the test that set it. It is given back and
        // the pointer cleared before the base class empties the role.
        if (role()->m_pEquipTipsNode != nullptr) role()->m_pEquipTipsNode->release();
        role()->m_pEquipTipsNode = nullptr;
        PushFixture::TearDown();
    }
    // The item message holding these elements, pushed; true when passed on.
    bool pushItems(const std::vector<DynArray<signed char> >& elements) {
        // The elements are applied in their order within one message, so a later one works on the
        // bag the earlier ones left. False means that the message processor consumed the message.
        OPERATION_GetItem items;
        DynArray<DynArray<signed char> > list(static_cast<int>(elements.size()));
        for (size_t i = 0; i < elements.size(); ++i) list[static_cast<int>(i)] = elements[i];
        items.setItems(list);
        return deliver(items);
    }
};

// The bag entry exists at once, but its icon is a request to the resource server. The test looks
// at the entry before the answer and again after stepping frames, for equipment and for a plain
// item.
TEST_F(PushedChangesTest, PushedEquipmentGetsItsIconOnALaterFrame) {
    const std::string equipmentIcon = serveIcon(8801);
    const std::string plainIcon = serveIcon(8802);
    EXPECT_FALSE(pushItems({newItems({{itemRecord(601, 7001, 0, 8801), 0}, {itemRecord(602, 7002, 1, 8802), 1}})}));
    ASSERT_EQ(role()->m_pBagItems->count(), 2u);
    GameItem* equipment = role()->findItemByIndex(0);
    GameItem* plain = role()->findItemByIndex(1);
    ASSERT_NE(dynamic_cast<Equipment*>(equipment), nullptr);
    EXPECT_EQ(dynamic_cast<Equipment*>(plain), nullptr);
    // The bag's own records wait for the icons, nobody else does.
    EXPECT_TRUE(qorNetResMgr::sharedResMgr()->hasCallBack(equipment, equipmentIcon.c_str()));
    EXPECT_TRUE(qorNetResMgr::sharedResMgr()->hasCallBack(plain, plainIcon.c_str()));
    // No frame has passed since the push was handled, so the icon can't be there yet.
    EXPECT_FALSE(equipment->getResReady());
    EXPECT_TRUE(framesUntil([&] { return equipment->getResReady() && plain->getResReady(); }));
    for (GameItem* entry : {equipment, plain}) {
        ASSERT_NE(entry->getIconSprite(), nullptr);
        EXPECT_NE(entry->getItemNode(false)->getTexture(), nullptr);
    }
    // Requests use the path relative to the server, while the finished file is found under
    // "cache/" in the shared root.
    EXPECT_EQ(equipment->getIconFilePath(), recordtest::shared().root.path() + "cache/" + equipmentIcon);
}

// A stack with count 0 never reaches the bag, so nothing may be left pointing at it: no mark, no
// entry in the tips and no icon request.
TEST_F(PushedChangesTest, StacksThatDoNotEnterTheBagAreNeitherMarkedNorWaitedFor) {
    role()->m_pEquipTipsNode = xpEquipmentTipsNode::create();
    role()->m_pEquipTipsNode->retain();
    // The new item's power of 500 beats this one, so it is a candidate for the mark and the
    // refusal below is due to its count alone.
    role()->m_pEquipments->setObject(Equipment::create(), 6);  // worn, power 0
    const std::string icon = serveIcon(8803);
    ItemRecord empty = equipmentItem(611, 500, 0);
    empty.iconId = 8803;
    EXPECT_FALSE(pushItems({newItems({{empty, 0}})}));
    EXPECT_EQ(role()->m_pBagItems->count(), 0u);
    EXPECT_EQ(role()->m_arrShineMakeId[6], -1);
    EXPECT_EQ(role()->m_pEquipTipsNode->getWaitCount(), 0);
    // There is no record left to ask about, so the target is null and the check goes by the path.
    EXPECT_FALSE(qorNetResMgr::sharedResMgr()->hasCallBack(nullptr, icon.c_str()));

    // A stack that entered is marked; its mark goes with it.
    EXPECT_FALSE(pushItems({newItems({{equipmentItem(612, 500), 0}})}));
    // The mark array is indexed by slot and holds the make id, with -1 for none.
    EXPECT_EQ(role()->m_arrShineMakeId[6], 612);
    EXPECT_EQ(role()->m_pEquipTipsNode->getWaitCount(), 1);
    EXPECT_EQ(role()->m_pEquipTipsNode->getWaitDict()->objectForKey(6), role()->findItemByIndex(0));
    // Removes one entry, the one at bag index 0.
    EXPECT_FALSE(pushItems({records::itemElement(3, {i8(1), i32(0)})}));
    EXPECT_EQ(role()->m_arrShineMakeId[6], -1);
}

// Each record breaks off just after an icon id, the point where an icon can already have been
// requested for an object that is then thrown away. The request must go with the object, or its
// answer would reach freed memory.
TEST_F(PushedChangesTest, DroppedRecordsLetTheirIconRequestsGo) {
    // A skill record cut right after its icon id.
    records::SkillRecord skill;
    skill.iconId = 8804;
    const Rows skillRows = skill.rows();
    DynArray<signed char> cutSkill = records::write(Rows(skillRows.begin(), skillRows.begin() + 3));
    // Goes straight to the role, without a server message.
    role()->addSkill(cutSkill);
    EXPECT_EQ(role()->m_pSkills->count(), 0u);
    EXPECT_FALSE(qorNetResMgr::sharedResMgr()->hasCallBack(nullptr, "itemimage/itemImage_8804.png"));

    // A new mercenary whose data ends inside its second piece of equipment,
    // right after that piece's icon id.
    records::EquipmentRecord whole;
    whole.makeId = 621;
    whole.iconId = 8805;
    records::EquipmentRecord cut = whole;
    cut.makeId = 622;
    cut.slot = 4;
    cut.iconId = 8806;
    const Rows cutRows = cut.rows();
    records::MercenaryRecord mercenary;
    mercenary.equipments = Rows{i8(2)} + whole.rows() + Rows(cutRows.begin(), cutRows.begin() + 12);
    // Whatever follows the equipment in the record has to go, or the reader would take it for the
    // rest of the cut piece and not run out of data.
    mercenary.skills.clear();
    mercenary.buffs.clear();
    Rows data = mercenary.rows();
    data.pop_back();  // the tail value
    MERCENARY_NewMercenary news;
    news.setData(records::write(data));
    EXPECT_FALSE(deliver(news));
    EXPECT_EQ(role()->m_pMercenaries->count(), 0u);

    // Both pieces are checked, since the first was complete and is dropped just because its
    // mercenary is.
    for (int iconId : {8805, 8806}) {
        SCOPED_TRACE(iconId);
        const std::string path = "itemimage/itemImage_" + std::to_string(iconId) + ".png";
        EXPECT_FALSE(qorNetResMgr::sharedResMgr()->hasCallBack(nullptr, path.c_str()));
    }
}

// Index 50 lies past the end, so 632 is appended at position 1. Then 633 goes in at 0 and moves
// the others up: 633, 631, 632. Every insert or removal has to renumber the entries behind it,
// because later messages name items by bag index.
TEST_F(PushedChangesTest, BagIndicesFollowTheBagThroughInsertsAndRemovals) {
    // Appended past the end, then inserted in front.
    EXPECT_FALSE(pushItems({newItems({{itemRecord(631, 1, 1, 1000), 0}, {itemRecord(632, 2, 1, 1000), 50}}),
                            newItems({{itemRecord(633, 3, 1, 1000), 0}})}));
    EXPECT_EQ(bagMakeIds(), (std::vector<int>{633, 631, 632}));
    expectBagNumbered();
    EXPECT_FALSE(pushItems({records::itemElement(3, {i8(1), i32(0)})}));
    EXPECT_EQ(bagMakeIds(), (std::vector<int>{631, 632}));
    expectBagNumbered();
    // An insert in the middle: 631 keeps index 0 and 632 moves from 1 to 2.
    EXPECT_FALSE(pushItems({newItems({{itemRecord(634, 4, 1, 1000), 1}})}));
    EXPECT_EQ(bagMakeIds(), (std::vector<int>{631, 634, 632}));
    expectBagNumbered();
}

// The second record with id 77 must take the place of the first and not be added after it. The
// unrelated mercenary in front shows that the position is kept.
TEST_F(PushedChangesTest, AMercenarySentAgainIsReplacedInPlace) {
    xpYongBingDes* first = xpYongBingDes::create();
    first->id = 5;
    role()->m_pMercenaries->addObject(first);
    for (int level : {30, 31}) {
        records::MercenaryRecord record;
        record.level = level;
        MERCENARY_NewMercenary news;
        news.setData(records::write(record.rows()));
        EXPECT_FALSE(deliver(news));
        // Done between the two messages, so the line-up state belongs to the first object and has
        // to be carried over to its replacement.
        if (level == 30) role()->getMercenary(77)->setBattle(1);
    }
    ASSERT_EQ(role()->m_pMercenaries->count(), 2u);
    EXPECT_EQ(role()->m_pMercenaries->objectAtIndex(0), first);
    xpYongBingDes* held = role()->getMercenary(77);
    EXPECT_EQ(held->level, 31);
    EXPECT_EQ(held->getBattle(), 1);  // still in the line-up
    // A later update reaches the one record held.
    EXPECT_FALSE(pushItems({records::itemElement(30, {i32(77), i8(1), i8(48), i32(32)})}));
    // The update's last value, 32, becomes the level. Had the old record stayed in the list as
    // well, the update could have reached that one.
    EXPECT_EQ(role()->getMercenary(77)->level, 32);
    EXPECT_EQ(role()->getMercenary(77), role()->m_pMercenaries->objectAtIndex(1));
}

}  // namespace
