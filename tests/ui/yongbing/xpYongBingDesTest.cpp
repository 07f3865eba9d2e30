// The mercenary record: reading, its lists, buffs, skill updates and job names.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "gameunit/Skill.h"
#include "qor/base/qorNetResMgr.h"
#include "support/records/GameRecords.h"
#include "ui/role/xpColdTimeManagement.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

using records::i8;
using records::MercenaryRecord;
using records::RecordStream;
using records::Rows;

// Icon requests made while reading are dropped at once: no resource server.
class xpYongBingDesTest : public ::testing::Test {
  protected:
    // Objects from create() wait in the autorelease pool until this drain, so the raw pointers the
    // tests hold last to the end of a test.
    void TearDown() override { engine::PoolManager::drainMainPool(); }

    // A record read from the rows; the stream must be used up exactly.
    xpYongBingDes* loaded(const MercenaryRecord& record) {
        RecordStream in(record.rows());
        xpYongBingDes* mercenary = xpYongBingDes::create();
        mercenary->load(in.get());
        // The two checks catch opposite mistakes: reading too little leaves bytes over, reading
        // too much sets the over-read mark.
        EXPECT_EQ(in.left(), 0);
        EXPECT_FALSE(in.overRead());
        forget(mercenary);
        return mercenary;
    }
    // The icon requests of the record's equipment and skills are dropped.
    static void forget(xpYongBingDes* mercenary) {
        // Loading registers the equipment and skills as receivers of their icons. The requests are
        // cancelled while the objects still exist, before the pool is drained.
        for (const engine::Dictionary::Element& element : *mercenary->getEquipments()) {
            qorNetResMgr::sharedResMgr()->cancleCallBack(element.object);
        }
        for (int i = 0; i < mercenary->skills.length(); ++i) {
            // An empty slot keeps its place in the array as a null pointer.
            if (mercenary->skills[i].Ptr() != nullptr) {
                qorNetResMgr::sharedResMgr()->cancleCallBack(mercenary->skills[i].Ptr());
            }
        }
    }
    static Rows skill(int id, int kind, int slot) {
        records::SkillRecord record;
        record.id = id;
        record.kind = kind;
        record.slot = slot;
        return record.rows();
    }
};

TEST_F(xpYongBingDesTest, ReadsTheFixedFieldsAndEmptyLists) {
    xpYongBingDes* empty = xpYongBingDes::create();
    // Before any load the skill array is null. After loading a count of 0 it is an array of length
    // 0, as checked further down.
    EXPECT_TRUE(empty->skills.isNull());
    EXPECT_EQ(empty->getBattle(), 0);
    EXPECT_EQ(empty->power, 0);

    MercenaryRecord record;
    xpYongBingDes* mercenary = loaded(record);
    EXPECT_EQ(mercenary->id, 77);
    EXPECT_EQ(mercenary->name, "Ranger");
    EXPECT_EQ(mercenary->aniScaleLevel, 2);
    EXPECT_EQ(mercenary->description, "bold");
    EXPECT_EQ(mercenary->job, 12);
    EXPECT_EQ(mercenary->level, 30);
    // The record's default ints count up from 1000 in reading order, so a value tells its
    // position: 1002 is the third int and 1021 the 22nd. A skipped or swapped field shows up as a
    // neighbour's number.
    EXPECT_EQ(mercenary->power, 1000);
    EXPECT_EQ(mercenary->hp, 1002);
    EXPECT_EQ(mercenary->critDamage, 1018);
    EXPECT_EQ(mercenary->speed, 1021);
    // The 23rd to 26th ints: strength, wisdom, constitution, agility.
    EXPECT_EQ(mercenary->strength, 1022);
    EXPECT_EQ(mercenary->wisdom, 1023);
    EXPECT_EQ(mercenary->constitution, 1024);
    EXPECT_EQ(mercenary->agility, 1025);
    EXPECT_EQ(mercenary->stars, 3);
    EXPECT_EQ(mercenary->nextExp, 900);
    // The tail is read after the three lists, so its value also shows that they consumed the right
    // number of bytes.
    EXPECT_EQ(mercenary->tailValue, 4242);
    EXPECT_EQ(mercenary->getEquipments()->count(), 0u);
    EXPECT_EQ(mercenary->skills.length(), 0);
    EXPECT_EQ(mercenary->getBuffs()->count(), 0u);
    mercenary->setBattle(1);
    EXPECT_EQ(mercenary->getBattle(), 1);
}

TEST_F(xpYongBingDesTest, EquipmentOfOneSlotKeepsTheLast) {
    records::EquipmentRecord first;
    first.makeId = 1;
    first.slot = 4;
    records::EquipmentRecord second = first;
    second.makeId = 2;
    MercenaryRecord record;
    // Both pieces carry slot 4, which is the dictionary's key, so the second read replaces the
    // first and make id 2 remains.
    record.equipments = Rows{i8(2)} + first.rows() + second.rows();
    xpYongBingDes* mercenary = loaded(record);
    ASSERT_EQ(mercenary->getEquipments()->count(), 1u);
    EXPECT_EQ(static_cast<TOVRA::Equipment*>(mercenary->getEquipments()->objectForKey(4))->m_nMakeId, 2);
}

TEST_F(xpYongBingDesTest, SkillSlotsAndUpdates) {
    MercenaryRecord record;
    // After the count comes a byte for each slot: 1 with a skill behind it, or 0 for an empty
    // slot. Here skill 11 lands at index 0, nothing at index 1 and skill 12 at index 2.
    record.skills = Rows{i8(3), i8(1)} + skill(11, 2, 1) + Rows{i8(0), i8(1)} + skill(12, 3, 2);
    xpYongBingDes* mercenary = loaded(record);
    ASSERT_EQ(mercenary->skills.length(), 3);
    EXPECT_EQ(mercenary->skills[1].Ptr(), nullptr);
    EXPECT_EQ(mercenary->findSkillById(12), mercenary->skills[2].Ptr());
    EXPECT_EQ(mercenary->findSkillById(13), nullptr);

    TOVRA::Skill* same = TOVRA::Skill::create();
    // The id differs from the 12 it replaces, which shows that the match does not go by id.
    same->m_nId = 20;
    same->m_uKind = 3;
    same->m_uSlot = 2;
    mercenary->updateSkill(same);  // kind and position of the third slot
    ASSERT_EQ(mercenary->skills.length(), 3);
    EXPECT_EQ(mercenary->skills[2].Ptr(), same);

    TOVRA::Skill* other = TOVRA::Skill::create();
    other->m_uKind = 3;
    // No entry has kind 3 with slot 9, so the skill is appended at index 3. The empty entry at
    // index 1 is not filled.
    other->m_uSlot = 9;
    mercenary->updateSkill(other);
    ASSERT_EQ(mercenary->skills.length(), 4);
    EXPECT_EQ(mercenary->skills[1].Ptr(), nullptr);
    EXPECT_EQ(mercenary->skills[3].Ptr(), other);

    // The array is still null here, and the update has to create it with one entry.
    xpYongBingDes* unread = xpYongBingDes::create();
    unread->updateSkill(other);
    ASSERT_EQ(unread->skills.length(), 1);
    EXPECT_EQ(unread->skills[0].Ptr(), other);
}

TEST_F(xpYongBingDesTest, NegativeSkillCountReadsNone) {
    MercenaryRecord record;
    // The count is a signed byte, so -2 must not be taken as 254. Reading goes on with the buffs
    // right behind it, which the one buff and the tail confirm.
    record.skills = {i8(-2)};
    record.buffs = Rows{i8(1)} + records::BuffRecord().rows();
    xpYongBingDes* mercenary = loaded(record);
    EXPECT_EQ(mercenary->skills.length(), 0);
    EXPECT_EQ(mercenary->getBuffs()->count(), 1u);
    EXPECT_EQ(mercenary->tailValue, 4242);
}

TEST_F(xpYongBingDesTest, CutListsStopAtTheFirstCutEntry) {
    MercenaryRecord record;
    record.buffs = Rows{i8(3)} + records::BuffRecord().rows();
    const DynArray<signed char> bytes = records::write(record.rows());
    // The list promises three buffs and holds one. Without the cut, the four tail bytes would be
    // read as the start of the second buff. The loaded() helper does not fit here because it
    // expects no over-read.
    RecordStream in(bytes, bytes.length() - 4);  // no tail: then the second buff is cut
    xpYongBingDes* mercenary = xpYongBingDes::create();
    mercenary->load(in.get());
    EXPECT_EQ(mercenary->getBuffs()->count(), 1u);
    EXPECT_TRUE(in.overRead());
}

TEST_F(xpYongBingDesTest, BuffsOnePerKind) {
    xpColdTimeManagement* panel = xpColdTimeManagement::shareColdTimeManagement();
    // The panel is shared and its counter may carry builds from earlier tests, so only the
    // increase is compared.
    const int builds = panel->getMerBuffPanelBuilds();
    xpYongBingDes* mercenary = xpYongBingDes::create();
    mercenary->id = 9;
    // The fields are set before addBuff, which decides by them whether the buff is kept. The buff
    // is returned so that the tests can check its identity and the mercenary id written into it.
    auto add = [&](int kind, int64_t remaining, int64_t second) {
        TOVRA::Buff* buff = TOVRA::Buff::create();
        buff->m_cKind = static_cast<signed char>(kind);
        buff->m_llRemainSeconds = remaining;
        buff->m_llSecondValue = second;
        mercenary->addBuff(buff);
        return buff;
    };
    TOVRA::Buff* first = add(2, 10, 0);
    EXPECT_EQ(first->m_nMerId, 9);
    add(1, 50, 0);  // kind 1 with no second value: not kept
    EXPECT_EQ(mercenary->getBuffs()->count(), 1u);
    // Kind 1 is kept for its second value even with no time remaining.
    add(1, 0, 3);
    // The newer buff of kind 2 takes the place of the first but goes to the end, so the list is
    // now kind 1, then kind 2.
    TOVRA::Buff* newer = add(2, 5, 0);
    ASSERT_EQ(mercenary->getBuffs()->count(), 2u);
    EXPECT_EQ(mercenary->getBuffs()->lastObject(), newer);
    // With no time remaining, a buff of kind 2 removes the one before it and is not kept itself,
    // whatever its second value. Only kind 1 is left.
    add(2, 0, 7);
    ASSERT_EQ(mercenary->getBuffs()->count(), 1u);
    EXPECT_EQ(static_cast<TOVRA::Buff*>(mercenary->getBuffs()->objectAtIndex(0))->m_cKind, 1);
    // All five adds rebuilt the panel, including the two whose buff was not kept.
    EXPECT_EQ(panel->getMerBuffPanelBuilds(), builds + 5);
}

TEST_F(xpYongBingDesTest, SpecialSkillName) {
    // The category goes into byteE: the name of a skill of category 3 is reported, that of
    // category 2 is not.
    auto special = [](int id, int category, const char* name) {
        records::SkillRecord record;
        record.id = id;
        record.byteE = category;
        record.name = name;
        return record.rows();
    };
    const std::string none = u8"此佣兵无绝技";
    struct Case {
        const char* name;
        Rows skills;  // empty: a record never read
        std::string expected;
    };
    // In the first case the search has to pass an empty slot and a skill of category 2 before it
    // finds the special one at index 2.
    const Case cases[] = {
        {"after an empty slot", Rows{i8(3), i8(0), i8(1)} + special(1, 2, "Cleave") + Rows{i8(1)} +
                                    special(2, 3, u8"狂怒"),
         u8"狂怒"},
        {"no special skill", Rows{i8(1), i8(1)} + special(1, 2, "Cleave"), none},
        {"no skills", Rows{i8(0)}, none},
        {"never read", Rows{}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xpYongBingDes* mercenary = xpYongBingDes::create();
        // Without rows the mercenary stays as created, with a null skill array that the name
        // lookup must cope with.
        if (!c.skills.empty()) {
            MercenaryRecord record;
            record.skills = c.skills;
            mercenary = loaded(record);
        }
        EXPECT_EQ(mercenary->getSpecialName(), c.expected);
    }
}

TEST_F(xpYongBingDesTest, JobNames) {
    xpYongBingDes* mercenary = xpYongBingDes::create();
    // Job -1 gives the same name as 16, so a negative job still yields a name.
    const std::pair<int, const char*> cases[] = {
        {12, u8"游侠"}, {16, u8"战士"}, {-1, u8"战士"}, {9, u8"法师转职1"}};
    for (const auto& c : cases) {
        mercenary->job = static_cast<signed char>(c.first);
        EXPECT_EQ(mercenary->getJob(), c.second) << c.first;
    }
}

}  // namespace
