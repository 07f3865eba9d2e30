/*
 * Answers the copy screen's requests with lists of packed messages and keeps the state of one
 * sweep. Sub type 26 starts the sweep, 27 or 28 counts its runs and 29 clears it; m_bHanging is
 * set from the start until the clearing, m_bOver from the counting on. A refused request gets a
 * result message and leaves the state alone, while a body that is needed but cannot be read gives
 * false.
 */
#include "peer/world/WorldCommonCopy.h"

#include <string>

#include "COMMONCOPY.h"
#include "peer/game/GamePacketWriter.h"
#include "support/records/CommonCopyRecords.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

// The copies drop the forge's ruby and sapphire (WorldForge): their items and the gems' icons,
// which the package carries.
constexpr int kDropItems[] = {8101, 8102};
// Parallel to kDropItems: the icon at an index belongs to the item at the same index, so both
// lists change together.
constexpr int kDropIcons[] = {9311, 9312};

// The condition stays empty for the open copies; the closed ones pass the text of what opens them.
records::CommonCopyRecord copyAt(int id, const char* name, int level, int x, int y, bool open,
                                 const char* condition = "") {
    records::CommonCopyRecord copy;
    copy.copyId = id;
    copy.iconDx = x;
    copy.iconDy = y;
    copy.name = name;
    copy.level = level;
    copy.open = open;
    copy.openCondition = condition;
    copy.firstKill = u8"流云";
    return copy;
}

Bytes chapterList(bool hanging) {
    records::CommonChapterRecord forest;
    forest.chapterId = 1;
    forest.offsetY = 179;
    forest.name = u8"第一章迷雾森林";
    forest.copies = {copyAt(1, u8"林间小径", 10, 250, 330, true), copyAt(2, u8"古树之心", 14, 560, 260, true),
                     copyAt(3, u8"狼穴深处", 20, 380, 440, false, u8"通关古树之心#等级达到20")};
    records::CommonChapterRecord valley;
    valley.chapterId = 2;
    valley.offsetX = 48;
    valley.name = u8"第二章熔火山谷";
    // Both valley copies are closed and carry on the forest's chain: copy 3 names copy 2 in its
    // condition, copy 4 names copy 3 and copy 5 names copy 4.
    valley.copies = {copyAt(4, u8"炎石矿道", 24, 330, 120, false, u8"通关狼穴深处"),
                     copyAt(5, u8"熔岩之门", 28, 640, 220, false, u8"通关炎石矿道")};
    records::CommonChapterList list;
    list.hangGame = hanging;
    list.chapters = {forest, valley};
    COMMONCOPY_SendAllCommonCopyDetail detail;
    detail.setDataBytes(records::write(list.rows()));
    return GamePacketWriter::messageBytes(detail);
}

// The drops of a copy, by its packed id.
Bytes dropDetail(int packedId) {
    // The id goes back as it came, neither unpacked nor checked, and the same two items are listed
    // whatever copy it names.
    COMMONCOPY_SendCommonCopyDropDetail drops;
    drops.setCopyId(packedId);
    drops.setItemIds(records::arrayOf<int>({kDropItems[0], kDropItems[1]}));
    drops.setItemIconIds(records::arrayOf<int>({kDropIcons[0], kDropIcons[1]}));
    return GamePacketWriter::messageBytes(drops);
}

// The operation is the sub type of the request being answered; 27 and 28 share their code, so
// there it is read from the request.
Bytes result(bool done, const std::string& text, int operation) {
    COMMONCOPY_CommonCopyResult answer;
    answer.setResult(done ? 1 : 0);
    answer.setMsg(text);
    answer.setOperation(operation);
    return GamePacketWriter::messageBytes(answer);
}

Bytes dayCount(int runs) {
    COMMONCOPY_SendCommonCopyDayCount day;
    day.setFreeCount(0);
    day.setCurCount(static_cast<short>(runs));
    day.setNeedFatigue(WorldCommonCopy::kStaminaPerRun);
    return GamePacketWriter::messageBytes(day);
}

// Goes out when a sweep starts and when its reward is taken, but not on 27 or 28, since the sweep
// then still holds its reward.
Bytes hangState(bool hanging) {
    COMMONCOPY_UpdateHangCommonCopyState state;
    state.setHangGame(hanging ? 1 : 0);
    return GamePacketWriter::messageBytes(state);
}

}  // namespace

// Wider than what answer takes: 107/3 passes here, yet answer gives false for it through its
// default case.
bool WorldCommonCopy::handles(int mainType, int subType) {
    return mainType == kMainType && subType < 50;
}

bool WorldCommonCopy::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (!handles(request.mainType, request.subType)) return false;
    switch (request.subType) {
        case 2: {
            // With the list come the drops of the forest's first copy, the one the role cleared
            // first, so that the screen opens with its first clear on the plate.
            std::vector<Bytes> messages = {chapterList(m_bHanging), dayCount(m_nRunsToday),
                                           dropDetail((1 << 24) | (1 << 16))};
            if (m_bHanging) {
                // A sweep that has ended waits for its reward, its whole time taken.
                COMMONCOPY_SendLastHangCommonCopyInfo last;
                // The totals follow from the number of runs: 3 runs give 18 stamina and 1800
                // seconds.
                last.setHangNum(static_cast<short>(m_nRuns));
                last.setNeedFatigue(static_cast<short>(m_nRuns * kStaminaPerRun));
                last.setCdTime(m_nRuns * kSecondsPerRun);
                last.setPerNeedTime(kSecondsPerRun);
                last.setIsDoing(m_bOver ? 1 : 0);
                messages.push_back(GamePacketWriter::messageBytes(last));
            }
            reply = GameTestReply::withMessages(messages);
            return true;
        }
        case 4: {
            auto* asked = request.as<COMMONCOPY_GetCommonCopyDropDetail>();
            if (asked == nullptr) return false;
            reply = GameTestReply::withMessages({dropDetail(asked->getCopyId())});
            return true;
        }
        case 7:
            reply = GameTestReply::withMessages({result(false, u8"副本尚未开放", 7)});
            return true;
        case 23: {
            auto* asked = request.as<COMMONCOPY_GetHangCommonCopyInfo>();
            if (asked == nullptr) return false;
            COMMONCOPY_SendHangCommonCopyInfo info;
            info.setCopyId(asked->getCopyId());
            // The parentheses matter: they make kMaxRuns entries of kStaminaPerRun, five times 6,
            // where braces would make the two entries 5 and 6.
            info.setNeedFatigues(records::arrayOf<short>(std::vector<short>(kMaxRuns, kStaminaPerRun)));
            info.setPerNeedTime(kSecondsPerRun);
            COMMONCOPY_SendQuickOverHangCopyNeedFee fee;
            fee.setClearUnit(60);
            fee.setClearFee(2);
            reply = GameTestReply::withMessages(
                {GamePacketWriter::messageBytes(info), GamePacketWriter::messageBytes(fee)});
            return true;
        }
        case 26: {
            auto* hang = request.as<COMMONCOPY_HangCommonCopy>();
            if (hang == nullptr) return false;
            // m_bHanging also blocks a new start while a finished sweep waits for its reward;
            // otherwise m_nRuns would be overwritten before 29 clears it. The number of runs must
            // lie in 1 to 5.
            if (m_bHanging || hang->getHangNum() < 1 || hang->getHangNum() > kMaxRuns) {
                reply = GameTestReply::withMessages({result(false, u8"无法开始扫荡", 26)});
                return true;
            }
            m_bHanging = true;
            m_bOver = false;
            m_nRuns = hang->getHangNum();
            reply = GameTestReply::withMessages({result(true, u8"开始扫荡", 26), hangState(true)});
            return true;
        }
        case 27:
        case 28:
            if (!m_bHanging) {
                reply = GameTestReply::withMessages({result(false, u8"没有进行中的扫荡", request.subType)});
                return true;
            }
            // A repeated 27 or 28 is still answered as done but adds nothing. With 3 runs today
            // and a sweep of 2, the first request makes the day's count 5 and a second leaves it
            // at 5.
            if (m_bOver) {
                reply = GameTestReply::withMessages({result(true, u8"扫荡已结束", request.subType)});
                return true;
            }
            // The sweep's runs are done at once and count among the day's runs, once.
            m_bOver = true;
            m_nRunsToday += m_nRuns;
            reply = GameTestReply::withMessages({result(true, u8"扫荡已结束", request.subType), dayCount(m_nRunsToday)});
            return true;
        case 29:
            if (!m_bHanging) {
                reply = GameTestReply::withMessages({result(false, u8"没有可领取的奖励", 29)});
                return true;
            }
            // Clearing m_bHanging lets 26 start the next sweep. The day's count is not touched, so
            // the finished runs stay in it.
            m_bHanging = false;
            m_bOver = false;
            m_nRuns = 0;
            reply = GameTestReply::withMessages({result(true, u8"领取扫荡奖励成功", 29), hangState(false)});
            return true;
        default:
            return false;
    }
}

}  // namespace peer::world
