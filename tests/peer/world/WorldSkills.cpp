/*
 * Answers the skill window from fixed tables of owners and learnable skills. answer() picks the
 * request by its sub type, looks the owner up with find(), turns the entries into record rows and
 * packs them into the bytes of the reply. The one thing that changes is m_mBars: 42/22 stores a
 * bar there after checking it against the owner's lists, and 42/20 reads it back in place of the
 * owner's own bar.
 */
#include "peer/world/WorldSkills.h"

#include "SKILL.h"
#include "peer/world/WorldMercenary.h"
#include "support/records/GameRecords.h"

namespace peer::world {

namespace {

// A passive entry starts with its state byte, and a free or locked position ends there. An active
// entry has no state byte, so one with a state other than 0 would be counted by listBytes() yet
// write nothing; active lists must hold state 0 entries alone.
records::Rows entryRows(const WorldSkills::Entry& entry, bool passive) {
    records::Rows rows;
    if (passive) rows.push_back(records::i8(entry.state));
    if (entry.state != 0) return rows;
    return rows + WorldSkills::recordOf(entry).rows();
}

DynArray<signed char> listBytes(const std::vector<WorldSkills::Entry>& entries, bool passive) {
    // The count comes first, in one signed byte, and includes free and locked positions. The
    // role's passive list writes 3, then 0 with the record of 3201, then -1, then -2.
    records::Rows rows = {records::i8(static_cast<int64_t>(entries.size()))};
    for (const WorldSkills::Entry& entry : entries) rows = rows + entryRows(entry, passive);
    return records::write(rows);
}

}  // namespace

// The current effect also serves as the description. Fields not set here, such as the learn item's
// id, keep the defaults of SkillRecord.
records::SkillRecord WorldSkills::recordOf(const Entry& entry) {
    records::SkillRecord skill;
    skill.id = entry.id;
    skill.iconId = entry.iconId;
    skill.name = entry.name;
    skill.kind = entry.kind;
    skill.curLevel = entry.level;
    skill.curEffect = entry.effect;
    skill.needLevel = entry.needLevel;
    skill.upgradeCost = entry.cost;
    skill.nextEffect = entry.nextEffect;
    skill.desc = entry.effect;
    skill.extraText = "";
    skill.learnItemName = u8"技能书";
    return skill;
}

// The role's first active skill is the one it opens its battles with (WorldBattle::kRoleSkill).
const std::vector<WorldSkills::Owner>& WorldSkills::owners() {
    // Built once and kept for the whole run, since find() hands out pointers into it. A bar should
    // name skills of its own owner at level 1 or above, an active one first and then passives, as
    // 42/22 demands of a new bar; 3102 at level 0 would not pass. An icon id used here needs its
    // look in icons().
    static const std::vector<Owner> s_owners = {
        {-1,
         {{0, 3101, 61, u8"旋风斩", 0, 3, 14, 300, u8"造成<c00ff00>150%</c>物理伤害", u8"造成<c00ff00>165%</c>物理伤害"},
          {0, 3102, 62, u8"寒冰箭", 0, 0, 10, 200, u8"未学习", u8"造成<c00ff00>120%</c>法术伤害"}},
         {{0, 3201, 63, u8"坚韧", 1, 2, 12, 250, u8"生命上限提高<c00ff00>5%</c>", u8"生命上限提高<c00ff00>8%</c>"},
          {-1, 0, 0, "", 1, 0, 0, 0, "", ""},
          {-2, 0, 0, "", 1, 0, 0, 0, "", ""}},
         {3101, 3201, -1, -1}},
        {77,
         {{0, 3311, 70, u8"盾击", 0, 1, 20, 150, u8"造成<c00ff00>110%</c>物理伤害并嘲讽", u8"造成<c00ff00>120%</c>物理伤害并嘲讽"}},
         {{0, 3411, 65, u8"盾墙", 1, 1, 20, 150, u8"受到的伤害降低<c00ff00>30%</c>", u8"受到的伤害降低<c00ff00>35%</c>"},
          {-1, 0, 0, "", 1, 0, 0, 0, "", ""}},
         {3311, 3411, -1, -1}},
        {78,
         {{0, 3301, 64, u8"疾风箭", 0, 1, 20, 150, u8"造成<c00ff00>130%</c>物理伤害", u8"造成<c00ff00>140%</c>物理伤害"}},
         {{-1, 0, 0, "", 1, 0, 0, 0, "", ""}},
         {3301, -1, -1, -1}},
        {WorldMercenary::kThirdId,
         {{0, 790, 71, u8"疾风", 0, 1, 18, 120, u8"为一名队友恢复<c00ff00>12%</c>生命", u8"为一名队友恢复<c00ff00>15%</c>生命"}},
         {{-1, 0, 0, "", 1, 0, 0, 0, "", ""}},
         {790, -1, -1, -1}},
    };
    return s_owners;
}

std::vector<WorldSkills::IconLook> WorldSkills::icons() {
    // Icons 71 and 78 share the Cross sign and differ by colour alone, so a new icon needs a pair
    // of sign and colour that is not yet taken.
    return {{61, 200, 70, 40, Sign::Sword},   {62, 70, 150, 210, Sign::Shard},  {63, 90, 170, 80, Sign::Heart},
            {64, 210, 170, 50, Sign::Arrow},  {65, 150, 90, 190, Sign::Shield}, {66, 80, 110, 200, Sign::Rock},
            {67, 60, 190, 170, Sign::Streaks}, {68, 190, 60, 80, Sign::Star},   {69, 160, 120, 70, Sign::Book},
            {70, 170, 100, 60, Sign::Hammer}, {71, 60, 170, 200, Sign::Cross},  {72, 110, 180, 70, Sign::Drop},
            {73, 200, 140, 90, Sign::Wing},   {74, 120, 140, 60, Sign::Eye},    {75, 150, 110, 70, Sign::Quake},
            {76, 200, 120, 40, Sign::Arrows}, {77, 140, 80, 200, Sign::Flame},  {78, 100, 190, 120, Sign::Cross}};
}

std::vector<WorldSkills::Learnable> WorldSkills::learnables(int ownerId) {
    // Any negative id means the role, as in find(). The level of a held skill is written both here
    // and in owners(), 2 for 3201 and 1 for 3411, and the two have to be changed together.
    if (ownerId < 0) {
        return {{3202, 66, u8"磐石", 0, u8"防御提高<c00ff00>5%</c>", u8"防御提高<c00ff00>8%</c>", 1},
                {3203, 67, u8"灵动", 0, u8"闪避提高<c00ff00>3%</c>", u8"闪避提高<c00ff00>5%</c>", 1},
                {3201, 63, u8"坚韧", 2, u8"生命上限提高<c00ff00>5%</c>", u8"生命上限提高<c00ff00>8%</c>", 0},
                {3204, 68, u8"狂怒", -1, u8"暴击提高<c00ff00>4%</c>", u8"暴击提高<c00ff00>6%</c>", 2},
                {3205, 72, u8"回春", 0, u8"每回合恢复<c00ff00>2%</c>生命", u8"每回合恢复<c00ff00>3%</c>生命", 2}};
    }
    if (ownerId == 77) {
        return {{3402, 73, u8"迅捷", 0, u8"速度提高<c00ff00>5%</c>", u8"速度提高<c00ff00>8%</c>", 1},
                {3411, 65, u8"盾墙", 1, u8"受到的伤害降低<c00ff00>30%</c>", u8"受到的伤害降低<c00ff00>35%</c>", 0}};
    }
    if (ownerId == 78) {
        return {{3402, 73, u8"迅捷", 0, u8"速度提高<c00ff00>5%</c>", u8"速度提高<c00ff00>8%</c>", 1},
                {3401, 74, u8"鹰眼", 0, u8"命中提高<c00ff00>3%</c>", u8"命中提高<c00ff00>5%</c>", 0}};
    }
    // The third mercenary has no branch above, so it ends here with an empty list although
    // owners() knows it.
    return {};
}

// Returns null for an id no owner has, so callers must check before they use it. An id of -5 finds
// the entry with id -1.
const WorldSkills::Owner* WorldSkills::find(int ownerId) {
    for (const Owner& owner : owners()) {
        // Any id below 0 is the role.
        if (owner.id == ownerId || (owner.id < 0 && ownerId < 0)) return &owner;
    }
    return nullptr;
}

bool WorldSkills::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (request.mainType != kMainType) return false;
    switch (request.subType) {
        case 1: {
            auto* asked = request.as<SKILL_GetAllSkill>();
            // A request that does not give the expected message type returns false and leaves the
            // reply untouched.
            if (asked == nullptr) return false;
            const Owner* owner = find(asked->getMerId());
            SKILL_SendAllSkill lists;
            // The id goes back as it was asked, not as the table has it: a request for -5 is
            // answered with -5.
            lists.setMerId(asked->getMerId());
            lists.setActiveSkillBytes(listBytes(owner != nullptr ? owner->active : std::vector<Entry>(), false));
            lists.setPassiveSkillBytes(listBytes(owner != nullptr ? owner->passive : std::vector<Entry>(), true));
            reply = GameTestReply::of(lists);
            return true;
        }
        case 8: {
            auto* asked = request.as<SKILL_GetReplaceSkill>();
            if (asked == nullptr) return false;
            const std::vector<Learnable> skills = learnables(asked->getMerId());
            records::Rows rows = {records::i8(static_cast<int64_t>(skills.size()))};
            for (const Learnable& skill : skills) {
                // The learning record has the skill record's fields in the same order.
                records::SkillRecord record;
                record.id = skill.id;
                record.iconId = skill.iconId;
                record.name = skill.name;
                // The kind is fixed because learnables() lists passive skills only, and they go
                // out in setPassiveSkillBytes().
                record.kind = 1;
                record.curLevel = skill.level;
                record.curEffect = skill.effect;
                record.nextEffect = skill.nextEffect;
                record.desc = "";
                record.extraText = "";
                record.learnItemId = kLearnItemId;
                record.learnItemIconId = kLearnItemIconId;
                record.learnItemName = u8"技能书";
                record.slot = skill.slot;
                rows = rows + record.rows();
            }
            SKILL_SendReplaceSkill sent;
            sent.setMerId(asked->getMerId());
            sent.setPassiveSkillBytes(records::write(rows));
            reply = GameTestReply::of(sent);
            return true;
        }
        case 20: {
            auto* asked = request.as<SKILL_GetBattleSkillBar>();
            if (asked == nullptr) return false;
            const Owner* owner = find(asked->getMerId());
            std::vector<int> bar(kSlots, -1);
            if (owner != nullptr) bar.assign(owner->bar, owner->bar + kSlots);
            // The bar starts empty, takes the owner's own skills if there is one, and gives way to
            // what this link saved. The key uses the id from the table, so -1 and -5 share one
            // saved bar. For an unknown owner nothing is ever saved, and its bar stays at four
            // times -1.
            auto kept = m_mBars.find({request.client, owner != nullptr ? owner->id : asked->getMerId()});
            if (kept != m_mBars.end()) bar = kept->second;
            SKILL_SendBattleSkillBar sent;
            auto iconOf = [&](int id) {
                if (owner == nullptr) return -1;
                for (const std::vector<Entry>* list : {&owner->active, &owner->passive}) {
                    for (const Entry& entry : *list) {
                        // Free and locked positions carry id 0, and the state check keeps them
                        // from matching. An empty slot (-1) matches no skill and gets icon -1.
                        if (entry.state == 0 && entry.id == id) return entry.iconId;
                    }
                }
                return -1;
            };
            sent.setFirstId(bar[0]);
            sent.setFirstIcon(iconOf(bar[0]));
            sent.setSecondId(bar[1]);
            sent.setSecondIcon(iconOf(bar[1]));
            sent.setThirdId(bar[2]);
            sent.setThirdIcon(iconOf(bar[2]));
            sent.setFourId(bar[3]);
            sent.setFourIcon(iconOf(bar[3]));
            reply = GameTestReply::of(sent);
            return true;
        }
        case 22: {
            auto* asked = request.as<SKILL_ChangeBattleSkillBar>();
            if (asked == nullptr) return false;
            const Owner* owner = find(asked->getMerId());
            const std::vector<int> bar = {asked->getFirstId(), asked->getSecondId(), asked->getThirdId(),
                                          asked->getFourId()};
            // Slot 0 takes a learned active skill, slots 1 to 3 learned passive ones.
            bool fits = owner != nullptr;
            for (int i = 0; i < kSlots && fits; ++i) {
                // An empty slot is accepted at any position, so a bar of four times -1 fits a
                // known owner.
                if (bar[static_cast<size_t>(i)] == -1) continue;
                bool found = false;
                for (const Entry& entry : i == 0 ? owner->active : owner->passive) {
                    // For mercenary 77 the bar 3311, 3411, -1, -1 passes. With the first two
                    // swapped it fails at slot 0, because 3411 is not in the active list. The
                    // role's 3102 is refused at level 0.
                    found = found || (entry.state == 0 && entry.level > 0 && entry.id == bar[static_cast<size_t>(i)]);
                }
                fits = found;
            }
            SKILL_BattleSkillBarResult result;
            result.setResult(fits);
            result.setMsg(fits ? u8"技能栏已保存" : u8"技能栏设置失败");
            // A bar that fits implies an owner, since fits starts out false without one. The new
            // bar replaces the earlier one whole; a refused bar leaves the earlier one in place.
            if (fits) m_mBars[{request.client, owner->id}] = bar;
            reply = GameTestReply::of(result);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace peer::world
