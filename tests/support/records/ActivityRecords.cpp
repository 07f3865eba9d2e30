/*
 * Turns suggestion records into the bytes of the assistant stream. The whole stream is built first
 * and cut only afterwards, so its leading count still names every record when the tail is missing.
 */
#include "support/records/ActivityRecords.h"

#include <algorithm>

namespace records {

Rows AssistantRecord::rows() const {
    return {i32(id), text(title), i32(iconId), text(description), i16(tabMask), text(gotoTarget), i32(extra)};
}

namespace {

std::string wholeStream(const std::vector<AssistantRecord>& records) {
    Rows rows = {i16(static_cast<int64_t>(records.size()))};
    for (const AssistantRecord& record : records) rows = rows + record.rows();
    return writeString(rows);
}

}  // namespace

DynArray<signed char> assistantStream(const std::vector<AssistantRecord>& records, int cutAt) {
    std::string bytes = wholeStream(records);
    // The min keeps a cutAt beyond the end from growing the string with zero bytes, which resize
    // would otherwise do.
    if (cutAt >= 0) bytes.resize(std::min(bytes.size(), static_cast<size_t>(cutAt)));
    return bytesOf(bytes);
}

int assistantStreamLength(const std::vector<AssistantRecord>& records) {
    return static_cast<int>(wholeStream(records).size());
}

}  // namespace records
