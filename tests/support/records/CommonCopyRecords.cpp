/*
 * Flattens the chapter list, its chapters and their copies into rows, each level writing its own
 * count before its entries.
 */
#include "support/records/CommonCopyRecords.h"

namespace records {

Rows CommonCopyRecord::rows() const {
    return {i32(copyId), i32(iconId),      i16(iconDx),         i16(iconDy),    text(name),
            i16(level),  i8(open ? 1 : 0), text(openCondition), text(firstKill)};
}

Rows CommonChapterRecord::rows() const {
    // Packs both offsets into one int, x in the high half and y in the low: 3 and 5 give
    // 0x00030005. The masks keep a negative y from overwriting the x half.
    const int64_t offset = (static_cast<int64_t>(offsetX & 0xFFFF) << 16) | (offsetY & 0xFFFF);
    Rows out = {i32(static_cast<int32_t>(static_cast<uint32_t>(offset))), text(name),
                i8(copyCount.value_or(static_cast<int>(copies.size())))};
    // Inserted last but written first, so the id precedes the packed offset.
    out.insert(out.begin(), i32(chapterId));
    for (const CommonCopyRecord& copy : copies) out = out + copy.rows();
    return out;
}

Rows CommonChapterList::rows() const {
    Rows out = {i8(goInCopy ? 1 : 0), i8(hangGame ? 1 : 0),
                i8(chapterCount.value_or(static_cast<int>(chapters.size())))};
    return out + rowsOf(chapters);
}

}  // namespace records
