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

struct Kind {
    int merId;
    const char* name;
    const char* job;
    bool known;
    int need;  // recruit tokens
    const char* skill;
    const char* skillDesc;
};

// The first kind costs five tokens of the nine the role carries; the others more.
const Kind kKinds[] = {
    {WorldRecruit::kFirstKnown, u8"铁壁", u8"骑士", true, 5, u8"盾墙", u8"受到的伤害降低<c00FF00>30%</c>"},
    {302, u8"疾风", u8"游侠", true, 12, u8"连射", u8"连续射出三支箭矢"},
    {303, u8"灵狐", u8"术士", false, 20, u8"狐火", u8"召唤狐火灼烧敌人"},
    {304, u8"剑士", u8"战士", false, 30, u8"旋风斩", u8"对周围敌人造成伤害"},
};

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
        entry.nameExtra = known ? u8"<cFFCC00>★★</c>" : "";
        entry.iconId = kMercenaryIcon;
        entry.job = kind.job;
        entry.marked = kind.merId == WorldRecruit::kFirstKnown ? 1 : 0;
        entries.push_back(entry);
    }
    return records::write(records::recruitList(entries));
}

}  // namespace

bool WorldRecruit::answer(const GameTestMessage& request, GameTestReply& reply) {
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
            detail.aniId = kMercenaryFigure;
            detail.skillName = kind->skill;
            detail.skillDesc = kind->skillDesc;
            detail.skillIconId = kMercenaryIcon;
            detail.intro = std::string(kind->name) + u8"，" + kind->job + u8"出身，久经沙场。";
            detail.condition1 = u8"角色等级达到10级";
            detail.condition2 = kind->known ? u8"已结识" : u8"在山谷中击败狼王后结识";
            detail.materialItemId = kMaterialItemId;
            detail.materialCount = kind->need;
            detail.materialName = u8"招募令";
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
            result.setResult(true);
            result.setMsg(std::string(u8"成功招募") + kind->name);
            result.setMerId(kind->merId);
            records::MercenaryRecord record;
            record.id = kind->merId;
            record.name = kind->name;
            record.iconId = kMercenaryIcon;
            record.aniId = kMercenaryFigure;
            record.level = 1;
            record.stars = 1;
            MERCENARY_NewMercenary fresh;
            fresh.setData(records::write(record.rows()));
            reply = GameTestReply::withMessages(
                {GamePacketWriter::messageBytes(result), GamePacketWriter::messageBytes(fresh)});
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
