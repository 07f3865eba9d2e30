// Records of the objects on a map as the server's NPC refresh carries them:
// an NPC and a door, every field named and given a default.
#pragma once

#include <string>

#include "DynArray.h"
#include "support/records/RecordWriter.h"

namespace records {

// A map NPC record: id, name, figure, then its tile and its kind flags.
struct NpcRecord {
    int id = 77;
    std::string name = "Smith";
    int figure = 40;
    int tileX = 3, tileY = 5;
    int camp = 2;
    int flags = 0;  // bit 0: attacks (with camp 1, an enemy)
    int kind = 0;
    int portrait = 5;  // the picture id of its portrait in the NPC dialog
    Rows rows() const;
    DynArray<signed char> bytes() const { return write(rows()); }
};

// A door record at a tile.
DynArray<signed char> doorBytes(int id, int tileX, int tileY, const std::string& name = "Gate");

}  // namespace records
