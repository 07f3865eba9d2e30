/*
 * Lays out marks and talents as rows in a fixed field order, and puts a count byte before each
 * list of them.
 */
#include "support/records/TalentRecords.h"

namespace records {

Rows MarkRecord::rows() const {
    return Rows{i8(opened ? 1 : 0), i8(level),         text(markName),   text(markAddDesc),
                i32(talentId),      i32(talentIconId), text(talentName), text(talentDesc)};
}

Rows TalentRecord::rows() const {
    return Rows{i32(talentId),      i32(iconId),     text(name),    text(desc),
                text(costItemName), i32(costItemId), i32(costCount)};
}

Rows markBlock(const std::vector<MarkRecord>& marks) {
    return Rows{i8(static_cast<int64_t>(marks.size()))} + rowsOf(marks);
}

// Groups of two talents and of none give the bytes 2, 2, then the two talents, then 0: an empty
// group still sends its count.
Rows talentGroups(const std::vector<std::vector<TalentRecord>>& groups) {
    Rows all{i8(static_cast<int64_t>(groups.size()))};
    for (const std::vector<TalentRecord>& group : groups) {
        all = all + Rows{i8(static_cast<int64_t>(group.size()))} + rowsOf(group);
    }
    return all;
}

}  // namespace records
