/*
 * Turns fixed tables of speakers and lines into chat packets and answers two chat requests.
 * afterLogin packs the town's lines and then the history batch; answer looks up the asked speakers
 * or sends a line back under the role's id and name. Nothing changes between calls, so their order
 * does not matter.
 */
#include "peer/world/WorldChat.h"

#include "CHANNEL.h"
#include "PLAYER.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

// The players who speak in the town: id, name, level, job and VIP level.
struct Speaker {
    int id;
    const char* name;
    int level;
    int job;
    int vip;
};

// The ids and names match the senders in townLines and historyLines; a sender added there without
// a row here gets no description.
const Speaker kSpeakers[] = {
    {20001, u8"\u98ce\u884c", 32, 0, 2},
    {20002, u8"\u6e05\u8336", 18, 4, 0},
    {20003, u8"\u5c0f\u7c73", 25, 8, 1},
};

// The descriptions of the asked players the world knows (21/45 answered with 21/46).
GameTestReply describe(const PLAYER_RequestChatPlayerDesc& asked) {
    records::Rows known;
    int count = 0;
    const DynArray<int>& ids = asked.getPlayerIds();
    for (int i = 0; i < ids.length(); ++i) {
        for (const Speaker& speaker : kSpeakers) {
            // Ids outside the table are skipped without an error, and an id asked twice gets two
            // rows: 20002, 5, 20002 gives a count of 2.
            if (speaker.id != ids[i]) continue;
            known = known + records::Rows{records::i32(speaker.id), records::text(speaker.name),
                                          records::i32(speaker.level), records::i8(speaker.job),
                                          records::i8(speaker.vip)};
            ++count;
        }
    }
    PLAYER_RequestChatPlayerDescResult reply;
    // The rows are collected first because the count goes in front of them; when no id is known,
    // the data is the count 0 alone.
    reply.setChatPlayerInfos(records::write(records::Rows{records::i32(count)} + known));
    return GameTestReply::of(reply);
}

}  // namespace

const std::vector<records::ChatLineRecord>& WorldChat::townLines() {
    static const std::vector<records::ChatLineRecord> lines = {
        {-7, "", -7, "", std::string(u8"\u6b22\u8fce\u6765\u5230") + kTownMapName},
        {20001, u8"\u98ce\u884c", -1, "",
         u8"\u4e1c\u95e8\u7ec4\u961f\u6253\u526f\u672c\uff0c\u6765\u4eba\uff01", -1, 0, 2},
    };
    return lines;
}

const std::vector<records::ChatLineRecord>& WorldChat::historyLines() {
    static const std::vector<records::ChatLineRecord> lines = {
        {20002, u8"\u6e05\u8336", -1, "", u8"\u6709\u4eba\u5356\u94c1\u77ff\u5417"},
        {20003, u8"\u5c0f\u7c73", -1, "", u8"\u6e05\u8336\u627e\u6211"},
    };
    return lines;
}

std::vector<Bytes> WorldChat::afterLogin() {
    std::vector<Bytes> out;
    for (const records::ChatLineRecord& line : townLines()) {
        CHANNEL_Chat chat = records::chatOf(line);
        out.push_back(GamePacketWriter::messageBytes(chat));
    }
    // The batch's count is taken from the same list as its lines, so a line added to historyLines
    // needs no change here.
    const std::vector<records::ChatLineRecord>& history = historyLines();
    std::unique_ptr<CHANNEL_ChatSync> sync = records::newChatSync(static_cast<int>(history.size()), history);
    out.push_back(GamePacketWriter::messageBytes(*sync));
    return out;
}

bool WorldChat::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (request.mainType == 21 && request.subType == 45) {
        auto* asked = request.as<PLAYER_RequestChatPlayerDesc>();
        if (asked == nullptr) return false;
        reply = describe(*asked);
        return true;
    }
    auto* line = request.as<CHANNEL_Chat>();
    if (request.mainType != 22 || request.subType != 1 || line == nullptr) return false;
    // The request is const, so a copy takes the role's id and name; the other fields go back as
    // they were sent.
    CHANNEL_Chat echo(*line);
    echo.setSrc(kRoleId);
    echo.setSrcName(kRoleName);
    reply = GameTestReply::of(echo);
    return true;
}

}  // namespace peer::world
