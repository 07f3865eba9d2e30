/*
 * Turns a battle's start record into four lists of units (players and pets for each side) and
 * answers the lookups, status changes and cartoon parsing that later refer to those units by id. A
 * start message is inflated and read into a temporary record, which buildFromRecord walks side by
 * side before RerangeBattleUnit derives the id order of each side. Movie records arrive later and
 * become queued cartoons, whose skills getBattleSkill finds in the pool. Class-wide values are
 * written only by the screen that holds them, so each such write here is behind ownsSharedState.
 * The request function at the end is static and needs no screen.
 */
#include "ui/battle/qorBattleUI.h"

#include <algorithm>

#include "BATTLE.h"
#include "COMMONCOPY.h"
#include "MAGICCOPY.h"
#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "net/protocol/AbstractData.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorAppAni.h"
#include "ui/battle/qorBATTLE_InitData.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleMp3Pool.h"
#include "ui/battle/qorBattleSkill.h"
#include "ui/battle/qorBattleSkillPool.h"
#include "ui/battle/qorBattleUnit.h"
#include "ui/battle/qorNetPlayer.h"

namespace TOVRA {

// -1 stands for no battle; clearBattle puts it back when the holding screen forgets its battle.
int qorBattleUI::battleID = -1;
signed char qorBattleUI::battleType = 0;
bool qorBattleUI::autoFight = true;
short qorBattleUI::battleFlg = 0;
bool qorBattleUI::mIsRunning = false;
bool qorBattleUI::mIsAccelerated = false;
// Only compared with this in ownsSharedState; null means that no screen holds the class-wide
// state.
qorBattleUI* qorBattleUI::s_pStateOwner = nullptr;
int qorBattleUI::s_nLiveScreens = 0;

namespace {

// The monster whose figure is always drawn at scale class 2 outside a
// battle against a player.
const int kFixedScaleMonsterId = 2097360;

// The values every unit of the start record gets.
void fillCommon(qorBattleUnit* unit, int id, const std::string& name, int hp, int hpMax, int mp, int mpMax,
                int level, int icon, int grade, int slot) {
    unit->setID(id);
    unit->m_strName = String(name);
    unit->setAttribute(qorBattleUnit::kAttrHp, hp);
    unit->setAttribute(qorBattleUnit::kAttrMp, mp);
    // Kept apart from the magic attribute, which changes during the fight, so that a replay can
    // put the starting value back.
    unit->setInitMp(mp);
    unit->setAttribute(qorBattleUnit::kAttrMaxHp, hpMax);
    unit->setAttribute(qorBattleUnit::kAttrMaxMp, mpMax);
    unit->setAttribute(qorBattleUnit::kAttrLevel, level);
    unit->setIconID(icon);
    unit->setGrade(grade);
    // The record counts places from 1, the unit from 0: slot 1 becomes position 0 and slot 9
    // becomes position 8.
    unit->setBattlePos(static_cast<signed char>(slot - 1));
    unit->setIsInBattle(true);
    unit->m_bActive = true;
    unit->setFixedFacing(true);
}

// Assigns the flags rather than adding to them, so any kind flag set on the unit earlier is lost.
// Set further flags after this call.
void showLevelPlate(qorBattleUnit* unit, int level) {
    unit->m_cKindFlags = BaseUnit::kKindShowLevel;
    unit->m_nLevel = level;
}

}  // namespace

// Null lets go of the present master; getNpcScaleClassByGrade then gives 0 for every grade. Units
// already built keep the scale they were given.
void qorBattleUI::setBattleMaster(Npc* npc) {
    assignRetained(m_pBattleMaster, npc);
}

// ---- building ----

bool qorBattleUI::readInitPacket(BATTLE_Init* init) {
    if (init == nullptr) return false;
    DynArray<signed char> bytes = init->getBytes();
    // A message without bytes goes on as an empty array, so the inflater is never handed a null
    // one.
    if (bytes.isNull()) bytes = DynArray<signed char>(0);
    SmartPointer<DataInputStream> in = qorUtil::getGzipInputStream(bytes);
    if (in.isNull()) {
        engine::log("qorBattleUI: the start record does not inflate; no unit built");
        return false;
    }
    qorBATTLE_InitData* record = new qorBATTLE_InitData();
    const bool ok = record->initWithData(in.Ptr());
    // The build runs only on a record that was read in full. A cut record therefore leaves the
    // unit lists and the class-wide values as they were. The record must live until the build
    // returns, because PlayerLists holds references to its arrays.
    if (ok) buildFromRecord(record);
    delete record;
    return ok;
}

// Takes the path of readInitPacket without the inflating step; the stream is opened over the
// caller's bytes from offset 0 to their full length.
bool qorBattleUI::readInitRecord(const DynArray<signed char>& inflated) {
    SmartPointer<DataInputStream> in = qorUtil::getDataInputStream(inflated.getPtr(), 0, inflated.length());
    if (in.isNull()) return false;
    qorBATTLE_InitData* record = new qorBATTLE_InitData();
    const bool ok = record->initWithData(in.Ptr());
    if (ok) buildFromRecord(record);
    delete record;
    return ok;
}

void qorBattleUI::buildFromRecord(qorBATTLE_InitData* record) {
    // Must come before the sides are built: initBattleEnemyMonster chooses scale and level plate
    // by battleType.
    if (ownsSharedState()) {
        battleType = record->getBattleType();
        autoFight = record->getAutoBattle() != 0;
        battleFlg = record->getBattleFlg();
    }
    m_nRound = record->getRound();
    // The map comes from the role, since the backdrop is that of the place where the role stands,
    // not a value of the record.
    m_nMapId = Role::shareRole()->getMapId();
    initBattle(record->getBattleId());

    initBattleEnemy(record->enemyCount(), record);
    const DynArray<int>& enemyPets = record->getEnemyPetId();
    m_enemyMonsterIds.assign(enemyPets.getPtr(), enemyPets.getPtr() + record->enemyPetCount());
    initBattleEnemyMonster(record->enemyPetCount(), record);
    initBattleFriend(record->playerCount(), record);
    const DynArray<int>& ownPets = record->getPlayerPetId();
    m_friendMonsterIds.assign(ownPets.getPtr(), ownPets.getPtr() + record->playerPetCount());
    initBattleFriendMonster(record->playerPetCount(), record);
    // Has to be last: it walks all four finished lists and reads each unit's id and owner.
    RerangeBattleUnit();
}

void qorBattleUI::initBattle(int battleId) {
    // A second screen stops here, so the id and the role's facing stay those of the battle shown.
    if (!ownsSharedState()) return;
    battleID = battleId;
    Role::shareRole()->setFixedFacing(true);
}

// Units of an earlier build are destroyed while the old array still holds them; only then is the
// array replaced. The parameter is a reference to the member itself, so the caller's list changes
// too. A count of 0 still gives an empty array, with capacity 1, so a built side is never a null
// list.
engine::Array* qorBattleUI::newList(engine::Array*& list, int count) {
    destroyUnitArr(list);
    assignRetained(list, engine::Array::createWithCapacity(static_cast<unsigned int>(std::max(count, 1))));
    return list;
}

void qorBattleUI::initBattleEnemy(int count, qorBATTLE_InitData* r) {
    // The order must match the members of PlayerLists exactly. Neighbours such as hp, hpMax, mp
    // and mpMax share one type, so a swap would compile and silently give units wrong values.
    // initBattleFriend depends on the same order.
    const PlayerLists lists{r->getEnemyId(),          r->getEnemyName(),          r->getEnemyHp(),
                            r->getEnemyHpMax(),       r->getEnemyMp(),            r->getEnemyMpMax(),
                            r->getEnemyLevel(),       r->getEnemyIcon(),          r->getEnemySex(),
                            r->getEnemyAlignment(),   r->getEnemyJob(),           r->getEnemyHelmet(),
                            r->getEnemyClothes(),     r->getEnemyWeapon(),        r->getEnemyShield(),
                            r->getEnemyHorses(),      r->getEnemyHelmetPalette(), r->getEnemyClothPalette(),
                            r->getEnemyWeaponPalette(), r->getEnemyShieldPalette(), r->getEnemyHorsesPalette(),
                            r->getEnemyGrades(),      r->getEnemyBattlePos()};
    engine::Array* list = newList(m_pEnemyArr, count);
    for (int i = 0; i < count; ++i) list->addObject(buildPlayer(lists, i, true));
}

void qorBattleUI::initBattleEnemyMonster(int count, qorBATTLE_InitData* r) {
    engine::Array* list = newList(m_pEnemyMonsterArr, count);
    for (int i = 0; i < count; ++i) {
        qorMonster* unit = qorMonster::create();
        const int id = r->getEnemyPetId()[i];
        fillCommon(unit, id, r->getEnemyPetName()[i], r->getEnemyPetHp()[i], r->getEnemyPetHpMax()[i],
                   r->getEnemyPetMp()[i], r->getEnemyPetMpMax()[i], r->getEnemyPetLevel()[i],
                   r->getEnemyPetIcon()[i], r->getEnemyPetGrades()[i], r->getEnemyPetBattlePos()[i]);
        unit->setPalette(r->getEnemyPetPalette()[i]);
        unit->setOwnerId(r->getEnemyPetOwner()[i]);
        float scale = 0;
        // In a battle of type 1 the record gives each enemy pet its scale class, and this test
        // comes first, so the fixed-scale monster gets no special treatment there. Otherwise the
        // class follows the pet's grade against the battle master's.
        if (battleType == 1) {
            scale = r->getEnemyPetZoomType()[i];
        } else if (id == kFixedScaleMonsterId) {
            scale = 2;
        } else {
            scale = getNpcScaleClassByGrade(r->getEnemyPetGrades()[i]);
        }
        unit->setAniScaleClass(scale);
        if (battleType == 1) showLevelPlate(unit, r->getEnemyPetLevel()[i]);
        // Comes after the palette, owner and scale are set, so the figure is created for a unit
        // whose values are complete.
        unit->createAnimatePlayerByDownLoad();
        list->addObject(unit);
    }
}

void qorBattleUI::initBattleFriend(int count, qorBATTLE_InitData* r) {
    const PlayerLists lists{r->getPlayerId(),          r->getPlayerName(),          r->getPlayerHp(),
                            r->getPlayerHpMax(),       r->getPlayerMp(),            r->getPlayerMpMax(),
                            r->getPlayerLevel(),       r->getPlayerIcon(),          r->getPlayerSex(),
                            r->getPlayerAlignment(),   r->getPlayerJob(),           r->getPlayerHelmet(),
                            r->getPlayerClothes(),     r->getPlayerWeapon(),        r->getPlayerShield(),
                            r->getPlayerHorses(),      r->getPlayerHelmetPalette(), r->getPlayerClothPalette(),
                            r->getPlayerWeaponPalette(), r->getPlayerShieldPalette(), r->getPlayerHorsesPalette(),
                            r->getPlayerGrades(),      r->getPlayerBattlePos()};
    engine::Array* list = newList(m_pFriendArr, count);
    for (int i = 0; i < count; ++i) list->addObject(buildPlayer(lists, i, false));
}

// Builds one player of either side from index i of the parallel lists; each list must therefore
// hold at least i + 1 entries. The side matters only for the scale: an enemy is always scaled by
// grade, a friend only when its job is not a role job.
qorNetPlayer* qorBattleUI::buildPlayer(const PlayerLists& l, int i, bool enemy) {
    qorNetPlayer* unit = qorNetPlayer::create();
    fillCommon(unit, l.id[i], l.name[i], l.hp[i], l.hpMax[i], l.mp[i], l.mpMax[i], l.level[i], l.icon[i],
               l.grade[i], l.pos[i]);
    const int job = l.job[i];
    unit->setAttribute(qorBattleUnit::kAttrAlignment, l.alignment[i]);
    unit->setAttribute(qorBattleUnit::kAttrJob, job);
    unit->setAttribute(qorBattleUnit::kAttrSex, l.sex[i]);
    unit->setIsRole(true);
    unit->setHelmetType(l.helmet[i]);
    unit->setClothesType(l.clothes[i]);
    unit->setWeaponType(l.weapon[i]);
    unit->setShieldType(l.shield[i]);
    unit->setRideType(l.horses[i]);
    unit->setHelmetPalette(l.helmetPalette[i]);
    unit->setClothesPalette(l.clothPalette[i]);
    unit->setWeaponPalette(l.weaponPalette[i]);
    unit->setShieldPalette(l.shieldPalette[i]);
    unit->setRidePalette(l.horsesPalette[i]);
    // Own player characters of a role job keep the role's own scale.
    if (enemy || !Role::isRoleJob(job)) unit->setAniScaleClass(getNpcScaleClassByGrade(l.grade[i]));
    showLevelPlate(unit, l.level[i]);
    unit->setEffectType();
    unit->setNetPlayerJob(static_cast<signed char>(job));
    // Role jobs are drawn from the role's own figure parts, other jobs from a downloaded figure,
    // as monsters are. Equipment and palettes are set above in both cases.
    if (Role::isRoleJob(job)) {
        unit->createAnimatePlayerByRole();
    } else {
        unit->createAnimatePlayerByDownLoad();
    }
    return unit;
}

void qorBattleUI::initBattleFriendMonster(int count, qorBATTLE_InitData* r) {
    engine::Array* list = newList(m_pFriendMonsterArr, count);
    for (int i = 0; i < count; ++i) {
        qorMonster* unit = qorMonster::create();
        fillCommon(unit, r->getPlayerPetId()[i], r->getPlayerPetName()[i], r->getPlayerPetHp()[i],
                   r->getPlayerPetHpMax()[i], r->getPlayerPetMp()[i], r->getPlayerPetMpMax()[i],
                   r->getPlayerPetLevel()[i], r->getPlayerPetIcon()[i], r->getPlayerPetGrades()[i],
                   r->getPlayerPetBattlePos()[i]);
        unit->setPalette(r->getPlayerPetPalette()[i]);
        unit->setOwnerId(r->getPlayerPetOwner()[i]);
        // Own pets take the record's scale class and show their level in every battle type, unlike
        // enemy pets, which do so only in type 1.
        unit->setAniScaleClass(r->getPlayerPetZoomType()[i]);
        showLevelPlate(unit, r->getPlayerPetLevel()[i]);
        unit->createAnimatePlayerByDownLoad();
        list->addObject(unit);
    }
}

// Starts from the master's scale class and moves it by one step at most, however far the grades
// differ. With a master of grade 3 and class 2, grade 5 gives 3, grade 3 gives 2 and grade 1 gives
// 1; the result is then held within the player scale range. Without a master the 0 is returned as
// it is, not clamped.
float qorBattleUI::getNpcScaleClassByGrade(float grade) {
    if (m_pBattleMaster == nullptr) return 0;
    float scale = m_pBattleMaster->getAniScaleClass();
    const float masterGrade = static_cast<float>(m_pBattleMaster->getGrade());
    if (grade > masterGrade) scale += 1;
    if (grade < masterGrade) scale -= 1;
    const qorRange<float> range = qorAppAni::getPlayerScaleLevelRange();
    return std::max(range.m_min, std::min(range.m_max, scale));
}

// Lists each player followed by its own pets, then each pet without an owner (-1) followed by the
// pets it owns. Players 5 and 6 with pets 8 (owner 5), 9 (owner -1) and 10 (owner 9) give 5, 8, 6,
// 9, 10. Followers are looked up one level deep, so a pet whose owner is neither a player nor an
// ownerless pet does not appear.
void qorBattleUI::orderSide(engine::Array* players, engine::Array* pets, std::vector<int>& out) {
    out.clear();
    auto followers = [&](int ownerId) {
        if (pets == nullptr) return;
        for (engine::Object* object : *pets) {
            auto* pet = static_cast<qorBattleUnit*>(object);
            if (pet->getOwnerId() == ownerId) out.push_back(pet->getID());
        }
    };
    if (players != nullptr) {
        for (engine::Object* object : *players) {
            const int id = static_cast<qorBattleUnit*>(object)->getID();
            out.push_back(id);
            followers(id);
        }
    }
    if (pets == nullptr) return;
    for (engine::Object* object : *pets) {
        auto* pet = static_cast<qorBattleUnit*>(object);
        if (pet->getOwnerId() != -1) continue;
        out.push_back(pet->getID());
        followers(pet->getID());
    }
}

void qorBattleUI::RerangeBattleUnit() {
    orderSide(m_pEnemyArr, m_pEnemyMonsterArr, m_enemyIds);
    orderSide(m_pFriendArr, m_pFriendMonsterArr, m_friendIds);
    m_enemyMonsterIds.clear();
    m_friendMonsterIds.clear();
}

// ---- lookups ----

namespace {

// Returns the first unit with the id; a list not built yet counts as empty.
qorBattleUnit* findIn(engine::Array* list, int id) {
    if (list == nullptr) return nullptr;
    for (engine::Object* object : *list) {
        auto* unit = static_cast<qorBattleUnit*>(object);
        if (unit->getID() == id) return unit;
    }
    return nullptr;
}

}  // namespace

qorBattleUnit* qorBattleUI::findBattleFriend(int id) const {
    qorBattleUnit* unit = findIn(m_pFriendArr, id);
    return unit != nullptr ? unit : findIn(m_pFriendMonsterArr, id);
}

qorBattleUnit* qorBattleUI::findBattleEnemy(int id) const {
    qorBattleUnit* unit = findIn(m_pEnemyArr, id);
    return unit != nullptr ? unit : findIn(m_pEnemyMonsterArr, id);
}

// The own side is searched first, so if both sides had a unit with the same id, the friend would
// be returned. Use getUnit when the side is known.
qorBattleUnit* qorBattleUI::findBattleUnit(int id) const {
    qorBattleUnit* unit = findBattleFriend(id);
    return unit != nullptr ? unit : findBattleEnemy(id);
}

qorBattleUnit* qorBattleUI::getUnit(int id, int side) const {
    if (side == kSideFriend) return findBattleFriend(id);
    if (side == kSideEnemy) return findBattleEnemy(id);
    return nullptr;
}

void qorBattleUI::readRoundEnd(int battleId, short round) {
    // The id is class-wide and guarded; the round belongs to this screen and is stored in any
    // case.
    if (ownsSharedState()) battleID = battleId;
    m_nRound = round;
}

// Releases the four lists without calling destroy on their units; that is the work of
// destroyUnitArr. Lookups afterwards find nothing, as findIn accepts a null list.
void qorBattleUI::clearBattle() {
    Role* role = Role::shareRole();
    if (ownsSharedState()) {
        battleID = -1;
        role->setSceneValue(Role::kStartSceneValue);
    }
    assignRetained(m_pFriendArr, static_cast<engine::Array*>(nullptr));
    assignRetained(m_pEnemyArr, static_cast<engine::Array*>(nullptr));
    assignRetained(m_pFriendMonsterArr, static_cast<engine::Array*>(nullptr));
    assignRetained(m_pEnemyMonsterArr, static_cast<engine::Array*>(nullptr));
    if (ownsSharedState()) role->setFixedFacing(false);
}

void qorBattleUI::SetPetStatus(int id, int status) {
    // Players are found as well as pets; an id that matches no unit is ignored.
    if (qorBattleUnit* unit = findBattleUnit(id)) unit->setStatus(status);
}

void qorBattleUI::applyStatuses(const std::vector<int>& ids, const std::vector<int>& statuses) {
    // With three ids and two statuses the third unit keeps the status it had.
    const size_t count = std::min(ids.size(), statuses.size());
    for (size_t i = 0; i < count; ++i) SetPetStatus(ids[i], statuses[i]);
}

// The units stay in the array after their destroy call, so the caller still has to drop or replace
// the list.
void qorBattleUI::destroyUnitArr(engine::Array* units) {
    if (units == nullptr) return;
    for (engine::Object* object : *units) static_cast<qorBattleUnit*>(object)->destroy();
}

// ---- cartoons ----

void qorBattleUI::parseBattleInfo(const DynArray<signed char>& record) {
    qorBattleCartoon* cartoon = qorBattleCartoon::parseBattleMovie(this, record);
    // A record that yields no cartoon is skipped, so the queue never holds a null entry.
    if (cartoon != nullptr && m_pCartoonQueue != nullptr) m_pCartoonQueue->addObject(cartoon);
}

void qorBattleUI::readMovieList(const DynArray<signed char>& movies) {
    std::vector<DynArray<signed char> > records = qorBattleCartoon::splitMovieList(movies);
    // Cartoons left from an earlier list go first; the new ones are then appended in record order,
    // which is the order they are played in.
    if (m_pCartoonQueue != nullptr) m_pCartoonQueue->removeAllObjects();
    for (const DynArray<signed char>& record : records) parseBattleInfo(record);
}

qorBattleSkill* qorBattleUI::getBattleSkill(qorBattleCartoon* cartoon) const {
    if (cartoon == nullptr || m_pSkillPool == nullptr) return nullptr;
    const std::string& name = cartoon->getSkillName();
    if (name.empty()) return nullptr;
    qorBattleSkill* skill = nullptr;
    qorBattleUnit* attacker = cartoon->m_pActor;
    if (attacker != nullptr) {
        // For a player the entry comes from the job stored with the skill, not from the attacker's
        // own job; a monster's skills are filed under its name.
        const std::string entry = attacker->getIsRole() ? Role::getJobName(cartoon->getSkillJob())
                                                        : attacker->m_strName.getStlString();
        skill = m_pSkillPool->getImageSet(entry, name);
    }
    // Reached with a skill already found, the loop ends at once. Otherwise the first job that has
    // the name wins: a skill held under 8 and 12 is taken from 8.
    for (int job : {0, 4, 8, 12}) {
        if (skill != nullptr) break;
        skill = m_pSkillPool->getImageSet(Role::getJobName(job), name);
    }
    if (skill == nullptr) skill = m_pSkillPool->getImageSetByPool_skillName(name);
    // The second lookup only asks whether the ordinary entry holds this name; the skill returned
    // is still the one found above. The entry name must match the pool's spelling, or ordinary
    // skills would be marked as rage skills.
    if (skill != nullptr)
        skill->setIsAngrySkill(m_pSkillPool->getImageSet(qorUtil::atu_rtStr("普通技能"), name) == nullptr);
    return skill;
}

bool qorBattleUI::requestBattleBase(Npc* npc, int type) {
    if (npc == nullptr) return false;
    AbstractData* request = nullptr;
    if (type == 1) {
        auto* copy = new MAGICCOPY_RequestCopyBattle();
        copy->setMonsterId(npc->m_nId);
        request = copy;
    } else if (type == 2) {
        auto* copy = new COMMONCOPY_RequestCommonCopyBattle();
        copy->setMonsterId(npc->m_nId);
        request = copy;
    } else {
        auto* battle = new BATTLE_Request();
        battle->setMonsterId(npc->m_nId);
        request = battle;
    }
    // Set before the request goes out, so the master is in place by the time an answer can start
    // the battle. It stays set even when the request is not queued.
    qorSharedData::sharedData()->setBattleMaster(npc);
    request->setIsCheckReturnOverTime(true);
    // sendRequest answers false both when it queued the request and when a
    // lost link dropped it: the connection's state tells them apart.
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    NetSocketConnection* connection = net->getNetSocketConnection();
    // Read before the send, so the result describes the link the request was given to. The send
    // runs even when this is false, which lets the request's handlers learn of the failure when
    // there is no connection.
    const bool queued = connection != nullptr && connection->getIsNetEffect();
    net->sendRequest(request);
    return queued;
}

}  // namespace TOVRA
