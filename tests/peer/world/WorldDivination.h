// The local world's star-card divination: the game server's answers to the STARCARD
// requests of each link. The catalogue holds 22 cards (7, 6, 5 and 4 of the four types,
// the camps by turns), today's star is four of them, the jackpot pool starts at 1200
// diamonds. A link divines up to ten times a day (the first for free, then for 5
// energy), the deals coming in a fixed order: the first hand holds three of today's four
// cards, and the first replacement brings the fourth. The award is the server's: same
// cards before same types, a gold amount and, from two of a type, a bag of star sand.
// Files: the portraits of the catalogue's cards and the icon of the star sand.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "peer/game/GameTestRecords.h"
#include "peer/world/WorldBattle.h"
#include "support/records/DivineRecords.h"

namespace peer::world {

// The portraits of the catalogue ("itemimage/itemImage_<image id>.png") and the award
// item's icon, as the resource server hands them out.
std::vector<WorldFile> divinationFiles();

class WorldDivination {
  public:
    static constexpr int kMainType = 103;
    static constexpr int kTimesPerDay = 10;
    static constexpr int kFirstPool = 1200;
    static constexpr int kFatigue = 5;  // the energy of every divination after the day's first
    static constexpr int kAwardItem = 5001;
    static const char* const kAwardItemName;

    // The catalogue, in its order.
    static std::vector<records::StarCardRecord> cards();
    // Today's star: four card ids.
    static std::vector<int> todaysStar();

    // Answers a STARCARD request of the link; false for any other main type and for the
    // sub types a client never sends. A request the world refuses leaves its reason in
    // refused (UTF-8) and returns false. Runs on the game server's thread, under the
    // caller's lock.
    bool answer(const GameTestMessage& request, GameTestReply& reply, std::string& refused);

  private:
    // One link's day.
    struct Day {
        int cards[4] = {-1, -1, -1, -1};
        int dayTimes = 0;
        int replaceTimes = 0;
        int nextDeal = 0;  // the next card of the deal order
    };
    // The award of a hand: gold then item ids, their names, and the grade.
    struct Award {
        std::vector<int> ids;
        std::vector<std::string> names;
        std::vector<int> desc;
    };
    static Award awardOf(const Day& day);
    int nextFatigue(const Day& day) const { return day.dayTimes == 0 ? 0 : kFatigue; }

    std::map<size_t, Day> m_mDays;
    int m_nPool = kFirstPool;
};

}  // namespace peer::world
