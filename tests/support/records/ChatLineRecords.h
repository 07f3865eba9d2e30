// The chat lines of a history batch (22/10), one untagged record per line in
// the field order of the chat message, for the chat window's tests, the
// local world and the replay's fuzz seeds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "DynArray.h"
#include "support/records/RecordWriter.h"

namespace records {

struct ChatLineRecord {
    int src = 0;
    std::string srcName;
    int dest = -1;
    std::string destName;
    std::string msg;
    int gameitemId = -1;
    int gameitemType = 0;
    int taskId = -1;
    int speedType = 0;

    Rows rows() const;
};

// A batch message: that count, and the bytes of the lines (the first byteCount of them
// when byteCount is not -1).
std::unique_ptr<CHANNEL_ChatSync> newChatSync(int count, const std::vector<ChatLineRecord>& lines,
                                              int byteCount = -1);
// A chat message (22/1) carrying the line.
CHANNEL_Chat chatOf(const ChatLineRecord& line);

}  // namespace records
