/*
 * Builds the rows of the illusion copy screens, from single copies and grades up to the overview,
 * and packs the copy key. Containers write their own fields, then a count, then their entries'
 * rows. An overridden count changes only the count, never the entries.
 */
#include "support/records/IllusionCopyRecords.h"

#include <cstdint>

namespace records {

int illusionKey(int chapterId, int copyId, int grade, int low) {
    // Each part is masked to its byte, so 256 becomes 0. Chapter 1, copy 2, grade 3 and low 0 give
    // 0x01020300. The shifts are done unsigned because a chapter of 128 or more reaches the sign
    // bit; the returned int is then negative.
    const uint32_t key = (static_cast<uint32_t>(chapterId & 0xFF) << 24) |
                         (static_cast<uint32_t>(copyId & 0xFF) << 16) |
                         (static_cast<uint32_t>(grade & 0xFF) << 8) | static_cast<uint32_t>(low & 0xFF);
    return static_cast<int>(key);
}

Rows IllusionCopyRecord::rows() const {
    return {i32(copyId),  i32(iconId),        text(name),  i8(open ? 1 : 0),
            i8(curGrade), text(curGradeName), i8(weekStar)};
}

Rows IllusionChapterRecord::rows() const {
    Rows out = {i32(chapterId),    text(name),
                i32(rewardItemId), text(rewardItemName),
                i32(superCopyId),  i8(copyCount.value_or(static_cast<int>(copies.size())))};
    return out + rowsOf(copies);
}

Rows IllusionOverview::rows() const {
    // The star value takes 16 bits here but a single byte in a copy record.
    Rows out = {i16(weekStar),
                i8(forbidRandom ? 1 : 0),
                i32(needFeeForbid),
                i8(openHide ? 1 : 0),
                i32(curSel),
                text(randomDesc),
                i8(goInCopy ? 1 : 0),
                i8(failed ? 1 : 0),
                i8(chapterCount.value_or(static_cast<int>(chapters.size())))};
    return out + rowsOf(chapters);
}

Rows IllusionGradeRecord::rows() const {
    return {i8(grade), text(name), i32(needBattlePower)};
}

Rows IllusionGradeList::rows() const {
    Rows out = {i8(count.value_or(static_cast<int>(grades.size())))};
    return out + rowsOf(grades);
}

Rows IllusionSuperCopyList::rows() const {
    // This count is 16 bits wide, unlike the one-byte counts of the other lists here, and it
    // counts pairs, not ints.
    Rows out = {i16(count.value_or(static_cast<int>(pairs.size())))};
    for (const auto& pair : pairs) out = out + Rows{i32(pair.first), i32(pair.second)};
    return out;
}

}  // namespace records
