#include "peer/world/WorldRecruit.h"

#include <string>
#include <vector>

#include "MERCENARY.h"
#include "OPERATION.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "support/records/RecruitRecords.h"

namespace peer::world {

namespace {

// A mercenary the recruiter offers, the same on its list row, its detail and once recruited: its
// job (an entry of the game's job names, by number and name), its figure, its four figures
// (life, attack, armour, speed) and its skill. None of them is one the role already has.
struct Kind {
    int merId;
    const char* name;
    int job;
    const char* jobName;
    bool known;
    int need;  // recruit tokens
    int figure;
    int icon;  // its portrait, in the figure's colours
    int life, attack, armour, speed;
    const char* skill;
    const char* skillDesc;
    int skillIcon;  // one of the skills' icons (WorldSkills), not a face
    const char* story;  // the blurb after its name
};

// The first kind costs five tokens of the nine the role carries; the others more.
const Kind kKinds[] = {
    {WorldRecruit::kFirstKnown, u8"石岩", 0, u8"战士", true, 5, kRecruitFigures[0], kRecruitIcons[0], 1200, 150, 90, 80, u8"震地",
     u8"对前排敌人造成<c00FF00>120%</c>伤害", 75, u8"战士出身，久经沙场，一锤可震裂山石。"},
    {302, u8"飞羽", 12, u8"游侠", true, 12, kRecruitFigures[1], kRecruitIcons[1], 900, 170, 50, 120, u8"连射", u8"连续射出三支箭矢", 76,
     u8"林中长大的游侠，百步之外箭无虚发。"},
    {303, u8"灵狐", 8, u8"法师", false, 20, kRecruitFigures[2], kRecruitIcons[2], 800, 210, 40, 100, u8"狐火", u8"召唤狐火灼烧敌人", 77,
     u8"隐居山中的法师，以狐火之术驱散妖邪。"},
    {304, u8"素心", 4, u8"牧师", false, 30, kRecruitFigures[3], kRecruitIcons[3], 1000, 90, 60, 95, u8"治愈", u8"为生命最低的队友恢复生命", 78,
     u8"云游四方的牧师，所到之处伤者皆愈。"},
};

std::string detailIntro(const Kind& kind) {
    return std::string(kind.name) + u8"，" + kind.story;
}

// The 26 figures of its record: its power, life at places 1 and 2, attack at 5 and 6, armour at
// 9 and speed at 21; the rest small.
std::vector<int> valuesOf(const Kind& kind) {
    std::vector<int> values(26, 10);
    values[0] = kind.life / 2 + kind.attack + kind.armour;
    values[1] = values[2] = kind.life;
    values[5] = values[6] = kind.attack;
    values[9] = kind.armour;
    values[21] = kind.speed;
    return values;
}

// Its skill in the first of four slots.
records::Rows skillSlots(const Kind& kind) {
    records::SkillRecord skill;
    skill.id = 3500 + kind.merId % 100;
    skill.iconId = kind.skillIcon;
    skill.name = kind.skill;
    skill.desc = kind.skillDesc;
    skill.curEffect = kind.skillDesc;
    skill.slot = 0;
    return records::Rows{records::i8(4), records::i8(1)} + skill.rows() +
           records::Rows{records::i8(0), records::i8(0), records::i8(0)};
}

// The stars a recruited mercenary starts with.
constexpr int kRecruitStars = 2;

const Kind* kindOf(int merId) {
    for (const Kind& kind : kKinds) {
        if (kind.merId == merId) return &kind;
    }
    return nullptr;
}

DynArray<signed char> listOf(bool known) {
    std::vector<records::RecruitEntry> entries;
    for (const Kind& kind : kKinds) {
        if (kind.known != known) continue;
        records::RecruitEntry entry;
        entry.merId = kind.merId;
        entry.name = kind.name;
        // A known kind's stars, as the mercenary recruited comes with them.
        std::string stars;
        for (int i = 0; i < kRecruitStars; ++i) stars += u8"★";
        entry.nameExtra = known ? u8"<cFFCC00>" + stars + "</c>" : "";
        entry.iconId = kind.icon;
        entry.job = kind.jobName;
        entry.marked = kind.merId == WorldRecruit::kFirstKnown ? 1 : 0;
        entries.push_back(entry);
    }
    return records::write(records::recruitList(entries));
}

}  // namespace

bool WorldRecruit::answer(const GameTestMessage& request, WorldBag& bag, std::vector<records::MercenaryRecord>& hired,
                          GameTestReply& reply) {
    if (request.mainType != kMainType) return false;
    switch (request.subType) {
        case 60: {
            MERCENARY_SendAllRecruitDetail list;
            list.setNeedMoney(500);
            list.setNeedFee(10);
            list.setKnownBytes(listOf(true));
            list.setUnKnownBytes(listOf(false));
            list.setLastSelMerId(-1);
            reply = GameTestReply::of(list);
            return true;
        }
        case 16: {
            auto* asked = request.as<MERCENARY_GetMercenaryIlluHandBookOne>();
            const Kind* kind = asked != nullptr ? kindOf(asked->getMerId()) : nullptr;
            if (kind == nullptr) return false;
            records::RecruitDetail detail;
            detail.aniId = kind->figure;
            detail.skillName = kind->skill;
            detail.skillDesc = kind->skillDesc;
            detail.skillIconId = kind->skillIcon;
            detail.intro = detailIntro(*kind);
            detail.condition1 = u8"角色等级达到10级";
            detail.condition2 = kind->known ? u8"已结识" : u8"在山谷中击败狼王后结识";
            detail.materialItemId = kMaterialItemId;
            detail.materialCount = kind->need;
            detail.materialName = u8"招募令";
            detail.attr1 = u8"生命 " + std::to_string(kind->life);
            detail.attr2 = u8"速度 " + std::to_string(kind->speed);
            detail.attr3 = u8"攻击 " + std::to_string(kind->attack);
            detail.attr4 = u8"防御 " + std::to_string(kind->armour);
            MERCENARY_SendMercenaryIlluHandBook reply8;
            reply8.setBytes(records::write(records::recruitDetailReply(kind->merId, detail)));
            reply = GameTestReply::of(reply8);
            return true;
        }
        case 14: {
            auto* asked = request.as<MERCENARY_RecruitMercenary>();
            const Kind* kind = asked != nullptr ? kindOf(asked->getMerId()) : nullptr;
            if (kind == nullptr) return false;
            MERCENARY_RecruitMercenaryResult result;
            const std::vector<Bytes> spent = bag.spend(kMaterialItemId, kind->need);
            if (spent.empty()) {
                result.setResult(false);
                result.setMsg(u8"招募令不足");
                result.setMerId(kind->merId);
                reply = GameTestReply::of(result);
                return true;
            }
            result.setResult(true);
            result.setMsg(std::string(u8"成功招募") + kind->name);
            result.setMerId(kind->merId);
            records::MercenaryRecord record;
            record.id = kind->merId;
            record.name = kind->name;
            record.iconId = kind->icon;
            record.aniId = kind->figure;
            record.description = detailIntro(*kind);
            record.job = kind->job;
            record.level = 1;
            record.stars = kRecruitStars;
            record.values = valuesOf(*kind);
            record.skills = skillSlots(*kind);
            hired.push_back(record);
            MERCENARY_NewMercenary fresh;
            fresh.setData(records::write(record.rows()));
            // The tokens leave the bag before the result tells of the recruiting.
            std::vector<Bytes> messages = spent;
            messages.push_back(GamePacketWriter::messageBytes(result));
            messages.push_back(GamePacketWriter::messageBytes(fresh));
            reply = GameTestReply::withMessages(messages);
            return true;
        }
        default:
            return false;
    }
}

GameTestReply WorldRecruit::openScreen() {
    OPERATION_OpenUI open;
    open.setUiID("mercenary");
    open.setData(DynArray<signed char>(0));
    return GameTestReply::of(open);
}

}  // namespace peer::world
