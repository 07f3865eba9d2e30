// Shared by the star-card divination tests: the screen data fixture over the
// divination data, a catalogue of 22 cards (7, 6, 5 and 4 of the four types),
// and builders of the divination replies.
#pragma once

#include <string>
#include <vector>

#include "STARCARD.h"
#include "support/records/DivineRecords.h"
#include "ui/divine/KDivineData.h"
#include "ui/divine/ScreenDataFixture.h"
#include "ui/task/DailyScreenFixture.h"

namespace divinetest {

class DivineFixture : public datatest::ScreenDataFixture<KDivineData> {
  protected:
    void TearDown() override {
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 0;
        ScreenDataFixture::TearDown();
        KDivineData::retainDivineData(true);
    }
    // For a screen's tests: the heads-up layer open (with no first guide over
    // the screen) and the screen's own creator under its name.
    template <typename Screen>
    void openHudUnder() {
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 1;
        m_pHud = dailytest::openHud();
        manager()->unRegisterLayerCeateFunc(Screen::kName);
        manager()->registerLayerCreateFunc(Screen::kName, &qorCreateLayer<Screen>);
    }

    // n cards with ids 3001 on: types 1 to 4 in rows of 7, 6, 5 and 4 (then
    // type 4), camps 1 and 2 by turns.
    static std::vector<records::StarCardRecord> catalogue(int n = 22) {
        static const int kImages[] = {2305, 2005, 2010, 2022, 2012, 2018, 2301, 2007, 2304, 2017, 2016,
                                      2015, 2011, 2300, 2302, 2013, 2307, 2029, 2008, 2009, 2019, 2006};
        std::vector<records::StarCardRecord> cards;
        for (int i = 0; i < n; ++i) {
            records::StarCardRecord card;
            card.id = 3001 + i;
            card.type = i < 7 ? 1 : i < 13 ? 2 : i < 18 ? 3 : 4;
            card.camp = 1 + i % 2;
            card.name = u8"星" + std::to_string(i + 1);
            card.imageId = kImages[i % 22];
            card.headId = 900 + i;
            cards.push_back(card);
        }
        return cards;
    }
    static void fill(STARCARD_ResponseStarCards& message, const std::vector<records::StarCardRecord>& cards) {
        message.setCardNum(static_cast<int>(cards.size()));
        message.setCards(records::write(records::rowsOf(cards)));
    }
    static void fill(STARCARD_ResponseDayStarCard& message, const int ids[4], int freeTimes = 1, int fee = 10) {
        message.setCardId1(ids[0]);
        message.setCardId2(ids[1]);
        message.setCardId3(ids[2]);
        message.setCardId4(ids[3]);
        message.setFreeReplaceTimes(freeTimes);
        message.setReplaceFee(fee);
    }
    // The award: gold, then item ids, their names, and the grade (kind, matching cards, 0).
    struct Award {
        std::vector<int> ids = {500};
        std::vector<std::string> names = {u8"金币"};
        std::vector<int> desc = {0, 2, 0};
    };
    template <typename T>
    static DynArray<T> arrayOf(const std::vector<T>& values) {
        DynArray<T> array(static_cast<int>(values.size()));
        for (size_t i = 0; i < values.size(); ++i) array[static_cast<int>(i)] = values[i];
        return array;
    }
    struct Hand {
        int cards[4] = {-1, -1, -1, -1};
        int totalTimes = 10;
        int dayTimes = 0;
        int replaceTimes = 0;
        int nextFatigue = 0;
        Award award;
    };
    // The four cards and the award of a hand reply (103/8, 103/15, 103/17).
    template <typename Reply>
    static void fillHand(Reply& message, const Hand& hand) {
        message.setCardId1(hand.cards[0]);
        message.setCardId2(hand.cards[1]);
        message.setCardId3(hand.cards[2]);
        message.setCardId4(hand.cards[3]);
        message.setAwardId(arrayOf(hand.award.ids));
        message.setAwardName(arrayOf(hand.award.names));
        message.setAwardDesc(arrayOf(hand.award.desc));
    }
    static void fill(STARCARD_ResponsePlayerStarCard& message, const Hand& hand) {
        fillHand(message, hand);
        message.setTotalTimes(hand.totalTimes);
        message.setDayTimes(hand.dayTimes);
        message.setMaxTimes(20);
        message.setReplaceTimes(hand.replaceTimes);
        message.setDrawFlag(1);
        message.setNextFatigue(hand.nextFatigue);
    }
    static void fill(STARCARD_ResponseDivine& message, const Hand& hand) {
        fillHand(message, hand);
        message.setNextFatigue(hand.nextFatigue);
    }
    static void fill(STARCARD_ResponseReplace& message, const Hand& hand) {
        fillHand(message, hand);
        message.setReplaceTimes(hand.replaceTimes);
    }
    static void pool(STARCARD_UpdatePoolConsume& message, int tokens) { message.setTokenPool(tokens); }

    dailytest::BadgeHud* m_pHud = nullptr;
};

}  // namespace divinetest
