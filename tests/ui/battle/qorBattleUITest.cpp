// Building a battle from the start record: the units and their values, the
// scale classes, the side orders and lookups, and records that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/battle/BattleRecordWriter.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "ui/battle/BattleFixture.h"
#include "ui/battle/qorNetPlayer.h"

namespace {

using battletest::BattleFixture;
using TOVRA::qorBattleUI;
using TOVRA::qorBattleUnit;
using TOVRA::qorNetPlayer;

// Turns hand-written start records into battle screens and compares the resulting units with known
// values. A record usually goes through build, after which the tests look at the screen that ui()
// returns; the damaged records go to readInitPacket as bytes, and the grade test asks a fresh
// screen directly without any record. valueRecord serves both the full value check and the damage
// test, which cuts or alters its bytes, so a change to it reaches both. Shared state outside the
// screen counts as well: the tests set the map id on Role and the battle master in qorSharedData
// before the screen uses them.
class qorBattleUITest : public BattleFixture {
  protected:
    // No enemy pets, empty names, an enemy player, an own player and two own pets.
    static battlerec::StartRecord valueRecord() {
        battlerec::StartRecord r;
        r.battleType = 0;
        r.battleId = 77;
        r.round = 3;
        r.autoBattle = 0;
        r.battleFlg = 5;
        battlerec::Player enemy = player(501, 5, 0, 4);
        enemy.hp = 80;
        enemy.hpMax = 120;
        enemy.mp = 10;
        enemy.mpMax = 50;
        enemy.level = 12;
        enemy.icon = 9001;
        enemy.alignment = 2;
        enemy.helmet = 100;
        enemy.clothes = 200;
        enemy.weapon = -1;
        enemy.shield = 400;
        enemy.horses = 7;
        // The five slots get the different values 1 to 5, so a mixed-up slot shows: the helmet
        // palette is expected as 1 from slot 0 and the ride palette as 5 from slot 4.
        for (int k = 0; k < 5; ++k) enemy.palettes[k] = k + 1;
        enemy.grade = 3;
        r.enemies = {enemy};
        battlerec::Player own = player(1001, 3, 1, 2);
        own.level = 20;
        own.helmet = 100;
        own.horses = -1;
        r.players = {own};
        battlerec::Pet first = pet(2001, 1001, 5);
        first.zoom = 1;
        first.level = 9;
        first.palette = 3;
        first.hp = 30;
        first.hpMax = 40;
        // The owner id -1 marks a pet without an owner. It must still become a unit and take its
        // place in the friend order.
        battlerec::Pet second = pet(2002, -1, 6);
        second.zoom = -2;
        r.playerPets = {first, second};
        return r;
    }
};

TEST_F(qorBattleUITest, RecordYieldsTheUnitsOfTheValueTable) {
    // The map id is not part of the record. The screen takes it from Role, so it has to be set
    // before the build.
    TOVRA::Role::shareRole()->setMapId(33);
    ASSERT_TRUE(build(valueRecord()));
    qorBattleUI* screen = ui();
    EXPECT_EQ(qorBattleUI::battleID, 77);
    EXPECT_EQ(qorBattleUI::battleType, 0);
    EXPECT_FALSE(qorBattleUI::autoFight);
    EXPECT_EQ(qorBattleUI::battleFlg, 5);
    EXPECT_EQ(screen->getRound(), 3);
    EXPECT_EQ(screen->getMapId(), 33);
    EXPECT_TRUE(TOVRA::Role::shareRole()->getFixedFacing());
    ASSERT_EQ(count(screen->getEnemyArr()), 1);
    ASSERT_EQ(count(screen->getFriendArr()), 1);
    ASSERT_EQ(count(screen->getEnemyMonsterArr()), 0);
    ASSERT_EQ(count(screen->getFriendMonsterArr()), 2);

    auto* enemy = dynamic_cast<qorNetPlayer*>(at(screen->getEnemyArr(), 0));
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->getID(), 501);
    EXPECT_EQ(enemy->m_strName.getStlString(), "");
    EXPECT_EQ(enemy->getClassType(), TOVRA::BaseUnit::kOtherPlayer);
    // Pairs of attribute key and expected value: 30 and 31 hold the maximum hp and mp, 32 and 33
    // the current ones, then come alignment, job, sex and level.
    const int attrs[][2] = {{30, 120}, {31, 50}, {32, 80}, {33, 10}, {45, 2}, {46, 5}, {47, 0}, {48, 12}};
    for (const auto& a : attrs) EXPECT_EQ(enemy->getAttribute(a[0]), a[1]) << "key " << a[0];
    EXPECT_EQ(enemy->getInitMp(), 10);
    EXPECT_EQ(enemy->getIconID(), 9001);
    // The record counts positions from 1 and the unit from 0, so 4 becomes 3 here, and the first
    // pet's 5 becomes 4 below.
    EXPECT_EQ(enemy->getBattlePos(), 3);
    EXPECT_EQ(enemy->getGrade(), 3);
    // Sex 0, job 5: looks shifted by 14; no weapon stays -1; the mount as sent.
    EXPECT_EQ(enemy->getHelmetType(), 114);
    EXPECT_EQ(enemy->getClothesType(), 214);
    EXPECT_EQ(enemy->getWeaponType(), -1);
    EXPECT_EQ(enemy->getShieldType(), 414);
    EXPECT_EQ(enemy->getRideType(), 7);
    EXPECT_EQ(enemy->getHelmetPalette(), 1);
    EXPECT_EQ(enemy->getRidePalette(), 5);
    EXPECT_EQ(enemy->getEffectType(), 14);
    EXPECT_EQ(enemy->getNetPlayerJob(), 5);
    EXPECT_EQ(enemy->m_cKindFlags, 16);
    EXPECT_EQ(enemy->m_nLevel, 12);
    EXPECT_TRUE(enemy->getIsRole());
    EXPECT_TRUE(enemy->getIsInBattle());
    EXPECT_TRUE(enemy->getFixedFacing());
    EXPECT_FLOAT_EQ(enemy->getAniScaleClass(), 0);  // no battle master

    auto* own = dynamic_cast<qorNetPlayer*>(at(screen->getFriendArr(), 0));
    ASSERT_NE(own, nullptr);
    // Sex 1 with job 3 shifts the looks by 3, so helmet 100 becomes 103, where the enemy's same
    // helmet became 114.
    EXPECT_EQ(own->getHelmetType(), 103);
    EXPECT_EQ(own->getEffectType(), 3);
    EXPECT_EQ(own->getBattlePos(), 1);
    EXPECT_EQ(own->m_nLevel, 20);

    qorBattleUnit* first = at(screen->getFriendMonsterArr(), 0);
    qorBattleUnit* second = at(screen->getFriendMonsterArr(), 1);
    EXPECT_EQ(first->getClassType(), TOVRA::BaseUnit::kBattleMonster);
    EXPECT_EQ(first->getID(), 2001);
    EXPECT_EQ(first->getOwnerId(), 1001);
    EXPECT_EQ(first->getPalette(), 3);
    EXPECT_EQ(first->getAttribute(32), 30);
    EXPECT_EQ(first->getAttribute(30), 40);
    EXPECT_EQ(first->getBattlePos(), 4);
    // Own pets take the record's zoom as their scale class even in battle type 0, negative values
    // included; enemy monsters do so only in the other battle type tested below.
    EXPECT_FLOAT_EQ(first->getAniScaleClass(), 1);
    EXPECT_EQ(first->m_cKindFlags, 16);
    EXPECT_EQ(first->m_nLevel, 9);
    EXPECT_FALSE(first->getIsRole());
    EXPECT_FLOAT_EQ(second->getAniScaleClass(), -2);
    EXPECT_EQ(second->getOwnerId(), -1);

    // The side orders are built and the pet id lists emptied.
    EXPECT_EQ(screen->GetBattleFriendIds(), (std::vector<int>{1001, 2001, 2002}));
    EXPECT_EQ(screen->GetBattleEnemyIds(), (std::vector<int>{501}));
    EXPECT_TRUE(screen->GetBattleFriendMonsterIds().empty());

    // Any value other than 4000 will do here: it proves that clearBattle itself writes the 4000
    // expected below.
    TOVRA::Role::shareRole()->setSceneValue(2500);
    screen->clearBattle();
    EXPECT_EQ(qorBattleUI::battleID, -1);
    EXPECT_EQ(TOVRA::Role::shareRole()->getSceneValue(), 4000);
    EXPECT_FALSE(TOVRA::Role::shareRole()->getFixedFacing());
    EXPECT_EQ(units(screen), 0);
    EXPECT_EQ(screen->findBattleUnit(501), nullptr);
}

TEST_F(qorBattleUITest, ScaleClassByGrade) {
    struct Case {
        bool master;
        float masterClass;
        int masterGrade;
        float grade;
        float expected;
    };
    const Case kCases[] = {
        {false, 1, 5, 9, 0},  {true, 0, 5, 6, 1},  {true, 0, 5, 4, -1}, {true, 0, 5, 5, 0},
        {true, 2, 5, 9, 2},   {true, -9, 5, 1, -9}, {true, 1.5f, 5, 6, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.masterClass << " " << c.masterGrade << " " << c.grade);
        TOVRA::Npc* master = nullptr;
        if (c.master) {
            master = TOVRA::Npc::create();
            master->setAniScaleClass(c.masterClass);
            master->setGrade(c.masterGrade);
        }
        // The first case passes null, which also replaces a master set earlier, since the shared
        // data outlives a single screen.
        qorSharedData::sharedData()->setBattleMaster(master);
        qorBattleUI* screen = qorBattleUI::create();
        EXPECT_FLOAT_EQ(screen->getNpcScaleClassByGrade(c.grade), c.expected);
    }
}

// All three cases use the same master, monster grade and zoom, so only the battle type and the id
// decide. In type 0 the id 42 follows the grade rule: 9 is above 5, so -3 becomes -2. The id
// 2097360 gets 2 there instead, but the zoom 7 in type 1.
TEST_F(qorBattleUITest, EnemyMonsterScaleByBattleKind) {
    TOVRA::Npc* master = TOVRA::Npc::create();
    master->setAniScaleClass(-3);
    master->setGrade(5);
    qorSharedData::sharedData()->setBattleMaster(master);
    struct Case {
        int battleType;
        int id;
        float expected;
        signed char plate;
    };
    // A battle against a player takes the zoom type and shows the level plate.
    const Case kCases[] = {{0, 2097360, 2, 0}, {0, 42, -2, 0}, {1, 2097360, 7, 16}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        battlerec::StartRecord r;
        r.battleType = c.battleType;
        battlerec::Pet monster = pet(c.id, -1, 1);
        monster.grade = 9;
        monster.zoom = 7;
        r.enemyPets = {monster};
        // Each case needs a screen of its own. The pointer is cleared after the release so that
        // nothing uses the old screen if the build fails.
        if (m_pUi != nullptr) m_pUi->release();
        m_pUi = nullptr;
        ASSERT_TRUE(build(r));
        qorBattleUnit* unit = at(ui()->getEnemyMonsterArr(), 0);
        EXPECT_FLOAT_EQ(unit->getAniScaleClass(), c.expected);
        EXPECT_EQ(unit->m_cKindFlags, c.plate);
    }
}

TEST_F(qorBattleUITest, SideOrdersAndLookups) {
    battlerec::StartRecord r;
    r.enemies = {player(10, 1, 1, 1), player(20, 1, 1, 2)};
    // 99's owner is no player: it is in no side order, but still a unit.
    r.enemyPets = {pet(31, 30, 1), pet(11, 10, 2), pet(30, -1, 3), pet(99, 555, 4), pet(21, 20, 5),
                   pet(12, 10, 6)};
    r.players = {player(1, 1, 1, 1)};
    r.playerPets = {pet(2, 1, 2), pet(3, -1, 3)};
    ASSERT_TRUE(build(r));
    qorBattleUI* screen = ui();
    // Each enemy is followed by the pets that name it as owner: 10 by 11 and 12, 20 by 21. Pet 30
    // has no owner and leads its own group, with 31 behind it although the record lists 31 first.
    EXPECT_EQ(screen->GetBattleEnemyIds(), (std::vector<int>{10, 11, 12, 20, 21, 30, 31}));
    EXPECT_EQ(screen->GetBattleFriendIds(), (std::vector<int>{1, 2, 3}));

    struct Case {
        int id;
        int side;  // 0: findBattleUnit, 1: findBattleFriend, 2: findBattleEnemy, else getUnit's side
        bool found;
    };
    // For getUnit, 10 is the friend side and 11 the enemy side. Unit 99 is found on side 11
    // despite being in no order, and side 12 finds nothing even for the existing unit 3.
    const Case kCases[] = {
        {99, 0, true},   {99, 11, true},  {99, 10, false}, {10, 2, true},  {10, 1, false},
        {2, 1, true},    {2, 10, true},   {2, 11, false},  {3, 12, false}, {12345, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.id << " side " << c.side);
        qorBattleUnit* unit = c.side == 0   ? screen->findBattleUnit(c.id)
                              : c.side == 1 ? screen->findBattleFriend(c.id)
                              : c.side == 2 ? screen->findBattleEnemy(c.id)
                                            : screen->getUnit(c.id, c.side);
        EXPECT_EQ(unit != nullptr, c.found);
        if (unit != nullptr) {
            EXPECT_EQ(unit->getID(), c.id);
        }
    }
    // Death is a single bit of the status: 0x801 counts as dead here, and so does plain 1 for unit
    // 10 below. The bit 0x800 alone stops unit 20 from acting.
    screen->SetPetStatus(21, 0x801);
    screen->SetPetStatus(777, 1);  // no such unit: nothing
    EXPECT_TRUE(screen->findBattleUnit(21)->isDie());
    screen->applyStatuses({10, 20, 30}, {1, 0x800});  // paired up to the shorter list
    EXPECT_TRUE(screen->findBattleUnit(10)->isDie());
    EXPECT_FALSE(screen->findBattleUnit(20)->canAction());
    // Three ids meet two statuses, so the third unit gets none and keeps 0.
    EXPECT_EQ(screen->findBattleUnit(30)->getStatus(), 0);
}

TEST_F(qorBattleUITest, DamagedStartRecordsBuildNoUnit) {
    const std::string raw = battlerec::startBytes(valueRecord());
    // Not gzip at all, and gzip cut short.
    for (const std::string& packed : {raw, battlerec::gzip(raw).substr(0, 20), std::string()}) {
        BATTLE_Init* message = initMessage(packed);
        EXPECT_FALSE(ui()->readInitPacket(message));
        // readInitPacket does not take over the message; the caller frees it after the call.
        delete message;
        EXPECT_EQ(units(ui()), 0);
    }
    // The record cut at every offset.
    for (size_t cut = 0; cut < raw.size(); ++cut) {
        // The cut is made before packing, so the gzip data itself is whole and the refusal has to
        // come from reading the record. Offset 0 gives an empty record.
        BATTLE_Init* message = initMessage(battlerec::gzip(raw.substr(0, cut)));
        EXPECT_FALSE(ui()->readInitPacket(message)) << cut;
        delete message;
        // All cuts go to the same screen, so units left by one would spoil the later checks; the
        // test stops at the first such cut.
        ASSERT_EQ(units(ui()), 0) << cut;
    }
    // A count byte of 0xFF: the enemy ids' count, right after the amount.
    std::string negative = raw;
    // As a signed byte 0xFF is -1. The index 13 depends on the fields written before this count,
    // so it must move if their layout changes.
    negative[13] = static_cast<char>(0xFF);
    BATTLE_Init* message = initMessage(battlerec::gzip(negative));
    EXPECT_FALSE(ui()->readInitPacket(message));
    delete message;
    EXPECT_EQ(units(ui()), 0);
    EXPECT_FALSE(ui()->readInitPacket(nullptr));
}

// The amount sent beside the arrays may disagree with their length, and the smaller of the two
// decides, with a negative amount counting as none.
TEST_F(qorBattleUITest, SectionBuildsOnlyTheIndicesOfEveryArray) {
    struct Case {
        int playerDelta, petDelta;
        int players, pets;
    };
    // Amounts above the arrays' length, below it, and a negative amount.
    const Case kCases[] = {{2, 0, 2, 2}, {-1, -2, 1, 0}, {-3, 40, 0, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.playerDelta << " " << c.petDelta);
        battlerec::StartRecord r;
        r.players = {player(1, 1, 1, 1), player(2, 1, 1, 2)};
        r.playerPets = {pet(3, 1, 3), pet(4, 2, 4)};
        r.playerAmountDelta = c.playerDelta;
        r.playerPetAmountDelta = c.petDelta;
        if (m_pUi != nullptr) m_pUi->release();
        m_pUi = nullptr;
        ASSERT_TRUE(build(r));
        EXPECT_EQ(count(ui()->getFriendArr()), c.players);
        EXPECT_EQ(count(ui()->getFriendMonsterArr()), c.pets);
    }
}

}  // namespace
