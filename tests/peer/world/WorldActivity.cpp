/*
 * Plays the server side of the event, assistant, daily task, gift code and dice bar messages with
 * fixed data. answer() picks the reply by main and sub type; most replies come from a static
 * builder that fills one message and returns its encoded bytes, while claims and gift codes are
 * answered with a message object directly. The builders keep no state, so the same request gives
 * the same bytes each time. Only claims change anything: they record the day under the client's
 * link. The icon ids sent by the builders are those activityFiles() draws pictures for, so the two
 * have to change together.
 */
#include "peer/world/WorldActivity.h"

#include <string>
#include <vector>

#include "DAILYTASK.h"
#include "EXCHANGECODE.h"
#include "PLAYER.h"
#include "REWARD.h"
#include "TASK.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldRanking.h"
#include "support/records/ActivityRecords.h"
#include "support/records/RecordWriter.h"
#include "support/sptMap/PngPackWriter.h"

namespace peer::world {

namespace {

using records::arrayOf;

// titlesBytes() sends only the condition; dayBytes() sends both texts.
struct DayRow {
    const char* name;       // the day's heading, before its condition
    const char* condition;  // what the day's ranking counts
};

// Indexed by the day counted from 0, so row 2 is the third day. The array is sized by kDays:
// raising kDays without adding rows would still compile and leave null texts here.
const DayRow kDayRows[WorldActivity::kDays] = {
    {u8"第一天：", u8"等级冲刺"}, {u8"第二天：", u8"战力比拼"}, {u8"第三天：", u8"装备强化"},
    {u8"第四天：", u8"副本挑战"}, {u8"第五天：", u8"佣兵招募"}, {u8"第六天：", u8"竞技排名"},
    {u8"第七天：", u8"财富积累"},
};

// The prizes' catalogue ids are their icon ids.
const int kFirstPrizes[] = {9201, 9202};
// Runs parallel to kFirstPrizes: the name at an index belongs to the prize at the same index.
const char* const kFirstPrizeNames[] = {u8"强化石", u8"金币袋"};
const int kAllPrizes[] = {9203, 9204};
// Ids of their own: the shop's icons are 60 x 60 pictures of 9101 to 9103.
const int kSuggestionIcons[] = {9111, 9112, 9113, 9114, 9115};

// Builds the answer to a claim. A claim that is turned down also goes out as a reply, with code 1
// and success false, rather than through the refusal text of answer().
GameTestReply result(bool success, const std::string& text) {
    REWARD_RewardResult answer;
    answer.setCode(success ? 0 : 1);
    answer.setMsg(text);
    answer.setSuccess(success);
    answer.setRewardSubType(7);
    return GameTestReply::of(answer);
}

}  // namespace

std::vector<WorldFile> activityFiles() {
    std::vector<WorldFile> files;
    int shade = 0;
    // These are the ids of kFirstPrizes and kAllPrizes written out again; a prize added there
    // needs its picture added here.
    for (int id : {9201, 9202, 9203, 9204}) {
        files.push_back({"itemimage/itemImage_" + std::to_string(id) + ".png",
                         sptmaptest::solidPng(60, 60, static_cast<uint8_t>(200 - shade), 120,
                                              static_cast<uint8_t>(40 + shade))});
        // Four pictures take the shade up to 105, which leaves 200 - 105 = 95 and 40 + 105 = 145,
        // both within a byte.
        shade += 35;
    }
    shade = 0;
    for (int id : kSuggestionIcons) {
        files.push_back({"itemimage/itemImage_" + std::to_string(id) + ".png",
                         sptmaptest::solidPng(80, 80, 60, static_cast<uint8_t>(110 + shade), 200)});
        // The fifth picture uses 110 + 120 = 230. A sixth at this step would reach 260, which the
        // cast to a byte would wrap to 4.
        shade += 30;
    }
    return files;
}

Bytes WorldActivity::iconShowBytes() {
    REWARD_IconShow show;
    DynArray<signed char> flags(3);
    flags[0] = 0;
    flags[1] = 0;
    // A 0 shows an icon and a 1 hides it, the reverse of what the setter's name suggests.
    flags[2] = 1;
    show.setShow(flags);
    return GamePacketWriter::messageBytes(show);
}

Bytes WorldActivity::titlesBytes() {
    REWARD_SevenDayTitle titles;
    std::vector<int> days;
    std::vector<std::string> names;
    for (int day = 0; day < kDays; ++day) {
        // Days are counted from 0 here, like kCurrentDay below, and each day stands at the same
        // position as its title.
        days.push_back(day);
        names.push_back(kDayRows[day].condition);
    }
    titles.setDay(arrayOf(days));
    titles.setDayTitle(arrayOf(names));
    titles.setCurrentDay(kCurrentDay);
    return GamePacketWriter::messageBytes(titles);
}

// Expects a day from 0 to kDays - 1 and does not check it before indexing kDayRows; answer() tests
// the range first.
Bytes WorldActivity::dayBytes(int day) {
    REWARD_SendSevenDayList details;
    // The id counts from 1 although the parameter counts from 0: day 2 goes out as 3. A claim
    // counts from 1 as well, and answer() takes the one off again.
    details.setId(day + 1);
    details.setDayText(kDayRows[day].name);
    details.setDayConditonDesc(kDayRows[day].condition);
    details.setBeginTimeDesc(u8"活动时间：开服第" + std::to_string(day + 1) + u8"天");
    details.setPrizeTimeDesc(u8"领奖时间：活动当天至第七天");
    details.setFirstConditionDesc(u8"<cffff00>首位</c>达成可获得：");
    details.setAllConditionDesc(u8"全服达成均可获得：");
    // The prize lists are read by position: the first entries of id, icon, count and name together
    // say five of 9201, the second ones say one of 9202.
    details.setFirstPrize(arrayOf<int>({kFirstPrizes[0], kFirstPrizes[1]}));
    details.setFirstPrizeIcon(arrayOf<int>({kFirstPrizes[0], kFirstPrizes[1]}));
    details.setFirstPrizeCount(arrayOf<int>({5, 1}));
    details.setFirstPrizeName(arrayOf<std::string>({kFirstPrizeNames[0], kFirstPrizeNames[1]}));
    details.setAllPrize(arrayOf<int>({kAllPrizes[0], kAllPrizes[1]}));
    details.setAllPrizeIcon(arrayOf<int>({kAllPrizes[0], kAllPrizes[1]}));
    details.setAllPrizeCount(arrayOf<int>({2, 10}));
    // The day's three first are the area's three strongest players, as the rankings name them.
    std::string ranked = u8"排名";
    std::vector<int> rankedIds;
    for (int place = 0; place < 3; ++place) {
        const WorldRanking::Player player = WorldRanking::areaPlayer(place);
        // Builds one text of cells split by '&': the heading, then "1 name", "2 name" and "3
        // name". Places are counted from 0 in the rankings and from 1 in the text.
        ranked += "&" + std::to_string(place + 1) + " " + player.name;
        rankedIds.push_back(player.id);
    }
    details.setRankDesc(ranked);
    // Has the same layout as the text above: a heading, then one score for each of the three
    // places in the same order.
    details.setRankDesc2(u8"成绩&35&33&31");
    details.setRankPlayerId(arrayOf(rankedIds));
    details.setRankSelfDesc(u8"我的排名：15");
    details.setPrizeState(0);
    return GamePacketWriter::messageBytes(details);
}

Bytes WorldActivity::assistantBytes() {
    const char* const elite = "KAssistantGotoEliteCopy";
    std::vector<records::AssistantRecord> suggestions = {
        {1, u8"精英副本", kSuggestionIcons[0], u8"挑战<c00ff00>精英副本</c>，掉落大量装备", 4, elite, 0},
        {2, u8"购买体力", kSuggestionIcons[1], u8"体力不足时可以<cffcc00>购买体力</c>", 5,
         "KAssistantGotoAddStrength", 0},
        {3, u8"点亮星域", kSuggestionIcons[2], u8"点亮星域，提升全身属性", 2, "KAssistantGotoStar", 0},
        {4, u8"角色培养", kSuggestionIcons[3], u8"培养角色，获得额外属性", 2, "KAssistantGotoTrain", 0},
        {5, u8"日常活动", kSuggestionIcons[4], u8"完成每日活动，领取丰厚奖励", 5, "KRoutineLayer", 0},
    };
    PLAYER_SendAssistant reply;
    reply.setAssistant(records::assistantStream(suggestions));
    // Each tab text is two parts joined by '&', a short title and a line describing it.
    reply.setTabTitle(
        arrayOf<std::string>({u8"推荐&今日推荐的玩法", u8"成长&提升战力的途径", u8"日常&每天都能做的事"}));
    return GamePacketWriter::messageBytes(reply);
}

Bytes WorldActivity::dailyListBytes() {
    DAILYTASK_SendDailyTaskList list;
    // Has to equal the length of the lists below, in which position 0 is the login entry and
    // position 1 the recharge entry.
    list.setEntryCount(2);
    list.setEntryId(arrayOf<int>({kLoginEntry, kRechargeEntry}));
    list.setEntryName(arrayOf<std::string>({u8"七日登录", u8"充值返利"}));
    list.setIsNew(arrayOf<int>({1, 0}));
    list.setTaskNum(arrayOf<int>({1, 0}));
    return GamePacketWriter::messageBytes(list);
}

// Both entries get the same four tasks, prizes and states; only the entry id, the description and
// the task ids depend on the parameter. An id other than kLoginEntry would get the recharge text,
// so answer() lets just the two known ids through.
Bytes WorldActivity::dailyInfoBytes(int entryId) {
    // Four days of logging in: the first collected, the second missed, the third (today)
    // reached, the fourth to come; each pays a prize of the seven-day event.
    DAILYTASK_SendDailyTaskInfo info;
    info.setEntryId(entryId);
    info.setTaskTime(u8"2026年12月31日");
    info.setRewardTime(u8"2027年1月7日");
    info.setTaskDesc(entryId == kLoginEntry ? u8"活动期间每天登录游戏，即可领取当天的奖励。"
                                            : u8"活动期间充值，即可领取返利。");
    info.setTaskCount(4);
    // Ten ids are set aside for each entry, so the tasks of two entries cannot collide: 3001 gives
    // 30011 to 30014 and 3002 gives 30021 to 30024.
    info.setPlayerTaskId(arrayOf<int>({entryId * 10 + 1, entryId * 10 + 2, entryId * 10 + 3, entryId * 10 + 4}));
    // State 3 is collected and 2 is reached; 1 serves both the missed second day and the fourth
    // day still to come.
    info.setTaskStatus(arrayOf<int>({3, 1, 2, 1}));
    info.setTargetText(arrayOf<std::string>({u8"第一天登录", u8"第二天登录", u8"第三天登录", u8"第四天登录"}));
    // Says how many entries of the flat item lists below belong to each task. The sum 1 + 1 + 2 +
    // 1 = 5 has to match their length; the third task takes positions 2 and 3, three of 9203 and
    // one of 9204.
    info.setItemCount(arrayOf<int>({1, 1, 2, 1}));
    info.setItemId(arrayOf<int>({9201, 9202, 9203, 9204, 9201}));
    info.setItemName(arrayOf<std::string>({u8"强化石", u8"金币袋", u8"强化石", u8"金币袋", u8"强化石"}));
    info.setItemIcon(arrayOf<int>({9201, 9202, 9203, 9204, 9201}));
    info.setCount(arrayOf<int>({1, 2, 3, 1, 5}));
    info.setOptional(arrayOf<unsigned char>({0, 0, 0, 0, 0}));
    info.setPrompt(arrayOf<int>({0, 0, 0, 0}));
    const DynArray<std::string> none = arrayOf<std::string>({"", "", "", ""});
    info.setContent(none);
    info.setJumpName(none);
    info.setJumpDesc(none);
    info.setTaskScript(none);
    info.setTipDesc(u8"奖励请在领取日期前领取，过期作废。");
    info.setTenRewardDay(2);
    return GamePacketWriter::messageBytes(info);
}

Bytes WorldActivity::noticeBytes() {
    DAILYTASK_SendPublicNoticeUrl notice;
    notice.setPublicNoticeUrl("");
    notice.setContent(u8"亲爱的冒险者：新年活动已经开启，<cffd940>七日登录</c>每天都有好礼相送！");
    // The text and the link at the same position form one entry.
    notice.setText(arrayOf<std::string>({u8"查看活动详情"}));
    notice.setUrl(arrayOf<std::string>({"https://tovra.example/news"}));
    return GamePacketWriter::messageBytes(notice);
}

Bytes WorldActivity::vitalityBytes() {
    // Four chests on the day's activity bar: the first reached and not yet opened, the others
    // still ahead; each pays a prize of the seven-day event.
    TASK_SendEveryDayTaskDesc desc;
    desc.setRemainVitalityTimes(kDiceLeft);
    desc.setVitalitys(arrayOf<int>({20, 50, 80, 100}));
    desc.setRewards(arrayOf<int>({kFirstPrizes[0], kFirstPrizes[1], kAllPrizes[0], kAllPrizes[1]}));
    // Written by hand to fit kVitality: 35 passes the threshold of 20 but not 50, so only the
    // first chest is open to collect. Changing kVitality or the thresholds means changing these
    // states too.
    desc.setRewardsState(arrayOf<signed char>({1, 0, 0, 0}));
    desc.setNowVitality(kVitality);
    desc.setBuyTimesUnitFee(kDicePackFee);
    return GamePacketWriter::messageBytes(desc);
}

// On true exactly one of reply and refusal has been filled; on false neither has been touched.
bool WorldActivity::answer(const GameTestMessage& request, GameTestReply& reply, std::string& refusal) {
    const std::string noSuchDay = u8"没有这一天";
    if (request.mainType == 19) {
        if (request.subType != 22) return false;
        reply = GameTestReply::withMessages({vitalityBytes()});
        return true;
    }
    // Other sub types of 21 fall through to the test for main type 12 further down and end as
    // false.
    if (request.mainType == 21 && request.subType == 119) {
        reply = GameTestReply::withMessages({assistantBytes()});
        return true;
    }
    if (request.mainType == 13) {
        if (request.subType == 4) {
            reply = GameTestReply::withMessages({dailyListBytes()});
            return true;
        }
        if (request.subType == 10) {
            reply = GameTestReply::withMessages({noticeBytes()});
            return true;
        }
        if (request.subType == 6) {
            auto* asked = request.as<DAILYTASK_GetDailyTaskInfo>();
            // A request that does not decode becomes entry 0, which matches neither known entry
            // and so ends in the refusal.
            const int entry = asked != nullptr ? asked->getEntryId() : 0;
            if (entry == kLoginEntry || entry == kRechargeEntry) {
                reply = GameTestReply::withMessages({dailyInfoBytes(entry)});
            } else {
                refusal = u8"没有这个活动";
            }
            return true;
        }
        return false;
    }
    if (request.mainType == 14) {
        if (request.subType != 1) return false;
        auto* code = request.as<EXCHANGECODE_SendExchangeCode>();
        EXCHANGECODE_SendExchangeCodeOk answer;
        // The null test has to come first, since the message is read only from a decoded request.
        // Used codes are not recorded, so the same code is accepted again each time.
        const bool known =
            code != nullptr && (code->getMessage() == kGiftCode || code->getMessage() == kAwardGiftCode);
        answer.setCode(known ? u8"兑换成功，礼包已放入背包" : u8"礼包码无效");
        reply = GameTestReply::of(answer);
        return true;
    }
    if (request.mainType != 12) return false;
    if (request.subType == 5) {
        auto* asked = request.as<REWARD_GetSevenDayList>();
        // The fallback is -2 because -1 is a real request, the one for the titles; -2 falls
        // through to the refusal.
        const int day = asked != nullptr ? asked->getDay() : -2;
        if (day == -1) {
            reply = GameTestReply::withMessages({titlesBytes()});
        } else if (day >= 0 && day < kDays) {
            reply = GameTestReply::withMessages({dayBytes(day)});
        } else {
            refusal = noSuchDay;
        }
        return true;
    }
    if (request.subType == 7) {
        auto* claim = request.as<REWARD_GetPrize>();
        // Claims count days from 1. With kCurrentDay at 2, a claim of 3 becomes day 2 and is
        // allowed, while 4 becomes day 3 and has not started. A claim of 0 and one that does not
        // decode both give -1.
        const int day = claim != nullptr ? claim->getDay() - 1 : -1;
        if (day < 0 || day >= kDays) {
            refusal = noSuchDay;
        } else if (day > kCurrentDay) {
            reply = result(false, u8"活动尚未开始");
        } else if (!m_mClaimed[request.client].insert(day).second) {
            reply = result(false, u8"奖励已经领取过了");
        } else {
            reply = result(true, u8"领取成功");
        }
        return true;
    }
    return false;
}

}  // namespace peer::world
