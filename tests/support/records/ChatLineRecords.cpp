/*
 * Turns chat line records into messages, either a history batch with the lines packed into one
 * byte array or a single chat message with the same nine fields set by name. Only the batch
 * depends on the order in rows().
 */
#include "support/records/ChatLineRecords.h"

#include <cstring>

namespace records {

Rows ChatLineRecord::rows() const {
    return {i32(src),        text(srcName),     i32(dest),   text(destName), text(msg),
            i32(gameitemId), i32(gameitemType), i32(taskId), i32(speedType)};
}

std::unique_ptr<CHANNEL_ChatSync> newChatSync(int count, const std::vector<ChatLineRecord>& lines,
                                              int byteCount) {
    DynArray<signed char> bytes = write(rowsOf(lines));
    // A negative byteCount, or one at or above the full length, leaves the bytes whole.
    if (byteCount >= 0 && byteCount < bytes.length()) {
        DynArray<signed char> cut(byteCount);
        // With byteCount 0 the array stays empty and there is nothing to copy.
        if (byteCount > 0) std::memcpy(cut.getPtr(), bytes.getPtr(), static_cast<size_t>(byteCount));
        bytes = cut;
    }
    auto sync = std::make_unique<CHANNEL_ChatSync>();
    // The count is stored as given and not compared with lines, so the two can differ.
    sync->setCount(count);
    sync->setChatSync(bytes);
    return sync;
}

CHANNEL_Chat chatOf(const ChatLineRecord& line) {
    CHANNEL_Chat chat;
    chat.setSrc(line.src);
    chat.setSrcName(line.srcName);
    chat.setDest(line.dest);
    chat.setDestName(line.destName);
    chat.setMsg(line.msg);
    chat.setGameitemId(line.gameitemId);
    chat.setGameitemType(line.gameitemType);
    chat.setTaskId(line.taskId);
    chat.setSpeedType(line.speedType);
    return chat;
}

}  // namespace records
