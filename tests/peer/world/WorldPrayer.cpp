/*
 * Answers one link's temple-prayer requests from a small day record kept per client, collecting
 * the answer as encoded messages that leave in the order they were added. The same fixed rites
 * serve both the list shown to the player and the gains of a prayer. A temple has to be chosen
 * before a prayer is accepted; an accepted prayer then moves the day's count, the week's
 * contribution and the cool-down together, and the status, ranking and cool-down answers read
 * those values back. Refusals with a text are real replies, while a false return leaves the
 * caller's reply untouched.
 */
#include "peer/world/WorldPrayer.h"

#include <algorithm>
#include <string>

#include "OPERATION.h"
#include "TEMPLEPRAY.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/world/WorldForge.h"
#include "peer/world/WorldIds.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"

namespace peer::world {

namespace {

const char* const kAwardName = u8"\u795e\u6069\u5b9d\u7bb1";  // 神恩宝箱
const char* const kBlessing = u8"\u795e\u6069\u7737\u987e\uff0c\u989d\u5916\u83b7\u5f97\u5956\u52b1\uff01";  // 神恩眷顾，额外获得奖励！
const char* const kCooling = u8"\u7948\u7977\u51b7\u5374\u4e2d\uff0c\u8bf7\u7a0d\u5019";  // 祈祷冷却中，请稍候
const char* const kNoTemple = u8"\u8bf7\u5148\u9009\u62e9\u4eca\u65e5\u7684\u7948\u7977\u795e\u6bbf";  // 请先选择今日的祈祷神殿
// The faith property (it adds to the role's), and what the day's first prayer adds to it.
const int kFaithProperty = 55;
const int kBlessedFaith = 10;
const char* const kNoOffering = u8"圣水不足";
const char* const kNoTimes = u8"\u4eca\u65e5\u7948\u7977\u6b21\u6570\u5df2\u7528\u5b8c";  // 今日祈祷次数已用完

// What the pair means depends on the table: rite and offering in kRites, player and guild in
// kOthers, where an empty second string stands for no guild.
struct Names {
    const char* first;
    const char* second;
};
// The rites' names and their offerings.
const Names kRites[] = {
    {u8"\u4fee\u58eb\u4eea\u5f0f", u8"\u5723\u6c34"},  // 修士仪式, 圣水
    {u8"\u795e\u7236\u4eea\u5f0f", u8"\u5723\u6c34"},  // 神父仪式, 圣水
    {u8"\u4e3b\u6559\u4eea\u5f0f", u8"\u5723\u70db"},  // 主教仪式, 圣烛
    {u8"\u6559\u7687\u4eea\u5f0f", u8"\u5723\u70db"},  // 教皇仪式, 圣烛
    {u8"\u5723\u5973\u4eea\u5f0f", u8"\u5723\u5fbd"}  // 圣女仪式, 圣徽
};
// The other players of the week's ranking and their guilds, from the top.
const Names kOthers[] = {
    {u8"\u661f\u6cb3", u8"\u6668\u66e6"},  // 星河, 晨曦
    {u8"\u843d\u65e5", u8""},  // 落日
    {u8"\u767d\u77f3", u8"\u6668\u66e6"}  // 白石, 晨曦
};
// Runs parallel to kOthers by index, and ranking() reads three entries of both, so the two tables
// have to change together with that loop.
const int kOtherContribution[] = {900, 620, 410};
// The first two rites' offering: the bag's holy water.
const int kOfferingItem = WorldForge::kHolyWaterItem;

// The caller owns the returned message and deletes it once add() has encoded it.
TEMPLEPRAY_PrayFail* failure(const char* text) {
    auto* fail = new TEMPLEPRAY_PrayFail();
    fail->setFailType(1);
    fail->setMessage(text);
    return fail;
}

}  // namespace

// The figures grow with the index: the first rite has id 1, no gold, 20 faith and 5 contribution;
// the fifth has id 5, 2000 gold, 100 faith and 25 contribution.
std::vector<records::RiteRecord> WorldPrayer::rites() {
    std::vector<records::RiteRecord> all;
    for (int i = 0; i < 5; ++i) {
        records::RiteRecord rite;
        rite.id = i + 1;
        rite.name = kRites[i].first;
        rite.gold = i == 0 ? 0 : 500 * i;
        // Rites 1 and 2 share the holy water, which answer() compares against to decide whether to
        // spend from the bag; rites 3 to 5 get items 5102 to 5104.
        rite.itemId = i < 2 ? kOfferingItem : 5100 + i;
        rite.resourceId = i + 1;
        rite.resourceName = kRites[i].second;
        rite.faithPoint = 20 * (i + 1);
        rite.contribution = 5 * (i + 1);
        rite.vipLimit = i;
        all.push_back(rite);
    }
    return all;
}

std::vector<records::PrayRankRecord> WorldPrayer::ranking(const Day& day) const {
    std::vector<records::PrayRankRecord> rows;
    for (int i = 0; i < 3; ++i) {
        records::PrayRankRecord row;
        row.roleId = 20000 + i;
        row.lastWeekRanking = i + 1;
        row.name = kOthers[i].first;
        row.level = 30 - 4 * i;
        row.guildName = kOthers[i].second;
        row.power = 9000 - 1500 * i;
        row.weekContribution = kOtherContribution[i];
        rows.push_back(row);
    }
    // Contribution is kept per temple but ranked as one sum; while it is zero the role has no row.
    const int own = day.week[0] + day.week[1] + day.week[2];
    if (own > 0) {
        records::PrayRankRecord row;
        row.roleId = kRoleId;
        row.lastWeekRanking = 0;
        row.name = kRoleName;
        row.level = m_rRole.level();
        row.guildName = "";
        row.power = m_rRole.power();
        row.weekContribution = own;
        rows.push_back(row);
    }
    // The sort is stable, so on equal contribution the role, pushed last, stays below the others.
    std::stable_sort(rows.begin(), rows.end(), [](const records::PrayRankRecord& a, const records::PrayRankRecord& b) {
        return a.weekContribution > b.weekContribution;
    });
    // Places are numbered after the sort, so tied rows still get different ranks.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].weekRanking = static_cast<int>(i + 1);
    return rows;
}

// With coolUntil at 220 and the clock at 150 this gives 70; at 230 the difference of -10 is cut to
// 0.
int WorldPrayer::coolDownLeft(const Day& day) const {
    const int left = day.coolUntil - m_rClock.now();
    return left > 0 ? left : 0;
}

bool WorldPrayer::answer(const GameTestMessage& request, GameTestReply& reply) {
    if (request.mainType != kMainType) return false;
    // The first request of a client creates its Day with the defaults, even if that request is
    // then refused.
    Day& day = m_mDays[request.client];
    std::vector<Bytes> answers;
    auto add = [&answers](AbstractData& message) { answers.push_back(GamePacketWriter::messageBytes(message)); };
    // Holds the day by reference, so it reports the state at the moment of the call; cases that
    // change coolUntil must do so first.
    auto coolDown = [&]() {
        TEMPLEPRAY_UpdatePrayCD cd;
        const int left = coolDownLeft(day);
        cd.setCdTime(left);
        cd.setCdCold(left > 0 ? 1 : 0);
        cd.setColdTime(kCoolDownSeconds);
        cd.setClearFeeUnit(60);
        cd.setClearFee(5);
        add(cd);
    };
    switch (request.subType) {
        case 1: {
            TEMPLEPRAY_ResponseTemplePray temples;
            temples.setTempleId(static_cast<signed char>(kMiracleTemple));
            temples.setComeTime(5 * 3600 + 20 * 60);
            const std::vector<records::RiteRecord> all = rites();
            temples.setPrayStyleNum(static_cast<int>(all.size()));
            temples.setPrayStyles(records::write(records::rowsOf(all)));
            temples.setTempleAwardIconId(1000);
            temples.setTempleAwardName(kAwardName);
            add(temples);
            break;
        }
        case 3: {
            TEMPLEPRAY_ResponsePlayerPray player;
            player.setTotalTimes(kTimesPerDay);
            player.setDayTimes(day.dayTimes);
            player.setMaxTimes(kTimesPerDay);
            player.setWeekContribution1(day.week[0]);
            player.setWeekContribution2(day.week[1]);
            player.setWeekContribution3(day.week[2]);
            player.setLastPrayTemple(-1);
            player.setLastDrawFlag(3);  // no chest waits: yesterday's temple was not the role's
            player.setPrayTemple(static_cast<signed char>(day.prayTemple));
            player.setPrayStyle(0);
            player.setLastWeekRanking(0);
            // Stays 0 when the ranking holds no row for the role, that is before its first prayer.
            int place = 0;
            const std::vector<records::PrayRankRecord> rows = ranking(day);
            for (const records::PrayRankRecord& row : rows) {
                if (row.roleId == kRoleId) place = row.weekRanking;
            }
            player.setWeekRanking(place);
            player.setNextToken(0);
            player.setNextFatigue(0);
            add(player);
            break;
        }
        case 5: {
            auto* select = request.as<TEMPLEPRAY_RequestSelectTemple>();
            const int temple = select != nullptr ? select->getTempleId() : 0;
            // The range matters beyond this case, because prayTemple - 1 later indexes the three
            // week entries. A second choice gets no answer, and an undecoded request arrives here
            // as 0.
            if (temple < 1 || temple > 3 || day.prayTemple > 0) return false;
            day.prayTemple = temple;
            TEMPLEPRAY_ResponseSelectTemple selected;
            add(selected);
            break;
        }
        case 7: {
            auto* pray = request.as<TEMPLEPRAY_RequestPray>();
            const int style = pray != nullptr ? pray->getPrayStyle() : 0;
            // Keeps style - 1 within the five rites; an undecoded request counts as style 0 and
            // ends here too.
            if (style < 1 || style > 5) return false;
            // The first failing check picks the text: after the tenth prayer the player reads that
            // the times are used up, even while the cool-down still runs.
            TEMPLEPRAY_PrayFail* refused = day.prayTemple < 1            ? failure(kNoTemple)
                                           : day.dayTimes >= kTimesPerDay ? failure(kNoTimes)
                                           : coolDownLeft(day) > 0       ? failure(kCooling)
                                                                         : nullptr;
            if (refused != nullptr) {
                add(*refused);
                delete refused;
                break;
            }
            const records::RiteRecord rite = rites()[static_cast<size_t>(style - 1)];
            // The first rites take one of their offering from the bag.
            std::vector<Bytes> spent;
            // Spending comes before any change to the day, so a prayer refused for lack of holy
            // water costs neither a time nor a cool-down.
            if (rite.itemId == kOfferingItem) {
                spent = m_rBag.spend(rite.itemId, 1);
                if (spent.empty()) {
                    TEMPLEPRAY_PrayFail* none = failure(kNoOffering);
                    add(*none);
                    delete none;
                    break;
                }
            }
            // Has to be read before the count goes up, or no prayer would count as the day's
            // first.
            const bool blessed = day.dayTimes == 0;
            ++day.dayTimes;
            // A first prayer with rite 3 adds 15 + 2 = 17 to the chosen temple's entry.
            day.week[day.prayTemple - 1] += rite.contribution + (blessed ? 2 : 0);
            day.coolUntil = m_rClock.now() + kCoolDownSeconds;
            TEMPLEPRAY_ResponsePray result;
            result.setFaithPoints(rite.faithPoint);
            result.setContributionPoints(rite.contribution);
            result.setEffectId(static_cast<signed char>(blessed ? 2 : 1));
            result.setExtraFaithPoints(blessed ? kBlessedFaith : 0);
            result.setExtraContributionPoints(blessed ? 2 : 0);
            result.setMessage(blessed ? kBlessing : "");
            result.setNextToken(0);
            result.setTotalTimes(kTimesPerDay);
            result.setDayTimes(day.dayTimes);
            result.setNextFatigue(0);
            // The offering leaves the bag, and the faith gained comes to the role, before the
            // prayer's result tells of them.
            answers.insert(answers.end(), spent.begin(), spent.end());
            OPERATION_GetItem gained;
            gained.setFromBattle(0);
            // The property gain carries base and extra in one figure, 60 + 10 = 70 for a first
            // prayer with rite 3, whereas the result lists them apart.
            gained.setItems(records::arrayOf<DynArray<signed char>>({records::write(records::propertyElement(
                {{kFaithProperty, rite.faithPoint + (blessed ? kBlessedFaith : 0)}}))}));
            add(gained);
            add(result);
            coolDown();
            break;
        }
        case 9: {
            TEMPLEPRAY_ResponseTempleReward reward;
            add(reward);
            break;
        }
        case 11:
            coolDown();
            break;
        case 13:
            // Ending the cool-down at the present moment makes the time left 0, so the message
            // that follows reports no cool-down; the day's count and contribution stay.
            day.coolUntil = m_rClock.now();
            coolDown();
            break;
        case 14: {
            const std::vector<records::PrayRankRecord> rows = ranking(day);
            TEMPLEPRAY_ResponseRanking ranking;
            ranking.setCount(static_cast<int>(rows.size()));
            ranking.setRankings(records::write(records::rowsOf(rows)));
            add(ranking);
            break;
        }
        default:
            return false;
    }
    reply = GameTestReply::withMessages(answers);
    return true;
}

}  // namespace peer::world
