/*
 * Lists the fields of the three arena records in wire order, each number with the width its reader
 * expects.
 */
#include "support/records/PvpRecords.h"

namespace records {

Rows ArenaChallengerRecord::rows() const {
    return {i32(id), text(name), i32(level), i8(job), i32(power), i32(ranking), i32(gold), i32(faith)};
}

Rows ArenaRankRow::rows() const {
    return {i32(playerId), i8(flag), i32(ranking), i32(trend), text(name),
            i32(level),    text(guild), i32(power), i32(last)};
}

Rows ArenaReportRecord::rows() const {
    // With lengthGiven set, the length field can disagree with the battle bytes that follow, which
    // are still written in full.
    Rows out = {i8(flag),      i32(srcId), i8(srcJob),   text(srcName), i32(srcValue),
                i32(dstId),    i8(dstJob), text(dstName), i32(dstValue), i8(result),
                i32(lengthGiven ? length : static_cast<int64_t>(battle.size()))};
    for (char c : battle) out.push_back(i8(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace records
