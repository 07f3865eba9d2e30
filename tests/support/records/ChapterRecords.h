// Rows of the instance chapter record that 108/14 carries: a chapter head and
// its copy records, every field named with a default value. A count left unset
// is the number of entries given; set, it is written instead (a negative or a
// wrong count).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/records/RecordWriter.h"

namespace records {

struct CopyRecord {
    int copyId = 1;
    int iconId = 1000;
    int iconDx = 0;  // from the centre of the normal chapter background
    int iconDy = 0;
    std::string name = u8"山洞";
    int level = 10;
    int dropIconId = 0;
    bool open = true;
    bool pass = false;
    int star = 0;
    std::string openCondition;
    bool isNew = false;
    int battlePower = 1000;
    int fatigue = 5;
    int copyType = 0;
    int mapId = 0;
    // (item id, icon id) per drop.
    std::vector<std::pair<int, int>> drops;
    std::optional<int> dropCount;

    Rows rows() const;
};

struct ChapterRecord {
    int chapterId = 1;
    int iconId = 0;
    std::string name = u8"第一章";
    int type = 0;  // 1 elite
    std::vector<CopyRecord> copies;
    std::optional<int> copyCount;

    Rows rows() const;
};

}  // namespace records
