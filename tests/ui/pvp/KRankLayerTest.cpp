// The general rankings against the loopback game server: the opener's tab and
// sub type chosen once they arrive (or the first ones when the server lacks
// them), the way back to the opener, rows up to the shortest per-row array,
// the page asked for a search beyond the loaded rows, the main type that
// lists no players, a touched row, and the screen's picture.
#include <limits>
#include <utility>
#include <string>
#include <vector>

#include "OPERATION.h"
#include "engine/ui/EditBox.h"
#include "support/records/RankRecords.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/CQTabControl.h"
#include "ui/klib/kComPlayerInfoMenu.h"
#include "ui/pvp/KRankLayer.h"
#include "ui/pvp/RankScreenFixture.h"

namespace ranktest {
namespace {

using records::RankListRow;
using records::RankPage;
using Screen = KRankLayer;

// One request, 20/75, serves three purposes, told apart by its values: main and sub both -1 ask
// for the main types, a main with sub -1 asks for its sub types, and a sub of 0 or more asks for
// rows. The helpers play the server's side: arriveMains, arriveSubs and arrivePage push the
// answers, while rowsAsked and subAsked sort the requests received. The usual order is open, main
// types, sub types, a couple of frames, then pages.
class KRankLayerTest : public RankScreenFixture<20, Screen> {
  protected:
    void TearDown() override {
        // The opener's name and the wanted types are static, so a test that fails before the
        // screen uses them up would hand them to the next one.
        Screen::mParentLayerName.clear();
        Screen::setDstVal(-1, -1);
        RankScreenFixture::TearDown();
    }
    // names[i] belongs to ids[i]; the ids need not be in order, and some tests rely on that.
    struct Titles {
        std::vector<std::string> names;
        std::vector<int> ids;
    };
    // The server sends the main types, or the sub types of the selected one.
    bool arriveMains(const Titles& mains) {
        // Main and sub types travel in the same message, and which pair of arrays is filled tells
        // the screen which it got.
        OPERATION_SendRankTitle message;
        message.setMainTitle(records::arrayOf(mains.names));
        message.setMainValue(records::arrayOf(mains.ids));
        return arrive(message);
    }
    bool arriveSubs(const Titles& subs) {
        OPERATION_SendRankTitle message;
        message.setSubTitle(records::arrayOf(subs.names));
        message.setSubValue(records::arrayOf(subs.ids));
        return arrive(message);
    }
    // Builds n rows from the zero-based row start, with values that follow from the row's place:
    // pageOf(0, 1, 20, 5) gives ids 9020 to 9024, names numbered 21 to 25 and powers from 78000
    // down to 77600. count is stated separately from n, so a page can hold fewer rows than its
    // count says. Levels start again at 50 on each page, and only its first row has a title.
    static RankPage pageOf(int main, int sub, int start, int n, int count = 20) {
        RankPage page;
        page.mainValue = main;
        page.subValue = sub;
        page.start = start;
        page.count = count;
        page.titles = {u8"排名", "", u8"名称", u8"等级", u8"战力", u8"公会", u8"称号"};
        for (int i = 0; i < n; ++i) {
            RankListRow row;
            row.playerId = 9000 + start + i;
            row.name = u8"玩家" + std::to_string(start + i + 1);
            row.level = std::to_string(50 - i);
            row.power = std::to_string(80000 - 100 * (start + i));
            // Runs through -1, 0 and 1, so a page of three rows or more has every one of the three
            // tendencies.
            row.tendency = i % 3 - 1;
            row.info = i == 0 ? u8"勇者" : "";
            page.rows.push_back(row);
        }
        page.playerRank = u8"我的排名: 7";
        return page;
    }
    bool arrivePage(const RankPage& page) {
        OPERATION_SendRankList message;
        page.fill(message);
        return arrive(message);
    }
    // Opens the screen, answers the main types, then the sub types of the tab it asks for.
    Screen* openWith(const Titles& mainTypes, const Titles& subTypes) {
        // Returns null when the screen does not open or an answer does not arrive, so callers
        // check it first. The screen's own choice of the first tab leads to the sub types being
        // asked for between the two answers.
        Screen* screen = open();
        if (screen == nullptr) return nullptr;
        auto first = sent(20, 75);
        EXPECT_TRUE(first.has_value());
        if (first) {
            auto* asked = first->as<OPERATION_GetRankList>();
            EXPECT_EQ(asked->getMainValue(), -1);
            EXPECT_EQ(asked->getSubValue(), -1);
        }
        if (!arriveMains(mainTypes) || !arriveSubs(subTypes)) return nullptr;
        return screen;
    }
    // The player ids of the shown rows, in order; and those of the rows from start on.
    static std::vector<int> ids(Screen* screen) {
        std::vector<int> out;
        // A row's tag is its player id, which lets the order on screen be compared with idsFrom.
        for (engine::Node* row : rows(screen->getRankList())) out.push_back(row->getTag());
        return out;
    }
    static std::vector<int> idsFrom(int start, int n) {
        std::vector<int> out;
        // Uses the same 9000 + start + i as pageOf, so the two must change together.
        for (int i = 0; i < n; ++i) out.push_back(9000 + start + i);
        return out;
    }
    // The start and count of each row request the server got so far, taken off its queue.
    std::vector<std::pair<int, int>> rowsAsked() {
        std::vector<std::pair<int, int>> out;
        for (const peer::GameTestMessage& one : takeAll(75)) {
            auto* request = one.as<OPERATION_GetRankList>();
            // Requests for main or sub types carry sub -1 and are dropped here. They leave the
            // queue as well, so calling this also discards them.
            if (request->getSubValue() >= 0) out.emplace_back(request->getStart(), request->getCount());
        }
        return out;
    }
    // The typed name does not matter here, since the pushed answer decides the row. The rank is
    // zero-based, so 30 means the 31st row, and main 0 with sub 1 must be the types on show.
    void search(Screen* screen, int rank) {
        screen->getSearchBox()->setText(u8"玩家");
        screen->onClickFindPlayerButton(nullptr);
        OPERATION_SendPlayerRank found;
        found.setMainValue(0);
        found.setSubValue(1);
        found.setRank(rank);
        EXPECT_TRUE(arrive(found));
    }
    // The main type whose sub types were asked for last; -100 for none.
    int subAsked() {
        // -1 already means "not chosen" in these requests, so a value outside that use stands for
        // no request.
        int main = -100;
        for (const peer::GameTestMessage& one : takeAll(75)) {
            auto* request = one.as<OPERATION_GetRankList>();
            // Keeps the last match, so when several were sent, the most recent choice is the one
            // reported.
            if (request->getMainValue() >= 0 && request->getSubValue() < 0) main = request->getMainValue();
        }
        return main;
    }
};

TEST_F(KRankLayerTest, TheOpenersTabAndSubTypeAreSelectedAndExitReturnsToTheOpener) {
    Screen::setDstVal(0, 1);
    Screen::mParentLayerName = "KPrayEntryLayer";
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(sent(20, 75).has_value());
    // The wanted id 0 comes second, so taking the first tab would give 5 and fail.
    ASSERT_TRUE(arriveMains({{u8"竞技", u8"个人"}, {5, 0}}));
    EXPECT_EQ(screen->getSelectedMain(), 0);
    EXPECT_EQ(screen->getTabBar()->getSelectedItem()->getTag(), 0);
    // The wanted main type is used up once it has been selected, while the sub type waits for its
    // own list.
    EXPECT_EQ(Screen::mDstMainVal, -1);
    auto asked = sent(20, 75);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<OPERATION_GetRankList>()->getMainValue(), 0);
    EXPECT_EQ(asked->as<OPERATION_GetRankList>()->getSubValue(), -1);
    EXPECT_FALSE(screen->getTabBar()->isTouchEnabled()) << "locked until the sub types arrive";

    ASSERT_TRUE(arriveSubs({{u8"战力", u8"等级"}, {2, 1}}));
    EXPECT_EQ(screen->getSelectedSub(), 1) << "even though another sub type comes first";
    EXPECT_EQ(selectedOverlays(screen), std::vector<int>{1});
    EXPECT_TRUE(screen->getTabBar()->isTouchEnabled());
    EXPECT_EQ(Screen::mDstSubVal, -1);
    // The row request goes out over the next frames and not in the answer's own handling, so the
    // tests run two frames before reading it.
    frames(2);
    std::vector<peer::GameTestMessage> pages = takeAll(75);
    ASSERT_FALSE(pages.empty());
    // The last request is the one that counts; the queue may hold others from before it.
    auto* page = pages.back().as<OPERATION_GetRankList>();
    EXPECT_EQ(page->getMainValue(), 0);
    EXPECT_EQ(page->getSubValue(), 1);
    EXPECT_EQ(page->getStart(), 0);
    EXPECT_EQ(page->getCount(), 20);

    screen->onClickExitButton(nullptr);
    // Leaving takes some frames, so the layers are checked after 40 of them.
    frames(40);
    EXPECT_EQ(manager()->getLayer(Screen::kName), nullptr);
    EXPECT_NE(manager()->getLayer("KPrayEntryLayer"), nullptr);
    EXPECT_TRUE(Screen::mParentLayerName.empty());
    EXPECT_EQ(Screen::mDstMainVal, -1);
    EXPECT_EQ(Screen::mDstSubVal, -1);
}

TEST_F(KRankLayerTest, IdsTheServerDoesNotListFallBackToTheFirstTabAndSubTypeAndRowsLoad) {
    // Neither 9 is in the lists sent below, so both choices must fall back to the first entry, and
    // the stored wishes must still be cleared.
    Screen::setDstVal(9, 9);
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(arriveMains({{u8"个人", u8"竞技"}, {0, 1}}));
    EXPECT_EQ(screen->getSelectedMain(), 0);
    EXPECT_EQ(Screen::mDstMainVal, -1);
    EXPECT_EQ(subAsked(), 0);
    ASSERT_TRUE(arriveSubs({{u8"等级", u8"战力"}, {1, 2}}));
    EXPECT_EQ(screen->getSelectedSub(), 1);
    EXPECT_EQ(Screen::mDstSubVal, -1);
    frames(2);
    ASSERT_TRUE(arrivePage(pageOf(0, 1, 0, 20)));
    EXPECT_EQ(screen->getRankList()->getItemCount(), 20);
    EXPECT_EQ(cells(rows(screen->getRankList())[0]),
              (std::vector<std::string>{u8"玩家1", "50", "80000", u8"风暴", u8"勇者"}))
        << "a medal, not a number, for the first";
    // The fourth row, index 3, shows rank 4, level 50 - 3 = 47 and power 80000 - 300 = 79700. Its
    // title is empty, and an empty title adds no cell.
    EXPECT_EQ(cells(rows(screen->getRankList())[3]),
              (std::vector<std::string>{"4", u8"玩家4", "47", "79700", u8"风暴"}));
    EXPECT_EQ(ownLine(screen->getOwnStrip()), u8"我的排名: 7");
    EXPECT_FALSE(screen->isListComplete());
    // The pushed pages carry no serial: the busy spinner of the waiting requests would take the drag.
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    drag(screen->getRankList(), 500);
    // The drag to the end asks for a second page of 20 on top of the first.
    ASSERT_EQ(screen->getRequestedRows(), 40);
    // The page states a count of 20 but holds 5 rows, which is how the screen learns that the
    // ranking ends at row 25.
    ASSERT_TRUE(arrivePage(pageOf(0, 1, 20, 5)));
    EXPECT_EQ(screen->getRankList()->getItemCount(), 25);
    EXPECT_TRUE(screen->isListComplete()) << "fewer rows than asked for";
    // A page of another sub type changes nothing.
    OPERATION_SendRankList other;
    pageOf(0, 2, 0, 3).fill(other);
    // The message goes straight to the screen, so its return value can be read: false means it did
    // not take the page.
    EXPECT_FALSE(screen->netProtocolCallback(&other));
    EXPECT_EQ(screen->getRankList()->getItemCount(), 25);
}

// A ranked player's name, level, power and title and the own rank line are the
// server's: each is cut before the list lays it out, so a hostile one builds
// about what an ordinary one does. Each page is the first of a screen of its own:
// a page answered before is not taken again.
TEST_F(KRankLayerTest, HostileRowTextsAreCutBeforeLayout) {
    // Opens a screen, gives it one page, measures it and closes it again. The result tells whether
    // the page was taken; nodes and area are written only if the screen opened.
    auto shown = [&](const RankPage& page, int* nodes, double* area) {
        Screen* screen = openWith({{u8"个人"}, {0}}, {{u8"等级"}, {1}});
        if (screen == nullptr) return false;
        frames(2);
        OPERATION_SendRankList message;
        page.fill(message);
        // The page is handed over directly, not through the loopback, because the return value is
        // needed.
        const bool taken = screen->netProtocolCallback(&message);
        *nodes = scenesupport::countNodes(screen);
        *area = scenesupport::labelArea(screen);
        screen->onClickExitButton(nullptr);
        frames(40);
        // Requests from this screen would otherwise be the first thing openWith finds for the next
        // one.
        drainRequests();
        return taken;
    };
    int usualNodes = 0;
    double usualArea = 0;
    // One ordinary row sets the baseline. The limits below apply to the growth over it, so they
    // don't depend on how many nodes the bare screen has.
    ASSERT_TRUE(shown(pageOf(0, 1, 0, 1), &usualNodes, &usualArea));
    const char* const fields[] = {"name", "level", "power", "title", "own rank"};
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        // A single field is hostile at a time, so a failure names the field that was not cut.
        for (const char* field : fields) {
            SCOPED_TRACE(std::string(hostile.name) + " in the " + field);
            RankPage page = pageOf(0, 1, 0, 1);
            // A std::string makes the comparisons below compare text; two const char pointers
            // would compare addresses.
            const std::string which = field;
            if (which == "name") page.rows[0].name = hostile.text;
            if (which == "level") page.rows[0].level = hostile.text;
            if (which == "power") page.rows[0].power = hostile.text;
            if (which == "title") page.rows[0].info = hostile.text;
            if (which == "own rank") page.playerRank = hostile.text;
            int nodes = 0;
            double area = 0;
            EXPECT_TRUE(shown(page, &nodes, &area));
            EXPECT_LT(nodes - usualNodes, 120);
            EXPECT_LT(area - usualArea, 300000);
        }
    }
}

TEST_F(KRankLayerTest, APageWhoseArraysAreShorterThanItsPlayersBuildsRowsUpToTheShortest) {
    Screen* screen = openWith({{u8"个人"}, {0}}, {{u8"等级"}, {1}});
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* shortened;
        int rows;
    };
    // Six players are sent in each case with one array cut short: three names for six ids give
    // three rows. The last case cuts nothing and shows that all six would otherwise appear.
    for (const Case& c : {Case{"name", 3}, Case{"tendency", 2}, Case{"info", 4}, Case{"none", 6}}) {
        SCOPED_TRACE(c.shortened);
        // The sub type chosen again: its first page is asked for anew.
        screen->onClickSubListItem(rows(screen->getSubList())[1]);
        frames(2);
        OPERATION_SendRankList message;
        pageOf(0, 1, 0, 6).fill(message);
        const std::string which = c.shortened;
        if (which == "name") message.setName(records::arrayOf(std::vector<std::string>{"a", "b", "c"}));
        // The tendencies are signed bytes, as they can be -1.
        if (which == "tendency") message.setRankTendency(records::arrayOf(std::vector<signed char>{0, 1}));
        if (which == "info") message.setInfo(records::arrayOf(std::vector<std::string>{"", "", "", ""}));
        EXPECT_TRUE(screen->netProtocolCallback(&message));
        EXPECT_EQ(screen->getRankList()->getItemCount(), c.rows);
    }
}

TEST_F(KRankLayerTest, ASearchBeyondTheLoadedRowsAsksUpToSixPastItThenScrollsThere) {
    Screen* screen = openWith({{u8"个人"}, {0}}, {{u8"等级"}, {1}});
    ASSERT_NE(screen, nullptr);
    frames(2);
    ASSERT_TRUE(arrivePage(pageOf(0, 1, 0, 20)));
    takeAll(75);
    screen->getSearchBox()->setText(u8"玩家31");
    screen->onClickFindPlayerButton(nullptr);
    auto search = sent(20, 78);
    ASSERT_TRUE(search.has_value());
    EXPECT_EQ(search->as<OPERATION_GetPlayerRank>()->getName(), u8"玩家31");

    OPERATION_SendPlayerRank found;
    found.setMainValue(0);
    found.setSubValue(1);
    found.setRank(30);
    ASSERT_TRUE(arrive(found));
    std::vector<peer::GameTestMessage> asked = takeAll(75);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].as<OPERATION_GetRankList>()->getStart(), 20);
    // Rank 30 is zero-based, and the request covers it and the six rows after it, rows 20 to 36.
    // That makes 30 + 7 = 37 rows asked for in all, less the 20 loaded.
    EXPECT_EQ(asked[0].as<OPERATION_GetRankList>()->getCount(), 17) << "30 - 20 + 7";
    EXPECT_EQ(screen->getRequestedRows(), 37);
    // The found row is not loaded yet, so there is nothing to mark until the page below brings it.
    EXPECT_TRUE(highlighted(screen).empty());
    ASSERT_TRUE(arrivePage(pageOf(0, 1, 20, 17, 17)));
    EXPECT_EQ(highlighted(screen), std::vector<int>{30});
    // The remembered row is cleared once it has been scrolled to, so later pages don't pull the
    // list back to it.
    EXPECT_EQ(screen->getFindIndex(), -1);

    // Outside the ranking: nothing changes.
    found.setRank(-1);
    ASSERT_TRUE(arrive(found));
    EXPECT_EQ(highlighted(screen), std::vector<int>{30});
    EXPECT_TRUE(takeAll(75).empty());
    // An empty box asks nothing.
    screen->getSearchBox()->setText("");
    screen->onClickFindPlayerButton(nullptr);
    EXPECT_EQ(notice(), u8"请输入玩家名称!");
    EXPECT_TRUE(takeAll(78).empty());
}

// A search for a row already asked for asks nothing more; one beyond asks from the rows
// asked for so far; the largest rank asks up to the largest row and the paging stops there.
TEST_F(KRankLayerTest, ASearchAsksOnlyForRowsBeyondThoseAskedForAndNoRowShowsTwice) {
    // The search answer arrives while the first page is still out, so requested counts rows asked
    // for, not rows shown.
    struct Case {
        int rank;
        int start;  // -1: nothing asked
        int count;
        int requested;
    };
    const int most = std::numeric_limits<int>::max();
    // The rows wanted run to rank + 7. For 5 that is 12, within the 20 already asked for. For 19
    // it is 26, so six more are requested even though row 19 itself is on its way. For the largest
    // int, adding 7 would overflow, so the total stops at that int and the count is that less 20.
    for (const Case& c : {Case{5, -1, 0, 20}, Case{19, 20, 6, 26}, Case{30, 20, 17, 37},
                          Case{most, 20, most - 20, most}}) {
        SCOPED_TRACE(c.rank);
        Screen* screen = openWith({{u8"个人"}, {0}}, {{u8"等级"}, {1}});
        ASSERT_NE(screen, nullptr);
        frames(2);
        std::vector<peer::GameTestMessage> first = takeAll(75);
        ASSERT_FALSE(first.empty());
        // Confirms that the first page was requested before the search, since the starts in the
        // table depend on it.
        ASSERT_EQ(first.back().as<OPERATION_GetRankList>()->getStart(), 0) << "the first page";
        OPERATION_SendPlayerRank found;
        found.setMainValue(0);
        found.setSubValue(1);
        found.setRank(c.rank);
        ASSERT_TRUE(arrive(found));
        std::vector<peer::GameTestMessage> asked = takeAll(75);
        if (c.start < 0) {
            EXPECT_TRUE(asked.empty()) << "its page is on its way";
        } else {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].as<OPERATION_GetRankList>()->getStart(), c.start);
            EXPECT_EQ(asked[0].as<OPERATION_GetRankList>()->getCount(), c.count);
        }
        EXPECT_EQ(screen->getRequestedRows(), c.requested);
        // Extra frames give the paging a chance to run; it must not ask again for rows that are
        // already requested.
        frames(3);
        EXPECT_TRUE(takeAll(75).empty());
        ASSERT_TRUE(arrivePage(pageOf(0, 1, 0, 20)));
        // Ranks 5 and 19 lie in the page that just came, so they are marked now; the others still
        // wait for their rows.
        if (c.rank < 20) {
            EXPECT_EQ(highlighted(screen), std::vector<int>{c.rank});
        }
        // A page from a row nobody asked for, overlapping the shown rows, changes nothing.
        OPERATION_SendRankList overlapping;
        // Rows 12 to 31 would repeat eight shown rows. No request started at 12, so the page is
        // refused and the list keeps ids 9000 to 9019.
        pageOf(0, 1, 12, 20).fill(overlapping);
        EXPECT_FALSE(screen->netProtocolCallback(&overlapping));
        EXPECT_EQ(ids(screen), idsFrom(0, 20));
        screen->onClickExitButton(nullptr);
        frames(40);
        takeAll(75);
    }
}

// The rows are kept by rank whatever order the pages come in: each answer goes where its rows
// fall and only to a request out, and no row once shown is lost.
TEST_F(KRankLayerTest, PagesInAnyOrderKeepEveryRowWhereItsRankFalls) {
    // One event in a case: a page from the server, a search answer, or the sub type chosen again.
    // kReselect uses neither number and kSearch uses only start.
    struct Step {
        enum Kind { kPage, kSearch, kReselect } kind;
        int start;  // a page's start, or the rank searched
        int n;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // Includes the {0, 20} that opening the screen sends before the first step.
        std::vector<std::pair<int, int>> asked;  // the row requests, in order
        int rows;
    };
    using S = Step;
    // Every case ends with rows 0 to 36, the first 20 plus the 17 a search for rank 30 adds. They
    // differ in what comes between: the later page first, an answer repeated, the first page asked
    // for twice, or a page at row 100 that nobody requested.
    const Case cases[] = {
        {"in order", {{S::kPage, 0, 20}, {S::kSearch, 30, 0}, {S::kPage, 20, 17}}, {{0, 20}, {20, 17}}, 37},
        {"out of step", {{S::kSearch, 30, 0}, {S::kPage, 20, 17}, {S::kPage, 0, 20}}, {{0, 20}, {20, 17}}, 37},
        {"the first page again after the later ones",
         {{S::kPage, 0, 20}, {S::kSearch, 30, 0}, {S::kPage, 20, 17}, {S::kPage, 0, 20}},
         {{0, 20}, {20, 17}},
         37},
        {"the first page asked twice, answered twice",
         {{S::kReselect, 0, 0}, {S::kPage, 0, 20}, {S::kPage, 0, 20}, {S::kSearch, 30, 0}, {S::kPage, 20, 17}},
         {{0, 20}, {0, 20}, {20, 17}},
         37},
        {"a page that does not go on from the shown rows",
         {{S::kPage, 0, 20}, {S::kPage, 100, 5}, {S::kSearch, 30, 0}, {S::kPage, 20, 17}},
         {{0, 20}, {20, 17}},
         37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen* screen = openWith({{u8"个人"}, {0}}, {{u8"等级"}, {1}});
        ASSERT_NE(screen, nullptr);
        frames(2);
        // Takes the opening request off the queue before the steps run, so it heads the list.
        std::vector<std::pair<int, int>> asked = rowsAsked();
        for (const Step& step : c.steps) {
            if (step.kind == S::kPage) {
                // This asserts that the page was delivered, not that the screen used it; whether
                // it did shows in the ids at the end. The stated count equals the rows sent, so
                // these pages are not short ones.
                ASSERT_TRUE(arrivePage(pageOf(0, 1, step.start, step.n, step.n)));
            }
            if (step.kind == S::kSearch) search(screen, step.start);
            if (step.kind == S::kReselect) {
                screen->onClickSubListItem(rows(screen->getSubList())[1]);
                frames(2);
            }
            // The queue is read after each step, which keeps the requests in the order they were
            // made.
            for (const auto& one : rowsAsked()) asked.push_back(one);
        }
        EXPECT_EQ(asked, c.asked);
        // Comparing the whole id list catches lost, doubled and misplaced rows at once.
        EXPECT_EQ(ids(screen), idsFrom(0, c.rows));
        const std::vector<engine::Node*> shown = rows(screen->getRankList());
        // Keeps a list that came out too short from being read past its end; the id check above
        // has already reported it.
        if (shown.size() > 25) {
            EXPECT_EQ(cells(shown[25])[0], "26") << "ranks shown where they fall";
        }
        screen->onClickExitButton(nullptr);
        frames(40);
        takeAll(75);
    }
}

TEST_F(KRankLayerTest, MainTypeTwoHidesTheSearchAndTheOwnLineAndIgnoresRowTouches) {
    Screen* screen = openWith({{u8"个人", u8"公会"}, {0, 2}}, {{u8"等级"}, {1}});
    ASSERT_NE(screen, nullptr);
    engine::Node* bar = KUi::findNodeByTag(screen, KRankFrame::tag(KRankFrame::kTypeSearchBar), false);
    engine::Node* find = KUi::findNodeByTag(screen, KRankFrame::tag(KRankFrame::kTypeFindButton), false);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(find, nullptr);
    struct Case {
        int main;
        bool players;
    };
    // Main type 2 comes first for two reasons: opening selected tab 0, so each choice is a real
    // change, and nothing in the loop closes the menu that main type 0 opens, which would be found
    // in a later case.
    for (const Case& c : {Case{2, false}, Case{0, true}}) {
        SCOPED_TRACE(c.main);
        // The tab bar takes a position, not an id: main type 2 is the second tab, position 1.
        screen->getTabBar()->setSelected(c.main == 2 ? 1 : 0);
        // Also empties the queue, so the requests of the previous tab don't linger.
        EXPECT_EQ(subAsked(), c.main);
        ASSERT_TRUE(arriveSubs({{u8"等级"}, {1}}));
        frames(2);
        ASSERT_TRUE(arrivePage(pageOf(c.main, 1, 0, 4)));
        EXPECT_EQ(bar->isVisible(), c.players);
        EXPECT_EQ(find->isVisible(), c.players);
        EXPECT_EQ(ownLine(screen->getOwnStrip()), c.players ? u8"我的排名: 7" : "");

        // The pushed answers carry no serial: the waiting requests' busy spinner stays up.
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        engine::Node* row = rows(screen->getRankList())[1];
        // The point is given in the row's own coordinates and turned into world ones, so the tap
        // lands on the second row wherever the layout puts it.
        const engine::Point at = row->convertToWorldSpace(engine::Point(150, 25));
        tap(at.x, at.y);
        frames(1);
        kComPlayerInfoMenu* menu = nullptr;
        // The menu hangs from the root and not from the screen, so it is looked for there.
        for (engine::Node* child : root()->getChildren()) {
            if (auto* one = dynamic_cast<kComPlayerInfoMenu*>(child)) menu = one;
        }
        if (!c.players) {
            EXPECT_EQ(menu, nullptr);
            continue;
        }
        ASSERT_NE(menu, nullptr);
        // The second row of a page starting at 0 has id 9000 + 1 and the name numbered 2.
        EXPECT_EQ(menu->getPlayerId(), 9001);
        EXPECT_EQ(menu->getPlayerName(), u8"玩家2");
        // The menu opens at the touched point.
        EXPECT_FLOAT_EQ(menu->getPosition().x, at.x);
        EXPECT_FLOAT_EQ(menu->getPosition().y, at.y);
    }
}

TEST_F(KRankLayerTest, TheSubTypeListsOrnamentsStayUnderTheTopOfItsClip) {
    Screen* screen = openWith({{u8"个人"}, {0}}, {{u8"等级", u8"战力", u8"财富"}, {1, 2, 3}});
    ASSERT_NE(screen, nullptr);
    frames(2);
    KUiListBox* list = screen->getSubList();
    const std::vector<engine::Node*> items = rows(list);
    ASSERT_EQ(items.size(), 5u) << "an ornament item, the three sub types and another ornament item";
    const float top = list->getContentSize().height;
    for (size_t i = 0; i < items.size(); ++i) {
        for (engine::Node* child : items[i]->getChildren()) {
            SCOPED_TRACE(testing::Message() << "item " << i);
            // The box is in the item's coordinates, so its upper left corner goes through world
            // space into the list's, where it can be compared with the list's height.
            const engine::Rect box = child->boundingBox();
            const engine::Point corner =
                list->convertToNodeSpace(items[i]->convertToWorldSpace(engine::Point(box.getMinX(), box.getMaxY())));
            // y grows upwards, so anything above top would stick out of the clip; two units of
            // overhang are allowed.
            EXPECT_LE(corner.y, top + 2);
        }
    }
}

TEST_F(KRankLayerTest, Picture) {
    Screen* screen =
        openWith({{u8"个人", u8"竞技", u8"公会"}, {0, 1, 2}}, {{u8"等级", u8"战力", u8"财富"}, {1, 2, 3}});
    ASSERT_NE(screen, nullptr);
    frames(2);
    ASSERT_TRUE(arrivePage(pageOf(0, 1, 0, 20)));
    // Lets the screen settle before the picture is taken.
    frames(30);
    // A spinner from the unanswered requests or a leftover notice would cover part of the picture,
    // so both are removed first.
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    picture("general_rank");
}

}  // namespace
}  // namespace ranktest
