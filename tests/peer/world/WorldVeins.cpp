#include "peer/world/WorldVeins.h"

#include <algorithm>

#include "MERCENARY.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "peer/world/WorldMercenary.h"
#include "support/records/RecordWriter.h"

namespace peer::world {
namespace {

constexpr int kRoleFighter = -1;
constexpr int kTrainOperation = 24;
constexpr int kSaveOperation = 26;

// Strength, constitution, dexterity, intelligence: the order of the details and of the rows.
const char* const kNames[WorldVeins::kAttributes] = {u8"力量", u8"体质", u8"敏捷", u8"智力"};
// What each way of training changes; the stronger way never lowers an attribute.
const int kChanges[WorldVeins::kKinds][WorldVeins::kAttributes] = {{2, 1, -1, 1}, {4, 2, 1, 3}};
const char* const kPrices[WorldVeins::kKinds] = {u8"2000金币", u8"10钻石"};

}  // namespace

WorldVeins::WorldVeins() {
    const int fighters[] = {kRoleFighter, 77, 78, WorldMercenary::kThirdId};
    for (int i = 0; i < 4; ++i) {
        Fighter fighter;
        // What the fighter's records say: the role's login attributes (strength, agility, wisdom
        // and constitution at places 14 to 17), a mercenary's record.
        int start[kAttributes] = {kRoleAttributes[14], kRoleAttributes[17], kRoleAttributes[15], kRoleAttributes[16]};
        if (i > 0) {
            const WorldMercenary::Base trained = WorldMercenary::base(fighters[i]);
            const int mercenary[kAttributes] = {trained.strength, trained.constitution, trained.dexterity,
                                                trained.intelligence};
            std::copy(mercenary, mercenary + kAttributes, start);
        }
        for (int a = 0; a < kAttributes; ++a) {
            fighter.current[a] = start[a];
            fighter.maximum[a] = 60 + 10 * i;
            fighter.change[a] = 0;
        }
        m_mFighters[fighters[i]] = fighter;
    }
}

const int* WorldVeins::current(int fighterId) const {
    auto found = m_mFighters.find(fighterId);
    return found == m_mFighters.end() ? nullptr : found->second.current;
}

GameTestReply WorldVeins::details(int fighterId, const Fighter& fighter) const {
    records::Rows rows;
    for (int a = 0; a < kAttributes; ++a) {
        rows = rows + records::Rows{records::text(kNames[a]), records::i32(fighter.current[a]),
                                    records::i32(fighter.change[a]), records::i32(fighter.maximum[a])};
    }
    MERCENARY_SendVeinsDetail detail;
    detail.setMerId(fighterId);
    detail.setInfos(records::write(rows));
    detail.setConPrice(kPrices[0]);
    detail.setStrPrice(kPrices[1]);
    return GameTestReply::of(detail);
}

GameTestReply WorldVeins::result(bool ok, const char* text, int operation) {
    MERCENARY_DevelopVeinsResult outcome;
    outcome.setResult(ok);
    outcome.setMsg(text);
    outcome.setOperation(operation);
    return GameTestReply::of(outcome);
}

bool WorldVeins::answer(const GameTestMessage& request, GameTestReply& reply) {
    const char* const unknown = u8"没有这个角色";
    switch (request.subType) {
        case 20: {
            auto* asked = request.as<MERCENARY_GetVeinsDetail>();
            if (asked == nullptr) return false;
            auto found = m_mFighters.find(asked->getMerId());
            reply = found == m_mFighters.end() ? result(false, unknown, 20)
                                               : details(found->first, found->second);
            return true;
        }
        case 24: {
            auto* asked = request.as<MERCENARY_GetDevelopVeinsValue>();
            if (asked == nullptr) return false;
            auto found = m_mFighters.find(asked->getMerId());
            const int kind = asked->getDevType();
            if (found == m_mFighters.end() || kind < 0 || kind >= kKinds) {
                reply = result(false, found == m_mFighters.end() ? unknown : u8"没有这种培养方式",
                               kTrainOperation);
                return true;
            }
            Fighter& fighter = found->second;
            // Each change keeps its attribute between 0 and its maximum; a training that can
            // change nothing any more fails.
            int changes[kAttributes];
            bool any = false;
            for (int a = 0; a < kAttributes; ++a) {
                changes[a] = std::clamp(fighter.current[a] + kChanges[kind][a], 0, fighter.maximum[a]) -
                             fighter.current[a];
                any = any || changes[a] != 0;
            }
            if (!any) {
                reply = result(false, u8"属性已达上限", kTrainOperation);
                return true;
            }
            std::copy(changes, changes + kAttributes, fighter.change);
            fighter.trained = true;
            MERCENARY_SendDevelopVeinsValue values;
            values.setMerId(found->first);
            values.setStrength(fighter.change[0]);
            values.setConstitution(fighter.change[1]);
            values.setDexterity(fighter.change[2]);
            values.setIntelligence(fighter.change[3]);
            MERCENARY_DevelopVeinsResult outcome;
            outcome.setResult(true);
            outcome.setMsg(u8"培养成功");
            outcome.setOperation(kTrainOperation);
            reply = GameTestReply::withMessages(
                {GamePacketWriter::messageBytes(values), GamePacketWriter::messageBytes(outcome)});
            return true;
        }
        case 26: {
            auto* asked = request.as<MERCENARY_SaveDevelopVeinsValue>();
            if (asked == nullptr) return false;
            auto found = m_mFighters.find(asked->getMerId());
            if (found == m_mFighters.end() || !found->second.trained) {
                reply = result(false, found == m_mFighters.end() ? unknown : u8"没有可保存的培养",
                               kSaveOperation);
                return true;
            }
            Fighter& fighter = found->second;
            for (int a = 0; a < kAttributes; ++a) fighter.current[a] += fighter.change[a];
            fighter.trained = false;
            MERCENARY_UpdateVeinsDetail values;
            values.setMerId(found->first);
            values.setStrength(fighter.current[0]);
            values.setConstitution(fighter.current[1]);
            values.setDexterity(fighter.current[2]);
            values.setIntelligence(fighter.current[3]);
            reply = GameTestReply::of(values);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace peer::world
