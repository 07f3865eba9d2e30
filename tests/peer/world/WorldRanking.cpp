#include "peer/world/WorldRanking.h"

#include <algorithm>
#include <string>
#include <vector>

#include "LADDER.h"
#include "OPERATION.h"
#include "peer/world/WorldIds.h"
#include "support/records/RankRecords.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

struct Board {
    int mainId;
    int subId;
    const char* name;
    int players;
};

const char* const kMainNames[] = {u8"个人", u8"竞技", u8"公会"};
const Board kBoards[] = {
    {0, 1, u8"等级", 45},   {0, 2, u8"战力", 30},    {0, 3, u8"财富", 12},
    {1, 4, u8"竞技场", 80}, {2, 5, u8"公会等级", 7},
};
// The area's other players, each one person on every board: a name (a family sound and a given
// one, none of them a mercenary's or the role's), a level, a battle power and a guild. The six
// strongest stand above the role by level (whatever level it has reached here), the rest
// below it; their power falls as their place in the area does.
const char* const kFirst[] = {u8"苍", u8"云", u8"寒", u8"秋", u8"墨", u8"白", u8"孤", u8"长", u8"晚", u8"听",
                              u8"惊", u8"紫"};
const char* const kSecond[] = {u8"澜", u8"山", u8"霜", u8"月", u8"川", u8"鹭", u8"星", u8"歌", u8"照", u8"雪"};
constexpr int kFirstCount = static_cast<int>(sizeof kFirst / sizeof kFirst[0]);
constexpr int kSecondCount = static_cast<int>(sizeof kSecond / sizeof kSecond[0]);
constexpr int kPlayers = 100;
static_assert(kPlayers <= kFirstCount * kSecondCount, "a name for each player");
constexpr int kAboveTheRole = WorldRanking::kRoleLevelRank - 1;

std::string nameOf(int index) {
    const int at = index % (kFirstCount * kSecondCount);
    return std::string(kFirst[at % kFirstCount]) + kSecond[(at / kFirstCount + at) % kSecondCount];
}

constexpr int kGuildCount = static_cast<int>(sizeof kGuilds / sizeof kGuilds[0]);

const char* guildOf(int index) {
    return kGuilds[index % kGuildCount].name;
}

struct Other {
    int id;
    std::string name;
    int level;
    int power;
    std::string guild;
};

// The area's player of index 0 (the strongest) to kPlayers - 1.
Other player(int index) {
    Other other;
    other.id = 8000 + index;
    other.name = nameOf(index);
    other.level = index < kAboveTheRole ? 19 - index : std::max(1, kRoleLevel - (index - kAboveTheRole) / 4);
    other.power = std::max(900, 9800 - 120 * index);
    other.guild = guildOf(index);
    return other;
}

const Board* boardOf(int mainId, int subId) {
    for (const Board& board : kBoards) {
        if (board.mainId == mainId && board.subId == subId) return &board;
    }
    return nullptr;
}

// The role's place on a board (0-based): seventh by level, its arena rank on the arena board;
// -1 where it is not ranked.
int rolePlace(const Board& board) {
    if (board.subId == 1) return WorldRanking::kRoleLevelRank - 1;
    if (board.subId == 4) return WorldRanking::kRoleArenaRank - 1;
    return -1;
}

// Which of the area's players stands at a board's place (the role's place aside): by level
// and by power the strongest first, the arena and the ladder in an order of their own, a
// player in one place only.
int playerAt(int subId, int place) {
    if (subId == 1) return place < kAboveTheRole ? place : place - 1;
    if (subId == 4) return (place * 37 + 11) % kPlayers;
    return place;
}

// The player at a 0-based place of a board; the role's own row as the role stands.
records::RankListRow rowOf(const Board& board, int place, const WorldRanking::Standing& standing) {
    records::RankListRow row;
    const bool role = place == rolePlace(board);
    const Other other = player(playerAt(board.subId, place));
    row.playerId = role ? kRoleId : other.id;
    row.name = role ? std::string(kRoleName) : other.name;
    row.level = std::to_string(role ? standing.level : other.level);
    row.power = std::to_string(role ? standing.power : other.power);
    row.guild = role ? standing.guild : other.guild;
    row.info = std::string();
    row.tendency = place % 4 == 1 ? 1 : place % 4 == 2 ? -1 : 0;
    if (board.mainId == 2) {
        // The guild board ranks the area's guilds, as their list has them: level, members and
        // the president.
        const WorldGuild& guild = kGuilds[place % kGuildCount];
        row.name = guild.name;
        row.level = std::to_string(guild.level);
        row.guild = guild.president;
        row.info = std::to_string(guild.members) + u8"人";
    }
    return row;
}

GameTestReply titles(int mainId) {
    OPERATION_SendRankTitle message;
    std::vector<std::string> names;
    std::vector<int> ids;
    if (mainId < 0) {
        for (int i = 0; i < 3; ++i) {
            names.push_back(kMainNames[i]);
            ids.push_back(i);
        }
        message.setMainTitle(records::arrayOf(names));
        message.setMainValue(records::arrayOf(ids));
    } else {
        for (const Board& board : kBoards) {
            if (board.mainId != mainId) continue;
            names.push_back(board.name);
            ids.push_back(board.subId);
        }
        message.setSubTitle(records::arrayOf(names));
        message.setSubValue(records::arrayOf(ids));
    }
    return GameTestReply::of(message);
}

GameTestReply page(const Board& board, int start, int count, const WorldRanking::Standing& standing) {
    records::RankPage out;
    out.mainValue = board.mainId;
    out.subValue = board.subId;
    out.start = start;
    out.count = count;
    out.titles = {
        u8"排名", "", u8"名称", u8"等级", u8"战力", u8"公会", board.mainId == 2 ? u8"人数" : u8"称号"};
    for (int place = std::max(0, start); place < board.players && place < start + count; ++place) {
        out.rows.push_back(rowOf(board, place, standing));
    }
    out.playerRank = rolePlace(board) >= 0 ? u8"我的排名: " + std::to_string(rolePlace(board) + 1)
                                           : std::string(u8"我的排名: 未上榜");
    OPERATION_SendRankList message;
    out.fill(message);
    return GameTestReply::of(message);
}

// The ladder's groups: 26, 57 and 9 players; the role in the second.
const int kLadderPlayers[] = {26, 57, 9};

// The ladder's players: its three groups one after the other, each player in one group.
records::ArenaRankRow ladderRow(int group, int place, const WorldRanking::Standing& standing) {
    records::ArenaRankRow row;
    const bool role = group == WorldRanking::kRoleLadderGroup && place == WorldRanking::kRoleLadderRank - 1;
    int before = 0;
    for (int g = 1; g < group; ++g) before += kLadderPlayers[g - 1];
    const Other other = player((before + place) * 73 % kPlayers);
    row.playerId = role ? kRoleId : other.id;
    row.name = role ? std::string(kRoleName) : other.name;
    row.ranking = place + 1;
    row.trend = place % 3 == 1 ? 2 : place % 3 == 2 ? -1 : 0;
    row.level = role ? standing.level : other.level;
    row.guild = role ? standing.guild : other.guild;
    row.power = role ? standing.power : other.power;
    return row;
}

}  // namespace

WorldRanking::Player WorldRanking::arenaPlayer(int rank) {
    const Other other = player(playerAt(4, rank - 1));
    return {other.name, other.level, other.power};
}

bool WorldRanking::answer(const GameTestMessage& request, const Standing& role, GameTestReply& reply) {
    if (request.mainType == 20 && request.subType == 75) {
        auto* asked = request.as<OPERATION_GetRankList>();
        if (asked == nullptr) return false;
        if (asked->getMainValue() < 0 || asked->getSubValue() < 0) {
            reply = titles(asked->getMainValue());
            return true;
        }
        const Board* board = boardOf(asked->getMainValue(), asked->getSubValue());
        if (board == nullptr) return false;
        reply = page(*board, asked->getStart(), asked->getCount(), role);
        return true;
    }
    if (request.mainType == 20 && request.subType == 78) {
        auto* asked = request.as<OPERATION_GetPlayerRank>();
        if (asked == nullptr) return false;
        OPERATION_SendPlayerRank found;
        found.setMainValue(asked->getMainValue());
        found.setSubValue(asked->getSubValue());
        int rank = -1;
        if (const Board* board = boardOf(asked->getMainValue(), asked->getSubValue())) {
            for (int place = 0; place < board->players && rank < 0; ++place) {
                if (rowOf(*board, place, role).name == asked->getName()) rank = place;
            }
        }
        found.setRank(rank);
        reply = GameTestReply::of(found);
        return true;
    }
    if (request.mainType == 102 && request.subType == 7) {
        auto* asked = request.as<LADDER_RequestLadderRanking>();
        if (asked == nullptr || asked->getGroupId() < 1 || asked->getGroupId() > 3) return false;
        const int group = asked->getGroupId();
        std::vector<records::ArenaRankRow> rows;
        for (int place = std::max(0, asked->getBegin());
             place < kLadderPlayers[group - 1] && place < asked->getBegin() + std::min(asked->getCount(), 20);
             ++place) {
            rows.push_back(ladderRow(group, place, role));
        }
        LADDER_ResponseLadderRanking out;
        out.setGroupId(static_cast<signed char>(group));
        out.setGroupLadders(records::ladderRows(rows));
        reply = GameTestReply::of(out);
        return true;
    }
    if (request.mainType == 102 && request.subType == 15) {
        auto* asked = request.as<LADDER_RequestLadderRankingByName>();
        if (asked == nullptr) return false;
        LADDER_ResponseLadderRankingByName out;
        std::vector<records::ArenaRankRow> found;
        for (int group = 1; group <= 3 && found.empty(); ++group) {
            for (int place = 0; place < kLadderPlayers[group - 1]; ++place) {
                records::ArenaRankRow row = ladderRow(group, place, role);
                if (row.name != asked->getName()) continue;
                out.setGroupId(static_cast<signed char>(group));
                found.push_back(row);
                break;
            }
        }
        if (found.empty()) out.setGroupId(1);
        out.setPlayerId(found.empty() ? -1 : found[0].playerId);
        out.setRanking(records::ladderRows(found));
        reply = GameTestReply::of(out);
        return true;
    }
    return false;
}

}  // namespace peer::world
