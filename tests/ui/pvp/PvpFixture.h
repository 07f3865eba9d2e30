// Shared by the arena tests: the screen data fixture over the arena data,
// builders of the arena replies from the record rows, and the arena data
// forgotten after each test.
#pragma once

#include <string>
#include <vector>

#include "ARENA.h"
#include "support/records/PvpRecords.h"
#include "ui/divine/ScreenDataFixture.h"
#include "ui/pvp/KPvpData.h"
#include "ui/pvp/KPvpVsAni.h"

namespace pvptest {

// Signs the shared role in under a fixed id for each test and turns plain record rows into the
// reply messages a test delivers. The builders only fill the message passed in; handing it on is
// left to the test. `numbered` and `textsOf` are meant to be called with the same first and n, so
// that report i and text i carry the same number.
class PvpFixture : public datatest::ScreenDataFixture<KPvpData> {
  protected:
    void SetUp() override {
        ScreenDataFixture::SetUp();
        TOVRA::Role::shareRole()->setRoleId(kOwnId);
    }
    void TearDown() override {
        TOVRA::Role::shareRole()->setRoleId(0);
        ScreenDataFixture::TearDown();
        KPvpData::retainData(true);
    }

    // The same id goes into the role and into the replies that carry a player id, so those replies
    // are addressed to the signed-in role.
    static constexpr int kOwnId = 1;

    static void fill(ARENA_NotifyArenaReport& message, const std::vector<records::ArenaReportRecord>& reports,
                     const std::vector<std::string>& texts) {
        // Each report becomes its own byte array, while the texts travel as a separate list
        // matched by position. The two lengths are not compared, so a test can send unequal lists.
        DynArray<DynArray<signed char> > arrays(static_cast<int>(reports.size()));
        for (size_t i = 0; i < reports.size(); ++i) arrays[static_cast<int>(i)] = records::write(reports[i].rows());
        message.setPlayerId(kOwnId);
        message.setReports(arrays);
        message.setReportsText(records::arrayOf(texts));
    }
    static void fill(ARENA_UpdateArenaChallenge& message, const std::vector<records::ArenaChallengerRecord>& players,
                     int count = -2) {
        // -2 stands for "count the players"; any other value, 0 and -1 included, is sent as given
        // even if it disagrees with the list.
        message.setCount(count == -2 ? static_cast<int>(players.size()) : count);
        message.setChallengedPlayers(records::write(records::rowsOf(players)));
    }
    static void detail(ARENA_UpdatePlayerArenaDetail& message, int rank, int lastDraw = 1, int nextDraw = 3600) {
        message.setPlayerId(kOwnId);
        message.setBattlepower(4100);
        message.setTotalWin(20);
        message.setRanking(rank);
        message.setSuccessiveWin(3);
        message.setHighestRanking(9);
        message.setLastRanking(60);
        // The message field is a signed char, so lastDraw has to stay within -128 to 127.
        message.setLastDraw(static_cast<signed char>(lastDraw));
        message.setCanChallengeTimes(5);
        message.setNextDrawTime(nextDraw);
        message.setChallengePrice(20);
    }
    // Reports numbered from first on: their own texts "战报N" and srcValue N.
    static std::vector<records::ArenaReportRecord> numbered(int first, int n) {
        std::vector<records::ArenaReportRecord> out;
        for (int i = 0; i < n; ++i) {
            records::ArenaReportRecord report;
            // With first 5 and n 3 the reports get srcValue 5, 6 and 7; n of 0 or less gives an
            // empty list.
            report.srcValue = first + i;
            out.push_back(report);
        }
        return out;
    }
    static std::vector<std::string> textsOf(int first, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(u8"战报" + std::to_string(first + i));
        return out;
    }
};

}  // namespace pvptest
