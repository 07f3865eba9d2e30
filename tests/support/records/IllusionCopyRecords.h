// Rows of the illusion copy records: a copy, a chapter with its copies (105/24
// carries one), the overview of 105/3, the grade list of 105/6 and the super
// copy list of 105/41. Every field is named with a default value; a count left
// unset is the number of entries given, set it is written instead (a negative
// or a wrong count).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/records/RecordWriter.h"

namespace records {

// The packed copy key: chapter, copy and grade bytes over a low byte.
int illusionKey(int chapterId, int copyId, int grade = 0, int low = 0);

struct IllusionCopyRecord {
    int copyId = 1;
    int iconId = 0;
    std::string name = u8"勇气试炼";
    bool open = true;
    int curGrade = 0;
    std::string curGradeName = u8"普通";
    int weekStar = 0;

    Rows rows() const;
};

struct IllusionChapterRecord {
    int chapterId = 1;
    std::string name = u8"第一章幻象之始";
    int rewardItemId = -1;
    std::string rewardItemName;
    int superCopyId = 1;
    std::vector<IllusionCopyRecord> copies;
    std::optional<int> copyCount;

    Rows rows() const;
};

struct IllusionOverview {
    int weekStar = 0;
    bool forbidRandom = false;
    int needFeeForbid = 50;
    bool openHide = false;
    int curSel = -1;
    std::string randomDesc;
    bool goInCopy = false;
    bool failed = false;
    std::vector<IllusionChapterRecord> chapters;
    std::optional<int> chapterCount;

    Rows rows() const;
};

struct IllusionGradeRecord {
    int grade = 1;
    std::string name = u8"普通";
    int needBattlePower = 1000;

    Rows rows() const;
};

struct IllusionGradeList {
    std::vector<IllusionGradeRecord> grades;
    std::optional<int> count;

    Rows rows() const;
};

// Pairs of chapter id and super copy id.
struct IllusionSuperCopyList {
    std::vector<std::pair<int, int>> pairs;
    std::optional<int> count;

    Rows rows() const;
};

}  // namespace records
