// The player-data block of the role-login message, built row by row from the
// game model's records, and the goal, note and routine records it carries.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"

namespace records {

// A goal: main type and its tab name, status, id, condition, an unused int,
// sub type, title and description, then the award count and awards.
Rows goalRecord(int mainType, int subType, int id, int status, const Rows& awards = {i16(0)});
// A note of a main type.
Rows noteRecord(int mainType, const std::string& note);
// A routine entry: an unused int, name, icon id, active level, the three
// texts (its times, what it is, its awards) and its int8 id.
Rows routineRecord(int id, const std::string& name, int level, const std::string& time = "t",
                   const std::string& item = "d", const std::string& award = "a");

struct PlayerDataBlock {
    // Where one record of a list ends in the block.
    struct RecordEnd {
        std::string list;
        int end;
    };

    int mainTaskProgress = 84;
    int sex = 1;
    int camp = 2;
    int job = 0;
    int power = 4321;
    int level = 25;
    int unusedShort = 7;
    int gold = 99000;
    int bagCells = 60;
    int bankCells = 40;
    std::string unusedText = "spare";
    // The 36 values of the attribute block: 2000 + n for the n-th (from 0).
    std::vector<int> attributes;
    std::vector<Rows> skills;
    std::vector<Rows> tasks;
    std::vector<Rows> bagItems;
    std::vector<Rows> bankItems;
    std::vector<Rows> equipments;
    std::vector<Rows> friends;
    // The (int32, text) pairs read and dropped.
    std::vector<std::pair<int, std::string>> droppedPairs;
    std::vector<Rows> titles;
    std::vector<Rows> buffs;
    // The 32-byte flag block: all 0 unless a test sets bytes.
    std::vector<int> flags;
    // The line-up flag and the record of each mercenary.
    std::vector<std::pair<bool, Rows>> mercenaries;
    std::vector<Rows> goals;
    std::vector<Rows> notes;
    std::vector<Rows> routines;
    int firstGuideDone = 1;

    PlayerDataBlock();

    // Records in every list (two where order shows), a style-5 task among
    // the tasks, worn helmet, clothes, weapon, shield and a mount (value a 1).
    static PlayerDataBlock full();

    Rows rows() const;
    // The records in block order with the byte offset each one ends at.
    std::vector<RecordEnd> recordEnds() const;
};

}  // namespace records
