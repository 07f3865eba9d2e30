/*
 * Answers the requests of main types 11 and 12 with prepared messages: answer() picks the case by
 * main type and subtype, and the helpers above it build one message apiece and return its bytes.
 * The cards, rows and calendar are fixed. What changes is the set of links that signed in, which
 * 11/3 fills and which shapes the calendar and the sign-in buttons. Reward claims leave nothing
 * behind, so claiming the ready reward succeeds again and the lists keep showing the same states.
 */
#include "peer/world/WorldAward.h"

#include <vector>

#include "REWARD.h"
#include "SIGN.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldIds.h"
#include "support/records/AwardRecords.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

using records::arrayOf;

// Days 1 to 9 are signed, which makes today the 10th. Counted from zero that is index 9, so this
// constant also serves as today's index in signList().
constexpr int kSignedDays = 9;
constexpr int kMonthDays = 31;
// Six rows of seven: 2 lead cells, 31 days of the month and 9 cells of the next one.
constexpr int kCalendarCells = 42;
// The calendar's weeks start on Sunday, and December 2026 starts on a Tuesday: its first row opens
// with the last two days of November.
constexpr int kLeadDays = 2;
constexpr int kDaysBefore = 30;
// The cell of the day the role signs in today.
constexpr int kTodayCell = kLeadDays + kSignedDays;

// The code runs opposite to the flag: 0 goes with success, 1 with a refusal. The subtype repeats
// that of the claim being answered.
Bytes rewardResult(bool success, const std::string& text, int subType) {
    REWARD_RewardResult answer;
    answer.setCode(success ? 0 : 1);
    answer.setMsg(text);
    answer.setSuccess(success);
    answer.setRewardSubType(static_cast<signed char>(subType));
    return GamePacketWriter::messageBytes(answer);
}

Bytes onlineList() {
    // The last field is the card's state: 2 claimed, 1 ready to claim, 0 not reached yet. The card
    // in state 1 must stay at index 1, the id that 12/21 accepts.
    std::vector<records::OnlineAwardRecord> cards = {
        {u8"在线10分钟", {u8"金币 x1000"}, 2},
        {u8"在线30分钟", {u8"金币 x3000", u8"体力 x10"}, 1},
        {u8"在线60分钟", {u8"钻石 x10"}, 0},
        {u8"在线90分钟", {u8"强化石 x2"}, 0},
        {u8"在线120分钟", {u8"钻石 x20", u8"经验 x5000"}, 0},
    };
    REWARD_SendOnlineRewardInfo list;
    list.setInfo(records::onlineAwardStream(cards));
    return GamePacketWriter::messageBytes(list);
}

Bytes onlineRemain() {
    REWARD_OnlineRewardRemainTime remain;
    remain.setRemainTime(WorldAward::kNextOnlineReward);
    // Counted from zero like the claim ids, this is the 60 minute card, the first one still in
    // state 0.
    remain.setOrder(2);
    return GamePacketWriter::messageBytes(remain);
}

Bytes loginDays() {
    std::vector<records::LoginDayRecord> days;
    const char* const titles[] = {u8"第一天", u8"第二天", u8"第三天", u8"第四天",
                                  u8"第五天", u8"第六天", u8"第七天"};
    // Each day its own rewards (item id and icon alike) with their counts, richer as the days go
    // on; every day fills four of the card's six cells or more.
    struct Reward {
        int icon;
        int count;
    };
    const std::vector<std::vector<Reward>> rewards = {
        {{kGoldBagIcon, 1}, {kPotionIcon, 2}, {kScrollIcon, 1}, {kStrengthenStoneIcon, 2}},
        {{kGoldBagIcon, 2}, {kScrollIcon, 2}, {kPotionIcon, 3}, {kStrengthenStoneIcon, 3}},
        {{kStrengthenStoneIcon, 5}, {kScrollIcon, 3}, {kRubyIcon, 1}, {kPotionIcon, 3}, {kGoldBagIcon, 2}},
        {{kStrengthenStoneIcon, 6}, {kSapphireIcon, 1}, {kRubyIcon, 1}, {kPotionIcon, 5}, {kScrollIcon, 3}},
        {{kGoldBagIcon, 3}, {kStrengthenStoneIcon, 8}, {kSapphireIcon, 2}, {kScrollIcon, 4}, {kRubyIcon, 2},
         {kPotionIcon, 5}},
        {{kRubyIcon, 3}, {kSapphireIcon, 3}, {kStrengthenStoneIcon, 10}, {kGoldBagIcon, 4}, {kPotionIcon, 8},
         {kScrollIcon, 5}},
        {{kHorseIcon, 1}, {kRubyIcon, 5}, {kSapphireIcon, 5}, {kStrengthenStoneIcon, 15}, {kGoldBagIcon, 5},
         {kScrollIcon, 8}},
    };
    // Day i takes its title and its rewards from the same index, so both tables need seven
    // entries.
    for (int i = 0; i < 7; ++i) {
        records::LoginDayRecord day;
        day.title = titles[i];
        day.description = u8"连续登录<c00ff00>" + std::to_string(i + 1) + u8"</c>天可领取";
        // Emptied first, so that the card shows just the rewards pushed below, whatever a new
        // record starts with.
        day.items.clear();
        for (const Reward& reward : rewards[static_cast<size_t>(i)])
            day.items.push_back({reward.icon, reward.icon, reward.count});
        // Day 1 is claimed (2), day 2 is ready (1), and the rest wait (0). The claim 12/44 accepts
        // day 2 to match.
        day.state = i == 0 ? 2 : (i == 1 ? 1 : 0);
        days.push_back(day);
    }
    REWARD_SendSevenDayRewardList list;
    list.setInfos(records::loginDayStream(days));
    return GamePacketWriter::messageBytes(list);
}

Bytes inviteList() {
    // The first field is the condition id that 12/47 sends back, the last one the state; row 2 is
    // the ready one in both places.
    std::vector<records::InviteAwardRecord> rows = {
        {1, 9201, 9201, u8"邀请1位好友", u8"好友达到10级", u8"奖励<cffcc00>强化石 x5</c>", 2},
        {2, 9202, kGoldBagIcon, u8"邀请3位好友", u8"好友达到10级", u8"奖励<cffcc00>金币 x10000</c>", 1},
        {3, 9312, kSapphireIcon, u8"邀请5位好友", u8"好友达到20级", u8"奖励<cffcc00>钻石 x50</c>", 0},
    };
    REWARD_SendInviteRewardList list;
    list.setInfo(records::inviteAwardStream(rows));
    return GamePacketWriter::messageBytes(list);
}

// Builds the grid as two parallel arrays, the day numbers and their signed flags, so each cell has
// to be pushed to both. A sign-in of today sets one more flag and raises the total from 9 to 10.
Bytes signList(bool signedToday) {
    std::vector<int> days;
    std::vector<unsigned char> before;
    // The days of another month are negative.
    for (int i = 0; i < kLeadDays; ++i) {
        // With 30 days before and 2 lead cells this gives -29, then -30.
        days.push_back(-(kDaysBefore - kLeadDays + 1 + i));
        before.push_back(0);
    }
    for (int i = 0; i < kMonthDays; ++i) {
        days.push_back(i + 1);
        before.push_back(i < kSignedDays || (signedToday && i == kSignedDays) ? 1 : 0);
    }
    // The rest of the six weeks' grid: the next month's first days.
    for (int i = kLeadDays + kMonthDays; i < kCalendarCells; ++i) {
        // i runs from 33 to 41 here, which gives -1 to -9.
        days.push_back(-(i - kLeadDays - kMonthDays + 1));
        before.push_back(0);
    }
    std::vector<records::SignPrizeRecord> rows = {
        {5, {{9201, 9201, 2}}}, {10, {{9203, 9203, 5}}}, {20, {{9204, 9204, 1}}}};
    SIGN_SendSignInList list;
    list.setSignDays(arrayOf(days));
    list.setSignBefore(arrayOf(before));
    list.setTotalSign(kSignedDays + (signedToday ? 1 : 0));
    list.setYearMonth(u8"2026年12月");
    list.setPrizeDesc(records::signPrizeStream(rows));
    list.setPrize(arrayOf<unsigned char>({1}));
    list.setFillPrize(20);
    return GamePacketWriter::messageBytes(list);
}

// Sent with the calendar and again after a successful sign-in, when the check-in button has to
// close.
Bytes signButtons(bool signedToday) {
    SIGN_ChangeSignResult change;
    change.setCanCheckIn(!signedToday);
    change.setCanPrize(false);
    change.setCanFillCheck(true);
    return GamePacketWriter::messageBytes(change);
}

Bytes signResult(bool success, int code, const std::string& text, int subType) {
    SIGN_SignResult result;
    result.setSuccess(success);
    result.setCode(static_cast<signed char>(code));
    result.setMsg(text);
    result.setSignSubType(static_cast<signed char>(subType));
    return GamePacketWriter::messageBytes(result);
}

}  // namespace

bool WorldAward::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (request.mainType == 11) {
        // Sign-ins are kept by link, not by role, and nothing in this class takes a link out
        // again.
        const bool signedToday = m_sSignedToday.count(request.client) != 0;
        switch (request.subType) {
            case 1:
                reply = GameTestReply::withMessages({signList(signedToday), signButtons(signedToday)});
                return true;
            case 3:
                if (signedToday) {
                    // The code names the cell of the grid counted from zero, not the day: cell 2 +
                    // 9 = 11 holds the 10th.
                    reply = GameTestReply::withMessages(
                        {signResult(false, kTodayCell, u8"今天已经签到过了", 3)});
                } else {
                    m_sSignedToday.insert(request.client);
                    // signedToday still holds the value from before the insert, so the buttons are
                    // given true outright.
                    reply = GameTestReply::withMessages(
                        {signResult(true, kTodayCell, u8"签到成功", 3), signButtons(true)});
                }
                return true;
            case 5:
                reply = GameTestReply::withMessages({signResult(false, 0, u8"奖励已经领取过了", 5)});
                return true;
            case 7:
                // The answer's subtype is set apart from the request's: 11/7 is answered with 4.
                reply = GameTestReply::withMessages({signResult(false, 0, u8"钻石不足", 4)});
                return true;
            default:
                return false;
        }
    }
    if (request.mainType == 12) {
        switch (request.subType) {
            case 21: {
                auto* claim = request.as<REWARD_GetOnlineReward>();
                // Online rewards are counted from zero, so id 1 is the second card. A request
                // without a readable claim is refused like a reward that isn't ready.
                const bool ready = claim != nullptr && claim->getOnlineRewardId() == 1;
                reply = GameTestReply::withMessages(
                    {rewardResult(ready, ready ? u8"领取成功" : u8"还不能领取", 21)});
                return true;
            }
            case 22:
                reply = GameTestReply::withMessages({onlineList(), onlineRemain()});
                return true;
            case 42:
                reply = GameTestReply::withMessages({loginDays()});
                return true;
            case 44: {
                auto* claim = request.as<REWARD_GetSevenDayRewardRemain>();
                // Login days are counted from one, unlike the online reward ids.
                const bool ready = claim != nullptr && claim->getDay() == 2;
                reply = GameTestReply::withMessages(
                    {rewardResult(ready, ready ? u8"领取成功" : u8"还不能领取", 44)});
                return true;
            }
            case 45:
                reply = GameTestReply::withMessages({inviteList()});
                return true;
            case 47: {
                auto* claim = request.as<REWARD_GetInviteReward>();
                const bool ready = claim != nullptr && claim->getConditionId() == 2;
                reply = GameTestReply::withMessages(
                    {rewardResult(ready, ready ? u8"领取成功" : u8"条件未达成", 47)});
                return true;
            }
            default:
                return false;
        }
    }
    return false;
}

}  // namespace peer::world
