// Rows of the common copy records: a copy, a chapter with its copies (107/17
// carries one), and the chapter list of 107/3 with its two flags. Every field
// is named with a default value; a count left unset is the number of entries
// given, set it is written instead (a negative or a wrong count).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/records/RecordWriter.h"

namespace records {

struct CommonCopyRecord {
    int copyId = 1;
    int iconId = 0;
    int iconDx = 100;  // on the chapter map
    int iconDy = 100;
    std::string name = u8"林间小径";
    int level = 10;
    bool open = true;
    std::string openCondition;  // parts separated by '#'
    std::string firstKill;

    Rows rows() const;
};

struct CommonChapterRecord {
    int chapterId = 1;
    int offsetX = 0;  // the chapter's area on the map (unsigned 16 bits each)
    int offsetY = 0;
    std::string name = u8"第一章迷雾森林";
    std::vector<CommonCopyRecord> copies;
    std::optional<int> copyCount;

    Rows rows() const;
};

struct CommonChapterList {
    bool goInCopy = false;
    bool hangGame = false;
    std::vector<CommonChapterRecord> chapters;
    std::optional<int> chapterCount;

    Rows rows() const;
};

}  // namespace records
