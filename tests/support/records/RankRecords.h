// The ranking lists' replies: a page of the general rankings (20/76) from its
// rows, whose per-row arrays the server sends parallel, and a ladder page's
// rows (102/8) as the byte arrays of their ranking records.
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"
#include "support/records/PvpRecords.h"

class OPERATION_SendRankList;

namespace records {

struct RankListRow {
    int tendency = 0;
    int playerId = 7001;
    std::string name = u8"铁壁";
    std::string level = "30";
    std::string power = "5200";
    std::string guild = u8"风暴";
    std::string info;
};

struct RankPage {
    int mainValue = 0;
    int subValue = 1;
    int start = 0;
    int count = 20;
    std::vector<std::string> titles;
    std::vector<RankListRow> rows;
    std::string playerRank;

    // Every array one element per row; the rank array counts on from start + 1.
    void fill(OPERATION_SendRankList& message) const;
};

// One byte array per ladder row.
DynArray<DynArray<signed char> > ladderRows(const std::vector<ArenaRankRow>& rows);

}  // namespace records
