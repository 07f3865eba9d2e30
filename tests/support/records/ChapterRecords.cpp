/*
 * Flattens a chapter into rows: its head, the copy count, then each copy followed by its own
 * drops. Nesting is purely by order, so a count is the one thing that tells where a list ends.
 */
#include "support/records/ChapterRecords.h"

namespace records {

Rows CopyRecord::rows() const {
    Rows out = {i32(copyId),     i32(iconId),    i16(iconDx),       i16(iconDy), text(name),
                i16(level),      i32(dropIconId), i8(open ? 1 : 0), i8(pass ? 1 : 0), i8(star),
                text(openCondition), i8(isNew ? 1 : 0), i32(battlePower), i8(fatigue), i8(copyType),
                i16(mapId),      i8(dropCount.value_or(static_cast<int>(drops.size())))};
    // Every drop is written whatever dropCount says: two drops with dropCount 5 give a count byte
    // of 5 and two pairs.
    for (const auto& drop : drops) {
        out.push_back(i32(drop.first));
        out.push_back(i32(drop.second));
    }
    return out;
}

Rows ChapterRecord::rows() const {
    Rows out = {i32(chapterId), i32(iconId), text(name), i8(type),
                i8(copyCount.value_or(static_cast<int>(copies.size())))};
    for (const CopyRecord& copy : copies) out = out + copy.rows();
    return out;
}

}  // namespace records
