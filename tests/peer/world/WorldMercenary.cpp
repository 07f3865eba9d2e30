#include "peer/world/WorldMercenary.h"

#include <vector>

#include "MERCENARY.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

bool known(int mercenaryId) {
    return mercenaryId == 77 || mercenaryId == 78 || mercenaryId == WorldMercenary::kThirdId;
}

DynArray<int> ints(const std::vector<int>& values) {
    DynArray<int> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

// The next star adds 5 to each base attribute and costs two items, of which the bag holds
// 3 of 5 and 2 of 2; an unknown mercenary gets nothing to raise.
Bytes starDetail(int mercenaryId) {
    MERCENARY_SendMercenaryStarDetail detail;
    detail.setMerId(mercenaryId);
    const int base = 10 + (mercenaryId % 10);
    detail.setCurStar(3);
    detail.setCurStrength(base);
    detail.setCurDexterity(base + 2);
    detail.setCurConstitution(base + 4);
    detail.setCurIntelligence(base + 6);
    detail.setNextStar(4);
    detail.setNextStrength(base + 5);
    detail.setNextDexterity(base + 7);
    detail.setNextConstitution(base + 9);
    detail.setNextIntelligence(base + 11);
    if (known(mercenaryId)) {
        detail.setNeedItemIds(ints({9201, 9203}));
        detail.setNeedItemIcons(ints({9201, 9203}));
        detail.setNeedItemCount(ints({5, 2}));
        detail.setHaveItemCount(ints({3, 2}));
        detail.setCanUpdateStar(1);
    } else {
        detail.setCanUpdateStar(0);
    }
    return GamePacketWriter::messageBytes(detail);
}

}  // namespace

records::MercenaryRecord WorldMercenary::third() {
    records::MercenaryRecord mercenary;
    mercenary.id = kThirdId;
    mercenary.aniId = kMercenaryFigure;
    mercenary.name = u8"青岚";
    mercenary.iconId = kMercenaryIcon;
    mercenary.job = 4;
    mercenary.level = 25;
    mercenary.stars = 1;
    records::SkillRecord skill;
    skill.id = 790;
    skill.iconId = 61;
    skill.name = u8"疾风";
    skill.slot = 0;
    mercenary.skills = records::Rows{records::i8(4), records::i8(1)} + skill.rows() +
                       records::Rows{records::i8(0), records::i8(0), records::i8(0)};
    return mercenary;
}

bool WorldMercenary::answer(const GameTestMessage& request, GameTestReply& reply) {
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
            preview.setVeinsLevel(2);
            preview.setTargetVeinsLevel(8);
            preview.setSkillLevels(ints({1}));
            preview.setTargetSkillLevels(ints({3, 2, 2, 1}));
            reply = GameTestReply::of(preview);
            return true;
        }
        case 49: {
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
            reply = GameTestReply::withMessages({starDetail(asked->getMerId())});
            return true;
        }
        case 72: {
            auto* asked = request.as<MERCENARY_UpdateMercenaryStar>();
            if (asked == nullptr) return false;
            reply = GameTestReply::withMessages({starDetail(asked->getMerId())});
            return true;
        }
        default:
            return false;
    }
}

}  // namespace peer::world
