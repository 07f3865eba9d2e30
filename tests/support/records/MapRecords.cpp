/*
 * Lays out an NPC and a door as rows in wire order; literal numbers and the empty text hold places
 * that no field or parameter fills.
 */
#include "support/records/MapRecords.h"

namespace records {

Rows NpcRecord::rows() const {
    return Rows{i32(id),   text(name), i16(figure), i32(portrait),    i8(0),    i8(0),  i32(0), i8(tileX),
                i8(tileY), i8(1),      i8(camp),    i32(flags), i8(9),    i8(3),  i8(0),  i8(kind),
                i32(1500), i8(3),      text("")};
}

DynArray<signed char> doorBytes(int id, int tileX, int tileY, const std::string& name) {
    return write(Rows{i32(id), i16(tileX), i16(tileY), i16(7), text(name), i16(8), i16(9), i8(1), text("")});
}

}  // namespace records
