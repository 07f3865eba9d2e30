// The player role: defaults, the lists and the rules they keep, the look by
// sex and job, the icon and money texts and the scene queries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/scene/Node.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "gameunit/Friend.h"
#include "gameunit/GameItem.h"
#include "gameunit/ItemPrice.h"
#include "gameunit/Pet.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Reputation.h"
#include "gameunit/Requirement.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "gameunit/Task.h"
#include "net/protocol/Segment.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "scene/SceneLoader.h"
#include "support/records/GameRecords.h"
#include "ui/guide/xpEquipmentTipsNode.h"
#include "ui/role/xpColdTimeManagement.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

using records::ItemRecord;
using records::RecordStream;
using TOVRA::Equipment;
using TOVRA::GameItem;
using TOVRA::Role;
using TOVRA::Task;

// A role of its own, as shareRole builds it.
struct FreshRole : Role {};

// The tests share this one role, so what a test leaves in it would reach the next one unless
// reset() clears it.
Role* role() {
    return Role::shareRole();
}

// Runs on the shared role, emptied by reset() on both sides of a test. The builders below set just
// the fields a test depends on and leave the others at the values create() gives them.
class RoleTest : public recordtest::RecordFixture {
  protected:
    // The role is emptied once the record fixture is up, and in TearDown() before that fixture
    // goes, because reset() still uses the resource manager and the shared data.
    void SetUp() override {
        RecordFixture::SetUp();
        reset();
    }
    void TearDown() override {
        reset();
        RecordFixture::TearDown();
    }
    // Puts back the parts of the role and of the shared data that the tests change. Fields not
    // listed here, such as the current title or the effect type, keep their value from one test to
    // the next.
    static void reset() {
        Role* r = role();
        // Pending icon requests are cancelled while the items are still in the lists, since
        // afterwards nothing here leads to them any more.
        for (engine::Array* list : {r->m_pBagItems, r->m_pBankItems}) {
            for (engine::Object* entry : *list) qorNetResMgr::sharedResMgr()->cancleCallBack(entry);
        }
        for (engine::Array* list : {r->m_pBagItems, r->m_pBankItems, r->m_pFriends, r->m_pMercenaries,
                                    r->m_pTitles, r->TaskArr, r->m_pSkills, r->m_pPets, r->m_pBuffs}) {
            list->removeAllObjects();
        }
        // Worn equipment is kept by slot in a dictionary, so it is not part of the loop over the
        // arrays.
        r->m_pEquipments->removeAllObjects();
        r->setRandomTask(nullptr);
        r->setCurMainTask(nullptr);
        r->setLastMainTask(nullptr);
        r->setAllShineMakeIdToNull();
        // Gives back the reference that the test of the better equipment takes. Clearing the
        // pointer keeps the next reset from releasing it a second time.
        if (r->m_pEquipTipsNode != nullptr) r->m_pEquipTipsNode->release();
        r->m_pEquipTipsNode = nullptr;
        r->m_nJob = 0;
        r->m_nSex = 0;
        r->m_nLevel = 0;
        r->m_nBagCapacity = 0;
        r->m_nHp = r->m_nMaxHp = r->m_nMp = r->m_nMaxMp = 0;
        r->m_nMaxHp = 0;
        qorSharedData::sharedData()->setGotoTask(nullptr);
        qorSharedData::sharedData()->setHaveReceiveTask(false);
        qorSharedData::sharedData()->setHaveTaskFinish(false);
        // Property changes still queued for display would otherwise show up in the test that
        // compares the whole queue.
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement()->clearChanges();
    }

    // The arguments run kind, make id, item id, and the two ids are easily swapped. The count is
    // stored in 16 bits, so 32767 is the largest that survives.
    static GameItem* item(int kind, int makeId, int itemId, int count = 1) {
        GameItem* entry = GameItem::create();
        entry->m_nKind = kind;
        entry->m_nMakeId = makeId;
        entry->m_nItemId = itemId;
        entry->m_nCount = static_cast<short>(count);
        return entry;
    }
    // The job mask has one bit per job, so 1 << 4 admits job 4. With mask 0 the piece is not tied
    // to a job.
    static Equipment* equipment(int makeId, int slot, int power, int jobMask = 0) {
        Equipment* entry = Equipment::create();
        entry->m_nMakeId = makeId;
        entry->m_cSlot = static_cast<signed char>(slot);
        entry->m_nBattlePower = power;
        entry->m_nJobMask = jobMask;
        return entry;
    }
    // The map is not a field of the task but of its goal. With -1 the task gets no goal at all.
    static Task* task(int id, int sortOrder, int style, int mapId = -1) {
        Task* entry = Task::create();
        entry->m_nTaskId = id;
        entry->m_nSortOrder = sortOrder;
        entry->m_nStyle = style;
        if (mapId != -1) {
            TOVRA::Requirement* goal = TOVRA::Requirement::create();
            goal->m_nMapId = static_cast<short>(mapId);
            entry->getRequirements()->addObject(goal);
        }
        return entry;
    }
    // Copies into a vector so that a whole list can be compared, and printed on failure, in one
    // expectation.
    static std::vector<int> ids(const DynArray<int>& values) {
        std::vector<int> out;
        for (int i = 0; i < values.length(); ++i) out.push_back(values[i]);
        return out;
    }
    // The shared list holds boxed integers, so the cast relies on nothing else having been put
    // into it.
    static std::vector<int> mapList() {
        std::vector<int> out;
        for (engine::Object* object : *qorSharedData::sharedData()->getTaskMapIdArr()) {
            out.push_back(static_cast<engine::Integer*>(object)->getValue());
        }
        return out;
    }
};

// Uses a new role because the shared one has already been through reset() and other tests, which
// would hide a wrong default.
TEST_F(RoleTest, FreshRoleHasTheDefaults) {
    FreshRole* fresh = new FreshRole();
    EXPECT_EQ(fresh->getClassType(), TOVRA::BaseUnit::kRole);
    EXPECT_EQ(fresh->getPixelX(), -100);
    EXPECT_EQ(fresh->getPixelY(), -100);
    EXPECT_EQ(fresh->getDir(), 1);
    // -1 means that the slot has no marked item.
    for (int mark : fresh->m_arrShineMakeId) EXPECT_EQ(mark, -1);
    ASSERT_EQ(fresh->m_arrRewardIconShow.length(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fresh->m_arrRewardIconShow[i], 1);
    // Paired with names so that a failure says which field is wrong.
    const std::vector<std::pair<const char*, int> > values = {
        {"title", fresh->m_nCurTitleId},
        {"door", fresh->TouchDoorId},
        {"load ui", fresh->m_bLoadUi},
        {"close auto route", fresh->m_bCommandCloseAutoRoute},
        {"auto route", fresh->m_bAutoRoute},
        {"press search", fresh->IsPressAutoSearch},
        {"job", fresh->m_nJob},
        {"level", fresh->m_nLevel},
        {"gold", fresh->m_nGold},
        {"max hp", fresh->m_nMaxHp},
        {"vip", fresh->m_nVipLevel},
        {"first guide", fresh->m_bFirstGuideDone},
        {"icons changed", fresh->m_bRewardIconChanged}};
    // Matched to the table above by position. The loop runs over that table's 13 entries, so a
    // field added there needs its value here.
    const std::vector<int> expected = {-1, -1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].second, expected[i]) << values[i].first;
    for (engine::Array* list : {fresh->m_pBagItems, fresh->m_pBankItems, fresh->m_pFriends,
                                fresh->m_pMercenaries, fresh->m_pEquipChanges, fresh->m_pTitles,
                                fresh->TaskArr, fresh->m_pSkills, fresh->m_pPets, fresh->m_pBuffs}) {
        // Stops before the count is read through a null list.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0u);
    }
    EXPECT_EQ(fresh->m_pEquipments->count(), 0u);
    EXPECT_EQ(fresh->getRandomTask(), nullptr);
    EXPECT_EQ(fresh->getCurMainTask(), nullptr);
    EXPECT_EQ(fresh->m_pEquipTipsNode, nullptr);
    EXPECT_TRUE(fresh->m_pTargetUnit.isNull());
    fresh->release();
}

// The holder takes a reference when the role is added and gives it back when it is destroyed. The
// shared role must have one of its own, or the next shareRole() would hand out a dead object.
TEST_F(RoleTest, SharedRoleOutlivesANodeHoldingIt) {
    Role* shared = Role::shareRole();
    EXPECT_EQ(shared, Role::shareRole());
    engine::Node* holder = new engine::Node();
    holder->addChild(shared);
    // This was the holder's only reference, so it is destroyed here and detaches its child.
    holder->release();
    EXPECT_EQ(Role::shareRole(), shared);
    EXPECT_EQ(shared->getParent(), nullptr);
    // Writing and reading a field shows that the object is still usable and not merely at the same
    // address.
    shared->setMapId(3);
    EXPECT_EQ(shared->getMapId(), 3);
}

// Counts references through four calls per setter: set, set the same again, replace, clear.
TEST_F(RoleTest, ObjectSettersRetainTheNewAndReleaseTheOld) {
    Task* first = Task::create();
    Task* second = Task::create();
    // Taken before the first setter runs, so the checks do not depend on how many references
    // create() leaves.
    const unsigned int base = first->retainCount();
    using Setter = void (Role::*)(Task*);
    for (Setter set : {&Role::setRandomTask, &Role::setLastMainTask, &Role::setCurMainTask}) {
        (role()->*set)(first);
        (role()->*set)(first);
        // Setting the same task twice still adds one reference. A setter that only retained would
        // give base + 2.
        EXPECT_EQ(first->retainCount(), base + 1);
        (role()->*set)(second);
        EXPECT_EQ(first->retainCount(), base);
        EXPECT_EQ(second->retainCount(), base + 1);
        (role()->*set)(nullptr);
        EXPECT_EQ(second->retainCount(), base);
    }
}

// Runs the same steps on both lists, so the two sets of methods must keep the same rules for
// position, count and removal.
TEST_F(RoleTest, BagAndBankAddFindAndRemove) {
    for (bool bank : {false, true}) {
        SCOPED_TRACE(bank ? "bank" : "bag");
        engine::Array* list = bank ? role()->m_pBankItems : role()->m_pBagItems;
        auto add = [&](GameItem* entry, int index) {
            bank ? role()->addBankItem(entry, index) : role()->addItem(entry, index);
        };
        // An item with count 0 is not taken in.
        add(item(3, 1, 5, 0), -1);
        EXPECT_EQ(list->count(), 0u);
        add(item(3, 1, 5), -1);    // item id 5 of kind 3
        add(item(3, 5, 9), 7);     // outside: appended
        add(item(1, 5, 5, 4), 0);  // inside: inserted first
        // The list is now kind 1 with item id 5, kind 3 with item id 5, kind 3 with item id 9.
        ASSERT_EQ(list->count(), 3u);
        // Despite its name this is the entry at index 1, the first one that was really added: kind
        // 3, item id 5.
        GameItem* third = static_cast<GameItem*>(list->objectAtIndex(1));
        if (bank) {
            // The entry in front has the same item id but kind 1, so the search has to compare
            // both.
            EXPECT_EQ(role()->findItemInBank(5, 3), third);
            EXPECT_EQ(role()->findItemInBankByIndex(3), nullptr);
            EXPECT_EQ(role()->getBankItemTotal(5, 3), 1);
        } else {
            EXPECT_EQ(role()->findItem(5, 3), third);
            // With 1 as the last argument the only match is passed over and nothing is found.
            EXPECT_EQ(role()->findItem(5, 3, 1), nullptr);
            EXPECT_EQ(role()->findItemByIndex(-1), nullptr);
            EXPECT_EQ(role()->findItemByIndex(3), nullptr);
            // Without a kind the counts of both entries with item id 5 are added: 4 + 1 = 5. With
            // kind 1 only the 4 count. findItems() counts entries instead, hence 2.
            EXPECT_EQ(role()->getItemCount(5), 5);
            EXPECT_EQ(role()->getItemTotal(5, 1), 4);
            EXPECT_EQ(role()->findItems(5)->count(), 2u);
        }
        // Removal goes by index and returns the entry, so the caller can still use it.
        GameItem* removed = bank ? role()->removeItemInBank(1) : role()->removeItem(1);
        EXPECT_EQ(removed, third);
        EXPECT_EQ(list->count(), 2u);
        // Two entries are left, so index 5 is outside and gives null instead of removing
        // something.
        EXPECT_EQ(bank ? role()->removeItemInBank(5) : role()->removeItem(5), nullptr);
    }
}

// An item of kind 0 that is not yet an Equipment is replaced by an Equipment copy when added, so
// the caller must go on with the pointer addItem() returns. The test follows the icon request from
// the original to that copy.
TEST_F(RoleTest, PlainEquipmentIsAddedAsAnEquipmentCopyThatWaitsForTheIcon) {
    ItemRecord record;
    record.kind = 0;
    record.makeId = 5;
    record.withPrices(1, records::diamondPrice(12));
    RecordStream in(record.rows());
    GameItem* plain = new GameItem();  // the reader's: kept past the frames below
    ASSERT_TRUE(plain->load(in.get()));
    // Balances the new above. The retain after it keeps the item alive while frames run, until the
    // release further down.
    plain->autorelease();
    plain->retain();
    GameItem* kept = role()->addItem(plain, -1);
    EXPECT_EQ(kept, role()->findItem(5, 0));
    // An item of kind 0 built by hand, without a record or an icon request behind it, is converted
    // as well.
    kept = role()->addItem(item(0, 6, 6), -1);
    EXPECT_EQ(kept, role()->findItem(6, 0));
    Equipment* worn = equipment(7, 1, 1);
    EXPECT_EQ(role()->addItem(worn, -1), worn);  // already equipment: kept as it is
    // Kind 2 is not equipment, so this one must stay a plain item.
    role()->addItem(item(2, 8, 8), -1);

    // The cast succeeds only if the bag holds a real Equipment and not the plain item.
    auto* copy = dynamic_cast<Equipment*>(role()->findItem(5, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(static_cast<GameItem*>(copy), plain);
    EXPECT_EQ(copy->getPriceList(), plain->getPriceList());
    // The icon request went with the copy: the picture lands in the bag.
    EXPECT_TRUE(mgr()->hasCallBack(copy));
    EXPECT_FALSE(mgr()->hasCallBack(plain));
    // The picture arrives through the frame loop. The loop ends once it is there and gives up
    // after five frames.
    for (int i = 0; i < 5 && !copy->getResReady(); ++i) frame();
    EXPECT_TRUE(copy->getResReady());
    EXPECT_NE(copy->getIconSprite(), nullptr);
    // Since the request has moved, the original never receives a picture.
    EXPECT_FALSE(plain->getResReady());
    plain->release();
    EXPECT_EQ(dynamic_cast<Equipment*>(role()->findItem(8, 2)), nullptr);
    // The two copies and the piece that was equipment from the start; the item of kind 2 is left
    // out.
    EXPECT_EQ(role()->equipmentInBag()->count(), 3u);
}

// Pushes the sums to the ends of the 32-bit range and the lists past their limits, because counts
// and powers come from the server and may have extreme values.
TEST_F(RoleTest, SumsOfServerValuesStayInRangeAndTheListsBounded) {
    auto mercenary = [](int id, int power, bool battle) {
        xpYongBingDes* entry = xpYongBingDes::create();
        entry->id = id;
        entry->power = power;
        entry->setBattle(battle ? 1 : 0);
        role()->m_pMercenaries->addObject(entry);
    };
    // The role's own power is the total less the mercenaries in battle. INT32_MIN - 1 and
    // INT32_MAX + 1 would wrap, so the result has to stop at the limit; the plain case is 1000 -
    // 400 - 100 = 500.
    const struct {
        int power;
        std::vector<int> lineUp;
        int expected;
    } kPowers[] = {{INT32_MIN, {1}, INT32_MIN}, {INT32_MAX, {-1}, INT32_MAX}, {1000, {400, 100}, 500}};
    for (const auto& c : kPowers) {
        SCOPED_TRACE(c.power);
        role()->m_pMercenaries->removeAllObjects();
        role()->m_nPower = c.power;
        int id = 0;
        for (int power : c.lineUp) mercenary(++id, power, true);
        // Not in battle, so its 77 must not be subtracted.
        mercenary(++id, 77, false);
        EXPECT_EQ(role()->getSelfPower(), c.expected);
    }

    // More full stacks than the bag and the bank hold.
    const int offered = 65538;
    for (int i = 0; i < offered; ++i) {
        role()->addItem(item(1, i, 5, 32767), -1);
        role()->addBankItem(item(1, i, 5, 32767), -1);
    }
    // Asserted, because the loop further down reads the items by index up to this limit.
    ASSERT_EQ(role()->m_pBagItems->count(), static_cast<unsigned int>(Role::kMaxBagItems));
    ASSERT_EQ(role()->m_pBankItems->count(), static_cast<unsigned int>(Role::kMaxBankItems));
    // A full bag refuses the item and reports it with null.
    EXPECT_EQ(role()->addItem(item(1, offered, 5, 1), -1), nullptr);
    // Even 65538 stacks of 32767 add up to 2147483646, which still fits in an int, so the expected
    // product does not overflow.
    EXPECT_EQ(role()->getItemCount(5), Role::kMaxBagItems * 32767);
    EXPECT_EQ(role()->getItemTotal(5, 1), Role::kMaxBagItems * 32767);
    EXPECT_EQ(role()->getBankItemTotal(5, 1), Role::kMaxBankItems * 32767);
    // Negative counts are set afterwards, on items already in the bag, to take the sum to the
    // other end of the range.
    for (int i = 0; i < Role::kMaxBagItems; ++i) role()->findItemByIndex(i)->setCount(-32768);
    EXPECT_EQ(role()->getItemCount(5), Role::kMaxBagItems * -32768);

    // Capacities: the low 16 bits, negative as 0.
    const struct {
        int32_t sent;
        int16_t kept;
    } kCapacities[] = {{48, 48}, {-5, 0}, {0x10005, 5}, {0x8000, 0}, {INT32_MIN, 0}, {32767, 32767}};
    // 0x10005 keeps its low half, 5. 0x8000 read as 16 bits is -32768 and becomes 0, and INT32_MIN
    // has a low half of 0.
    for (const auto& c : kCapacities) EXPECT_EQ(Role::capacityOf(c.sent), c.kept) << c.sent;
}

// Full means more entries than cells: 20 items in 20 cells answer false, the 21st makes it true.
// addItem() itself does not look at the capacity and still takes that item.
TEST_F(RoleTest, BagIsFullOnlyPastItsCells) {
    role()->m_nBagCapacity = 20;
    for (int i = 0; i < 20; ++i) role()->addItem(item(1, i, i), -1);
    EXPECT_FALSE(role()->isBagFull());
    role()->addItem(item(1, 20, 20), -1);
    EXPECT_TRUE(role()->isBagFull());
}

// The block announces two records but ends inside the second. The first must be kept, and the
// broken one must not leave a half-filled entry.
TEST_F(RoleTest, ReRangeKeepsOnlyRecordsReadWhole) {
    ItemRecord first;
    first.makeId = 1;
    ItemRecord second;
    second.makeId = 2;
    const DynArray<signed char> whole =
        records::write(records::Rows{records::i16(2)} + first.rows() + second.rows());
    // The flag at the head of the message chooses the list: 0 refills the bag, 1 the bank.
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        // Three bytes short, so the second record begins but cannot be read to its end.
        DynArray<signed char> cut(whole.getPtr(), whole.length() - 3);
        TOVRA::Segment out(20, 1);
        out.writeInt(flag);
        out.writeBytes(cut);
        // The packet is flushed before its bytes are taken, then read through a second segment
        // that is reset to its start, as the handler would get it.
        out.flush();
        DynArray<signed char> packet = out.getData();
        TOVRA::Segment in(packet);
        in.reset();
        role()->reRangeItem(&in);
        engine::Array* list = flag != 0 ? role()->m_pBankItems : role()->m_pBagItems;
        ASSERT_EQ(list->count(), 1u);
        EXPECT_EQ(static_cast<GameItem*>(list->objectAtIndex(0))->m_nMakeId, 1);
    }
}

// Follows the mark of slot 6 while pieces enter and leave the bag. The role has job 4 and wears a
// piece of power 100 there, so a piece must fit the job, beat the worn one and not be beaten by
// another in the bag.
TEST_F(RoleTest, BetterEquipmentMarks) {
    role()->m_pEquipTipsNode = xpEquipmentTipsNode::create();
    // The role's field is a plain pointer here, so the test takes the reference itself; reset()
    // releases it.
    role()->m_pEquipTipsNode->retain();
    xpEquipmentTipsNode* popup = role()->m_pEquipTipsNode;
    role()->m_nJob = 4;
    role()->m_pEquipments->setObject(equipment(90, 6, 100), 6);

    // The mask 1 << 8 admits job 8 and not job 4, so not even power 500 earns a mark.
    Equipment* otherJob = equipment(1, 6, 500, 1 << 8);
    role()->addItem(otherJob, -1);
    role()->updateBagShine(otherJob);
    EXPECT_EQ(role()->m_arrShineMakeId[6], -1);  // outside the job mask

    Equipment* weak = equipment(2, 6, 200, 1 << 4);
    role()->addItem(weak, -1);
    role()->updateBagShine(weak);
    EXPECT_EQ(role()->m_arrShineMakeId[6], -1);  // the other job's piece is stronger

    // Index 0 is the other job's piece, the first one added. With it gone, 200 beats the worn 100
    // and the mark goes to make id 2.
    role()->removeItem(0);
    role()->updateBagShine(weak);
    EXPECT_EQ(role()->m_arrShineMakeId[6], 2);
    // No job mask, so it suits job 4, and 300 beats the 200 marked before.
    Equipment* strong = equipment(3, 6, 300);
    role()->addItem(strong, -1);
    role()->updateBagShine(strong);
    EXPECT_EQ(role()->m_arrShineMakeId[6], 3);  // replaces the earlier mark
    // The cell shines when the mark of the item's slot equals its make id, so the replaced piece
    // stops shining by itself.
    EXPECT_TRUE(role()->bShineGezi(strong));
    EXPECT_FALSE(role()->bShineGezi(weak));

    // Nothing is worn in slot 10. The piece is handed to the prompt, but it gets no mark in the
    // array.
    Equipment* mount = equipment(4, 10, 50);
    role()->addItem(mount, -1);
    role()->updateBagShine(mount);
    // The prompt waits with one item per slot, the later one of a slot in
    // place of the earlier, and counts every item handed to it.
    EXPECT_EQ(popup->getWaitCount(), 3);
    // Three items were handed over, two of them for slot 6, so two slots are left waiting.
    ASSERT_EQ(popup->getWaitDict()->count(), 2u);
    EXPECT_EQ(popup->getWaitDict()->objectForKey(6), strong);
    EXPECT_EQ(popup->getWaitDict()->objectForKey(10), mount);
    for (int mark : role()->m_arrShineMakeId) EXPECT_NE(mark, 4);

    // Takes the make id, not the slot, and clears the mark that holds it.
    role()->changeToUnShineState(3);
    EXPECT_EQ(role()->m_arrShineMakeId[6], -1);
}

// A piece counts as better when it beats what the role or a mercenary wears in the same slot.
// Equal power is not better, and a slot where nobody wears anything gives false.
TEST_F(RoleTest, CompareEquipmentLooksAtRoleAndMercenaries) {
    role()->m_pEquipments->setObject(equipment(90, 6, 100), 6);
    xpYongBingDes* mercenary = xpYongBingDes::create();
    mercenary->getEquipments()->setObject(equipment(91, 7, 100), 7);
    role()->m_pMercenaries->addObject(mercenary);
    EXPECT_TRUE(role()->compareEquipment(equipment(1, 6, 101)));
    EXPECT_FALSE(role()->compareEquipment(equipment(1, 6, 100)));
    // The role's own slot 7 is empty, so this answer comes from the mercenary's piece.
    EXPECT_TRUE(role()->compareEquipment(equipment(1, 7, 150)));
    EXPECT_FALSE(role()->compareEquipment(equipment(1, 8, 150)));
}

// The bag order matters: index 0 fits job 4, 1 needs level 20, 2 is no equipment, 3 fits job 8.
// For the role, with job 4 and level 10, only index 0 qualifies, so both search directions must
// agree on it.
TEST_F(RoleTest, GuideLookupsScanByJobAndLevel) {
    role()->m_nJob = 4;
    role()->m_nLevel = 10;
    Equipment* high = equipment(1, 0, 1);
    high->m_nRequiredLevel = 20;
    Equipment* forJob = equipment(2, 0, 1, 1 << 4);
    Equipment* otherJob = equipment(3, 0, 1, 1 << 8);
    // The casts give the list one element type, since it mixes Equipment and GameItem pointers.
    for (GameItem* entry : {static_cast<GameItem*>(forJob), static_cast<GameItem*>(high), item(1, 9, 9),
                            static_cast<GameItem*>(otherJob)}) {
        role()->addItem(entry, -1);
    }
    EXPECT_EQ(role()->firstEquipIndex(nullptr), 0);
    EXPECT_EQ(role()->firstEquipIndexR(nullptr), 0);
    // With -1 for job and level the answer is the last piece of equipment in the bag.
    EXPECT_EQ(role()->getEquipmentIndexForGuide(-1, -1), 3);
    // For job 8 and level 30 the piece at index 1 is within the level as well, but the later one
    // at index 3 is returned.
    EXPECT_EQ(role()->getEquipmentForGuide(8, 30), otherJob);
    xpYongBingDes* mercenary = xpYongBingDes::create();
    mercenary->job = 8;
    mercenary->level = 5;
    EXPECT_EQ(role()->getEquipmentForGuide(mercenary), otherJob);
    // Scanning from the front for the mercenary, index 0 fails on the job, index 1 on the level
    // (20 against 5) and index 2 is no equipment.
    EXPECT_EQ(role()->firstEquipIndex(mercenary), 3);
}

// Style 0 marks a main task. Tasks 2 and 3 come first with sort orders 1 and 2, then task 1 with
// style 1.
TEST_F(RoleTest, OrderTasksMainTasksFirstBySortOrder) {
    role()->TaskArr->addObject(task(1, 3, 1));
    role()->TaskArr->addObject(task(2, 1, 0));
    role()->TaskArr->addObject(task(3, 2, 0));
    role()->orderTasks();
    EXPECT_EQ(ids(role()->getTaskIds()), (std::vector<int>{2, 3, 1}));
}

// Follows three tasks through the role: a main task that is replaced, a side task, and a random
// one. After each change the shared map list must match what the role holds.
TEST_F(RoleTest, AddAndRemoveTasks) {
    role()->addTask(task(1, 2, 0, 7));
    role()->addTask(task(2, 1, 1, 8));
    Task* replacement = task(1, 3, 0, 9);
    // Same id as the first task, so it takes that one's place instead of becoming a third entry.
    role()->addTask(replacement);
    EXPECT_EQ(ids(role()->getTaskIds()), (std::vector<int>{1, 2}));
    EXPECT_EQ(role()->findTask(1), replacement);
    EXPECT_TRUE(qorSharedData::sharedData()->getHaveReceiveTask());

    // Style 5 goes to the random task's own field and not into the list. That is why getTaskByID()
    // misses it while findTask() sees it.
    Task* random = task(5, 0, 5, 4);
    role()->addTask(random);
    EXPECT_EQ(role()->getRandomTask(), random);
    EXPECT_EQ(role()->getTaskByID(5), nullptr);
    EXPECT_EQ(role()->findTask(5), random);
    // The main task's map stands first, then the other listed task, then the random one.
    EXPECT_EQ(mapList(), (std::vector<int>{9, 8, 4}));
    EXPECT_EQ(Role::getAcceptMainTask(), replacement);

    role()->setCurMainTask(replacement);
    role()->removeTask(1, true);
    // Removing the current main task clears the field but remembers the task as the last main one.
    EXPECT_EQ(role()->getCurMainTask(), nullptr);
    EXPECT_EQ(role()->getLastMainTask(), replacement);
    EXPECT_TRUE(qorSharedData::sharedData()->getHaveTaskFinish());
    // With the main task gone its leading place is kept and holds -1, so the other maps do not
    // move up.
    EXPECT_EQ(mapList(), (std::vector<int>{-1, 8, 4}));
    role()->removeTask(5, false);
    EXPECT_EQ(role()->getRandomTask(), nullptr);
    EXPECT_EQ(mapList(), (std::vector<int>{-1, 8}));
}

// Three states of the task being walked to: held and under way, held but finished, and not held.
// It survives the update only in the first.
TEST_F(RoleTest, GlobalDataDropsAFinishedOrLostGotoTask) {
    Task* held = task(1, 0, 1, 3);
    role()->TaskArr->addObject(held);
    qorSharedData::sharedData()->setGotoTask(held);
    Task::updateGlobalData();
    EXPECT_EQ(qorSharedData::sharedData()->getGotoTask(), held);
    // State 3 is finished. The task is still in the list, so here the state alone causes the drop.
    held->setState(3);
    Task::updateGlobalData();
    EXPECT_EQ(qorSharedData::sharedData()->getGotoTask(), nullptr);
    EXPECT_EQ(mapList(), (std::vector<int>{-1}));  // finished: no map
    // Never added to the role, so it is dropped although it is not finished.
    qorSharedData::sharedData()->setGotoTask(task(9, 0, 1));
    Task::updateGlobalData();
    EXPECT_EQ(qorSharedData::sharedData()->getGotoTask(), nullptr);
}

// Titles are sorted by falling id; friends by falling last argument, with equal ones kept in the
// order they were added.
TEST_F(RoleTest, TitlesAndFriendsOrderStably) {
    for (int id : {1, 3, 2}) {
        TOVRA::Reputation* title = TOVRA::Reputation::create();
        title->m_nId = id;
        EXPECT_TRUE(role()->addTitle(title));
    }
    std::vector<int> titles;
    for (engine::Object* o : *role()->m_pTitles) titles.push_back(static_cast<TOVRA::Reputation*>(o)->m_nId);
    EXPECT_EQ(titles, (std::vector<int>{3, 2, 1}));
    TOVRA::Reputation* again = TOVRA::Reputation::create();
    again->m_nId = 3;
    // False says that the id was already there. The new object still replaces the old one, as the
    // check of the current title shows, and the count stays 3.
    EXPECT_FALSE(role()->addTitle(again));
    EXPECT_EQ(role()->m_pTitles->count(), 3u);
    // The current title id is still -1 here, which matches no title.
    EXPECT_EQ(role()->getCurrTitle(), nullptr);
    role()->m_nCurTitleId = 3;
    EXPECT_EQ(role()->getCurrTitle(), again);
    // reset() does not touch this field, so the test puts the default back itself.
    role()->m_nCurTitleId = -1;

    role()->addFriend(10, String("a"), 0, 0);
    role()->addFriend(11, String("b"), 0, -1);
    role()->addFriend(12, String("c"), 1, 2);
    role()->addFriend(13, String("d"), 1, 0);
    // The last arguments are 0, -1, 2, 0 for friends 10 to 13. Friend 12 leads with 2, friends 10
    // and 13 tie at 0 and keep their order, and 11 ends with -1.
    EXPECT_EQ(ids(role()->getFriendIDs()), (std::vector<int>{12, 10, 13, 11}));
    EXPECT_TRUE(role()->removeFriend(10));
    EXPECT_FALSE(role()->removeFriend(10));
    EXPECT_EQ(role()->getFriend(12)->m_cSex, 1);
}

// A new buff replaces the held one of its kind, and one that has run out only removes it. The icon
// panel is rebuilt on each call.
TEST_F(RoleTest, BuffsOnePerKind) {
    xpColdTimeManagement* panel = xpColdTimeManagement::shareColdTimeManagement();
    auto buff = [](int kind, int64_t remaining, int64_t second) {
        TOVRA::Buff* entry = TOVRA::Buff::create();
        entry->m_cKind = static_cast<signed char>(kind);
        entry->m_llRemainSeconds = remaining;
        entry->m_llSecondValue = second;
        entry->m_nAttrId = kind * 10;
        return entry;
    };
    // The panel is shared and has been counting since earlier tests, so the check uses the
    // difference.
    const int builds = panel->getRoleBuffPanelBuilds();
    TOVRA::Buff* held = buff(2, 30, 0);
    role()->addBuff(held);
    role()->addBuff(buff(1, 0, 5));  // kind 1 goes by its second value
    EXPECT_EQ(role()->m_pBuffs->count(), 2u);
    // The replacement goes to the end of the list; it does not take over the old place.
    TOVRA::Buff* newer = buff(2, 40, 0);
    role()->addBuff(newer);
    EXPECT_EQ(role()->m_pBuffs->lastObject(), newer);
    EXPECT_EQ(role()->m_pBuffs->count(), 2u);
    // Kind 2 goes by its remaining seconds, which are 0, so the second value of 9 does not save
    // it. The held one goes and nothing is added.
    role()->addBuff(buff(2, 0, 9));
    ASSERT_EQ(role()->m_pBuffs->count(), 1u);
    EXPECT_EQ(static_cast<TOVRA::Buff*>(role()->m_pBuffs->objectAtIndex(0))->m_cKind, 1);
    // Four calls of addBuff(), four rebuilds, the one that only removed included.
    EXPECT_EQ(panel->getRoleBuffPanelBuilds(), builds + 4);
    // Asked by attribute id, which the builder sets to ten times the kind: 10 belongs to kind 1,
    // still held, and 20 to the removed kind 2.
    EXPECT_TRUE(Role::getHasBuff(10, role()->m_pBuffs));
    EXPECT_FALSE(Role::getHasBuff(20, role()->m_pBuffs));
}

// Changes stop at 0 and at the maximum. Life goes 50 - 1000 to 0 and then 0 + 1000 to 200.
TEST_F(RoleTest, LifeAndManaStayWithinLimits) {
    role()->m_nMaxHp = 200;
    role()->m_nHp = 50;
    role()->changeHp(-1000);
    EXPECT_EQ(role()->m_nHp, 0);
    role()->changeHp(1000);
    EXPECT_EQ(role()->m_nHp, 200);
    // 2147483600 + 1000 is beyond the 32-bit range, so a sum made in an int would wrap before it
    // could be compared with the maximum.
    role()->m_nMaxMp = 2147483647;
    role()->m_nMp = 2147483600;
    role()->changeMp(1000);
    EXPECT_EQ(role()->m_nMp, 2147483647);
    role()->changeMp(-2147483647);
    // The first call has already brought mana to 0; this one starts there and must stay there.
    role()->changeMp(-2147483647);
    EXPECT_EQ(role()->m_nMp, 0);
}

// The row follows the task's level less the role's 10: +6 gives row 0, +3 row 1, 0 row 2, -4 row 3
// and -6 row 4.
TEST_F(RoleTest, TaskLevelColourRows) {
    role()->m_nLevel = 10;
    const std::vector<std::pair<int, int> > cases = {{16, 0}, {13, 1}, {10, 2}, {6, 3}, {4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        DynArray<int> row = role()->getTaskLevelClr(c.first);
        DynArray<int> expected = TOVRA::BaseUnit::TASK_NAME_CLR[c.second];
        EXPECT_EQ(ids(row), ids(expected));
    }
}

TEST_F(RoleTest, PetsMercenariesAndSkills) {
    TOVRA::Pet* pet = TOVRA::Pet::create();
    pet->setID(4);
    EXPECT_EQ(role()->addPet(pet), pet);
    TOVRA::Pet* twin = TOVRA::Pet::create();
    twin->setID(4);
    // Unlike a task or a title, a second pet with a held id is refused, and null tells the caller
    // so.
    EXPECT_EQ(role()->addPet(twin), nullptr);
    role()->setUsedPet(pet);
    // Removing the pet in use must also clear the pointer to it, or that would outlast the pet.
    role()->removePet(4);
    EXPECT_EQ(role()->m_pUsedPet, nullptr);
    EXPECT_EQ(role()->getPetIDs().length(), 0);

    role()->m_nPower = 1000;
    for (int id : {1, 2}) {
        xpYongBingDes* mercenary = xpYongBingDes::create();
        mercenary->id = id;
        mercenary->power = 100 * id;
        mercenary->setBattle(id == 2 ? 1 : 0);
        role()->m_pMercenaries->addObject(mercenary);
    }
    // Only mercenary 2 is in battle, so 1000 - 200 = 800; the 100 of mercenary 1 stays in.
    EXPECT_EQ(role()->getSelfPower(), 800);
    EXPECT_EQ(role()->getMercenary(2)->power, 200);
    EXPECT_EQ(role()->findYongBingByMerId(3), nullptr);
}

// The expected ids fit blocks by sex and job: the block starts at the job for sex 1 and at job + 9
// for sex 0, and the type is added. Sex 0, job 8, type 20 gives 17 + 20 = 37.
TEST_F(RoleTest, LookIdsBySexAndJob) {
    struct Case {
        int sex, job, type, part, expected;
    };
    // Type -1 means nothing worn: parts 0 and 1 then give -1, parts 3 and 4 the start of the
    // block. Job 9 and sex 2 have no block and give -1 even with a type.
    const Case cases[] = {
        {1, 0, -1, 0, -1}, {0, 5, -1, 1, -1}, {1, 0, -1, 3, 0},  {0, 5, -1, 3, 14}, {0, 5, -1, 4, 14},
        {1, 8, 20, 4, 28}, {1, 9, 20, 4, -1}, {2, 0, 20, 4, -1}, {0, 8, 20, 0, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sex << "/" << c.job << "/" << c.type << "/" << c.part);
        role()->m_nSex = static_cast<signed char>(c.sex);
        role()->m_nJob = static_cast<signed char>(c.job);
        EXPECT_EQ(role()->resIdTrans(static_cast<short>(c.type), static_cast<signed char>(c.part)),
                  c.expected);
    }
    role()->m_nSex = 0;
    role()->m_nJob = 5;
    // For sex 0 and job 5 the block starts at 14, so weapon 3 becomes 17 and clothes 2 become 16.
    // The setters store the translated id, which is what the getters return; with -1 the helmet
    // falls back to 14 and the shield stays -1.
    role()->setHelmetType(-1);
    role()->setWeaponType(3);
    role()->setClothesType(2);
    role()->setShieldType(-1);
    EXPECT_EQ(role()->getHelmetType(), 14);
    EXPECT_EQ(role()->getWeaponType(), 17);
    EXPECT_EQ(role()->getClothesType(), 16);
    EXPECT_EQ(role()->getShieldType(), -1);
}

TEST_F(RoleTest, EffectTypeFollowsTheLookBlock) {
    // The order of the cases matters: both with job 12 expect the 15 left by the case before them.
    const std::vector<std::vector<int> > cases = {{1, 5, 5}, {1, 6, 6}, {0, 6, 15}, {0, 12, 15}, {1, 12, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0] * 100 + c[1]);
        role()->m_nSex = static_cast<signed char>(c[0]);
        role()->m_nJob = static_cast<signed char>(c[1]);
        role()->setEffectType();  // job 12 has no block: the value stays
        EXPECT_EQ(role()->getEffectType(), c[2]);
    }
}

// Checks the texts at the edges of their ranges: jobs around 0 and 15, and amounts around 100000.
TEST_F(RoleTest, IconJobNameAndMoneyTexts) {
    // A job without a picture gives an empty path, both inside the range (5) and past it (16).
    const std::vector<std::pair<int, std::string> > icons = {{0, "ui/gongyong/roleIcon1.png"},
                                                             {3, "ui/gongyong/roleIcon1.png"},
                                                             {5, ""},
                                                             {8, "ui/gongyong/roleIcon2.png"},
                                                             {12, "ui/gongyong/roleIcon3.png"},
                                                             {15, "ui/gongyong/roleIcon3.png"},
                                                             {16, ""}};
    for (const auto& c : icons) {
        role()->m_nJob = static_cast<signed char>(c.first);
        EXPECT_EQ(role()->getIconPath(), c.second) << c.first;
    }
    // Numbers outside the job range fall back to one default name instead of reading past the
    // table.
    EXPECT_EQ(Role::getJobName(16), u8"战士");
    EXPECT_EQ(Role::getJobName(-1), u8"战士");
    EXPECT_EQ(Role::getJobName(13), u8"游侠转职1");
    role()->m_nJob = 4;
    EXPECT_EQ(role()->getJob(), u8"牧师");
    EXPECT_TRUE(Role::isRoleJob(15));
    EXPECT_FALSE(Role::isRoleJob(16));
    // The largest amount written out in full. From 100000 on it is divided by 10000 and cut, not
    // rounded: 123456 gives 12.
    EXPECT_EQ(Role::getMoneyStr(99999), "99999");
    // The unit is the game's own text (GBK).
    EXPECT_EQ(Role::getMoneyStr(100000), "10\xCD\xF2");
    EXPECT_EQ(Role::getMoneyStr(123456), "12\xCD\xF2");
}

// A change is the new value less the one the role holds: 1200 - 1000 = 200 for property 30 and 40
// - 50 = -10 for property 24. Property 22 leaves nothing in the queue.
TEST_F(RoleTest, DisplayPropertyReportsLabelledChanges) {
    xpRolePropertyChangeEffectManagement* display =
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement();
    // The old values must be in place first, because the differences are taken against them.
    role()->m_nMaxHp = 1000;
    role()->m_nHit = 50;
    role()->updateDisplayProperty(30, 1200);
    role()->updateDisplayProperty(22, 5);
    role()->updateDisplayProperty(24, 40);
    const xpRolePropertyChangeEffectManagement::ChangeList expected = {{30, 200}, {24, -10}};
    EXPECT_EQ(display->getQueuedChanges(), expected);
    // The end of the role's effect leaves the changes alone.
    const int shows = display->getShowCount();
    role()->playEffDone();
    EXPECT_EQ(display->getShowCount(), shows + 1);
    EXPECT_EQ(display->getQueuedChanges(), expected);
}

// The first call, with the counter at 0, moves from "a" to "b". The next nameShowTime - 1 calls
// keep it, and the one after that moves on and wraps round to "a".
TEST_F(RoleTest, NameCycleMovesEveryNameShowTimeCalls) {
    role()->m_arrShowNames = DynArray<String>(2);
    role()->m_arrShowNames[0] = String("a");
    role()->m_arrShowNames[1] = String("b");
    role()->m_nNameShowCounter = 0;
    role()->m_nNameShowIndex = 0;
    role()->showNameChange();
    EXPECT_EQ(role()->m_strShownName.getStlString(), "b");
    for (int i = 1; i < Role::nameShowTime; ++i) role()->showNameChange();
    EXPECT_EQ(role()->m_strShownName.getStlString(), "b");
    role()->showNameChange();
    EXPECT_EQ(role()->m_strShownName.getStlString(), "a");
    role()->m_arrShowNames = DynArray<String>(0);
    // Counter 0 makes the next call one that changes the name, so it meets the empty list and must
    // show an empty text instead of indexing into it.
    role()->m_nNameShowCounter = 0;
    role()->showNameChange();
    EXPECT_EQ(role()->m_strShownName.getStlString(), "");
}

// Layer creator for the manager. It sets the type and name before the scene is handed over, so the
// queries find them as soon as the layer is open.
engine::Layer* createTestScene() {
    TOVRA::SceneLoader* scene = TOVRA::SceneLoader::create();
    scene->setCopyType(2);
    scene->setMapName("Hills");
    return scene;
}

// The queries are static and read the scene from the manager. Without one the type is -1, the name
// is empty and both yes-or-no questions answer false.
TEST_F(RoleTest, SceneQueriesFollowTheOpenMapScene) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // Starts without layers, so the first four checks really see no scene.
    manager->reset();
    EXPECT_EQ(Role::getRoleCurSceneType(), -1);
    EXPECT_FALSE(Role::isInNormalScene());
    EXPECT_FALSE(Role::isInCommonCopyScene());
    EXPECT_EQ(Role::getMapName(), "");
    ASSERT_TRUE(manager->registerLayerCreateFunc("SceneLoader", &createTestScene));
    manager->pushLayerAtOnce("SceneLoader", 0, false);
    ASSERT_NE(manager->getLayer("SceneLoader"), nullptr);
    // Type 2 is a common copy scene, so the answer for the normal scene must be false.
    EXPECT_EQ(Role::getRoleCurSceneType(), 2);
    EXPECT_TRUE(Role::isInCommonCopyScene());
    EXPECT_FALSE(Role::isInNormalScene());
    EXPECT_EQ(Role::getMapName(), "Hills");
    // Off the stage, the scene cancels its map download itself.
    static_cast<TOVRA::SceneLoader*>(manager->getLayer("SceneLoader"))->destroy();
    manager->reset();
}

// A skill has two ids: the full one (301, 302), used by findSkillById() and by dependencies, and
// the short one (31, 32), used by getSkill(), getSkillIDs() and updateSkillLevel().
TEST_F(RoleTest, SkillsFindUpdateAndLearn) {
    records::SkillRecord record;
    record.id = 301;
    record.curLevel = 0;
    record.needLevel = 12;
    // One dependency: skill 302 at level 3 or more.
    record.withDepends(1, {records::i32(302), records::i32(0), records::i32(3), records::text("Base")});
    DynArray<signed char> bytes = records::write(record.rows());
    role()->addSkill(bytes);
    TOVRA::Skill* learnable = role()->findSkillById(301);
    ASSERT_NE(learnable, nullptr);
    // Adding the skill from its record may leave a resource request behind, and reset() cancels
    // those of the bag and the bank only.
    qorNetResMgr::sharedResMgr()->cancleCallBack(learnable);
    learnable->m_nShortSkillId = 31;
    learnable->m_uShortByteA = 1;
    TOVRA::Skill* base = TOVRA::Skill::create();
    base->m_nId = 302;
    base->m_nCurLevel = 2;
    base->m_nShortSkillId = 32;
    base->m_uShortByteA = 0;
    role()->m_pSkills->addObject(base);

    EXPECT_EQ(role()->getSkill(32), base);
    // -1 lists the skills of both groups; another number keeps those whose m_uShortByteA equals
    // it.
    EXPECT_EQ(ids(role()->getSkillIDs(-1)), (std::vector<int>{31, 32}));
    EXPECT_EQ(ids(role()->getSkillIDs(1)), (std::vector<int>{31}));

    // Exactly the level the skill needs, so the first refusal comes from the dependency alone.
    role()->m_nLevel = 12;
    EXPECT_FALSE(role()->canLearnNewSkill());  // the dependency has level 2 of 3
    base->m_nCurLevel = 3;
    EXPECT_TRUE(role()->canLearnNewSkill());
    // One level short with the dependency met, so now the role's level alone refuses.
    role()->m_nLevel = 11;
    EXPECT_FALSE(role()->canLearnNewSkill());
    role()->m_nLevel = 12;
    role()->m_pSkills->removeObject(base);
    EXPECT_FALSE(role()->canLearnNewSkill());  // a dependency not held is not met
    role()->m_pSkills->addObject(base);

    // Text and flag stand for a description fetched for the old level. The update has to drop
    // both, so that the text is asked for again.
    learnable->m_strDescText = "old";
    learnable->m_bDescRequested = true;
    role()->updateSkillLevel(31, 4, 7);
    EXPECT_EQ(learnable->m_cShortLevel, 4);
    EXPECT_EQ(learnable->m_nShortCount, 7);
    EXPECT_TRUE(learnable->m_strDescText.empty());
    EXPECT_FALSE(learnable->m_bDescRequested);
    // Level 0 removes the skill from the role, so learnable must not be used after this call.
    role()->updateSkillLevel(31, 0, 0);
    EXPECT_EQ(role()->findSkillById(301), nullptr);
}

}  // namespace
