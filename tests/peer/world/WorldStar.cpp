/*
 * Runs the star domain as a small state machine: infusions raise m_nCur towards need(), a paid
 * star lights and resets it, and after the last star the same counter pays for the activation.
 * Faith is only read here, through WorldRole. The deduction travels in the reply as a property
 * change, so WorldRole::follow() has to take that reply before the next infusion is answered, or
 * the same faith counts twice.
 */
#include "peer/world/WorldStar.h"

#include <algorithm>

#include "OPERATION.h"
#include "STAR.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/records/PlayerDataWriter.h"
#include "support/records/RecordWriter.h"

namespace peer::world {
namespace {

// The role's faith in the player data's attribute block.
constexpr int kFaithAttribute = 55;

std::string number(int value) {
    return std::to_string(value);
}

const char* const kStarName = u8"天枢星";

}  // namespace


int WorldStar::need() const {
    // At level 0 a star costs 60 and the activation 200; at level 1 they cost 100 and 300. The
    // cost is never 0, which detail() relies on when it divides by it.
    return m_nLit < kAllStars ? 60 + 40 * m_nLevel : 200 + 100 * m_nLevel;
}

Bytes WorldStar::detail() const {
    // What the stars lit so far give, two rows of two values (the first field names the row).
    const int stars = m_nLevel * kAllStars + m_nLit;
    STAR_SendMainStarDetail detail;
    detail.setName(kStarName);
    detail.setDesc(u8"北天的第一颗主星");
    detail.setAddDesc(u8"1#攻击+" + number(5 * stars) + u8"#防御+" + number(3 * stars) + u8"&2#生命+" +
                      number(50 * stars) + u8"#暴击+" + number(stars / 6));
    detail.setCurAddDesc(u8"攻击+" + number(20 * (m_nLevel + 1)) + u8" 生命+" + number(200 * (m_nLevel + 1)));
    detail.setCurStarTitle(u8"星域第" + number(m_nLevel + 1) + u8"阶");
    detail.setLevel(static_cast<signed char>(m_nLevel));
    detail.setLightStarCount(static_cast<signed char>(m_nLit));
    detail.setCurExp(m_nCur);
    detail.setNeedExp(need());
    // A whole percentage, rounded down: 40 of 60 shows 66.
    detail.setCurRateDesc(number(std::min(100, m_nCur * 100 / need())));
    return GamePacketWriter::messageBytes(detail);
}

Bytes WorldStar::result(bool ok, const std::string& text) {
    STAR_MainStarResult outcome;
    outcome.setResult(ok ? 1 : 0);
    outcome.setMsg(text);
    return GamePacketWriter::messageBytes(outcome);
}

bool WorldStar::answer(const GameTestMessage& request, GameTestReply& reply) {
    switch (request.subType) {
        case 1:
            reply = GameTestReply::withMessages({detail()});
            return true;
        case 6: {
            STAR_SendMainStarLevel level;
            level.setName(kStarName);
            level.setLevel(static_cast<signed char>(m_nLevel));
            level.setLightStarCount(static_cast<signed char>(m_nLit));
            reply = GameTestReply::of(level);
            return true;
        }
        case 3: {
            if (m_nLit >= kAllStars && m_nCur >= need()) {
                reply = GameTestReply::withMessages({result(false, u8"星辰已全部点亮，请激活")});
                return true;
            }
            const int faith = this->faith();
            if (faith <= 0) {
                reply = GameTestReply::withMessages({result(false, u8"信仰点不足")});
                return true;
            }
            // What is poured leaves the role's faith through the property change sent below.
            const int pour = std::min({kPour, need() - m_nCur, faith});
            m_nCur += pour;
            bool lit = false;
            if (m_nLit < kAllStars && m_nCur >= need()) {
                ++m_nLit;
                // From the 24th star on, need() gives the activation's cost, and the counter
                // starts again from 0 for it.
                m_nCur = 0;
                lit = true;
            }
            OPERATION_GetItem spent;
            DynArray<DynArray<signed char>> changes(1);
            // One property element as WorldRole reads it: kind 1, one property, its id, and the
            // amount, negative because faith is added to.
            changes[0] = records::write(records::Rows{records::i8(1), records::i8(1),
                                                      records::i8(kFaithAttribute), records::i32(-pour)});
            spent.setItems(changes);
            reply = GameTestReply::withMessages({GamePacketWriter::messageBytes(spent), detail(),
                                                 result(true, lit ? u8"点亮了一颗星辰" : u8"信仰灌注成功")});
            return true;
        }
        case 5:
            if (m_nLit < kAllStars || m_nCur < need()) {
                reply = GameTestReply::withMessages({result(false, u8"星辰尚未全部点亮")});
                return true;
            }
            ++m_nLevel;
            m_nLit = 0;
            m_nCur = 0;
            // detail() is built after the reset, so it shows the new level with no star lit.
            reply = GameTestReply::withMessages({detail(), result(true, u8"激活成功")});
            return true;
        default:
            return false;
    }
}

}  // namespace peer::world
