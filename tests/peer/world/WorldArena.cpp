/*
 * Answers the arena's requests for the role's standing, battle reports, challengers, a challenge
 * and the ranking reward. Opponents are taken from WorldRanking at places relative to kRank, so
 * the names here agree with the ranking lists. Nothing is stored between calls: a challenge is
 * acknowledged but changes neither rank nor reports. The only value from the caller that enters a
 * reply, apart from the request itself, is the role's power.
 */
#include "peer/world/WorldArena.h"

#include <string>
#include <vector>

#include "ARENA.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "peer/world/WorldRanking.h"
#include "support/records/PvpRecords.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

// Writes the low 32 bits of the number, highest byte first: 4 becomes the bytes 0, 0, 0, 4.
std::string be32(size_t n) {
    const uint32_t v = static_cast<uint32_t>(n);
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

// A stored battle as a report carries it: the start block, then an end block of no rounds.
std::string storedBattle() {
    // The length is given because the text consists of zero bytes; without it the string would end
    // at the first one and be empty.
    const std::string init("\0\0\0\0", 4);
    const std::string end = std::string("\0\0", 2) + be32(0);
    // Each block follows its own length. The start block has 4 bytes and the end block 2 + 4 = 6,
    // so the whole is 4 + 4 + 4 + 6 = 18 bytes.
    return be32(init.size()) + init + be32(end.size()) + end;
}

std::vector<records::ArenaChallengerRecord> challengers() {
    // The four players ranked just above the role, as the arena board lists them.
    std::vector<records::ArenaChallengerRecord> out;
    for (int i = 0; i < 4; ++i) {
        // Runs from kRank - 4 to kRank - 1, so the last challenger stands directly above the role.
        const WorldRanking::Player ranked = WorldRanking::arenaPlayer(WorldArena::kRank - 4 + i);
        records::ArenaChallengerRecord player;
        player.id = 7001 + i;
        player.name = ranked.name;
        player.level = ranked.level;
        // Gives the jobs 0, 4, 8 and 12, a different one for each challenger.
        player.job = i * 4;
        player.power = ranked.power;
        player.ranking = WorldArena::kRank - 4 + i;
        // The better placed challenger is worth more: gold falls from 1300 to 1240 and faith from
        // 34 to 31.
        player.gold = 1300 - i * 20;
        player.faith = 34 - i;
        out.push_back(player);
    }
    return out;
}

}  // namespace

// Both the challengers and the reports look up players at offsets from kRank. If the two ranks
// drifted apart, the opponents would be named from the wrong places and the role could turn up
// among them.
static_assert(WorldArena::kRank == WorldRanking::kRoleArenaRank, "the arena board holds the role at its rank");

bool WorldArena::answer(const GameTestMessage& request, int rolePower, GameTestReply& reply) {
    if (request.mainType != kMainType) return false;
    switch (request.subType) {
        case 1: {
            ARENA_UpdatePlayerArenaDetail detail;
            detail.setPlayerId(kRoleId);
            detail.setBattlepower(rolePower);
            detail.setTotalWin(12);
            detail.setRanking(kRank);
            detail.setSuccessiveWin(2);
            detail.setHighestRanking(41);
            detail.setLastRanking(60);
            detail.setLastDraw(0);
            detail.setCanChallengeTimes(5);
            // The wait is in seconds: 1 hour, 23 minutes and 45 seconds make 5025.
            detail.setNextDrawTime(1 * 3600 + 23 * 60 + 45);
            detail.setChallengePrice(20);
            reply = GameTestReply::of(detail);
            return true;
        }
        case 3: {
            std::vector<records::ArenaReportRecord> reports(3);
            // The players of the reports stand below the role now, as the arena board has them.
            const std::string beaten = WorldRanking::arenaPlayer(kRank + 1).name;
            const std::string second = WorldRanking::arenaPlayer(kRank + 2).name;
            const std::string winner = WorldRanking::arenaPlayer(kRank + 4).name;
            const std::string texts[] = {u8"你挑战了" + beaten + u8"，获得胜利，排名上升到" + std::to_string(kRank),
                                         u8"你挑战了" + second + u8"，获得胜利", winner + u8"挑战了你，你被击败了"};
            const std::string targets[] = {beaten, second, kRoleName};
            // Fills all three reports as if the role had been the challenger; the third is then
            // turned round below, so those lines have to stay after this loop.
            for (size_t i = 0; i < reports.size(); ++i) {
                reports[i].srcId = kRoleId;
                reports[i].srcName = kRoleName;
                reports[i].dstId = 7001 + static_cast<int>(i);
                reports[i].dstName = targets[i];
                reports[i].battle = storedBattle();
            }
            // The third: the role was challenged and the challenger won.
            reports[2].srcId = 7003;
            reports[2].srcName = winner;
            reports[2].srcJob = 8;
            reports[2].dstId = kRoleId;
            reports[2].dstName = kRoleName;
            reports[2].dstJob = 0;
            // Each report is encoded into a byte array of its own, and its text stands at the same
            // index in the second list.
            DynArray<DynArray<signed char> > arrays(3);
            DynArray<std::string> lines(3);
            for (int i = 0; i < 3; ++i) {
                arrays[i] = records::write(reports[static_cast<size_t>(i)].rows());
                lines[i] = texts[i];
            }
            ARENA_NotifyArenaReport notify;
            notify.setPlayerId(kRoleId);
            notify.setReports(arrays);
            notify.setReportsText(lines);
            reply = GameTestReply::of(notify);
            return true;
        }
        case 18: {
            const std::vector<records::ArenaChallengerRecord> players = challengers();
            ARENA_UpdateArenaChallenge update;
            // The count and the records come from the same list, so they cannot disagree.
            update.setCount(static_cast<int>(players.size()));
            update.setChallengedPlayers(records::write(records::rowsOf(players)));
            reply = GameTestReply::of(update);
            return true;
        }
        case 9: {
            // The request has to decode, but its content is not used; the result goes out with its
            // default values.
            if (request.as<ARENA_ArenaChallenge>() == nullptr) return false;
            ARENA_ArenaChallengeResult taken;
            reply = GameTestReply::of(taken);
            return true;
        }
        case 25: {
            auto* asked = request.as<ARENA_RequestRankingReward>();
            // Only the role's own rank earns a reward. Another rank is sent back with three zeros,
            // and a request that does not decode gets rank 0 with three zeros, so this case still
            // replies.
            const bool ranked = asked != nullptr && asked->getRanking() == kRank;
            ARENA_UpdateRankingReward reward;
            reward.setRanking(asked != nullptr ? asked->getRanking() : 0);
            // Both branches name the vector type because a bare braced list cannot stand in a
            // conditional expression.
            reward.setRewards(records::arrayOf(ranked ? std::vector<int>{1200, 30, 8} : std::vector<int>{0, 0, 0}));
            reply = GameTestReply::of(reward);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace peer::world
