// Shared by the temple prayer tests: the screen data fixture over the prayer
// data, and builders of the prayer replies.
#pragma once

#include <string>
#include <vector>

#include "TEMPLEPRAY.h"
#include "support/records/PrayRecords.h"
#include "ui/divine/KPrayData.h"
#include "ui/divine/ScreenDataFixture.h"

namespace praytest {

using Wire = datatest::WireOf<KPrayData>;

// The fill() overloads only set fields on a message the test owns. Nothing reaches the data until
// the test passes that message to arrive(), which pushes it at once, or to answer(), which scripts
// it for the next request of a sub type.
class PrayFixture : public datatest::ScreenDataFixture<KPrayData> {
  protected:
    void TearDown() override {
        ScreenDataFixture::TearDown();
        // Comes after the base teardown, which ends by expecting that no shared data is left, so
        // that check runs before this switch is touched.
        KPrayData::retainData(true);
    }
    // The prayer requests the server got so far, in order, as sub types.
    std::vector<int> prayRequests() { return requests(); }

    // ---- replies ----
    static void fill(TEMPLEPRAY_ResponseTemplePray& day, int templeId, int comeTime,
                     const std::vector<records::RiteRecord>& rites, const std::string& award = u8"神恩宝箱") {
        day.setTempleId(static_cast<signed char>(templeId));
        day.setComeTime(comeTime);
        // Count and rows come from the same vector, so they agree; an empty one gives a count of
        // 0.
        day.setPrayStyleNum(static_cast<int>(rites.size()));
        day.setPrayStyles(records::write(records::rowsOf(rites)));
        day.setTempleAwardIconId(77);
        day.setTempleAwardName(award);
    }
    // The defaults describe a player with no prayers today; a test changes just the fields it is
    // about. week[0] to week[2] fill contributions 1 to 3.
    struct PlayerState {
        int totalTimes = 10;
        int dayTimes = 0;
        int week[3] = {0, 0, 0};
        int lastDrawFlag = 3;
        int prayTemple = -1;
        int weekRanking = 0;
        int lastWeekRanking = 0;
    };
    static void fill(TEMPLEPRAY_ResponsePlayerPray& message, const PlayerState& state) {
        message.setTotalTimes(state.totalTimes);
        message.setDayTimes(state.dayTimes);
        // Fixed here, like the last temple, style, token and fatigue below; a test that needs
        // other values sets them on the message after fill().
        message.setMaxTimes(20);
        message.setWeekContribution1(state.week[0]);
        message.setWeekContribution2(state.week[1]);
        message.setWeekContribution3(state.week[2]);
        message.setLastPrayTemple(static_cast<signed char>(-1));
        message.setLastDrawFlag(static_cast<signed char>(state.lastDrawFlag));
        message.setPrayTemple(static_cast<signed char>(state.prayTemple));
        message.setPrayStyle(2);
        message.setLastWeekRanking(state.lastWeekRanking);
        message.setWeekRanking(state.weekRanking);
        message.setNextToken(4);
        message.setNextFatigue(6);
    }
    static void fill(TEMPLEPRAY_UpdatePrayCD& message, int seconds, bool cooling, int step, int fee) {
        // The same seconds go into both time fields, and the cooling flag is independent of them.
        message.setCdTime(seconds);
        message.setCdCold(cooling ? 1 : 0);
        message.setColdTime(seconds);
        message.setClearFeeUnit(step);
        // Narrowed to a signed char, so keep fee at 127 or below: 200 would arrive as -56.
        message.setClearFee(static_cast<signed char>(fee));
    }
    static void fill(TEMPLEPRAY_ResponseRanking& message, const std::vector<records::PrayRankRecord>& rows) {
        message.setCount(static_cast<int>(rows.size()));
        message.setRankings(records::write(records::rowsOf(rows)));
    }
    // Five rites: gold 100 x (i + 1), offering item 7000 + i, faith 10 x (i + 1).
    static std::vector<records::RiteRecord> fiveRites() {
        std::vector<records::RiteRecord> rites;
        for (int i = 0; i < 5; ++i) {
            records::RiteRecord rite;
            // Ids and resource ids count from 1 but items from 7000, so rite 3 has item 7002, gold
            // 300 and faith 30.
            rite.id = i + 1;
            rite.gold = 100 * (i + 1);
            rite.itemId = 7000 + i;
            rite.resourceId = i + 1;
            rite.faithPoint = 10 * (i + 1);
            rites.push_back(rite);
        }
        return rites;
    }
    static void putInBag(int itemId, int count) {
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        item->setItemId(itemId);
        item->setCount(static_cast<int16_t>(count));
        // Goes into the list that resetRole() renews in SetUp and TearDown, so items last for one
        // test. A repeated id adds a second entry rather than raising the first one's count.
        TOVRA::Role::shareRole()->getBagItemList()->addObject(item);
    }
};

}  // namespace praytest
