/*
 * Lists the fields of recruit entries, details and gallery cards, and wraps them into replies. The
 * two list replies start with a two-byte count taken from the vector, so an empty list is just
 * that zero count.
 */
#include "support/records/RecruitRecords.h"

namespace records {

Rows RecruitEntry::rows() const {
    return {i32(merId), text(name), text(nameExtra), i32(iconId), text(job), i8(marked)};
}

Rows recruitList(const std::vector<RecruitEntry>& entries) {
    return Rows{i16(static_cast<int64_t>(entries.size()))} + rowsOf(entries);
}

Rows RecruitDetail::rows() const {
    return {i32(aniId),          text(skillName),    text(skillDesc),     i32(skillIconId), text(intro),
            text(condition1),    text(condition2),   i32(materialItemId), i16(materialCount),
            text(materialName),  text(attr1),        text(attr2),         text(attr3),      text(attr4)};
}

Rows recruitDetailReply(int merId, const RecruitDetail& detail) {
    // The leading short is a fixed 1, not a count to keep in step; the merId comes from the caller
    // because the detail has no such field.
    return Rows{i16(1), i32(merId)} + detail.rows();
}

Rows GalleryCard::rows() const {
    return {i32(cardId),      i32(pictureId),     text(name),   text(job),  text(specialName),
            text(specialDesc), i32(specialIconId), text(intro),  text(meet), text(recruit)};
}

Rows galleryCards(const std::vector<GalleryCard>& cards) {
    return Rows{i16(static_cast<int64_t>(cards.size()))} + rowsOf(cards);
}

}  // namespace records
