// Records of the activity screens: the assistant stream of PLAYER 21/120 (a
// 16-bit count, then the suggestions), with every field named and a default.
#pragma once

#include <string>
#include <vector>

#include "support/records/RecordWriter.h"

namespace records {

// One suggestion as the assistant stream carries it.
struct AssistantRecord {
    int id = 1;
    std::string title = "Title";
    int iconId = 1000;
    std::string description = "Text";
    int tabMask = 1;
    std::string gotoTarget = "KAssistantGotoCopy";
    int extra = 0;

    Rows rows() const;
};

// The count and the records; with cutAt 0 or more only that many first bytes
// (a cut inside a record, or the count alone).
DynArray<signed char> assistantStream(const std::vector<AssistantRecord>& records, int cutAt = -1);
// The whole stream's length in bytes.
int assistantStreamLength(const std::vector<AssistantRecord>& records);

}  // namespace records
