#include "peer/world/WorldBattle.h"

#include <iterator>
#include <utility>
#include <vector>

#include "BATTLE.h"
#include "DynArray.h"
#include "ERROR.h"
#include "OPERATION.h"
#include "TASK.h"
#include "peer/world/WorldIds.h"
#include "support/records/GameRecords.h"
#include "support/records/PlayerDataWriter.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

const signed char kMainBattle = 24;
const signed char kSubRequest = 1;
const signed char kSubRoundReady = 10;
const signed char kSubGetStance = 14;

// The role's and the monster's strength in the battle.
const int kRoleHp = 860;
const int kRoleRage = 100;
const int kMonsterHp = 900;
const int kMonsterLevel = 10;
const int kSkillId = 1101;
// The blows: the skill, the monster's bite, the role's finishing blow (critical).
const int kSkillDamage = 420;
const int kBiteDamage = 96;
const int kFinishDamage = kMonsterHp - kSkillDamage;
// Attribute keys of the battle units: hit points and rage.
const int kAttrHp = 32;
const int kAttrMp = 33;
// Property ids of the reward record: gold and experience won.
const int kPropertyGold = 65;
const int kPropertyExp = 70;
// The level a won battle brings, its tip and what it adds to the login values.
const int kPropertyLevel = 48;
const int kPropertyTip = 69;
const char* const kLevelUpTip = u8"新的副本已经开放，快去看看吧！";
struct LevelGain {
    int id;
    int place;  // in the login block's attributes
    int loginValue;
    int gain;
};
// Life, minimum physical attack, armour and hit.
const std::vector<LevelGain> kLevelGains = {{30, kRoleLifePlace, kRoleAttributes[kRoleLifePlace], 120},
                                            {16, kRoleAttackPlace, kRoleAttributes[kRoleAttackPlace], 15},
                                            {20, kRoleArmourPlace, kRoleAttributes[kRoleArmourPlace], 8},
                                            {24, kRoleHitPlace, kRoleAttributes[kRoleHitPlace], 5}};
// The level-up heals the role to its new life (current life: 32) and raises its battle power (42).
const int kPropertyLife = 32;
const int kPropertyPower = 42;
const int kPowerGain = 180;
// The experience won takes the role past its level's need: what is left over (experience: 50)
// counts towards the next level's (49).
const int kPropertyCurrentExp = 50;
const int kPropertyNeededExp = 49;
const int kRoleExpPlace = 7;
const int kRoleNeededExpPlace = 8;
const int kExpLeftOver = kRoleAttributes[kRoleExpPlace] + kBattleExp - kRoleAttributes[kRoleNeededExpPlace];
static_assert(kExpLeftOver >= 0, "the battle's experience completes the role's level");

sptAni::Colour colour(unsigned char r, unsigned char g, unsigned char b) {
    return sptAni::Colour{r, g, b, 255};
}

// The wolf's chunks, in the order of its one part.
enum Chunk { kBody, kHead, kSnout, kEar, kLeg, kTail, kEye, kChunkCount };
const std::pair<int, int> kChunkSizes[kChunkCount] = {{64, 28}, {30, 24}, {14, 10}, {8, 12},
                                                       {8, 22},  {26, 8},  {5, 5}};

// One tile of the wolf facing left, feet at the origin; mirrored, facing right.
sptAni::Tile tile(int chunk, int x, int y, int z, bool mirror) {
    const int width = kChunkSizes[chunk].first;
    return sptAni::Tile{0, chunk, mirror ? -(x + width) : x, y, false, mirror, 0, static_cast<short>(z)};
}

// The wolf in one pose of one action: the rest pose (0) and the moved one (1).
std::vector<sptAni::Tile> pose(int action, int moved, bool mirror) {
    int lunge = 0, lift = 0, nod = 0, stride = 0;
    if (moved == 1) {
        switch (action) {
            case 0: lift = 2; break;                       // stand: breathing
            case 1: stride = 4; break;                     // move: the legs swing
            case 2: lunge = -10; nod = 4; break;           // attack: a lunge, head low
            case 3: lift = 3; nod = 3; break;              // battle stance: crouched
            case 4: lunge = 6; nod = -4; break;            // hurt: thrown back
            case 5: nod = -6; break;                       // win: head high
            default: lunge = -14; nod = 2; lift = 2; break;  // the skills
        }
    }
    const int y = -lift;
    std::vector<sptAni::Tile> tiles = {
        tile(kLeg, lunge - 28 - stride, -22, 0, mirror), tile(kLeg, lunge - 16 + stride, -22, 0, mirror),
        tile(kLeg, lunge + 14 - stride, -22, 0, mirror), tile(kLeg, lunge + 26 + stride, -22, 0, mirror),
        tile(kTail, lunge + 28, y - 50, 1, mirror),      tile(kBody, lunge - 34, y - 48, 2, mirror),
        tile(kHead, lunge - 56, y + nod - 62, 3, mirror), tile(kEar, lunge - 44, y + nod - 74, 3, mirror),
        tile(kSnout, lunge - 68, y + nod - 50, 4, mirror), tile(kEye, lunge - 50, y + nod - 56, 5, mirror),
    };
    return tiles;
}

GameTestReply replyOf(std::vector<AbstractData*> messages) {
    GameTestReply reply;
    for (AbstractData* message : messages) {
        GameTestReply one = GameTestReply::of(*message);
        reply.packets.insert(reply.packets.end(), one.packets.begin(), one.packets.end());
    }
    return reply;
}

}  // namespace

const char* const WorldBattle::kRoleSkill = u8"\u65cb\u98ce\u65a9";
const char* const WorldBattle::kNoSuchMonster = u8"\u602a\u7269\u4e0d\u5b58\u5728";

sptAni::AnimationSet monsterFigure() {
    sptAni::AnimationSet set;
    sptAni::SetPart part;
    part.name = "wolf";
    part.chunkSizes.assign(std::begin(kChunkSizes), std::end(kChunkSizes));
    set.parts = {part};
    set.colours = {{colour(118, 104, 92), colour(138, 122, 108), colour(156, 140, 124), colour(84, 72, 64),
                    colour(96, 84, 74), colour(164, 150, 136), colour(250, 214, 40)}};
    // Frames by action, pose and facing, as the standard names order them.
    for (int action = 0; action < 8; ++action) {
        for (int moved = 0; moved < 2; ++moved) {
            for (int mirror = 0; mirror < 2; ++mirror) {
                sptAni::Frame frame;
                frame.groups = {sptAni::Group{"wolf", {sptAni::Equip{"default", pose(action, moved, mirror == 1)}}}};
                set.description.frames.push_back(frame);
            }
        }
    }
    const std::vector<std::string>& names = sptAni::standardNames();
    for (int index = 0; index < static_cast<int>(names.size()); ++index) {
        const int action = index / 2;
        const int mirror = index % 2;
        sptAni::Animation animation;
        animation.name = names[static_cast<size_t>(index)];
        for (int moved = 0; moved < 2; ++moved)
            animation.entries.push_back(sptAni::Entry{action * 4 + moved * 2 + mirror, static_cast<short>(3 + moved)});
        set.description.animations.push_back(animation);
    }
    return set;
}

std::vector<WorldFile> battleFiles() {
    const std::string figure = std::to_string(kMonsterFigure);
    std::vector<WorldFile> files;
    for (const sptAni::SetFile& file : sptAni::setFiles(figure, monsterFigure())) {
        files.push_back(WorldFile{"imageresource/" + figure + "/" + file.first,
                                  std::string(file.second.begin(), file.second.end())});
    }
    return files;
}

battlerec::StartRecord WorldBattle::startRecord() {
    battlerec::StartRecord record;
    record.battleType = 0;  // against a monster
    record.battleId = kBattleId;
    record.round = 1;
    record.autoBattle = 1;
    record.battleMapId = kFieldMap;
    battlerec::Player role;
    role.id = kRoleId;
    role.name = kRoleName;
    role.hp = role.hpMax = kRoleHp;
    role.mp = role.mpMax = kRoleRage;
    role.level = kRoleLevel;
    role.icon = kRoleFigure;
    role.sex = 1;
    role.job = kRoleJob;
    role.pos = 2;  // the front of the middle row
    record.players = {role};
    battlerec::Pet monster;
    monster.id = kMonsterUnitId;
    monster.name = kEnemyNpcName;
    monster.hp = monster.hpMax = kMonsterHp;
    monster.mp = 0;
    monster.level = kMonsterLevel;
    monster.icon = kMonsterFigure;
    monster.owner = -1;
    monster.pos = 2;
    record.enemyPets = {monster};
    return record;
}

std::vector<battlerec::StoredRound> WorldBattle::rounds() {
    using namespace battlerec;
    const int role = kRoleId, wolf = kMonsterUnitId;
    StoredRound first;
    first.battleId = kBattleId;
    first.round = 1;
    first.movies = movieList({
        // The role opens with its skill, spending its rage.
        useSkill(role, kRoleSkill),
        moveTo(role, {wolf}),
        attack(role, {wolf}, kSkillId, kRoleJob, kRoleSkill),
        hurt(wolf, 0),
        flyString(wolf, -kSkillDamage, 0, false, 1),
        changeProperty(wolf, {{kAttrHp, -kSkillDamage}}),
        changeProperty(role, {{kAttrMp, -kRoleRage}}),
        moveBack(role),
        // The wolf bites back.
        moveTo(wolf, {role}),
        attack(wolf, {role}, 0, 0, ""),
        hurt(role, 0),
        flyString(role, -kBiteDamage, 0, false, 1),
        changeProperty(role, {{kAttrHp, -kBiteDamage}}),
        moveBack(wolf),
    });
    StoredRound second;
    second.battleId = kBattleId;
    second.round = 2;
    second.movies = movieList({
        // A critical blow ends it.
        moveTo(role, {wolf}),
        attack(role, {wolf}, 0, kRoleJob, ""),
        hurt(wolf, 0),
        flyString(wolf, -kFinishDamage, 0, true, 1),
        changeProperty(wolf, {{kAttrHp, -kFinishDamage}}),
        die(wolf),
        moveBack(role),
        battleResult(true),
    });
    second.over = true;
    return {first, second};
}

std::string WorldBattle::storedBattle(bool cutShort) {
    const std::vector<battlerec::StoredRound> all = rounds();
    std::string bytes = battlerec::storedRound(all.front());
    const std::string last = battlerec::storedRound(all.back());
    bytes += cutShort ? last.substr(0, last.size() / 2) : last;
    return bytes;
}

GameTestReply WorldBattle::startReply() {
    BATTLE_Init start;
    start.setBytes(battlerec::toArray(battlerec::gzip(battlerec::startBytes(startRecord()))));
    return GameTestReply::of(start);
}

// The rewards of a won battle.
static records::Rows levelUpRows() {
    using records::i32;
    using records::i8;
    // Gold and experience, then the next level with the experience towards the one after it, its
    // gains over the login values and its tip.
    records::Rows rows{i8(1), i8(3 + 2 + static_cast<int>(kLevelGains.size()) + 2 + 1)};
    rows = rows + records::Rows{i8(kPropertyGold), i32(kBattleGold), i8(kPropertyExp), i32(kBattleExp)};
    rows = rows + records::Rows{i8(kPropertyLevel), i32(kRoleLevel + 1)};
    rows = rows + records::Rows{i8(kPropertyCurrentExp), i32(kExpLeftOver), i8(kPropertyNeededExp),
                                i32(WorldBattle::kNextLevelExp)};
    for (const LevelGain& gain : kLevelGains) rows = rows + records::Rows{i8(gain.id), i32(gain.loginValue + gain.gain)};
    const LevelGain& life = kLevelGains.front();
    rows = rows + records::Rows{i8(kPropertyLife), i32(life.loginValue + life.gain)};
    rows = rows + records::Rows{i8(kPropertyPower), i32(records::PlayerDataBlock().power + kPowerGain)};
    return rows + records::Rows{i8(kPropertyTip), records::text(kLevelUpTip)};
}

GameTestReply WorldBattle::battleReply(bool cutShort) {
    // The count announces every round, cut short or not.
    BATTLE_BattleEnd battle;
    battle.setCount(static_cast<short>(rounds().size()));
    battle.setBattleBytes(battlerec::toArray(battlerec::gzip(storedBattle(cutShort))));
    OPERATION_GetItem rewards;
    rewards.setFromBattle(1);
    DynArray<DynArray<signed char> > elements(1);
    records::Rows won = records::propertyElement({{kPropertyGold, kBattleGold}, {kPropertyExp, kBattleExp}});
    if (!cutShort) won = levelUpRows();
    elements[0] = records::write(won);
    rewards.setItems(elements);
    if (cutShort) return replyOf({&battle, &rewards});
    // Beaten, the monster leaves the map, as the server tells the map scene.
    OPERATION_RemoveNpc removed;
    removed.setNpcId(kEnemyNpcId);
    // The main task's goal, the wolf king, is met: one of one.
    TASK_TaskProgress progress;
    progress.setId(static_cast<int>((static_cast<uint32_t>(kMainTaskId) << 16) | kMainTaskGoal));
    progress.setMsg("");
    progress.setCurrCount(1);
    progress.setState(3);
    progress.setEndMapId(-1);
    progress.setEndMapX(0);
    progress.setEndMapY(0);
    return replyOf({&battle, &rewards, &removed, &progress});
}

GameTestReply WorldBattle::refusal(signed char mainType, signed char subType, const std::string& cause) {
    ERROR_ProtocolError error;
    error.setFlag(-1);
    error.setMainType(mainType);
    error.setSubType(subType);
    error.setCause(cause);
    return GameTestReply::of(error);
}

GameTestReply WorldBattle::stanceReply() {
    // The role fights alone, in the middle of the nine slots; the slots take the role (its id
    // doubled) or a mercenary (doubled, plus one), -1 for an empty one.
    BATTLE_SendBattlePos stance;
    DynArray<int> slots(kStanceSlots);
    for (int i = 0; i < kStanceSlots; ++i) slots[i] = i == kRoleSlot ? kRoleId * 2 : -1;
    stance.setPosType(0);
    stance.setBattleUnitId(slots);
    stance.setMerCount(kStanceFighters);
    return GameTestReply::of(stance);
}

bool WorldBattle::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (request.mainType != kMainBattle) return false;
    if (request.subType == kSubGetStance) {
        reply = stanceReply();
        return true;
    }
    if (request.subType == kSubRequest) {
        const auto* ask = request.as<BATTLE_Request>();
        if (ask == nullptr || ask->getMonsterId() != kEnemyNpcId) {
            reply = refusal(kMainBattle, kSubRequest, kNoSuchMonster);
            return true;
        }
        m_sStarted.insert(request.client);
        reply = startReply();
        return true;
    }
    if (request.subType == kSubRoundReady) {
        // A ready report without a battle of this link (a replay of a stored report) gets nothing.
        if (m_sStarted.erase(request.client) == 1) {
            const bool cut = m_bCutShort;
            reply = battleReply(cut);
            if (!cut) m_bEnemyBeaten = true;
        }
        return true;
    }
    return false;
}

}  // namespace peer::world
