// The local world's activities: the seven-day event (its day titles, the details of each
// day and the claims), the assistant's suggestions, the reward icons the heads-up layer
// shows after login (the seven-day icon among them) and the icons the two screens download.
// The event is on its third day: the first three days are reached, a claim of a reached
// day succeeds once and one of a later day is refused. The activity screen's entries:
// the notice with its link, two entries (the first new, with a task to collect) and their
// daily tasks, and the gift code that the world accepts.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "peer/game/GameTestRecords.h"
#include "peer/world/WorldBattle.h"

namespace peer::world {

// The pictures of the prizes and of the suggestions ("itemimage/itemImage_<id>.png").
std::vector<WorldFile> activityFiles();

class WorldActivity {
  public:
    static constexpr int kCurrentDay = 2;
    static constexpr int kDays = 7;

    // The reward icons after login: every one hidden but the first-recharge and seven-day icons
    // (bytes 0 and 1 are 0).
    static Bytes iconShowBytes();
    // The day titles (12/8), the details of a day (12/6) and the assistant's reply (21/120).
    static Bytes titlesBytes();
    static Bytes dayBytes(int day);
    static Bytes assistantBytes();
    // The activity list (13/5), an entry's tasks (13/7) and the notice (13/11).
    static Bytes dailyListBytes();
    static Bytes dailyInfoBytes(int entryId);
    static Bytes noticeBytes();
    static constexpr int kLoginEntry = 3001;
    static constexpr int kRechargeEntry = 3002;
    // The gift codes the area takes, from the activity screen's page or the award panel's tab.
    static constexpr const char* kGiftCode = "TOVRA2026GIFT";
    static constexpr const char* kAwardGiftCode = "GIFT2026";

    // The day's activity bar of the dice screen (19/23): the dice left, the chests with their
    // thresholds, prizes and states, the activity reached and the price of a pack of dice.
    static Bytes vitalityBytes();
    static constexpr int kDiceLeft = 3;
    static constexpr int kVitality = 35;
    static constexpr int kDicePackFee = 20;

    // The game server's handler of a logged-in link: 12/5 (the titles for -1, a day's
    // details for 0 to 6), 12/7 (the claim's result), 21/119, 13/4 (the list), 13/6 (an
    // entry's tasks), 13/10 (the notice), 14/1 (a gift code's answer) and 19/22 (the
    // activity bar). Every other message is
    // left to the caller (false). A request that does not decode or names no day is
    // taken with the cause of its refusal in refusal, for the caller to send. Runs on the
    // game server's thread with the world's lock held.
    bool answer(const GameTestMessage& request, GameTestReply& reply, std::string& refusal);

  private:
    std::map<size_t, std::set<int>> m_mClaimed;  // by link, the days claimed
};

}  // namespace peer::world
