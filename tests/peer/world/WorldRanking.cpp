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
    {1, 4, u8"竞技场", 25}, {2, 5, u8"公会等级", 8},
};
const char* const kNames[] = {u8"铁壁", u8"疾风", u8"寒霜", u8"烈焰", u8"青岚", u8"墨羽",
                              u8"白鹭", u8"孤星", u8"长歌", u8"晚照", u8"听雪", u8"惊鸿"};
constexpr int kNameCount = static_cast<int>(sizeof kNames / sizeof kNames[0]);

std::string nameOf(int index) {
    std::string name = kNames[index % kNameCount];
    if (index >= kNameCount) name += std::to_string(index / kNameCount + 1);
    return name;
}

const Board* boardOf(int mainId, int subId) {
    for (const Board& board : kBoards) {
        if (board.mainId == mainId && board.subId == subId) return &board;
    }
    return nullptr;
}

// The player at a 0-based place of a board; the role holds its place on the level board.
records::RankListRow rowOf(const Board& board, int place, int roleLevel) {
    records::RankListRow row;
    const bool role = board.subId == 1 && place == WorldRanking::kRoleLevelRank - 1;
    row.playerId = role ? kRoleId : 8000 + board.subId * 100 + place;
    row.name = role ? std::string(kRoleName) : nameOf(place);
    row.level = std::to_string(role ? roleLevel : 60 - place);
    row.power = std::to_string(98000 - place * 1370);
    row.guild = place % 3 == 0 ? u8"晨曦" : place % 3 == 1 ? u8"风暴" : u8"长夜";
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

GameTestReply page(const Board& board, int start, int count, int roleLevel) {
    records::RankPage out;
    out.mainValue = board.mainId;
    out.subValue = board.subId;
    out.start = start;
    out.count = count;
    out.titles = {
        u8"排名", "", u8"名称", u8"等级", u8"战力", u8"公会", board.mainId == 2 ? u8"人数" : u8"称号"};
    for (int place = std::max(0, start); place < board.players && place < start + count; ++place) {
        out.rows.push_back(rowOf(board, place, roleLevel));
    }
    out.playerRank = board.subId == 1 ? u8"我的排名: " + std::to_string(WorldRanking::kRoleLevelRank)
                                      : std::string(u8"我的排名: 未上榜");
    OPERATION_SendRankList message;
    out.fill(message);
    return GameTestReply::of(message);
}

// The ladder's groups: 26, 57 and 9 players; the role in the second.
const int kLadderPlayers[] = {26, 57, 9};

records::ArenaRankRow ladderRow(int group, int place, int roleLevel) {
    records::ArenaRankRow row;
    const bool role = group == WorldRanking::kRoleLadderGroup && place == WorldRanking::kRoleLadderRank - 1;
    row.playerId = role ? kRoleId : 7000 + group * 100 + place;
    row.name = role ? std::string(kRoleName) : nameOf(place + group);
    row.ranking = place + 1;
    row.trend = place % 3 == 1 ? 2 : place % 3 == 2 ? -1 : 0;
    row.level = role ? roleLevel : 50 - place / 2;
    row.guild = place % 2 == 0 ? u8"晨曦" : u8"风暴";
    row.power = 64000 - group * 9000 - place * 610;
    return row;
}

}  // namespace

bool WorldRanking::answer(const GameTestMessage& request, int roleLevel, GameTestReply& reply) {
    if (request.mainType == 20 && request.subType == 75) {
        auto* asked = request.as<OPERATION_GetRankList>();
        if (asked == nullptr) return false;
        if (asked->getMainValue() < 0 || asked->getSubValue() < 0) {
            reply = titles(asked->getMainValue());
            return true;
        }
        const Board* board = boardOf(asked->getMainValue(), asked->getSubValue());
        if (board == nullptr) return false;
        reply = page(*board, asked->getStart(), asked->getCount(), roleLevel);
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
                if (rowOf(*board, place, roleLevel).name == asked->getName()) rank = place;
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
            rows.push_back(ladderRow(group, place, roleLevel));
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
                records::ArenaRankRow row = ladderRow(group, place, roleLevel);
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
