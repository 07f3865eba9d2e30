// The seven-day screen against the loopback game server: the requests it
// sends on entering, on the server's day titles and on taps, the day column
// with its pictures and opening scroll, the day panel built from a day's
// details (its rich-text lines, prizes and claim), and the REWARD messages it
// leaves to the next handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PLAYER.h"
#include "REWARD.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "support/records/RecordWriter.h"
#include "support/scene/HostileTexts.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/xpSevenDays.h"
#include "ui/activity/xpSevenDaysContent.h"
#include "ui/activity/xpSevenDaysList.h"
#include "ui/activity/xpSevenDaysListDesc.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/role/xpBeiBaoGeDes.h"

namespace {

// Scripts the server to answer each day request and each claim, then follows the exchange from
// both ends: the requests that went out and the nodes that were built from the replies. Titles
// build the day column and make the screen ask for today's details; details build the panel with
// its lines, prizes and claim button. Since answers arrive on their own time, a test takes the
// requests it caused and waits for their replies before it pushes a day of its own, or a late
// answer would replace what it is about to check.
DynArray<int> ints(const std::vector<int>& values) {
    return records::arrayOf(values);
}

DynArray<std::string> texts(const std::vector<std::string>& values) {
    return records::arrayOf(values);
}

// Indexes 0 to 6 are used for the seven days as such, and the same days plus 7 for the picture of
// a day that has been reached.
std::string picture(int index) {
    return std::string(xpSevenDaysListDesc::kFolder) + xpSevenDaysListDesc::pictureName(index);
}

// A day's details with one line of each text, two first prizes and two for all.
void fillDay(REWARD_SendSevenDayList& day, int id) {
    day.setId(id);
    day.setDayText("第三天：");
    day.setDayConditonDesc("装备强化");
    day.setBeginTimeDesc("begin");
    day.setPrizeTimeDesc("prize");
    day.setFirstConditionDesc("first");
    day.setAllConditionDesc("all");
    // The prize arrays run in parallel, so entry 0 of each describes the same prize: id 9201, its
    // icon, a count of 5 and its name. The prizes for all have no names. A test that changes one
    // array has to mind the others, since the shortest one limits how many cells appear.
    day.setFirstPrize(ints({9201, 9202}));
    day.setFirstPrizeIcon(ints({9201, 9202}));
    day.setFirstPrizeCount(ints({5, 1}));
    day.setFirstPrizeName(texts({"强化石", "金币袋"}));
    day.setAllPrize(ints({9203, 9204}));
    day.setAllPrizeIcon(ints({9203, 9204}));
    day.setAllPrizeCount(ints({2, 10}));
    day.setRankDesc("rank");
    day.setRankDesc2("score");
    day.setRankPlayerId(ints({}));
    day.setRankSelfDesc("self");
}

class xpSevenDaysTest : public activitytest::ActivityFixture {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        useRealScreen(xpSevenDays::kName);
        // Only one prize of each group has an icon to download; the other two stand for prizes
        // whose picture does not come.
        serveIcon(9201, "ui/role/icon_red_60x60.png");
        serveIcon(9203, "ui/role/icon_blue_60x60.png");
        // The server answers every day request with a day and every claim with its result.
        REWARD_SendSevenDayList day;
        // Every scripted answer is day 1, so the panel shows day 1 after any request, whichever
        // day was asked for, until a test pushes its own details.
        fillDay(day, 1);
        m_tServer.script(12, 5, peer::GameTestReply::of(day));
        REWARD_RewardResult result;
        result.setMsg("claimed");
        result.setSuccess(true);
        m_tServer.script(12, 7, peer::GameTestReply::of(result));
    }

    // The screen open, its first request (the default day) taken.
    xpSevenDays* openDays() {
        xpSevenDays* screen = openScreen<xpSevenDays>(xpSevenDays::kName);
        EXPECT_NE(screen, nullptr);
        // Takes the request the screen sends on entering, whose day is -1 because no titles have
        // come yet. Left in place, it would turn up in the first call of askedDays.
        auto first = sent(12, 5);
        EXPECT_TRUE(first.has_value());
        if (first.has_value()) {
            EXPECT_EQ(first->as<REWARD_GetSevenDayList>()->getDay(), -1);
        }
        return screen;
    }
    // The server's day titles arrive; the rows of the column.
    std::vector<xpSevenDaysListDesc*> titles(xpSevenDays* screen, const std::vector<int>& days, int current) {
        // Needs an open screen, and returns the rows only once the column exists and the screen
        // has taken over the current day. The screen starts at day 0, so a current other than 0
        // makes the wait meaningful.
        REWARD_SevenDayTitle message;
        message.setDay(ints(days));
        // One title for each day, so that the two arrays have the same length and only the day
        // numbers decide which rows appear.
        std::vector<std::string> names(days.size(), "d");
        message.setDayTitle(texts(names));
        message.setCurrentDay(current);
        EXPECT_TRUE(pushAndWait(message, [screen, current] {
            return screen->getDayList()->getScrollLayer() != nullptr && screen->getCurrentDay() == current;
        }));
        return rows(screen);
    }
    static std::vector<xpSevenDaysListDesc*> rows(xpSevenDays* screen) {
        return childrenOf<xpSevenDaysListDesc>(screen->getDayList()->getScrollLayer());
    }
    void details(xpSevenDays* screen, REWARD_SendSevenDayList& day) {
        // The server's own answers first, so that none lands after this day.
        ASSERT_TRUE(repliesIn());
        // Held, so that the new button cannot take the old one's address.
        engine::Node* before = screen->getDayContent()->getClaimButton();
        if (before != nullptr) before->retain();
        const bool shown = pushAndWait(day, [screen, before] {
            return screen->getDayContent()->getClaimButton() != nullptr &&
                   screen->getDayContent()->getClaimButton() != before;
        });
        if (before != nullptr) before->release();
        ASSERT_TRUE(shown);
    }
    // The requests for days sent since the last look, in order.
    std::vector<int> askedDays() {
        // Keeps taking requests until none turns up within the wait, so an empty result means the
        // screen really stayed silent. The requests are used up, and a second call starts afresh.
        std::vector<int> days;
        while (auto asked = sent(12, 5, 150)) days.push_back(asked->as<REWARD_GetSevenDayList>()->getDay());
        return days;
    }
    // Whether a sprite of the row's item shows the picture.
    static bool rowShows(engine::Node* node, const std::string& file) {
        // Searches the node and everything below it, because the pictures sit at different depths
        // in a row's item.
        if (shows(node, file)) return true;
        for (engine::Node* child : node->getChildren()) {
            if (rowShows(child, file)) return true;
        }
        return false;
    }
    // Touches are given in world coordinates, so the middle of the node's own area is converted;
    // this also takes in how far the column is scrolled.
    static engine::Point centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    // The panel lays out each line of rich text as a layer of its own, so counting the layers
    // counts the lines.
    static int lines(xpSevenDays* screen) {
        return static_cast<int>(childrenOf<qorHyperTextLayer>(screen->getDayContent()->getHolder()).size());
    }
    // The cells come in the order they were added: the first prizes, then the prizes for all.
    static std::vector<xpBeiBaoGeDes*> cells(xpSevenDays* screen) {
        return childrenOf<xpBeiBaoGeDes>(screen->getDayContent()->getHolder());
    }
};

TEST_F(xpSevenDaysTest, DayTwoShowsTheDaysToComeAndOpensUnscrolled) {
    xpSevenDays* screen = openDays();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCurrentDay(), 0) << "before the first titles";
    const std::vector<xpSevenDaysListDesc*> column = titles(screen, {0, 1, 2, 3, 4, 5, 6}, 2);
    ASSERT_EQ(column.size(), 7u);
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_TRUE(rowShows(column[day], picture(day))) << "the day's own picture";
        // With day 2 as today, days 3 to 6 carry the to-come picture, while days 0 to 2 carry
        // their second picture instead. A row never has both.
        EXPECT_EQ(rowShows(column[day], xpSevenDaysListDesc::kToCome), day > 2);
        EXPECT_EQ(rowShows(column[day], picture(day + 7)), day <= 2);
    }
    qorUiScrollLayer* scroll = screen->getDayList()->getScrollLayer();
    // A row's position is its lower edge, so adding its height gives the upper one. That equals
    // the height of the clip when the row sits exactly at the top.
    EXPECT_FLOAT_EQ(column[0]->getPositionY() + column[0]->getContentSize().height,
                    scroll->getClipSize().height)
        << "the first row at the top of the column";
    // Just one request for today: selecting the row on opening must not ask a second time.
    EXPECT_EQ(askedDays(), std::vector<int>{2}) << "today's details are asked for";
    EXPECT_EQ(screen->getDayList()->getVirtualMenu()->getSelectedItem()->getTag(), 2);
}

TEST_F(xpSevenDaysTest, DayFiveOpensAtTheFourthRow) {
    xpSevenDays* screen = openDays();
    ASSERT_NE(screen, nullptr);
    const std::vector<xpSevenDaysListDesc*> column = titles(screen, {0, 1, 2, 3, 4, 5, 6}, 5);
    ASSERT_EQ(column.size(), 7u);
    qorUiScrollLayer* scroll = screen->getDayList()->getScrollLayer();
    // With day 5 as today the column opens scrolled so that row 3 is at the top, which brings the
    // rows near the end into view without a drag.
    EXPECT_FLOAT_EQ(column[3]->getPositionY() + column[3]->getContentSize().height,
                    scroll->getClipSize().height);
    EXPECT_EQ(askedDays(), std::vector<int>{5});
    EXPECT_EQ(screen->getDayList()->getVirtualMenu()->getSelectedItem()->getTag(), 5);
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(rowShows(column[day], xpSevenDaysListDesc::kToCome), day > 5) << day;
}

TEST_F(xpSevenDaysTest, AStillTapAsksForTheDayAMovedOneForNothing) {
    xpSevenDays* screen = openDays();
    ASSERT_NE(screen, nullptr);
    const std::vector<xpSevenDaysListDesc*> column = titles(screen, {0, 1, 2, 3, 4, 5, 6}, 2);
    ASSERT_EQ(column.size(), 7u);
    // Takes the request the titles caused, so that the next look sees only what the tap asked for.
    EXPECT_EQ(askedDays(), std::vector<int>{2});
    ASSERT_TRUE(repliesIn());
    const engine::Point row1 = centreOf(column[1]);
    press(row1.x, row1.y);
    release(row1.x, row1.y);
    EXPECT_EQ(askedDays(), std::vector<int>{1});
    EXPECT_EQ(screen->getDayList()->getVirtualMenu()->getSelectedItem()->getTag(), 1);
    // Lets the answer to the tap arrive first, so the drag starts from a settled screen.
    ASSERT_TRUE(repliesIn());
    press(row1.x, row1.y);
    // Released over the same row it was pressed on, so only the movement can be the reason that no
    // request follows.
    move(row1.x, row1.y + 1);
    release(row1.x, row1.y + 1);
    EXPECT_TRUE(askedDays().empty()) << "a one-point drag selects no row";
    // A row the column has scrolled out of its clip is not there to be tapped.
    const engine::Point hidden = centreOf(column[6]);
    press(hidden.x, hidden.y);
    release(hidden.x, hidden.y);
    EXPECT_TRUE(askedDays().empty());
}

TEST_F(xpSevenDaysTest, TheDayPanelAndItsHeading) {
    xpSevenDays* screen = openDays();
    ASSERT_NE(screen, nullptr);
    titles(screen, {0, 1, 2, 3, 4, 5, 6}, 2);
    REWARD_SendSevenDayList day;
    fillDay(day, 3);
    // Holds both a colour tag and a line break, so the picture taken below shows how the panel
    // treats each.
    day.setFirstConditionDesc("首位达成<cffff00>装备强化</c>的玩家&可获得以下奖励");
    // Pushed with id 3 while today is 2, so the checks on the claim can tell the shown day from
    // the current one.
    details(screen, day);
    deliverDownloads();
    // The heading joins the day text and the condition text without anything between them.
    EXPECT_STREQ(screen->getTitleLabel()->getString(), "第三天：装备强化");
    xpSevenDaysContent* panel = screen->getDayContent();
    for (const char* text : {"begin", "prize", "self", "强化石", "金币袋"}) {
        EXPECT_TRUE(showsText(panel->getHolder(), text)) << text;
    }
    const std::vector<xpBeiBaoGeDes*> prizes = cells(screen);
    ASSERT_EQ(prizes.size(), 4u);
    // The first prizes one under the other, the others side by side.
    EXPECT_EQ(prizes[0]->getPositionX(), prizes[1]->getPositionX());
    // The first prizes are drawn scaled, so their step is the scaled height plus a gap of 5. The
    // prizes for all further down keep their full width and a gap of 10.
    EXPECT_FLOAT_EQ(prizes[0]->getPositionY() - prizes[1]->getPositionY(),
                    prizes[0]->getContentSize().height * xpSevenDaysContent::kPrizeScale + 5);
    EXPECT_EQ(prizes[2]->getPositionY(), prizes[3]->getPositionY());
    EXPECT_FLOAT_EQ(prizes[3]->getPositionX() - prizes[2]->getPositionX(),
                    prizes[2]->getContentSize().width + 10);
    EXPECT_EQ(prizes[0]->getGameItem()->getItemId(), 9201);
    EXPECT_EQ(prizes[0]->getGameItem()->getCount(), 5);
    EXPECT_NE(prizes[0]->getItemSprite(), nullptr) << "the icon came from the resource server";
    // The button carries the id of the day it was built for, and that is what the claim sends.
    EXPECT_EQ(panel->getClaimButton()->getTag(), 3);
    shoot("activity-seven-days");

    // The claim asks for the shown day's id; its result is the screen's.
    panel->getClaimButton()->activate();
    auto claim = sent(12, 7);
    ASSERT_TRUE(claim.has_value());
    EXPECT_EQ(claim->as<REWARD_GetPrize>()->getDay(), 3);
    // The claim's answer is waited for here so that it cannot arrive in the middle of the touch
    // below.
    ASSERT_TRUE(repliesIn());
    // A touched prize asks for its tip.
    const engine::Point prize = centreOf(prizes[2]->getItemEntry());
    press(prize.x, prize.y);
    release(prize.x, prize.y);
    auto tip = sent(21, 53);
    ASSERT_TRUE(tip.has_value());
    // Cell 2 is the first of the prizes for all, after the two first prizes, hence 9203.
    EXPECT_EQ(tip->as<PLAYER_GetItemDesc>()->getItemId(), 9203);
}

TEST_F(xpSevenDaysTest, TextsAreCutIntoLinesAtEveryAmpersand) {
    xpSevenDays* screen = openDays();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* text;
        int lines;
    };
    // Two ampersands give three lines, and text without one gives a single line. An empty text
    // gives no line at all, not one empty line.
    const Case cases[] = {{"", 0}, {"one line", 1}, {"a&b", 2}, {"a&b&c", 3}};
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        REWARD_SendSevenDayList day;
        fillDay(day, ++id);
        day.setFirstConditionDesc(c.text);
        // The other rich texts are emptied so that every line counted comes from the text of the
        // case.
        day.setAllConditionDesc("");
        day.setRankDesc("");
        day.setRankDesc2("");
        details(screen, day);
        EXPECT_EQ(lines(screen), c.lines);
    }
}

// A day's begin and prize times and the own rank line are the server's texts:
// each is cut before the day panel lays it out, so a hostile one builds about
// what an ordinary one does.
TEST_F(xpSevenDaysTest, HostileDayTextsAreCutBeforeLayout) {
    xpSevenDays* screen = openDays();
    ASSERT_NE(screen, nullptr);
    REWARD_SendSevenDayList usual;
    fillDay(usual, 10);
    // An ordinary day is measured first; the hostile ones are judged by how much they add to it,
    // so the limits hold even if the panel's fixed parts change.
    details(screen, usual);
    // The panel node itself outlives each rebuild and only its contents are replaced, so the one
    // pointer serves for every measurement.
    engine::Node* panel = screen->getDayContent();
    const int usualNodes = scenesupport::countNodes(panel);
    const double usualArea = scenesupport::labelArea(panel);
    const char* const fields[] = {"begin time", "prize time", "own rank"};
    int id = 10;
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        // Made a string so that the comparisons below look at the characters; two plain char
        // pointers would be compared by address.
        for (const std::string field : fields) {
            SCOPED_TRACE(std::string(hostile.name) + " in the " + field);
            REWARD_SendSevenDayList day;
            // Filled anew every time, so just the one named text is hostile and a failure points
            // to its field.
            fillDay(day, ++id);
            if (field == "begin time") day.setBeginTimeDesc(hostile.text);
            if (field == "prize time") day.setPrizeTimeDesc(hostile.text);
            if (field == "own rank") day.setRankSelfDesc(hostile.text);
            details(screen, day);
            // Some growth is allowed, since a cut text may still be longer than the usual one:
            // fewer than 120 more nodes, and less than 300000 more label area.
            EXPECT_LT(scenesupport::countNodes(panel) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(panel) - usualArea, 300000);
        }
    }
}

TEST_F(xpSevenDaysTest, DaysOutsideTheWeekAndUnevenArraysAreSafe) {
    xpSevenDays* screen = openDays();
    ASSERT_NE(screen, nullptr);
    // Of these, 9, -1 and 7 are no index of a week, 7 being the first past the end, so rows appear
    // for 0 and 3 alone. Today is 9, which has no row to select, and so no details are asked for.
    const std::vector<xpSevenDaysListDesc*> column = titles(screen, {0, 9, -1, 3, 7}, 9);
    EXPECT_EQ(column.size(), 2u) << "only the days of the week get rows";
    EXPECT_TRUE(askedDays().empty()) << "no row is today's";

    REWARD_SendSevenDayList day;
    fillDay(day, 1);
    // The first prizes have 3 ids, 2 icons, 1 count and 2 names, which makes one cell. The prizes
    // for all have 2 ids, 3 icons and no counts, which makes none, so the panel holds one cell in
    // total.
    day.setFirstPrize(ints({9201, 9202, 9203}));
    day.setFirstPrizeIcon(ints({9201, 9202}));
    day.setFirstPrizeCount(ints({1}));
    day.setAllPrize(ints({9203, 9204}));
    day.setAllPrizeIcon(ints({9203, 9204, 9205}));
    day.setAllPrizeCount(ints({}));
    details(screen, day);
    EXPECT_EQ(cells(screen).size(), 1u) << "each loop stops at its shortest array";
    REWARD_SendSevenDayList big;
    fillDay(big, 2);
    big.setFirstPrizeCount(ints({100000, -100000}));
    details(screen, big);
    ASSERT_EQ(cells(screen).size(), 4u);
    // Counts are held at the limits of a 16-bit signed number. Plain truncation would turn 100000
    // into -31072, a wrong count with the wrong sign.
    EXPECT_EQ(cells(screen)[0]->getGameItem()->getCount(), 32767);
    EXPECT_EQ(cells(screen)[1]->getGameItem()->getCount(), -32768);
}

TEST_F(xpSevenDaysTest, TheScreenTakesOnlyItsOwnRewardMessages) {
    xpSevenDays* screen = openDays();
    ASSERT_NE(screen, nullptr);
    // Attached behind the open screen, so a count of 0 means the screen took the message and 1
    // that it let it go on to other handlers.
    klibtest::PassedOn* after = klibtest::PassedOn::attach(12);
    REWARD_RewardResult result;
    result.setMsg("ok");
    REWARD_OnlineRewardRemainTime remain;
    REWARD_CanDoTimesTarget times;
    REWARD_IconShow icons;
    icons.setShow(DynArray<signed char>(0));
    deliver(result);
    deliver(remain);
    deliver(times);
    deliver(icons);
    EXPECT_EQ(after->count(12, 4), 0) << "the claim's result is the screen's";
    EXPECT_EQ(after->count(12, 20), 1);
    EXPECT_EQ(after->count(12, 30), 1);
    EXPECT_EQ(after->count(12, 9), 1);
    after->detach();
    screen->onClose(nullptr);
    // Closing takes effect over the following frames, so they have to run before the manager is
    // asked.
    frames(2);
    EXPECT_FALSE(isOpen(xpSevenDays::kName));
}

}  // namespace
