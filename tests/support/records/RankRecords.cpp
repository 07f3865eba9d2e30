/*
 * Fills a rankings message from a page of rows, and turns ladder rows into one byte array each.
 * The page's rows are split into parallel arrays, where index i in each belongs to row i.
 */
#include "support/records/RankRecords.h"

#include "OPERATION.h"
#include "support/records/RecordWriter.h"

namespace records {

void RankPage::fill(OPERATION_SendRankList& message) const {
    std::vector<signed char> tendency;
    std::vector<int> ranks;
    std::vector<int> ids;
    std::vector<std::string> names, levels, powers, guilds, infos;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RankListRow& row = rows[i];
        tendency.push_back(static_cast<signed char>(row.tendency));
        // Ranks count from 1 while start counts from 0: with start 20, the first row gets rank 21.
        ranks.push_back(start + static_cast<int>(i) + 1);
        ids.push_back(row.playerId);
        names.push_back(row.name);
        levels.push_back(row.level);
        powers.push_back(row.power);
        guilds.push_back(row.guild);
        infos.push_back(row.info);
    }
    message.setMainValue(static_cast<signed char>(mainValue));
    message.setSubValue(static_cast<signed char>(subValue));
    message.setStart(start);
    // The count is the page's own field, 20 by default, and doesn't follow the number of rows.
    message.setCount(count);
    message.setRankTitle(arrayOf(titles));
    message.setRankTendency(arrayOf(tendency));
    message.setRank(arrayOf(ranks));
    message.setPlayerId(arrayOf(ids));
    message.setName(arrayOf(names));
    message.setLevel(arrayOf(levels));
    message.setPlayerBattlePower(arrayOf(powers));
    message.setGuildName(arrayOf(guilds));
    message.setInfo(arrayOf(infos));
    message.setPlayerRank(playerRank);
}

DynArray<DynArray<signed char> > ladderRows(const std::vector<ArenaRankRow>& rows) {
    DynArray<DynArray<signed char> > out(static_cast<int>(rows.size()));
    // An empty list gives an empty outer array.
    for (size_t i = 0; i < rows.size(); ++i) out[static_cast<int>(i)] = write(rows[i].rows());
    return out;
}

}  // namespace records
