// The local world's temple prayer: the game server's answers to the TEMPLEPRAY requests of
// each link. The miracle came down yesterday at the second temple; a link picks today's
// temple once, prays up to ten times with one of five rites (the first prayer of the day
// brings an extra gain), waits out a two-minute cool-down between prayers on the world's clock
// or pays it off, and sees the week's contribution ranking with its own place in it.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "peer/game/GameTestRecords.h"
#include "peer/world/WorldBag.h"
#include "peer/world/WorldClock.h"
#include "peer/world/WorldRole.h"
#include "support/records/PrayRecords.h"

namespace peer::world {

class WorldPrayer {
  public:
    static constexpr int kMainType = 104;
    static constexpr int kTimesPerDay = 10;
    static constexpr int kMiracleTemple = 2;  // yesterday's, as a temple id
    static constexpr int kCoolDownSeconds = 120;

    // A rite's offering is taken from the role's bag; the ranking shows the role as it stands.
    WorldPrayer(const WorldClock& clock, const WorldRole& role, WorldBag& bag)
        : m_rClock(clock), m_rRole(role), m_rBag(bag) {}

    // The day's rites, in their order.
    static std::vector<records::RiteRecord> rites();

    // Answers a TEMPLEPRAY request of the link; false for any other main type, and for the
    // sub types a client never sends (they get no answer). Runs on the game server's
    // thread, under the caller's lock.
    bool answer(const GameTestMessage& request, GameTestReply& reply);

  private:
    // One link's day.
    struct Day {
        int prayTemple = -1;  // today's temple id, -1 before the choice
        int dayTimes = 0;
        int week[3] = {0, 0, 0};
        int coolUntil = 0;  // on the world's clock
    };
    int coolDownLeft(const Day& day) const;
    // The week's contribution ranking: the others and, once it has prayed this week, the
    // role, by contribution, ranked from 1.
    std::vector<records::PrayRankRecord> ranking(const Day& day) const;

    const WorldClock& m_rClock;
    const WorldRole& m_rRole;
    WorldBag& m_rBag;
    std::map<size_t, Day> m_mDays;
};

}  // namespace peer::world
