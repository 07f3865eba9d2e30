// The role login from the player-data block: the attributes and lists of a
// full block, the worn look and the figure, the rule that a failing record
// ends the block, blocks cut at every byte, and a second login over the
// loopback game server.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ACCOUNT.h"
#include "STAR.h"
#include "TASK.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "gameunit/Friend.h"
#include "gameunit/GameItem.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Reputation.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "gameunit/Task.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "net/socket/qorNetHandleNode.h"
#include "peer/game/GameTestServer.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAppAni.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "support/records/PlayerDataWriter.h"
#include "ui/copy/xpCopyEntranceShareData.h"
#include "ui/guide/xpEquipmentTipsNode.h"
#include "ui/task/KRoutineData.h"
#include "ui/task/KTaskGoalData.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

using records::EquipmentRecord;
using records::i16;
using records::i32;
using records::PlayerDataBlock;
using records::Rows;
using records::TaskRecord;
using TOVRA::Role;

// A role of its own, as shareRole builds it.
struct FreshRole : Role {};

// Keeps the order of the array, so a comparison with an expected vector checks order as well as
// content. The plain function pointer accepts the named helpers below and lambdas without
// captures.
std::vector<int> ids(engine::Array* list, int (*idOf)(engine::Object*)) {
    std::vector<int> out;
    for (engine::Object* object : *list) out.push_back(idOf(object));
    return out;
}
// The cast is unchecked: use it only on lists of game items, such as the bag and the bank.
int makeIdOf(engine::Object* o) {
    return static_cast<TOVRA::GameItem*>(o)->m_nMakeId;
}
int bagIndexOf(engine::Object* o) {
    return static_cast<TOVRA::GameItem*>(o)->m_nBagIndex;
}
int taskIdOf(engine::Object* o) {
    return static_cast<TOVRA::Task*>(o)->getTaskId();
}

// Walks the shared goal data through main types and subtypes, which gives a total that can be
// compared with the number of goal records in a block.
int goalCount() {
    int n = 0;
    KTaskGoalData* data = KTaskGoalData::shareData();
    for (int mainType : data->getMainTypes()) {
        for (const KTaskGoalData::SubTypeData& sub : data->getMainTypeData(mainType)->subTypes) {
            n += static_cast<int>(sub.goals.size());
        }
    }
    return n;
}

// Sends the role-login message to the role, as the login screen's handler does.
class LoginHandler : public engine::Object {
  public:
    explicit LoginHandler(Role* role) : m_pRole(role) {}
    bool onMessage(AbstractData* msg) {
        // Main type 10 with subtype 23 identifies the login message, and the static_cast below
        // depends on this check. Other messages are left for other handlers.
        if (msg->getMainType() != 10 || msg->getSubType() != 23) return false;
        m_pRole->initPlayerData(static_cast<ACCOUNT_RoleActorLoginOk*>(msg));
        // Counted only after initPlayerData has returned, so whoever waits for this number to grow
        // sees a finished login.
        ++m_nLogins;
        return true;
    }
    Role* m_pRole;
    int m_nLogins = 0;
};

// Records the main types it is offered.
class Watcher : public engine::Object {
  public:
    bool onMessage(AbstractData* msg) {
        // Packs both types into one number: main type 75 with subtype 7 becomes 7507. Returning
        // false leaves the message unconsumed.
        m_vSeen.push_back(msg->getMainType() * 100 + msg->getSubType());
        return false;
    }
    std::vector<int> m_vSeen;
};

// Owns the roles of a test and resets the state that outlives them: the goal and routine data, the
// animation and texture pools, and the image loader.
class RolePlayerDataTest : public recordtest::RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        qorCryptFileData::installTextureLoader();
        qorSptAniPool::purgeSharedQorSptAniPool();
    }
    // The order matters. Icon callbacks and message handlers are cancelled while the roles still
    // exist, then the roles are released, then the main pool is drained, so that pooled objects
    // let go of their animations and textures before those caches are emptied.
    void TearDown() override {
        for (Role* role : m_vRoles) {
            forget(role);
            net()->unRegisterHandleSegment(role);
            role->release();
        }
        m_vRoles.clear();
        // A goal block with count 0 replaces the goals in the shared data with an empty list, so
        // the next test does not find this one's main types.
        records::RecordStream empty(Rows{i16(0)});
        KTaskGoalData::shareData()->loadGoalWithData(empty.get());
        KRoutineData::shareData()->getItemDatas().clear();
        engine::PoolManager::drainMainPool();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
        // Undoes installTextureLoader from SetUp; the loader is global and would otherwise stay in
        // place for later tests.
        engine::Textures::getInstance().setImageLoader(nullptr);
        RecordFixture::TearDown();
    }
    static qorNetConnect* net() { return qorNetConnect::sharedNetConnect(); }

    // The vector holds the reference from new, and TearDown releases it. Tests therefore use the
    // pointer without releasing it themselves.
    Role* freshRole() {
        m_vRoles.push_back(new FreshRole());
        return m_vRoles.back();
    }
    // The icon requests of the role's records.
    static void forget(Role* role) {
        // Must run while the lists still hold the entries, because the requests are cancelled by
        // entry. The equipments need a loop of their own, since they sit in a dictionary whose
        // elements wrap the object.
        for (engine::Array* list : {role->m_pBagItems, role->m_pBankItems, role->m_pSkills}) {
            for (engine::Object* entry : *list) mgr()->cancleCallBack(entry);
        }
        for (const engine::Dictionary::Element& element : *role->m_pEquipments)
            mgr()->cancleCallBack(element.object);
    }

    // Fills the fields that travel beside the player-data block, with distinct values so that a
    // mix-up between two of them shows in the checks. The caller deletes the message.
    static ACCOUNT_RoleActorLoginOk* message(const DynArray<signed char>& block) {
        auto* msg = new ACCOUNT_RoleActorLoginOk();
        msg->setPlayerId(9001);
        msg->setPlayerName("Mira");
        msg->setMapId(17);
        msg->setMirrorId(3);
        msg->setX(200);
        msg->setY(97);
        msg->setPlayerData(block);
        msg->setTokenAmount(640);
        msg->setSessionId(5150);
        msg->setMaxLevel(80);
        msg->setVipLevel(4);
        msg->setVipExp(120);
        msg->setVipLevelupExp(300);
        msg->setGuildId(66);
        msg->setNextVipDesc("next");
        return msg;
    }
    // The message is gone before any check runs, so whatever the tests read afterwards must be
    // held by the role or the shared data.
    static void login(Role* role, const DynArray<signed char>& block) {
        ACCOUNT_RoleActorLoginOk* msg = message(block);
        role->initPlayerData(msg);
        delete msg;
    }
    static void login(Role* role, const PlayerDataBlock& block) { login(role, records::write(block.rows())); }

    // Counts by texture identity: it relies on addImage giving the same texture object for the
    // same path, so a shadow sprite is a child that draws exactly that texture.
    static int shadows(Role* role) {
        engine::Texture* shade = engine::Textures::getInstance().addImage("animate/heroShade.png");
        int n = 0;
        for (engine::Node* child : role->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite != nullptr && sprite->getTexture() == shade) ++n;
        }
        return n;
    }

    std::vector<Role*> m_vRoles;
};

TEST_F(RolePlayerDataTest, FullBlockFillsTheIdentityAttributesAndEveryList) {
    // Set to true first, so that finding false after the login proves that the login reset it.
    xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->setGoInCopy(true);
    PlayerDataBlock block = PlayerDataBlock::full();
    // A note for main type 8, for which the block holds no goals. It goes in front, so the checks
    // below show that it neither adds a main type nor stops the notes for 3 and 5 from being read.
    block.notes.insert(block.notes.begin(), records::noteRecord(8, "nobody"));
    // Selections the block does not hold.
    records::RecordStream goals(Rows{i16(1)} + records::goalRecord(99, 1, 1, 0));
    // Leaves main type 99 in the shared data, as an earlier login would. After the login the
    // selection must have moved to 5, a type that the new goals contain.
    KTaskGoalData::shareData()->loadGoalWithData(goals.get());
    records::RecordStream routines(Rows{i16(1)} + records::routineRecord(9, "old", 1));
    KRoutineData::shareData()->loadItemWithData(routines.get());
    // Guards the setup: without a stale selection of 9 here, finding 4 after the login would not
    // show that the selection was renewed.
    ASSERT_EQ(KRoutineData::shareData()->getSelectedItemId(), 9);
    Role* role = freshRole();
    role->m_pBuffs->addObject(TOVRA::Buff::create());  // an earlier login's buff
    login(role, block);

    EXPECT_FALSE(xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->getGoInCopy());
    EXPECT_EQ(role->getID(), 9001);
    EXPECT_EQ(role->m_strName.getStlString(), "Mira");
    EXPECT_EQ(role->getMapId(), 17);
    EXPECT_EQ(role->m_nMirrorId, 3);
    EXPECT_EQ(role->getPixelX(), 200);
    EXPECT_EQ(role->getPixelY(), 97);
    // Both tiles fit a 16-pixel grid rounded down: 200 / 16 = 12.5 gives 12, and 97 / 16 = 6.06
    // gives 6.
    EXPECT_EQ(role->getTileX(), 12);  // recomputed from the pixel position
    EXPECT_EQ(role->getTileY(), 6);
    EXPECT_EQ(role->m_nDiamond, 640);
    EXPECT_EQ(role->m_nSessionId, 5150);
    EXPECT_EQ(role->m_nVipLevel, 4);
    EXPECT_EQ(role->m_nVipExp, 120);
    EXPECT_EQ(role->m_nVipLevelupExp, 300);
    EXPECT_EQ(role->m_strNextVipDesc, "next");
    EXPECT_EQ(role->m_nGuildId, 0);  // the login screen stores it

    EXPECT_EQ(role->m_nMainTaskProgress, 84);
    EXPECT_EQ(role->m_nSex, 1);
    EXPECT_EQ(role->m_nCamp, 2);
    EXPECT_EQ(role->m_nJob, 0);
    EXPECT_EQ(role->m_nPower, 4321);
    EXPECT_EQ(role->m_nLastShownPower, 4321);
    EXPECT_EQ(role->m_nLevel, 25);
    EXPECT_EQ(role->m_nGold, 99000);
    EXPECT_EQ(role->m_nBagCapacity, 60);
    EXPECT_EQ(role->m_nBankCapacity, 40);
    // The attribute block in its order: the n-th value is 2000 + n.
    const std::vector<int32_t Role::*> attributes = {
        &Role::m_nAttr81,       &Role::m_nHp,           &Role::m_nMaxHp,        &Role::m_nMp,
        &Role::m_nMaxMp,        &Role::m_nAttr51,       &Role::m_nUnusedAttr,   &Role::m_nExp,
        &Role::m_nMaxExp,       &Role::m_nAttr36,       &Role::m_nFatigue,      &Role::m_nMaxFatigue,
        &Role::m_nPractice,     &Role::m_nFaith,        &Role::m_nStrength,     &Role::m_nAgility,
        &Role::m_nWisdom,       &Role::m_nConstitution, &Role::m_nMinPhyAttack, &Role::m_nMaxPhyAttack,
        &Role::m_nMinMagAttack, &Role::m_nMaxMagAttack, &Role::m_nArmor,        &Role::m_nResistance,
        &Role::m_nAttr22,       &Role::m_nAttr23,       &Role::m_nHit,          &Role::m_nDodge,
        &Role::m_nCrit,         &Role::m_nToughness,    &Role::m_nResist,       &Role::m_nCritDamage,
        &Role::m_nAttr34,       &Role::m_nAttr35,       &Role::m_nSpeed,        &Role::m_nAttr41};
    // The 36 members are listed in wire order, so m_nHp at n = 1 must hold 2001 and m_nAttr41 at n
    // = 35 must hold 2035. Two swapped fields fail at both places, and the streamed n names the
    // position.
    for (size_t n = 0; n < attributes.size(); ++n) EXPECT_EQ(role->*attributes[n], 2000 + int(n)) << n;

    EXPECT_EQ(ids(role->m_pSkills, [](engine::Object* o) { return static_cast<TOVRA::Skill*>(o)->getId(); }),
              (std::vector<int>{301, 302}));
    // Main tasks first; the style-5 task is the random task only.
    EXPECT_EQ(ids(role->TaskArr, taskIdOf), (std::vector<int>{1003, 1001}));
    // The random task is held apart from TaskArr, so the block's three tasks appear as two entries
    // there and one here.
    ASSERT_NE(role->getRandomTask(), nullptr);
    EXPECT_EQ(role->getRandomTask()->getTaskId(), 1002);
    EXPECT_EQ(ids(role->m_pBagItems, makeIdOf), (std::vector<int>{101, 102, 103}));
    // Bag indexes follow the position in the list, starting at 0, and the bank below numbers its
    // own items from 0 again.
    EXPECT_EQ(ids(role->m_pBagItems, bagIndexOf), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ids(role->m_pBankItems, makeIdOf), (std::vector<int>{201, 202}));
    EXPECT_EQ(ids(role->m_pBankItems, bagIndexOf), (std::vector<int>{0, 1}));
    for (int slot : {0, 4, 6, 7, 10}) {
        ASSERT_NE(role->fineEquip(slot), nullptr) << slot;
        // The make id encodes the slot, 300 + slot, so a piece filed under the wrong slot is
        // caught; the count after the loop rules out extra pieces.
        EXPECT_EQ(role->fineEquip(slot)->m_nMakeId, 300 + slot);
    }
    EXPECT_EQ(role->m_pEquipments->count(), 5u);
    EXPECT_EQ(ids(role->m_pFriends, [](engine::Object* o) { return static_cast<TOVRA::Friend*>(o)->m_nId; }),
              (std::vector<int>{41, 42}));
    for (engine::Object* o : *role->m_pFriends) EXPECT_EQ(static_cast<TOVRA::Friend*>(o)->m_nRelation, 2);
    ASSERT_EQ(role->m_pTitles->count(), 2u);
    auto* title = static_cast<TOVRA::Reputation*>(role->m_pTitles->objectAtIndex(0));
    EXPECT_EQ(title->m_nId, 61);
    EXPECT_EQ(title->m_nValue, 500);
    EXPECT_EQ(title->m_strName.getStlString(), "Brave");
    EXPECT_TRUE(title->m_bFlag);
    EXPECT_EQ(static_cast<TOVRA::Reputation*>(role->m_pTitles->objectAtIndex(1))->m_nId, 62);
    EXPECT_EQ(
        ids(role->m_pBuffs, [](engine::Object* o) { return int(static_cast<TOVRA::Buff*>(o)->m_cKind); }),
        (std::vector<int>{1, 2}));
    ASSERT_EQ(role->m_pMercenaries->count(), 2u);
    auto* first = static_cast<xpYongBingDes*>(role->m_pMercenaries->objectAtIndex(0));
    auto* second = static_cast<xpYongBingDes*>(role->m_pMercenaries->objectAtIndex(1));
    EXPECT_EQ(first->id, 77);
    EXPECT_EQ(first->getBattle(), 1);
    EXPECT_EQ(second->id, 78);
    EXPECT_EQ(second->getBattle(), 0);

    KTaskGoalData* goalData = KTaskGoalData::shareData();
    EXPECT_EQ(goalData->getMainTypes(), (std::vector<int>{5, 3}));
    // The selection falls on the first main type of the new list, which replaces the stale 99.
    EXPECT_EQ(goalData->getSelectedMainType(), 5);
    EXPECT_EQ(goalData->getMainTypeData(3)->note, "three");
    EXPECT_EQ(goalData->getMainTypeData(5)->note, "five");
    EXPECT_EQ(KRoutineData::shareData()->getItemIds(), (std::vector<int>{4, 2}));
    EXPECT_EQ(KRoutineData::shareData()->getSelectedItemId(), 4);
    // This value is read last, so a correct 1 also shows that the records before it took up
    // exactly their own bytes.
    EXPECT_EQ(role->m_bFirstGuideDone, 1);
}

TEST_F(RolePlayerDataTest, DroppedRowsAndTheFlagBlockChangeNothing) {
    PlayerDataBlock plain = PlayerDataBlock::full();
    plain.droppedPairs.clear();
    PlayerDataBlock noisy = PlayerDataBlock::full();
    // The strings have different lengths, one of them zero, so these rows move the bytes that
    // follow by uneven amounts. A reader that skipped a fixed size would misread the lists after
    // them.
    noisy.droppedPairs = {{1, "a"}, {2, "bb"}, {3, ""}};
    noisy.flags[15] = 2;
    noisy.flags[16] = -3;
    noisy.flags[0] = 7;
    noisy.flags[31] = 1;
    Role* a = freshRole();
    Role* b = freshRole();
    login(a, plain);
    login(b, noisy);
    // Everything after the two rows reads alike.
    EXPECT_EQ(a->m_pMercenaries->count(), 2u);
    EXPECT_EQ(b->m_pMercenaries->count(), 2u);
    EXPECT_EQ(b->m_pTitles->count(), a->m_pTitles->count());
    EXPECT_EQ(b->m_pBuffs->count(), a->m_pBuffs->count());
    // The goal data is shared by both roles, so this sees the result of the second login, the one
    // with the extra rows and flags.
    EXPECT_EQ(KTaskGoalData::shareData()->getMainTypes(), (std::vector<int>{5, 3}));
    EXPECT_EQ(b->m_bFirstGuideDone, 1);
    EXPECT_EQ(b->m_nPower, a->m_nPower);
    EXPECT_EQ(b->m_nHp, a->m_nHp);
}

TEST_F(RolePlayerDataTest, LoginSkillsAreFoundByTheIdsTheServerSendsForThem) {
    PlayerDataBlock block;
    for (int id : {301, 302}) {
        records::SkillRecord skill;
        skill.id = id;
        block.skills.push_back(skill.rows());
    }
    Role* role = freshRole();
    // Calls the block reader directly, without a login message, so only what the block itself
    // carries is filled in.
    role->loadPlayerData(records::write(block.rows()));
    ASSERT_EQ(role->m_pSkills->count(), 2u);
    EXPECT_EQ(role->getSkill(302), role->findSkillById(302));
    // -1 matches no skill here, while getSkillIDs below takes -1 and lists the ids of both skills
    // in block order.
    EXPECT_EQ(role->getSkill(-1), nullptr);
    const DynArray<int> bar = role->getSkillIDs(-1);
    ASSERT_EQ(bar.length(), 2);
    EXPECT_EQ(bar[0], 301);
    EXPECT_EQ(bar[1], 302);
    role->updateSkillLevel(-1, 0, 5);  // names no skill
    EXPECT_EQ(role->m_pSkills->count(), 2u);
    // An update for a known id changes the skill in place: level 4 and count 6 land in its short
    // fields.
    role->updateSkillLevel(301, 4, 6);
    ASSERT_NE(role->findSkillById(301), nullptr);
    EXPECT_EQ(role->findSkillById(301)->m_cShortLevel, 4);
    EXPECT_EQ(role->findSkillById(301)->m_nShortCount, 6);
    // An update with level 0 and count 0 removes the skill it names; 301 must survive it.
    role->updateSkillLevel(302, 0, 0);
    EXPECT_EQ(role->findSkillById(302), nullptr);
    EXPECT_NE(role->findSkillById(301), nullptr);
}

TEST_F(RolePlayerDataTest, LoginBagTakesThePushedFormsWithinItsBounds) {
    PlayerDataBlock block;
    // Negative cell counts are stored as capacity 0. The capacity does not limit the loading: both
    // lists still fill up to their fixed maximum.
    block.bagCells = -5;
    block.bankCells = -1;
    // Ten records more than the list may hold; only the item at position 1 has kind 0, the kind
    // that becomes an Equipment in the bag.
    for (int i = 0; i < Role::kMaxBagItems + 10; ++i) {
        records::ItemRecord item;
        item.makeId = 1000 + i;
        item.kind = i == 1 ? 0 : 1;
        block.bagItems.push_back(item.rows());
    }
    for (int i = 0; i < Role::kMaxBankItems + 10; ++i) {
        records::ItemRecord item;
        item.makeId = 2000 + i;
        item.kind = i == 1 ? 0 : 1;
        block.bankItems.push_back(item.rows());
    }
    block.firstGuideDone = 1;
    Role* role = freshRole();
    role->loadPlayerData(records::write(block.rows()));
    EXPECT_EQ(role->m_nBagCapacity, 0);
    EXPECT_EQ(role->m_nBankCapacity, 0);
    ASSERT_EQ(role->m_pBagItems->count(), static_cast<unsigned int>(Role::kMaxBagItems));
    ASSERT_EQ(role->m_pBankItems->count(), static_cast<unsigned int>(Role::kMaxBankItems));
    // Bag equipment in the form a pushed piece has; the bank keeps item records.
    EXPECT_NE(dynamic_cast<TOVRA::Equipment*>(role->findItemByIndex(1)), nullptr);
    EXPECT_EQ(dynamic_cast<TOVRA::Equipment*>(role->findItemByIndex(0)), nullptr);
    EXPECT_EQ(dynamic_cast<TOVRA::Equipment*>(role->findItemInBankByIndex(1)), nullptr);
    // The kept items are the first ones, with indexes from 0 to kMaxBagItems - 1; the surplus is
    // read and dropped.
    EXPECT_EQ(role->findItemByIndex(Role::kMaxBagItems - 1)->m_nBagIndex, Role::kMaxBagItems - 1);
    EXPECT_EQ(role->m_bFirstGuideDone, 1);  // the records past the bounds were read
}

TEST_F(RolePlayerDataTest, WornLookGoesThroughTheSettersBySexAndJob) {
    struct Case {
        const char* name;
        int sex;
        int job;
        std::vector<int> slots;  // worn, with look type 2 + position in {0, 4, 6, 7, 10}
        int mountValueA;
        int ride;  // expected ride type
    };
    // The look type is 2 plus the position of the slot, so slot 10 at position 4 gives ride type
    // 6. A mount whose value a is 0 gives no ride, which is written -1.
    const Case cases[] = {
        {"all worn", 1, 0, {0, 4, 6, 7, 10}, 1, 6},
        {"all worn, other sex and job", 0, 8, {0, 4, 6, 7, 10}, 1, 6},
        {"mount with value a 0", 1, 0, {0, 10}, 0, -1},
        {"nothing worn", 1, 0, {}, 1, -1},
        {"nothing worn, other sex and job", 0, 8, {}, 1, -1},
    };
    // The two arrays run in step with looks below: index 1 is the clothes, part code 3, worn in
    // slot 4.
    const int parts[] = {4, 3, 0, 1};  // helmet, clothes, weapon, shield
    const int slotOf[] = {0, 4, 6, 7};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerDataBlock block = PlayerDataBlock::full();
        block.sex = c.sex;
        block.job = c.job;
        // The full block brings equipment of its own, which would mix with the pieces of the case.
        block.equipments.clear();
        const int allSlots[] = {0, 4, 6, 7, 10};
        // The position comes from allSlots and not from the case's own list. For {0, 10} the mount
        // therefore still gets 2 + 4 = 6, where its place in the short list would give 3.
        for (int i = 0; i < 5; ++i) {
            for (int slot : c.slots) {
                if (slot != allSlots[i]) continue;
                EquipmentRecord worn;
                worn.slot = slot;
                worn.lookType = 2 + i;
                worn.valueA = slot == 10 ? c.mountValueA : 1;
                block.equipments.push_back(worn.rows());
            }
        }
        Role* role = freshRole();
        // A known starting direction: a ride turns 1 into 9, and the cases without a ride must
        // leave it at 1.
        role->setDir(1);
        login(role, block);
        const short looks[] = {role->getHelmetType(), role->getClothesType(), role->getWeaponType(),
                               role->getShieldType()};
        for (int p = 0; p < 4; ++p) {
            bool worn = false;
            for (int slot : c.slots) worn = worn || slot == slotOf[p];
            const int type = worn ? 2 + p : -1;
            // The expected look goes through the role's own resIdTrans, with -1 for an empty slot.
            // This shows that the setter was used with the right type and part; the absolute
            // defaults are checked further down.
            EXPECT_EQ(looks[p],
                      role->resIdTrans(static_cast<short>(type), static_cast<signed char>(parts[p])))
                << p;
        }
        EXPECT_EQ(role->getRideType(), c.ride);
        EXPECT_EQ(role->getDir(), c.ride != -1 ? 9 : 1);
        // Each sex has a run of nine looks: sex 1 with job 0 gives 0, and the other sex with job 8
        // gives 9 + 8 = 17.
        const int offset = c.sex == 1 ? c.job : 9 + c.job;
        EXPECT_EQ(role->getEffectType(), offset);
        // The default body of the sex and job when nothing is worn.
        if (c.slots.empty()) {
            // With nothing worn, helmet and clothes fall back to this default body, while weapon
            // and shield have no default and stay at -1.
            EXPECT_EQ(role->getHelmetType(), offset);
            EXPECT_EQ(role->getClothesType(), offset);
            EXPECT_EQ(role->getWeaponType(), -1);
            EXPECT_EQ(role->getShieldType(), -1);
        }
        if (c.mountValueA == 0) {
            // The mount that gives no ride is still kept as a worn piece in slot 10.
            EXPECT_NE(role->fineEquip(10), nullptr);
        }
    }
}

TEST_F(RolePlayerDataTest, FigureIsTheJobAnimationScaledWithLevelPlateAndOneShadow) {
    for (int job : {0, 8}) {
        SCOPED_TRACE(job);
        PlayerDataBlock block = PlayerDataBlock::full();
        block.job = job;
        block.equipments.clear();
        Role* role = freshRole();
        login(role, block);
        TOVRA::AnimatePlayer* body = role->getBodyPlayer();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getPath(), qorAppAni::getRoleAni(job));
        // A second player built from the same animation supplies the expected scale, so the test
        // needs no copy of the scale numbers.
        TOVRA::AnimatePlayer* reference = TOVRA::AnimatePlayer::create(qorAppAni::getRoleAni(job));
        ASSERT_NE(reference, nullptr);
        reference->setAnimateIndex(0);
        qorAppAni::setRoleScale(reference, job);
        // Without this check, the comparison below would also pass if setRoleScale had no effect
        // and both scales were 1.
        EXPECT_NE(reference->getScaleY(), 1.0f);
        EXPECT_FLOAT_EQ(body->getScaleY(), reference->getScaleY());
        // Only the size of the x scale is compared, so a body mirrored by a negative x scale still
        // matches.
        EXPECT_FLOAT_EQ(std::fabs(body->getScaleX()), std::fabs(reference->getScaleX()));
        EXPECT_EQ(role->m_cKindFlags, 16);
        // The qualified name reads the level held by BaseUnit, which the login must set as well as
        // the role's own.
        EXPECT_EQ(role->TOVRA::BaseUnit::m_nLevel, 25);
        ASSERT_NE(role->getNamePlate(), nullptr);
        std::string plate;
        for (engine::Node* child : role->getNamePlate()->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) plate = label->getString();
        }
        // The plate joins two sources: level 25 from the block and the name from the login
        // message.
        EXPECT_EQ(plate, "Lv.25 Mira");
        EXPECT_EQ(shadows(role), 1);
        ASSERT_NE(role->m_pEquipTipsNode, nullptr);
    }
}

TEST_F(RolePlayerDataTest, AFailingRecordEndsTheBlockAndLaterListsEndEmpty) {
    TaskRecord bad;
    bad.id = 1009;
    // The section carries a condition kind that the reader does not know, so this task fails
    // partway through its record.
    bad.plot = records::plotBlock({records::plotSection(3, {}, 9, {})});  // an unknown condition kind
    struct Case {
        const char* name;
        std::function<void(PlayerDataBlock&)> change;
        int tasks;  // in TaskArr
        bool rest;  // the lists after the tasks hold their records
    };
    // In the first case the bad task comes second, so one task is read before it. In the second
    // case the tasks are untouched: two in TaskArr, with the random one held apart.
    const Case cases[] = {
        {"an unknown plot condition",
         [&](PlayerDataBlock& b) { b.tasks.insert(b.tasks.begin() + 1, bad.rows()); }, 1, false},
        {"a negative bag count reads no bag items", [](PlayerDataBlock& b) { b.bagItems.clear(); }, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Role* role = freshRole();
        // Fills the lists first, so that an empty list after the second login shows it was cleared
        // and not merely left unfilled.
        login(role, PlayerDataBlock::full());  // the earlier login
        PlayerDataBlock block = PlayerDataBlock::full();
        c.change(block);
        DynArray<signed char> bytes = records::write(block.rows());
        if (c.rest) {
            // The bag count (0, right after the last task) becomes -1.
            int at = 0;
            // Overwrites the offset on each match, so the end of the last task remains. With no
            // bag items written, the two bytes there are the bag count.
            for (const auto& end : block.recordEnds()) {
                if (end.list == "tasks") at = end.end;
            }
            // Confirms that the offset points at a zero i16 before it is patched; a wrong offset
            // would corrupt some other record and the case would test something else.
            ASSERT_EQ(bytes[at], 0);
            ASSERT_EQ(bytes[at + 1], 0);
            // Two bytes of -1 make the i16 value -1. The reader takes it as an empty bag and goes
            // on, so the later lists are complete.
            bytes[at] = -1;
            bytes[at + 1] = -1;
        }
        login(role, bytes);
        EXPECT_EQ(static_cast<int>(role->TaskArr->count()), c.tasks);
        EXPECT_EQ(role->m_pBagItems->count(), 0u);
        if (c.rest) {
            EXPECT_EQ(role->m_pBankItems->count(), 2u);
            EXPECT_EQ(role->m_pMercenaries->count(), 2u);
            EXPECT_EQ(KRoutineData::shareData()->getItemIds().size(), 2u);
            EXPECT_EQ(role->m_bFirstGuideDone, 1);
        } else {
            // Only the task read whole before the failing one stays.
            EXPECT_EQ(ids(role->TaskArr, taskIdOf), (std::vector<int>{1001}));
            EXPECT_EQ(role->getRandomTask(), nullptr);
            for (engine::Array* list : {role->m_pBankItems, role->m_pFriends, role->m_pTitles, role->m_pBuffs,
                                        role->m_pMercenaries}) {
                EXPECT_EQ(list->count(), 0u);
            }
            EXPECT_EQ(role->m_pEquipments->count(), 0u);
            EXPECT_TRUE(KTaskGoalData::shareData()->getMainTypes().empty());
            EXPECT_TRUE(KRoutineData::shareData()->getItemIds().empty());
            // -1 is what remains when the block ends before the guide value is reached.
            EXPECT_EQ(role->m_bFirstGuideDone, -1);
            EXPECT_EQ(role->getRideType(), -1);
        }
        // Skills come before the tasks in the block, so neither change touches them.
        EXPECT_EQ(role->m_pSkills->count(), 2u);
    }
}

TEST_F(RolePlayerDataTest, CutBlocksLogInHoldingOnlyWholeRecords) {
    const PlayerDataBlock block = PlayerDataBlock::full();
    const DynArray<signed char> bytes = records::write(block.rows());
    const std::vector<PlayerDataBlock::RecordEnd> ends = block.recordEnds();
    // One role takes all the logins, so each cut also has to replace what the previous cut left
    // behind.
    Role* role = freshRole();
    for (int cut = 0; cut <= bytes.length(); ++cut) {
        // The cuts run from an empty block to the whole one, so they fall both inside records and
        // exactly between them.
        DynArray<signed char> part(cut);
        for (int i = 0; i < cut; ++i) part[i] = bytes[i];
        login(role, part);
        std::map<std::string, int> expected;
        // A record counts only if its last byte lies within the cut: one ending at byte 40 is
        // expected from cut 40 on, but not at 39. Adding 0 still creates the entry, so a list
        // without whole records is expected to be empty.
        for (const auto& end : ends) expected[end.list] += end.end <= cut ? 1 : 0;
        // The random task is added to the tasks because it is not in TaskArr. Goals and routines
        // are read from the shared data, which the login refills.
        const std::map<std::string, int> actual = {
            {"skills", int(role->m_pSkills->count())},
            {"tasks", int(role->TaskArr->count()) + (role->getRandomTask() != nullptr ? 1 : 0)},
            {"bag", int(role->m_pBagItems->count())},
            {"bank", int(role->m_pBankItems->count())},
            {"equipments", int(role->m_pEquipments->count())},
            {"friends", int(role->m_pFriends->count())},
            {"titles", int(role->m_pTitles->count())},
            {"buffs", int(role->m_pBuffs->count())},
            {"mercenaries", int(role->m_pMercenaries->count())},
            {"goals", goalCount()},
            {"routines", int(KRoutineData::shareData()->getItemIds().size())},
        };
        for (const auto& entry : actual) {
            // Asserts instead of expecting, so the loop stops at the first wrong cut and does not
            // repeat the failure for those that follow.
            ASSERT_EQ(entry.second, expected[entry.first]) << entry.first << " at cut " << cut;
        }
        // The guide value closes the block, so even a block one byte short leaves it at -1.
        ASSERT_EQ(role->m_bFirstGuideDone, cut == bytes.length() ? 1 : -1) << cut;
        int index = 0;
        for (engine::Object* item : *role->m_pBagItems) ASSERT_EQ(bagIndexOf(item), index++);
        // The next login replaces these items, so their icon requests are cancelled while the
        // lists still hold them. Draining the pool here keeps the pooled objects of all the cuts
        // from piling up until the end of the test.
        forget(role);
        engine::PoolManager::drainMainPool();
    }
}

// The login over the loopback game server, twice.
class RoleLoginPeerTest : public RolePlayerDataTest {
  protected:
    void SetUp() override {
        RolePlayerDataTest::SetUp();
        ASSERT_TRUE(m_tServer.start());
    }
    // The connection closes first, so no message can arrive while handlers are taken out. The
    // targets are unregistered before their release, and the base TearDown then does the same for
    // the roles.
    void TearDown() override {
        net()->closeConnection();
        for (engine::Object* target : m_vTargets) {
            net()->unRegisterHandleSegment(target);
            target->release();
        }
        m_tServer.stop();
        RolePlayerDataTest::TearDown();
    }
    // One turn of the receiving side: handlers run on the test's own thread inside this call, and
    // the pool scope frees what they leave in the pool. It sends nothing.
    static void frame() {
        engine::PoolScope pool;
        net()->handleSegment();
    }
    // Tests the condition before the first frame, so a state already reached returns at once.
    // After three seconds it gives up and returns false, so a missing message fails the test and
    // does not hang it.
    static bool framesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Takes over the reference from new; TearDown unregisters and releases the target.
    template <typename T>
    T* keep(T* target) {
        m_vTargets.push_back(target);
        return target;
    }
    // The server sends the role-login message; the handler logs in.
    void pushLogin(LoginHandler* handler, const PlayerDataBlock& block) {
        ACCOUNT_RoleActorLoginOk* msg = message(records::write(block.rows()));
        // Compares with the earlier count, so the same helper works for the first login and for
        // the second.
        const int before = handler->m_nLogins;
        // A failed ASSERT leaves only this helper; the test that called it goes on running.
        ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(*msg)));
        delete msg;
        ASSERT_TRUE(framesUntil([&] { return handler->m_nLogins == before + 1; }));
        // The main star level request goes out, with no reply watched.
        WNetSocketConnection* packets = net()->getNetSocketConnection()->getConnection();
        EXPECT_EQ(packets->getWatchCount(), 0u);
        // Frames only handle received messages, so the request that the login queued goes out
        // here, and the server can then be asked for main type 75, subtype 6.
        net()->sendNetData();
        EXPECT_TRUE(m_tServer.waitForMessage(75, 6, 2000).has_value());
    }
    // Gives the number of handlers on the node if the role is one of them, and 0 if it is not. A
    // result of 1 therefore means that the role is registered once and nobody else is.
    static int handlesOf(int mainType, Role* role) {
        qorNetHandleNode* node = net()->getHandleNodeFromMainType(mainType);
        if (node == nullptr) return 0;
        return node->getTargetHandle(role, handlesegment_selector(&Role::handleSegment)) != nullptr
                   ? static_cast<int>(node->getHandleCount())
                   : 0;
    }

    peer::GameTestServer m_tServer;
    std::vector<engine::Object*> m_vTargets;
};

TEST_F(RoleLoginPeerTest, SecondLoginReplacesEveryListAndKeepsOneHandlerEach) {
    net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
    ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    Role* role = freshRole();
    LoginHandler* handler = keep(new LoginHandler(role));
    // Registered for main type 10; the handler itself picks out the login subtype.
    net()->registerHandleSegment(handlesegment_selector(&LoginHandler::onMessage), handler, 10, 0);

    pushLogin(handler, PlayerDataBlock::full());
    xpEquipmentTipsNode* firstPopup = role->m_pEquipTipsNode;
    ASSERT_NE(firstPopup, nullptr);
    // Keeps the first popup alive past the second login. Without this reference it could be freed,
    // and a new popup at the same address would make the comparison meaningless.
    firstPopup->retain();

    // Holds only a few records and leaves bank, equipment, friends, buffs, mercenaries and
    // routines empty, so old entries in those lists would show up as leftovers.
    PlayerDataBlock next;
    next.skills.push_back(records::SkillRecord().rows());
    TaskRecord task;
    task.id = 2001;
    next.tasks.push_back(task.rows());
    records::ItemRecord item;
    item.makeId = 555;
    next.bagItems.push_back(item.rows());
    next.titles.push_back(records::reputationRecord(63, 1, "New", false));
    next.goals = {records::goalRecord(7, 1, 70, 0)};
    pushLogin(handler, next);

    EXPECT_EQ(role->m_pSkills->count(), 1u);
    EXPECT_EQ(ids(role->TaskArr, taskIdOf), (std::vector<int>{2001}));
    EXPECT_EQ(role->getRandomTask(), nullptr);
    EXPECT_EQ(ids(role->m_pBagItems, makeIdOf), (std::vector<int>{555}));
    EXPECT_EQ(role->m_pBankItems->count(), 0u);
    EXPECT_EQ(role->m_pEquipments->count(), 0u);
    EXPECT_EQ(role->m_pFriends->count(), 0u);
    ASSERT_EQ(role->m_pTitles->count(), 1u);
    EXPECT_EQ(static_cast<TOVRA::Reputation*>(role->m_pTitles->objectAtIndex(0))->m_nId, 63);
    EXPECT_EQ(role->m_pBuffs->count(), 0u);
    EXPECT_EQ(role->m_pMercenaries->count(), 0u);
    EXPECT_EQ(KTaskGoalData::shareData()->getMainTypes(), (std::vector<int>{7}));
    EXPECT_TRUE(KRoutineData::shareData()->getItemIds().empty());
    EXPECT_EQ(role->getRideType(), -1);
    // The shadow is a child of the role, so a second login that merely added one would give 2.
    EXPECT_EQ(shadows(role), 1);
    // The previous popup was let go for a new one.
    EXPECT_NE(role->m_pEquipTipsNode, firstPopup);
    // The one reference left is the test's own, so the role has given up its hold on the old
    // popup.
    EXPECT_EQ(firstPopup->retainCount(), 1u);
    firstPopup->release();

    // Has to come before the watcher is registered, because the helper counts all handlers of the
    // main type.
    EXPECT_EQ(handlesOf(19, role), 1);
    EXPECT_EQ(handlesOf(75, role), 1);
    // Registered after the role, a screen still hears both: the role consumes neither.
    Watcher* watcher = keep(new Watcher());
    net()->registerHandleSegment(handlesegment_selector(&Watcher::onMessage), watcher, 75, 0);
    net()->registerHandleSegment(handlesegment_selector(&Watcher::onMessage), watcher, 19, 0);
    STAR_SendMainStarLevel star;
    star.setLevel(-1);
    star.setLightStarCount(3);
    TASK_SendCanAcceptTaskList list;
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(star)));
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(list)));
    // The star message was pushed first, so it is the first one seen. The role was registered
    // before the watcher and has handled it by then, which is why its level can be checked right
    // after.
    ASSERT_TRUE(framesUntil([&] { return !watcher->m_vSeen.empty(); }));
    EXPECT_EQ(role->m_nMainStarLevel, -1);
    EXPECT_EQ(role->m_nMainStarLightCount, 3);
    ASSERT_TRUE(framesUntil([&] { return watcher->m_vSeen.size() >= 2; }));
    // The order matches the two pushes: 75 with subtype 7, then 19 with subtype 17. Had the role
    // consumed either one, its number would be missing here.
    EXPECT_EQ(watcher->m_vSeen, (std::vector<int>{7507, 1917}));
}

}  // namespace
