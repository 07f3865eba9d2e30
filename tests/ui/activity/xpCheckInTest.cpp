// The monthly sign-in against the loopback game server: the calendar and the
// milestone rows from the list reply, the buttons the server allows, the
// fill-in question, the results that stamp a day or a row, the SIGN messages
// it keeps, and its two forms (the award panel's tab and a screen of its own).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SIGN.h"
#include "engine/label/BitmapFont.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "gameunit/Role.h"
#include "qor/base/CQNotifyMsg.h"
#include "support/records/AwardRecords.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/xpCheckIn.h"
#include "ui/activity/xpDateItemDesc.h"
#include "ui/activity/xpDateRewardDesc.h"

namespace {

using records::SignPrizeRecord;

// Plays the server by delivering SIGN messages straight to the handler, then reads the result from
// the tab's cells, rows, labels and buttons. A list reply fills the calendar and builds the
// milestone rows, a change message sets which buttons work, and a result updates one cell or row
// without a new list. A test therefore first shows the tab, which takes the opening request, and
// delivers a list before anything that depends on days, rows or the fill-in price. The same class
// is also opened through the screen manager, where it gets a close button.
DynArray<int> ints(const std::vector<int>& values) {
    return records::arrayOf(values);
}
DynArray<unsigned char> flags(const std::vector<unsigned char>& values) {
    return records::arrayOf(values);
}

class xpCheckInTest : public activitytest::ActivityFixture {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        useScreen(xpCheckIn::kName, &xpCheckIn::createScreen);
    }
    // Puts the tab on the stage, since entering is what sends the list request, and takes that
    // request so that later lookups start from an empty record. It returns null after a failed
    // create, so callers assert on the result before using it.
    xpCheckIn* shownTab() {
        xpCheckIn* tab = xpCheckIn::create();
        EXPECT_NE(tab, nullptr);
        if (tab == nullptr) return nullptr;
        root()->addChild(tab);
        EXPECT_TRUE(sent(11, 1).has_value()) << "entering asks for the list";
        return tab;
    }
    // A month of days 1 to count (the first signed ones stamped), and rows for the days given.
    static void list(int count, int signed_, int total, const std::vector<int>& rowDays,
                     const std::vector<unsigned char>& prize = {}, int cut = -1) {
        std::vector<int> days;
        std::vector<unsigned char> before;
        // Cell i stands for day i + 1. With count 31 and signed_ 9, days 1 to 9 carry a 1 and days
        // 10 to 31 a 0.
        for (int i = 0; i < count; ++i) {
            days.push_back(i + 1);
            before.push_back(i < signed_ ? 1 : 0);
        }
        std::vector<SignPrizeRecord> rows;
        // Each milestone gets exactly one prize whose first number depends on its day, so day 5
        // gives 9105, 9100, 2. The picture test serves icons under 9105 and 9100 for this reason.
        for (int d : rowDays) rows.push_back({d, {{9100 + d, 9100, 2}}});
        SIGN_SendSignInList message;
        message.setSignDays(ints(days));
        message.setSignBefore(flags(before));
        message.setTotalSign(total);
        message.setYearMonth("2026-12");
        // The default cut of -1 sends the stream whole; a cut of 0 or more ends it there.
        message.setPrizeDesc(records::signPrizeStream(rows, cut));
        // The flags go by row and may be fewer than the rows: {1} with three rows marks the first
        // as collected and leaves the other two open.
        message.setPrize(flags(prize));
        message.setFillPrize(20);
        deliver(message);
    }
    // The meaning of code depends on subType: with 3 it is the index of a calendar cell, with 5
    // the index of a milestone row. It travels as a signed char, so it has to stay within -128 to
    // 127.
    static void result(bool success, int code, int subType) {
        SIGN_SignResult message;
        message.setSuccess(success);
        message.setCode(static_cast<signed char>(code));
        message.setMsg("签到成功");
        message.setSignSubType(static_cast<signed char>(subType));
        deliver(message);
    }
    // The cell hands out its date label as a general type, so the text is reached by a cast. A
    // label of another kind gives "?", which matches no expected date and fails the comparison.
    static std::string dateText(xpCheckIn* tab, int index) {
        auto* label = dynamic_cast<engine::BitmapFontLabel*>(tab->getDateItem(index)->getDateLabel());
        return label != nullptr ? label->getString() : "?";
    }
    // Counts the stamps and does not just look for one, so that a second stamp laid over the first
    // would show.
    static int stamps(xpCheckIn* tab, int index) {
        int n = 0;
        for (engine::Node* child : tab->getDateItem(index)->getChildren())
            n += child->getTag() == xpDateItemDesc::kStampTag ? 1 : 0;
        return n;
    }
};

TEST_F(xpCheckInTest, TheCalendarFillsTheCellsTheListHas) {
    xpCheckIn* tab = shownTab();
    ASSERT_NE(tab, nullptr);
    // Before a list arrives the cells exist but have no day, which they show as "0", and no button
    // may be used on guesswork.
    for (int i = 0; i < xpCheckIn::kCells; ++i) ASSERT_EQ(dateText(tab, i), "0");
    EXPECT_FALSE(tab->getCheckInButton()->isEnabled());
    EXPECT_FALSE(tab->getRewardButton()->isVisible());

    // More days than a month has, to prove that the cells follow the list's length and not the
    // calendar. Index 34 holds day 35 and is the last one filled; index 2 holds day 3, the last
    // one signed.
    list(35, 3, 3, {});
    EXPECT_EQ(std::string(tab->getMonthLabel()->getString()), "2026-12");
    EXPECT_EQ(dateText(tab, 34), "35");
    EXPECT_EQ(stamps(tab, 2), 1);
    EXPECT_EQ(stamps(tab, 3), 0);
    for (int i = 35; i < xpCheckIn::kCells; ++i) {
        EXPECT_EQ(dateText(tab, i), "0");
        EXPECT_EQ(stamps(tab, i), 0);
    }
    EXPECT_EQ(std::string(tab->getSignCountLabel()->getString()), "3");

    // A day of another month shows its magnitude in the grey font.
    xpDateItemDesc* cell = tab->getDateItem(0);
    cell->setDate(-30);
    auto* label = dynamic_cast<engine::BitmapFontLabel*>(cell->getDateLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->getString()), "30");
    engine::BitmapFont* grey = engine::BitmapFont::create(xpDateItemDesc::kOtherMonthFont);
    ASSERT_NE(grey, nullptr);
    // The fonts are compared by their texture, so the check holds whether or not the cell and the
    // test share one font object.
    EXPECT_EQ(label->getFont()->getTexture(), grey->getTexture());
}

TEST_F(xpCheckInTest, RowsTellWhetherTheCountReachesThem) {
    xpCheckIn* tab = shownTab();
    ASSERT_NE(tab, nullptr);
    // A total of 7 against rows for 5, 7 and 10 covers above, equal and below: equal already
    // counts as reached. The one prize flag marks only the row for 5.
    list(31, 7, 7, {5, 7, 10}, {1});
    ASSERT_EQ(tab->getRewardCount(), 3);
    struct Case {
        const char* text;
        engine::Color3 colour;
        bool received;
    };
    // The first two rows have the same text and colour although the first has been collected; only
    // its receive flag tells them apart.
    const Case cases[] = {{"可领取", engine::Color3(2, 242, 2), true},
                          {"可领取", engine::Color3(2, 242, 2), false},
                          {"不可领取", engine::Color3(255, 42, 42), false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        xpDateRewardDesc* row = tab->getRewardItem(i);
        EXPECT_EQ(std::string(row->getStatusLabel()->getString()), cases[i].text);
        const engine::Color3 colour = row->getStatusLabel()->getFontDefinition().fillColor;
        EXPECT_TRUE(colour.r == cases[i].colour.r && colour.g == cases[i].colour.g &&
                    colour.b == cases[i].colour.b);
        EXPECT_EQ(row->getReceive(), cases[i].received);
        EXPECT_EQ(row->getItemCount(), 1);
    }
    EXPECT_EQ(tab->getRewardItem(1)->getTag(), 7);

    // A prize stream cut anywhere keeps the whole rows before the cut.
    const int length = records::signPrizeStreamLength({{5, {{1, 1, 1}}}, {7, {{1, 1, 1}}}});
    // The loop stops one short of the full length, so the second row is incomplete at every cut
    // and at most one row may appear.
    for (int cut = 0; cut < length; ++cut) {
        SCOPED_TRACE(cut);
        list(31, 0, 0, {5, 7}, {}, cut);
        EXPECT_LT(tab->getRewardCount(), 2);
    }
}

TEST_F(xpCheckInTest, TheServerSaysWhichButtonsWork) {
    xpCheckIn* tab = shownTab();
    ASSERT_NE(tab, nullptr);
    struct Case {
        bool canCheckIn, canPrize, canFill;
        bool checkInShown, checkInOn, rewardShown, fillOn;
    };
    // A prize to collect takes the place of the check-in button, even when a check-in is allowed
    // as well, as in the third case. With neither allowed the check-in button stays visible but
    // grey. The fill-in button follows its own flag in all four.
    const Case cases[] = {
        {true, false, false, true, true, false, false},
        {false, false, true, true, false, false, true},
        {true, true, true, false, false, true, true},
        {false, true, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canCheckIn << c.canPrize << c.canFill);
        SIGN_ChangeSignResult change;
        change.setCanCheckIn(c.canCheckIn);
        change.setCanPrize(c.canPrize);
        change.setCanFillCheck(c.canFill);
        deliver(change);
        EXPECT_EQ(tab->getCheckInButton()->isVisible(), c.checkInShown);
        EXPECT_EQ(tab->getCheckInButton()->isEnabled(), c.checkInOn);
        EXPECT_EQ(tab->getRewardButton()->isVisible(), c.rewardShown);
        EXPECT_EQ(tab->getRewardButton()->isEnabled(), c.rewardShown);
        EXPECT_EQ(tab->getFillCheckButton()->isEnabled(), c.fillOn);
    }
    // Works because the last case of the table left the reward button visible and enabled.
    tab->getRewardButton()->activate();
    auto reward = sent(11, 5);
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->as<SIGN_AttendanceGetReward>()->getRewardMark(), 0);
}

TEST_F(xpCheckInTest, TheFillInAsksFirstAndOnlyAYesSends) {
    xpCheckIn* tab = shownTab();
    ASSERT_NE(tab, nullptr);
    // The list has to come first, because it brings the price of 20 that the question below
    // quotes.
    list(31, 0, 0, {});
    SIGN_ChangeSignResult change;
    change.setCanFillCheck(true);
    deliver(change);
    tab->getFillCheckButton()->activate();
    // Popping takes the box off the manager, so the test gives the answer itself through the tab's
    // callback: 1 is a no and 2 is a yes.
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), "是否花费20钻石进行补签?");
    tab->tipsWhetherReCheckIn(1);
    EXPECT_TRUE(nothingSent(11, 7));
    tab->tipsWhetherReCheckIn(2);
    EXPECT_TRUE(sent(11, 7).has_value());
}

TEST_F(xpCheckInTest, ASignResultStampsItsDayOnceAndCountsEachTime) {
    xpCheckIn* tab = shownTab();
    ASSERT_NE(tab, nullptr);
    list(31, 0, 6, {5, 7, 10});
    EXPECT_EQ(std::string(tab->getRewardItem(1)->getStatusLabel()->getString()), "不可领取");
    // The same day twice: the total goes from 6 to 7 to 8 although the cell keeps one stamp, and
    // the row for 7 turns collectable on the way.
    result(true, 9, 3);
    result(true, 9, 3);
    EXPECT_EQ(stamps(tab, 9), 1) << "one stamp at most";
    EXPECT_EQ(tab->getTotalSign(), 8);
    EXPECT_EQ(std::string(tab->getSignCountLabel()->getString()), "8");
    EXPECT_EQ(std::string(tab->getRewardItem(1)->getStatusLabel()->getString()), "可领取");
    // A failure, an index outside and a collected reward.
    result(false, 10, 3);
    // An index past the last cell is dropped before the total is touched, so it stays at 8 even
    // though the result says success.
    result(true, 60, 3);
    EXPECT_EQ(stamps(tab, 10), 0);
    EXPECT_EQ(tab->getTotalSign(), 8);
    // Code 1 now means the second row, so row 0 has to stay uncollected.
    result(true, 1, 5);
    EXPECT_TRUE(tab->getRewardItem(1)->getReceive());
    EXPECT_FALSE(tab->getRewardItem(0)->getReceive());
}

TEST_F(xpCheckInTest, ItKeepsEverySignMessage) {
    xpCheckIn* tab = shownTab();
    ASSERT_NE(tab, nullptr);
    // Attached after the tab, it would see whatever the tab lets through; both a message the tab
    // has no visible use for and a sign result must stop at the tab.
    klibtest::PassedOn* after = klibtest::PassedOn::attach(11);
    SIGN_AttendanceGetRewardOk ok;
    deliver(ok);
    result(true, 1, 3);
    EXPECT_TRUE(after->m_vSeen.empty());
    after->detach();
}

TEST_F(xpCheckInTest, AsAScreenItHasACloseButtonThatPopsIt) {
    xpCheckIn* screen = openScreen<xpCheckIn>(xpCheckIn::kName);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isOwnScreen());
    ASSERT_NE(screen->getCloseButton(), nullptr);
    EXPECT_TRUE(sent(11, 1).has_value());
    // Built only to compare the two forms and never put on the stage, so it sends no list request.
    xpCheckIn* tab = xpCheckIn::create();
    EXPECT_EQ(tab->getCloseButton(), nullptr) << "the tab closes with the panel";
    screen->getCloseButton()->activate();
    EXPECT_TRUE(framesUntil([this] { return !isOpen(xpCheckIn::kName); }));
}

}  // namespace

namespace {

TEST_F(xpCheckInTest, PictureOfTheCalendarAndTheRows) {
    serveIcon(9105, "ui/role/icon_red_60x60.png");
    serveIcon(9100, "ui/role/icon_blue_60x60.png");
    xpCheckIn* tab = shownTab();
    ASSERT_NE(tab, nullptr);
    tab->setPosition(28, 35);
    TOVRA::Role::shareRole()->m_nDiamond = 1280;
    TOVRA::Role::shareRole()->m_nGold = 56000;
    list(31, 9, 9, {5, 10, 15, 20}, {1});
    // The list fills indexes 0 to 30, so these two cells are still blank; negative dates make them
    // show days of the next month in grey.
    tab->getDateItem(31)->setDate(-1);
    tab->getDateItem(32)->setDate(-2);
    SIGN_ChangeSignResult change;
    change.setCanCheckIn(true);
    change.setCanFillCheck(true);
    deliver(change);
    // The icons have to be in before the frames are drawn, or the picture would show the rows
    // without them.
    deliverDownloads();
    frames(2);
    shoot("award-check-in");
    EXPECT_EQ(tab->getRewardCount(), 4);
}

}  // namespace
