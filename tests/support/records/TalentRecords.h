// Rows of the talent records packed into the STAR replies' byte arrays: a
// mark's state and a replaceable talent, every field named with a default
// value, and the blocks the talent page reads (the seven-mark detail and the
// groups of the replaceable-talent list).
#pragma once

#include <string>
#include <vector>

#include "support/records/RecordWriter.h"

namespace records {

struct MarkRecord {
    bool opened = true;
    int level = 1;
    std::string markName = u8"怒焰魔痕";
    std::string markAddDesc = u8"生命<c00ff00>+120</c>";
    int talentId = 7001;
    int talentIconId = 301;
    std::string talentName = u8"巨岩";
    std::string talentDesc = u8"护甲<cff0000>+35</c>";

    // Opened flag, level byte, the two mark texts, talent id, icon id, the two talent texts.
    Rows rows() const;
};

struct TalentRecord {
    int talentId = 7001;
    int iconId = 301;
    std::string name = u8"巨岩";
    std::string desc = u8"护甲<cff0000>+35</c>";
    std::string costItemName = u8"星之砂";
    int costItemId = 9100;
    int costCount = 2;

    Rows rows() const;
};

// The count byte, then the marks.
Rows markBlock(const std::vector<MarkRecord>& marks);
// The group count byte, then per group its count byte and talents.
Rows talentGroups(const std::vector<std::vector<TalentRecord>>& groups);

}  // namespace records
