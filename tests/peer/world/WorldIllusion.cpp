/*
 * Answers the illusion screen's requests from fixed content and two numbers of state: the key of
 * the chosen copy and the count of rolls. A roll or an explicit choice sets the key, and the
 * overview reports it back. Entering a copy does not look at the stored choice; it unpacks chapter
 * and copy from the key in its own request and checks both. A request that is not handled or does
 * not decode returns false and leaves the state as it was.
 */
#include "peer/world/WorldIllusion.h"

#include <string>

#include "MAGICCOPY.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/records/IllusionCopyRecords.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

const char* const kNames[WorldIllusion::kCopies] = {u8"勇气试炼", u8"智慧之塔", u8"爱情回廊", u8"信仰圣坛",
                                                    u8"怜悯之泉", u8"恐惧深渊", u8"无畏战场", u8"力量神殿"};

// Builds the chapter anew for each overview. Copy ids count from 1 while the loop and kNames count
// from 0, so copy 1 is index 0.
records::IllusionChapterRecord chapter() {
    records::IllusionChapterRecord record;
    record.chapterId = WorldIllusion::kChapterId;
    record.name = u8"第一章幻象之始";
    record.rewardItemId = 8101;
    record.rewardItemName = u8"幻象宝箱";
    record.superCopyId = 2;
    for (int i = 0; i < WorldIllusion::kCopies; ++i) {
        records::IllusionCopyRecord copy;
        copy.copyId = i + 1;
        copy.iconId = 0;
        copy.name = kNames[i];
        copy.open = i < WorldIllusion::kOpenCopies;
        // Grade 2 carries the same name here as grade 2 in the list sent for subtype 5.
        copy.curGrade = i == 0 ? 2 : 0;
        copy.curGradeName = i == 0 ? u8"困难" : u8"普通";
        // The stars of the copies, 3 and 1, add up to the 4 the overview gives as its week total;
        // change them together.
        copy.weekStar = i == 0 ? 3 : (i == 1 ? 1 : 0);
        record.copies.push_back(copy);
    }
    return record;
}

// Both callers refuse with it and pass their own request's subtype, 12 or 13, as the operation.
Bytes result(bool done, const std::string& text, int operation) {
    MAGICCOPY_MagicCopyResult answer;
    answer.setResult(done ? 1 : 0);
    answer.setMsg(text);
    answer.setOperation(operation);
    return GamePacketWriter::messageBytes(answer);
}

}  // namespace

// A static test with no state, and answer() runs it again itself, so a caller need not have asked
// first.
bool WorldIllusion::handles(int mainType, int subType) {
    return mainType == kMainType && subType < 50;
}

bool WorldIllusion::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (!handles(request.mainType, request.subType)) return false;
    switch (request.subType) {
        case 2: {
            records::IllusionOverview all;
            all.weekStar = 4;
            // The value -1 means nothing has been rolled or chosen yet; the overview then points
            // at copy 1 of the chapter.
            all.curSel = m_nChoice != -1 ? m_nChoice : records::illusionKey(kChapterId, 1);
            all.chapters = {chapter()};
            MAGICCOPY_SendAllMagicCopyDetail overview;
            overview.setDataBytes(records::write(all.rows()));
            MAGICCOPY_SendMagicCopyDayNum days;
            days.setDayNum(1);
            days.setCurDayNum(3);
            MAGICCOPY_SendForbidRandomNeedFee forbidFee;
            forbidFee.setNeedFee(50);
            MAGICCOPY_ReviveInCopyNeedFee reviveFee;
            reviveFee.setNeedFee(20);
            // One request is answered with four messages in one reply: the overview, the day
            // counts and the two fees.
            reply = GameTestReply::withMessages(
                {GamePacketWriter::messageBytes(overview), GamePacketWriter::messageBytes(days),
                 GamePacketWriter::messageBytes(forbidFee), GamePacketWriter::messageBytes(reviveFee)});
            return true;
        }
        case 5: {
            auto* asked = request.as<MAGICCOPY_GetSelectCopyDetail>();
            if (asked == nullptr) return false;
            MAGICCOPY_SendSelectCopyDetail detail;
            // The id is echoed from the request, while the text and the three grades are the same
            // for every copy.
            detail.setCopyId(asked->getCopyId());
            detail.setFirstPerson(u8"流云");
            detail.setStartDesc(u8"迷雾之中，幻象初现。");
            records::IllusionGradeList grades;
            grades.grades = {{1, u8"普通", 1200}, {2, u8"困难", 3400}, {3, u8"噩梦", 5600}};
            detail.setGradeBytes(records::write(grades.rows()));
            reply = GameTestReply::of(detail);
            return true;
        }
        case 7: {
            // Walks through the open copies, one further each roll.
            m_nRolls = m_nRolls % kOpenCopies + 1;
            // The count runs 1, 2, 3, 4, 5 and then 1 again, as 5 % 5 + 1 = 1, so it is always the
            // id of an open copy and the sequence is predictable for a test.
            m_nChoice = records::illusionKey(kChapterId, m_nRolls);
            MAGICCOPY_SendRandomSelectCopy random;
            random.setCurSelCopyId(m_nChoice);
            random.setRandomDesc(u8"幻象降临");
            reply = GameTestReply::of(random);
            return true;
        }
        case 11: {
            auto* chosen = request.as<MAGICCOPY_SelectCurCopyInForbidRandom>();
            if (chosen == nullptr) return false;
            // Kept exactly as sent, for the next overview; the reply is empty, yet true marks the
            // request as taken.
            m_nChoice = chosen->getSelCopyId();
            reply = GameTestReply{};
            return true;
        }
        case 39: {
            MAGICCOPY_SendRandomSelectNeedFee fee;
            fee.setNeedFee(0);
            reply = GameTestReply::of(fee);
            return true;
        }
        case 12: {
            // An open copy of the chapter is played on the field map, from beside its door.
            auto* goIn = request.as<MAGICCOPY_GoInSelectMagicCopy>();
            if (goIn == nullptr) return false;
            // The key holds the chapter in its top byte and the copy in the next: 0x01030000 is
            // chapter 1, copy 3. The copy byte is read as signed, so 0xFF becomes -1 and falls to
            // the lower bound below.
            const int chapterId = goIn->getCopyId() >> 24;
            const int copyId = static_cast<signed char>((goIn->getCopyId() >> 16) & 0xFF);
            // Past this check copyId is 1 to 5, which keeps the index copyId - 1 inside kNames.
            if (chapterId != kChapterId || copyId < 1 || copyId > kOpenCopies) {
                reply = GameTestReply::withMessages({result(false, u8"副本尚未开放", 12)});
                return true;
            }
            MAGICCOPY_SendGoInCopyDetail detail;
            detail.setHidden(0);
            detail.setMapId(kFieldMap);
            detail.setName(kNames[copyId - 1]);
            // Two tiles right of the door at column 6 is column 8, same row; the tile between
            // them, column 7, holds the field's signpost.
            detail.setDefTilex(static_cast<short>(kFieldDoorTileX + 2));
            detail.setDefTiley(static_cast<short>(kFieldDoorTileY));
            reply = GameTestReply::of(detail);
            return true;
        }
        case 15:
            // Going home needs no answer: the client puts the role back itself.
            reply = GameTestReply{};
            return true;
        // Always refused, whatever the request holds, so it is not decoded.
        case 13:
            reply = GameTestReply::withMessages({result(false, u8"隐藏幻象尚未开放", 13)});
            return true;
        default:
            return false;
    }
}

}  // namespace peer::world
