// Readers of the chat module's packed fields: the batch of past chat lines inside
// CHANNEL_ChatSync and the short player descriptions of PLAYER_RequestChatPlayerDescResult.
#pragma once

#include <string>
#include <vector>

#include "CHANNEL.h"
#include "DynArray.h"

// One entry of the chat player descriptions.
struct ChatPlayerDesc {
    int playerId = 0;
    std::string name;
    int level = 0;
    signed char job = 0;
    signed char vipLevel = 0;
};

class ChatRecords {
  public:
    // The count chat lines of a ChatSync byte field, in order: each nine untagged
    // big-endian values in the field order of CHANNEL_Chat, read into a fresh CHANNEL_Chat
    // (its start values first). A count of 0 or less gives no line. When the bytes end
    // inside a line the lines before it are kept and the result is false.
    static bool readChatLines(int count, const DynArray<signed char>& bytes,
                              std::vector<CHANNEL_Chat>& lines);
    // The lines of a received CHANNEL_ChatSync (its Count and ChatSync).
    static bool readChatSync(const CHANNEL_ChatSync& sync, std::vector<CHANNEL_Chat>& lines);

    // The ChatPlayerInfos field: a 32-bit count, then per player a 32-bit id, the name
    // (16-bit length and bytes), a 32-bit level, a job byte and a VIP level byte. A negative
    // count or bytes that end inside an entry give false and no entries.
    static bool readChatPlayerDescs(const DynArray<signed char>& bytes, std::vector<ChatPlayerDesc>& players);
};
