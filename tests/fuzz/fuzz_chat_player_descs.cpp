// Feeds arbitrary bytes to the chat data's decoder of the player descriptions
// (21/46): a count, then id, name, level, job and VIP level per player. What
// it keeps must be whole descriptions that the bytes hold: never more than
// the bytes can carry and every name inside them; nothing is taken as
// consumed.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DynArray.h"
#include "PLAYER.h"
#include "engine/base/AutoreleasePool.h"
#include "ui/chat/KChatData.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::PoolScope pool;
    DynArray<signed char> bytes(static_cast<int>(size));
    if (size > 0) std::memcpy(bytes.getPtr(), data, size);
    PLAYER_RequestChatPlayerDescResult reply;
    reply.setChatPlayerInfos(bytes);
    KChatData* chat = KChatData::shareChatData();
    check(!chat->onReceiveData(&reply));
    const std::vector<KChatData::PlayerInfo> players = chat->getLastPlayerInfo();
    // Each description takes at least 12 bytes after the 4-byte count.
    check(size < 4 ? players.empty() : players.size() <= (size - 4) / 12);
    size_t used = 4;
    for (const KChatData::PlayerInfo& info : players) {
        used += 12 + info.name.size();
        check(info.relation == 0 && info.state == 0);
    }
    check(players.empty() || used <= size);
    chat->reset();
    return 0;
}
