/*
 * Answers the mercenary requests about inheritance and stars, and builds the roster of three
 * mercenaries. The roster method fills new records from a constant table on every call, taking the
 * trained attributes from base and the skills from WorldSkills, and starDetail reads the current
 * stars from that same roster. The bag is only read, to count the materials a star needs, so no
 * request here changes any state.
 */
#include "peer/world/WorldMercenary.h"

#include <iterator>
#include <vector>

#include "MERCENARY.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldForge.h"
#include "peer/world/WorldIds.h"
#include "peer/world/WorldSkills.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

// Must name the same ids as the table in roster: a member missing here would get a star detail
// without materials and with the upgrade switched off.
bool known(int mercenaryId) {
    return mercenaryId == 77 || mercenaryId == 78 || mercenaryId == WorldMercenary::kThirdId;
}

DynArray<int> ints(const std::vector<int>& values) {
    DynArray<int> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

// The next star adds 5 to each base attribute and costs five promote stones and a green gem,
// counted in the bag; an unknown mercenary gets nothing to raise.
Bytes starDetail(int mercenaryId, const WorldBag& bag) {
    MERCENARY_SendMercenaryStarDetail detail;
    detail.setMerId(mercenaryId);
    const WorldMercenary::Base now = WorldMercenary::base(mercenaryId);
    // An id outside the roster keeps this default of 3 stars, and base still gives it attributes,
    // so its detail lacks only the materials.
    int stars = 3;
    for (const records::MercenaryRecord& member : WorldMercenary::roster()) {
        if (member.id == mercenaryId) stars = member.stars;
    }
    detail.setCurStar(static_cast<signed char>(stars));
    detail.setCurStrength(now.strength);
    detail.setCurDexterity(now.dexterity);
    detail.setCurConstitution(now.constitution);
    detail.setCurIntelligence(now.intelligence);
    detail.setNextStar(static_cast<signed char>(stars + 1));
    detail.setNextStrength(now.strength + 5);
    detail.setNextDexterity(now.dexterity + 5);
    detail.setNextConstitution(now.constitution + 5);
    detail.setNextIntelligence(now.intelligence + 5);
    if (known(mercenaryId)) {
        // These lists share one index: 0 is the promote stone, 1 the green gem. Holding five
        // stones and one gem allows the upgrade; five stones and no gem do not.
        const std::vector<int> items = {WorldForge::kPromoteStoneItem, WorldForge::kGreenGemItem};
        const std::vector<int> needed = {5, 1};
        const std::vector<int> held = {bag.countOf(items[0]), bag.countOf(items[1])};
        detail.setNeedItemIds(ints(items));
        detail.setNeedItemIcons(ints({WorldForge::kPromoteStoneIcon, WorldForge::kGreenGemIcon}));
        detail.setNeedItemCount(ints(needed));
        detail.setHaveItemCount(ints(held));
        detail.setCanUpdateStar(held[0] >= needed[0] && held[1] >= needed[1] ? 1 : 0);
    } else {
        detail.setCanUpdateStar(0);
    }
    return GamePacketWriter::messageBytes(detail);
}

}  // namespace

// Derives all four attributes from the id's last digit: 77 gives b = 17 and so 17, 21, 19 and 23,
// in the order Base declares its fields.
WorldMercenary::Base WorldMercenary::base(int mercenaryId) {
    const int b = 10 + (mercenaryId % 10);
    return {b, b + 4, b + 2, b + 6};
}

std::vector<records::MercenaryRecord> WorldMercenary::roster() {
    struct Member {
        int id;
        const char* name;
        const char* description;
        int job;
        int level;
        int stars;
        int power;
        int life;
        int attack;
        int armour;
        int speed;
    };
    const Member members[] = {
        {77, u8"铁壁", u8"身披重甲的老兵，替队友挡下伤害。", 0, 30, 3, 1000, 1600, 120, 160, 70},
        {78, u8"赤焰", u8"擅长火焰箭矢的游侠。", 12, 30, 3, 950, 1100, 170, 70, 120},
        {kThirdId, u8"青岚", u8"行走山林的牧师，以风疗伤。", 4, 25, 1, 700, 900, 80, 60, 100},
    };
    std::vector<records::MercenaryRecord> out;
    // The index also picks the figure and the icon, so kMercenaryFigures and kMercenaryIcons must
    // follow the order of members and have an entry for each.
    for (size_t i = 0; i < std::size(members); ++i) {
        const Member& member = members[i];
        records::MercenaryRecord mercenary;
        mercenary.id = member.id;
        mercenary.name = member.name;
        mercenary.description = member.description;
        mercenary.aniId = kMercenaryFigures[i];
        mercenary.iconId = kMercenaryIcons[i];
        mercenary.job = member.job;
        mercenary.level = member.level;
        mercenary.stars = member.stars;
        // The power, life, attack, armour and speed; the four trained attributes last, the wire
        // order of the last three being wisdom, constitution, agility.
        std::vector<int> values(26, 10);
        // Entries not set below keep the filler value 10. For mercenary 77, values[5] is 120 and
        // values[6] is 132.
        values[0] = member.power;
        values[1] = values[2] = member.life;
        values[5] = member.attack;
        values[6] = member.attack + 12;
        values[9] = member.armour;
        values[21] = member.speed;
        const Base trained = base(member.id);
        values[22] = trained.strength;
        values[23] = trained.intelligence;
        values[24] = trained.constitution;
        values[25] = trained.dexterity;
        mercenary.values = values;
        // The skills its lists hold, learned ones, in its four slots.
        records::Rows slots = {records::i8(WorldSkills::kSlots)};
        int filled = 0;
        for (const WorldSkills::Owner& owner : WorldSkills::owners()) {
            if (owner.id != member.id) continue;
            for (const std::vector<WorldSkills::Entry>* list : {&owner.active, &owner.passive}) {
                for (const WorldSkills::Entry& entry : *list) {
                    // Entries with a nonzero state or no level are passed over, and once the slots
                    // are full the rest are dropped. Active skills are walked first, so passive
                    // ones get only the slots left over.
                    if (entry.state != 0 || entry.level <= 0 || filled == WorldSkills::kSlots) continue;
                    records::SkillRecord skill = WorldSkills::recordOf(entry);
                    skill.slot = filled;
                    // A filled slot is a 1 followed by the skill's rows, an empty one a lone 0.
                    // With four slots and two skills the rows run 4, 1, skill, 1, skill, 0, 0.
                    slots = slots + records::Rows{records::i8(1)} + skill.rows();
                    ++filled;
                }
            }
        }
        // Without these zeros there would be fewer slot flags than the count written at the front.
        for (; filled < WorldSkills::kSlots; ++filled) slots.push_back(records::i8(0));
        mercenary.skills = slots;
        out.push_back(mercenary);
    }
    return out;
}

// Looks at subType alone, so the caller must pass in only messages of the mercenary main type. The
// reply is set only when the result is true.
bool WorldMercenary::answer(const GameTestMessage& request, const WorldBag& bag, GameTestReply& reply) {
    switch (request.subType) {
        case 45: {
            auto* asked = request.as<MERCENARY_GetMercenaryInheritDetail>();
            if (asked == nullptr) return false;
            MERCENARY_SendMercenaryInheritDetail detail;
            detail.setMerId(asked->getMerId());
            detail.setDefaultRate(kDefaultRate);
            detail.setItemId(kPillItem);
            detail.setNeedCount(1);
            detail.setDesc(u8"使用能量转移晶石，传承效果提升至100%");
            reply = GameTestReply::of(detail);
            return true;
        }
        case 47: {
            auto* asked = request.as<MERCENARY_GetMercenaryInheritPreview>();
            if (asked == nullptr) return false;
            MERCENARY_SendMercenaryInheritPreview preview;
            preview.setMerId(asked->getMerId());
            preview.setTargetMerId(asked->getTargetMerId());
            // The levels from here on are fixed figures; only the two ids come from the request.
            preview.setVeinsLevel(2);
            preview.setTargetVeinsLevel(8);
            preview.setSkillLevels(ints({1}));
            preview.setTargetSkillLevels(ints({3, 2, 2, 1}));
            reply = GameTestReply::of(preview);
            return true;
        }
        case 49: {
            // Only the request's class is checked: success is reported for any pair, and the
            // roster stays as it is.
            if (request.as<MERCENARY_MercenaryInherit>() == nullptr) return false;
            MERCENARY_MercenaryInheritResult result;
            result.setResult(true);
            result.setMsg(u8"传承成功");
            reply = GameTestReply::of(result);
            return true;
        }
        case 70: {
            auto* asked = request.as<MERCENARY_GetMercenaryStarDetail>();
            if (asked == nullptr) return false;
            reply = GameTestReply::withMessages({starDetail(asked->getMerId(), bag)});
            return true;
        }
        case 72: {
            auto* asked = request.as<MERCENARY_UpdateMercenaryStar>();
            if (asked == nullptr) return false;
            // Gives the same detail as subtype 70: the bag is const and the roster comes from
            // constants, so the stars stay and no materials are used up.
            reply = GameTestReply::withMessages({starDetail(asked->getMerId(), bag)});
            return true;
        }
        default:
            return false;
    }
}

}  // namespace peer::world
