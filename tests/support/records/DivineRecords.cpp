/*
 * Lists one star card's fields in the order they are written.
 */
#include "support/records/DivineRecords.h"

namespace records {

Rows StarCardRecord::rows() const {
    return {i8(camp), i8(type), i32(id), text(name), i32(imageId), i32(headId)};
}

}  // namespace records
