/*
 * Lists the fields of a rite and of a ranking row in wire order; the rite's id takes one byte, the
 * role id four.
 */
#include "support/records/PrayRecords.h"

namespace records {

Rows RiteRecord::rows() const {
    return {i8(id),         text(name),        i32(gold),         i32(itemId),  i32(resourceId),
            text(resourceName), i32(faithPoint), i32(contribution), i32(vipLimit)};
}

Rows PrayRankRecord::rows() const {
    return {i32(roleId), i32(lastWeekRanking), i32(weekRanking), text(name),
            i32(level),  text(guildName),      i32(power),       i32(weekContribution)};
}

}  // namespace records
