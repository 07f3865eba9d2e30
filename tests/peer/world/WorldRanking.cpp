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
    {1, 4, u8"竞技场", 80}, {2, 5, u8"公会等级", 8},
};
// The area's other players: a family sound and a given one, none of them a mercenary's name
// or the role's, so a name stands for one player.
const char* const kFirst[] = {u8"苍", u8"云", u8"寒", u8"秋", u8"墨", u8"白", u8"孤", u8"长", u8"晚", u8"听",
                              u8"惊", u8"紫"};
const char* const kSecond[] = {u8"澜", u8"山", u8"霜", u8"月", u8"川", u8"鹭", u8"星", u8"歌", u8"照", u8"雪"};
constexpr int kFirstCount = static_cast<int>(sizeof kFirst / sizeof kFirst[0]);
constexpr int kSecondCount = static_cast<int>(sizeof kSecond / sizeof kSecond[0]);
// The guilds the other players belong to: the area's own.
const char* guildOf(int index) {
    return kGuilds[index % static_cast<int>(sizeof kGuilds / sizeof kGuilds[0])].name;
}

std::string nameOf(int index) {
    const int at = index % (kFirstCount * kSecondCount);
    return std::string(kFirst[at % kFirstCount]) + kSecond[(at / kFirstCount + at) % kSecondCount];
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

// The player at a 0-based place of a board; the role's own row as the role stands.
records::RankListRow rowOf(const Board& board, int place, const WorldRanking::Standing& standing) {
    records::RankListRow row;
    const bool role = place == rolePlace(board);
    row.playerId = role ? kRoleId : 8000 + board.subId * 100 + place;
    row.name = nameOf(place);
    // The level board runs down through the role's level; the arena board holds the arena's
    // players; the others rank players far above the role.
    int level = 60 - place;
    int power = 98000 - place * 1370;
    if (board.subId == 1) level = std::max(1, standing.level + rolePlace(board) - place);
    if (board.subId == 4) {
        const WorldRanking::Player player = WorldRanking::arenaPlayer(place + 1);
        row.name = player.name;
        level = player.level;
        power = player.power;
    }
    row.level = std::to_string(role ? standing.level : level);
    row.power = std::to_string(role ? standing.power : power);
    if (role) row.name = kRoleName;
    row.guild = role ? standing.guild : guildOf(place);
    row.info = board.mainId == 2 ? std::to_string(40 - place) + u8"人" : std::string();
    row.tendency = place % 4 == 1 ? 1 : place % 4 == 2 ? -1 : 0;
    if (board.mainId == 2) row.name = std::string(u8"公会") + nameOf(place);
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

records::ArenaRankRow ladderRow(int group, int place, const WorldRanking::Standing& standing) {
    records::ArenaRankRow row;
    const bool role = group == WorldRanking::kRoleLadderGroup && place == WorldRanking::kRoleLadderRank - 1;
    row.playerId = role ? kRoleId : 7000 + group * 100 + place;
    row.name = role ? std::string(kRoleName) : nameOf(place + 30 * group);
    row.ranking = place + 1;
    row.trend = place % 3 == 1 ? 2 : place % 3 == 2 ? -1 : 0;
    row.level = role ? standing.level : 50 - place / 2;
    row.guild = role ? standing.guild : guildOf(place + group);
    row.power = role ? standing.power : 64000 - group * 9000 - place * 610;
    return row;
}

}  // namespace

WorldRanking::Player WorldRanking::arenaPlayer(int rank) {
    return {nameOf(rank + 59), std::max(1, 10 + (80 - rank) / 5), 3000 + (80 - rank) * 70};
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
