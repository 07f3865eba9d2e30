// The ladder ranking against the loopback game server: the first page of the
// first group on the first frame, one request per further page as the list is
// dragged, a group that ends on an empty page, a first page that comes twice;
// the search that moves to the found player's group and highlights the row
// once its page is in; the search failure and the two quit notices; a cut
// row; a search answered after its screen closed and reopened; and the screen's
// picture.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ARENA.h"
#include "LADDER.h"
#include "engine/scene/Node.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorUtil.h"
#include "support/records/RankRecords.h"
#include "ui/klib/kComPlayerInfoMenu.h"
#include "ui/pvp/KPvpLadderRankLayer.h"
#include "ui/pvp/RankScreenFixture.h"

namespace ranktest {
namespace {

using records::ArenaRankRow;
using Screen = KPvpLadderRankLayer;

class KPvpLadderRankLayerTest : public RankScreenFixture<102, Screen> {
  protected:
    // Players ranked first to first + n - 1; the role among them at ownRank.
    static std::vector<ArenaRankRow> players(int first, int n, int ownRank = -1) {
        std::vector<ArenaRankRow> out;
        for (int i = 0; i < n; ++i) {
            ArenaRankRow row;
            row.ranking = first + i;
            row.playerId = row.ranking == ownRank ? kOwnId : 7000 + row.ranking;
            row.name = row.ranking == ownRank ? u8"流云" : u8"玩家" + std::to_string(row.ranking);
            row.trend = i % 3 - 1;
            row.level = 40 - i % 10;
            row.power = 50000 - row.ranking * 100;
            out.push_back(row);
        }
        return out;
    }
    static void page(LADDER_ResponseLadderRanking& message, int wireGroup,
                     const std::vector<ArenaRankRow>& rows) {
        message.setGroupId(static_cast<signed char>(wireGroup));
        message.setGroupLadders(records::ladderRows(rows));
    }
    bool arrivePage(int wireGroup, const std::vector<ArenaRankRow>& rows) {
        LADDER_ResponseLadderRanking message;
        page(message, wireGroup, rows);
        return arrive(message);
    }
    // The answer in the packet of the request that went out with that serial.
    bool arriveFor(AbstractData& message, int32_t serial) {
        peer::GameTestReply reply = peer::GameTestReply::of(message);
        for (peer::GameTestOutPacket& packet : reply.packets) packet.serial = serial;
        const int before = m_pWire->count(message.getMainType(), message.getSubType());
        if (!m_tServer.push(0, reply)) return false;
        return framesUntil([&] { return m_pWire->count(message.getMainType(), message.getSubType()) > before; });
    }
    // The serial of the next search the server got.
    int32_t searchSerial() {
        auto search = sent(102, 15);
        EXPECT_TRUE(search.has_value());
        return search ? search->serial : -1;
    }
    // Opens the screen and takes the search for the role's name off the wire; the server
    // finds nobody, and its answer takes the busy spinner of the search away.
    Screen* openQuiet() {
        LADDER_ResponseLadderRankingByName nobody;
        nobody.setGroupId(1);
        answer(15, nobody);
        Screen* screen = open();
        auto search = sent(102, 15);
        EXPECT_TRUE(search.has_value());
        if (search) {
            EXPECT_EQ(search->as<LADDER_RequestLadderRankingByName>()->getName(), u8"流云");
        }
        EXPECT_TRUE(framesUntil([&] { return m_pWire->count(102, 16) > 0; }));
        // Later searches are answered by the test alone.
        m_tServer.clearScript();
        return screen;
    }
};

TEST_F(KPvpLadderRankLayerTest, TheFirstFrameAsksForGroupOneAndEachFurtherPageOnceAsTheListIsDragged) {
    Screen* screen = openQuiet();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(std::string(screen->getSearchBox()->getText()), u8"流云");
    frames(3);
    std::vector<peer::GameTestMessage> asked = takeAll(7);
    ASSERT_EQ(asked.size(), 1u) << "one request for the first page, however many frames pass";
    auto* first = asked[0].as<LADDER_RequestLadderRanking>();
    EXPECT_EQ(first->getGroupId(), 1) << "group index 0 goes on the wire as 1";
    EXPECT_EQ(first->getBegin(), 0);
    EXPECT_EQ(first->getCount(), 20);

    ASSERT_TRUE(arrivePage(1, players(1, 20)));
    frames(5);
    EXPECT_EQ(screen->getRankList()->getItemCount(), 20);
    EXPECT_TRUE(takeAll(7).empty()) << "seven rows show: the second page waits";
    EXPECT_EQ(cells(rows(screen->getRankList())[4]),
              (std::vector<std::string>{"5", u8"玩家5", "36", u8"风暴", "49500"}));

    drag(screen->getRankList(), 500);
    EXPECT_GE(lastVisible(screen->getRankList()), 14);
    asked = takeAll(7);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].as<LADDER_RequestLadderRanking>()->getBegin(), 20);
    EXPECT_EQ(screen->getRequestedRows(), 40);
    frames(30);
    EXPECT_TRUE(takeAll(7).empty()) << "the page asked for is not asked again";
}

TEST_F(KPvpLadderRankLayerTest,
       AGroupOfExactlyTwentyEndsOnTheEmptySecondPageAndARepeatedFirstPageAddsNothing) {
    Screen* screen = openQuiet();
    ASSERT_NE(screen, nullptr);
    frames(2);
    ASSERT_TRUE(arrivePage(1, players(1, 20)));
    LADDER_ResponseLadderRanking again;
    page(again, 1, players(1, 20));
    EXPECT_FALSE(screen->netProtocolCallback(&again)) << "asked for once, taken once";
    EXPECT_EQ(screen->getRankList()->getItemCount(), 20);
    EXPECT_FALSE(screen->isListComplete());
    drag(screen->getRankList(), 500);
    ASSERT_EQ(takeAll(7).size(), 2u);  // the first page and the second
    ASSERT_TRUE(arrivePage(1, {}));
    EXPECT_TRUE(screen->isListComplete());
    drag(screen->getRankList(), 500);
    EXPECT_TRUE(takeAll(7).empty());
    EXPECT_EQ(screen->getRankList()->getItemCount(), 20);
}

TEST_F(KPvpLadderRankLayerTest, ASearchMovesToTheFoundGroupAndHighlightsTheRowOnlyOnceItsPageIsIn) {
    Screen* screen = openQuiet();
    ASSERT_NE(screen, nullptr);
    frames(2);
    EXPECT_EQ(selectedOverlays(screen), std::vector<int>{0});
    screen->onClickFindPlayerButton(nullptr);
    const int32_t search = searchSerial();
    LADDER_ResponseLadderRankingByName found;
    found.setPlayerId(kOwnId);
    found.setGroupId(2);
    found.setRanking(records::ladderRows(players(57, 1, 57)));
    ASSERT_TRUE(arriveFor(found, search));
    EXPECT_EQ(screen->getSelectedGroup(), 1);
    EXPECT_EQ(selectedOverlays(screen), std::vector<int>{1}) << u8"荣誉之路 is marked";
    EXPECT_EQ(screen->getFindIndex(), 56);
    EXPECT_EQ(screen->getRequestedRows(), 0);
    EXPECT_EQ(ownLine(screen->getOwnStrip()), u8"我的排名: 57");

    // The page of the old group asked for on the first frame comes late: not taken.
    LADDER_ResponseLadderRanking late;
    page(late, 1, players(1, 20));
    EXPECT_FALSE(screen->netProtocolCallback(&late));
    EXPECT_EQ(screen->getRankList()->getItemCount(), 0);

    frames(2);
    std::vector<peer::GameTestMessage> asked = takeAll(7);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().as<LADDER_RequestLadderRanking>()->getGroupId(), 2);
    ASSERT_TRUE(arrivePage(2, players(1, 20)));
    drag(screen->getRankList(), 500);
    ASSERT_EQ(screen->getRequestedRows(), 40);
    ASSERT_TRUE(arrivePage(2, players(21, 20)));
    EXPECT_TRUE(highlighted(screen).empty());
    EXPECT_EQ(screen->getFindIndex(), 56) << "still waiting for its page";
    for (int tries = 0; tries < 4 && screen->getRequestedRows() < 60; ++tries) drag(screen->getRankList(), 500);
    ASSERT_EQ(screen->getRequestedRows(), 60);
    ASSERT_TRUE(arrivePage(2, players(41, 20, 57)));
    EXPECT_EQ(highlighted(screen), std::vector<int>{56});
    EXPECT_EQ(screen->getFindIndex(), -1);
    frames(60);
    const int last = lastVisible(screen->getRankList());
    EXPECT_GE(last, 56) << "scrolled to the row";
    EXPECT_LE(last, 58);
}

TEST_F(KPvpLadderRankLayerTest, SearchFailuresNoticesAndQuitMessages) {
    Screen* screen = openQuiet();
    ASSERT_NE(screen, nullptr);
    // Nobody found for the role's name: the searched text with the notice.
    EXPECT_EQ(notice(), u8"流云未能进入排行榜!");
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();

    // The network layer's failure of a search: a notice, and later handlers still see it.
    screen->onClickFindPlayerButton(nullptr);
    qorErrProtocol failed;
    failed.setMainType(qorErrProtocol::kMainType);
    failed.setSubType(2);
    failed.setErrMainType(102);
    failed.setErrSubType(15);
    failed.setSerial(searchSerial());
    EXPECT_FALSE(screen->netProtocolCallback(&failed));
    EXPECT_EQ(notice(), u8"查找的玩家未进入排行榜!");
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    // The same failure again answers no search out: nothing is told.
    EXPECT_FALSE(screen->netProtocolCallback(&failed));
    EXPECT_EQ(notice(), "");

    // Nobody found (the answer to the search for the role's name): the group kept.
    EXPECT_EQ(screen->getFindGroup(), 0);
    EXPECT_EQ(screen->getSelectedGroup(), 0);
    EXPECT_EQ(ownLine(screen->getOwnStrip()), u8"我的排名: 不属于该组别");

    // An empty box asks nothing.
    takeAll(15);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    screen->getSearchBox()->setText("");
    screen->onClickFindPlayerButton(nullptr);
    EXPECT_EQ(notice(), u8"请输入玩家名称!");
    EXPECT_TRUE(takeAll(15).empty());
    screen->getSearchBox()->setText(u8"疾风");
    screen->onClickFindPlayerButton(nullptr);
    std::vector<peer::GameTestMessage> asked = takeAll(15);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].as<LADDER_RequestLadderRankingByName>()->getName(), u8"疾风");
}

TEST_F(KPvpLadderRankLayerTest, TheLadderAndArenaQuitNoticesCloseTheScreen) {
    struct Case {
        int mainType;
        bool consumed;
    };
    for (const Case& c : {Case{102, true}, Case{101, false}}) {
        SCOPED_TRACE(c.mainType);
        Screen* screen = openQuiet();
        ASSERT_NE(screen, nullptr);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        klibtest::PassedOn* later = klibtest::PassedOn::attach(c.mainType);
        if (c.mainType == 102) {
            LADDER_NotifyQuitLadder quit;
            quit.setNotifyMsg(u8"天梯已关闭");
            deliver(quit);
        } else {
            ARENA_NotifyQuitArena quit;
            quit.setNotifyMsg(u8"竞技场已关闭");
            deliver(quit);
        }
        EXPECT_EQ(later->m_vSeen.size(), c.consumed ? 0u : 1u);
        later->detach();
        frames(40);
        EXPECT_EQ(manager()->getLayer(Screen::kName), nullptr);
        EXPECT_TRUE(notice().empty()) << "the text is not shown";
    }
}

TEST_F(KPvpLadderRankLayerTest, APageWithACutRowKeepsTheRowsBeforeItAndEndsThere) {
    Screen* screen = openQuiet();
    ASSERT_NE(screen, nullptr);
    frames(2);
    DynArray<DynArray<signed char> > rows(3);
    const std::vector<ArenaRankRow> whole = players(1, 3);
    rows[0] = records::write(whole[0].rows());
    rows[1] = records::write(whole[1].rows());
    const std::string cut = records::writeString(whole[2].rows()).substr(0, 11);  // ends inside the trend
    rows[2] = records::bytesOf(cut);
    LADDER_ResponseLadderRanking message;
    message.setGroupId(1);
    message.setGroupLadders(rows);
    EXPECT_FALSE(screen->netProtocolCallback(&message));
    EXPECT_EQ(screen->getRankList()->getItemCount(), 2);
}

TEST_F(KPvpLadderRankLayerTest, ATouchedRowOpensThePlayerMenuWithItsName) {
    Screen* screen = openQuiet();
    ASSERT_NE(screen, nullptr);
    frames(2);
    ASSERT_TRUE(arrivePage(1, players(1, 5)));
    frames(2);
    engine::Node* row = rows(screen->getRankList())[2];
    const engine::Point at = row->convertToWorldSpace(engine::Point(100, 25));
    tap(at.x, at.y);
    frames(1);
    kComPlayerInfoMenu* menu = nullptr;
    for (engine::Node* child : root()->getChildren()) {
        if (auto* found = dynamic_cast<kComPlayerInfoMenu*>(child)) menu = found;
    }
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPlayerId(), 7003);
    EXPECT_EQ(menu->getPlayerName(), u8"玩家3");
    EXPECT_FLOAT_EQ(menu->getPosition().x, at.x);
    EXPECT_FLOAT_EQ(menu->getPosition().y, at.y);
}

TEST_F(KPvpLadderRankLayerTest, ARankBelowOneHasNoPlaceInTheList) {
    Screen* screen = openQuiet();
    ASSERT_NE(screen, nullptr);
    frames(2);
    for (int ranking : {0, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(ranking);
        ArenaRankRow row = players(1, 1).front();
        row.ranking = ranking;
        screen->onClickFindPlayerButton(nullptr);
        LADDER_ResponseLadderRankingByName found;
        found.setPlayerId(kOwnId);
        found.setGroupId(1);
        found.setRanking(records::ladderRows({row}));
        ASSERT_TRUE(arrive(found));
        EXPECT_EQ(screen->getFindIndex(), -1);
        LADDER_ResponseLadderRanking message;
        page(message, 1, {row});
        EXPECT_FALSE(screen->netProtocolCallback(&message)) << "the list goes on from rank 1";
        EXPECT_EQ(screen->getRankList()->getItemCount(), 0);
        EXPECT_TRUE(highlighted(screen).empty());
    }
}

// Only the answer to the screen's own search is taken, once, and only when its row reads whole.
TEST_F(KPvpLadderRankLayerTest, ASearchAnswerNobodyAskedForOrWithACutRowChangesNothing) {
    struct Case {
        const char* what;
        bool searched;
        size_t keep;  // bytes of the found row; 0 for all
    };
    for (const Case& c : {Case{"unasked", false, 0}, Case{"answered twice", true, 0}, Case{"cut", true, 6}}) {
        SCOPED_TRACE(c.what);
        Screen* screen = openQuiet();
        ASSERT_NE(screen, nullptr);
        frames(2);
        ASSERT_TRUE(arrivePage(1, players(1, 20)));
        takeAll(7);
        const std::string twice = "answered twice";
        LADDER_ResponseLadderRankingByName found;
        found.setPlayerId(kOwnId);
        found.setGroupId(3);
        if (c.searched) screen->onClickFindPlayerButton(nullptr);
        const int32_t search = c.searched ? searchSerial() : -1;
        if (c.what == twice) {
            found.setRanking(records::ladderRows(players(12, 1)));
            ASSERT_TRUE(arriveFor(found, search));
            ASSERT_EQ(screen->getSelectedGroup(), 2);
            screen->onClickGroupListItem(rows(screen->getGroupList())[1]);
            frames(2);
            ASSERT_TRUE(arrivePage(1, players(1, 20)));
        }
        DynArray<DynArray<signed char> > ranking(1);
        ArenaRankRow far;
        far.ranking = 2130640639;
        const std::string whole = records::writeString(far.rows());
        ranking[0] = records::bytesOf(c.keep == 0 ? whole : whole.substr(0, c.keep));
        found.setRanking(ranking);
        found.setSerial(search);
        EXPECT_FALSE(screen->netProtocolCallback(&found));
        EXPECT_EQ(screen->getSelectedGroup(), 0);
        EXPECT_EQ(screen->getRankList()->getItemCount(), 20);
        EXPECT_EQ(screen->getFindIndex(), -1);
        screen->onClickExitButton(nullptr);
        frames(40);
    }
}

// Pages are taken as they were asked for: the next asked rows from the last shown rank.
TEST_F(KPvpLadderRankLayerTest, APageNotAskedForOrNotGoingOnFromTheShownRowsIsLeftAlone) {
    struct Case {
        const char* what;
        int first;
        int n;
        int taken;  // rows shown after it
    };
    for (const Case& c : {Case{"from rank 1 again", 1, 20, 20}, Case{"a gap", 41, 20, 20},
                          Case{"the one asked", 21, 20, 40}, Case{"longer than asked", 21, 30, 40}}) {
        SCOPED_TRACE(c.what);
        Screen* screen = openQuiet();
        ASSERT_NE(screen, nullptr);
        frames(2);
        ASSERT_TRUE(arrivePage(1, players(1, 20)));
        LADDER_ResponseLadderRanking early;
        page(early, 1, players(21, 20));
        EXPECT_FALSE(screen->netProtocolCallback(&early)) << "not asked for yet";
        drag(screen->getRankList(), 500);
        ASSERT_EQ(screen->getRequestedRows(), 40);
        LADDER_ResponseLadderRanking message;
        page(message, 1, players(c.first, c.n));
        EXPECT_EQ(screen->netProtocolCallback(&message), c.taken > 20);
        ASSERT_EQ(screen->getRankList()->getItemCount(), c.taken);
        std::vector<int> ids;
        for (engine::Node* row : rows(screen->getRankList())) ids.push_back(row->getTag() - 7000);
        for (int i = 0; i < c.taken; ++i) EXPECT_EQ(ids[static_cast<size_t>(i)], i + 1);
        screen->onClickExitButton(nullptr);
        frames(40);
        takeAll(7);
    }
}

// The rows are kept by rank whatever the pages hold: a page goes where its ranks fall inside the
// range it answers, and a range still missing is asked for again once the list reaches it.
TEST_F(KPvpLadderRankLayerTest, PagesInAnyOrderKeepEveryRowAndAGapIsAskedForAgain) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> pages;  // the ranks of the pages after the first, each one asked
        std::vector<int> begins;              // the page requests after the first
        int rows;
    };
    auto ranks = [](int first, int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(first + i);
        return out;
    };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"in order", {ranks(21, 20), ranks(41, 20)}, {20, 40}, 60},
        {"broken mid-way", {join(ranks(21, 4), ranks(30, 16)), ranks(25, 20), ranks(45, 20)}, {20, 24, 44}, 64},
        {"out of step", {ranks(31, 20), ranks(21, 20), ranks(41, 20)}, {20, 20, 40}, 60},
        {"out of rank order", {join(ranks(31, 10), ranks(21, 10)), ranks(41, 20)}, {20, 40}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen* screen = openQuiet();
        ASSERT_NE(screen, nullptr);
        frames(2);
        ASSERT_EQ(takeAll(7).size(), 1u);
        ASSERT_TRUE(arrivePage(1, players(1, 20)));
        std::vector<int> begins;
        for (const std::vector<int>& page : c.pages) {
            // Scrolled on until the next page is asked for.
            std::vector<peer::GameTestMessage> asked;
            for (int tries = 0; tries < 8 && asked.empty(); ++tries) {
                drag(screen->getRankList(), 500);
                asked = takeAll(7);
            }
            ASSERT_EQ(asked.size(), 1u);
            begins.push_back(asked[0].as<LADDER_RequestLadderRanking>()->getBegin());
            std::vector<ArenaRankRow> rows;
            for (int rank : page) rows.push_back(players(rank, 1).front());
            ASSERT_TRUE(arrivePage(1, rows));
            // The first page again, after the later ones: nobody asked, nothing lost.
            LADDER_ResponseLadderRanking again;
            this->page(again, 1, players(1, 20));
            EXPECT_FALSE(screen->netProtocolCallback(&again));
        }
        EXPECT_EQ(begins, c.begins);
        std::vector<int> ids;
        for (engine::Node* row : this->rows(screen->getRankList())) ids.push_back(row->getTag() - 7000);
        EXPECT_EQ(ids, ranks(1, c.rows));
        EXPECT_FALSE(screen->isListComplete());
        screen->onClickExitButton(nullptr);
        frames(40);
        takeAll(7);
    }
}

// The searches are answered in the order sent: each answer goes to its own search, and only the
// answer to the latest moves the screen; an earlier one still tells the role's own rank.
TEST_F(KPvpLadderRankLayerTest, TwoSearchesOutAreEachAnsweredByTheirOwnReply) {
    struct Answer {
        int wireGroup;  // 0: the search failed
        int rank;       // 0: nobody found
        bool own;
    };
    struct Case {
        const char* what;
        Answer first;  // to the search for the role's name on entry
        Answer second;  // to the search for another name
        int selected;
        int findIndex;
        std::string ownLine;
        std::string notice;
    };
    const Case cases[] = {
        {"both found", {2, 8, true}, {3, 12, false}, 2, 11, u8"我的排名: 不属于该组别", ""},
        {"the entry search unanswered", {0, 0, false}, {3, 12, false}, 2, 11, u8"我的排名: 不属于该组别", ""},
        {"the other player not ranked", {2, 8, true}, {1, 0, false}, 0, -1, u8"我的排名: 不属于该组别",
         u8"疾风未能进入排行榜!"},
        {"the role found in the group shown", {1, 8, true}, {1, 12, false}, 0, 11, u8"我的排名: 8", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        Screen* screen = open();
        ASSERT_NE(screen, nullptr);
        const int32_t entry = searchSerial();
        screen->getSearchBox()->setText(u8"疾风");
        screen->onClickFindPlayerButton(nullptr);
        const int32_t other = searchSerial();
        ASSERT_EQ(screen->getSearchesOut(), 2);
        for (const auto& [a, serial] : {std::make_pair(c.first, entry), std::make_pair(c.second, other)}) {
            if (a.wireGroup == 0) {
                qorErrProtocol failed;
                failed.setMainType(qorErrProtocol::kMainType);
                failed.setSubType(qorErrProtocol::kSubOverTime);
                failed.setErrMainType(102);
                failed.setErrSubType(15);
                failed.setSerial(serial);
                EXPECT_FALSE(screen->netProtocolCallback(&failed));
                continue;
            }
            LADDER_ResponseLadderRankingByName found;
            found.setGroupId(static_cast<signed char>(a.wireGroup));
            found.setRanking(a.rank > 0 ? records::ladderRows(players(a.rank, 1, a.own ? a.rank : -1))
                                        : DynArray<DynArray<signed char> >(0));
            found.setSerial(serial);
            EXPECT_TRUE(screen->netProtocolCallback(&found));
        }
        EXPECT_EQ(screen->getSearchesOut(), 0);
        EXPECT_EQ(screen->getSelectedGroup(), c.selected);
        EXPECT_EQ(screen->getFindIndex(), c.findIndex);
        EXPECT_EQ(screen->getOwnRank(), c.first.own ? c.first.rank : -1);
        EXPECT_EQ(ownLine(screen->getOwnStrip()), c.ownLine);
        EXPECT_EQ(notice(), c.notice);
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        screen->onClickExitButton(nullptr);
        frames(40);
        takeAll(15);
        takeAll(7);
    }
}

// A search's answer or failure that comes after its screen was closed and opened again is
// nobody's: the new screen's own search for the role's name is still out, and takes its own.
TEST_F(KPvpLadderRankLayerTest, ASearchAnsweredAfterItsScreenClosedAndReopenedIsNotTakenByTheNewOne) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    const int32_t closed = searchSerial();
    screen->onClickExitButton(nullptr);
    frames(40);
    screen = open();
    ASSERT_NE(screen, nullptr);
    const int32_t reopened = searchSerial();
    ASSERT_NE(closed, reopened);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();

    LADDER_ResponseLadderRankingByName late;
    late.setGroupId(3);
    late.setRanking(records::ladderRows(players(12, 1)));
    ASSERT_TRUE(arriveFor(late, closed));
    qorErrProtocol failed;
    failed.setMainType(qorErrProtocol::kMainType);
    failed.setSubType(qorErrProtocol::kSubOverTime);
    failed.setErrMainType(102);
    failed.setErrSubType(15);
    failed.setSerial(closed);
    EXPECT_FALSE(screen->netProtocolCallback(&failed));
    EXPECT_EQ(screen->getSelectedGroup(), 0);
    EXPECT_EQ(screen->getFindIndex(), -1);
    EXPECT_EQ(screen->getSearchesOut(), 1);
    EXPECT_EQ(notice(), "");

    LADDER_ResponseLadderRankingByName own;
    own.setGroupId(2);
    own.setRanking(records::ladderRows(players(57, 1, 57)));
    ASSERT_TRUE(arriveFor(own, reopened));
    EXPECT_EQ(screen->getSearchesOut(), 0);
    EXPECT_EQ(screen->getSelectedGroup(), 1);
    EXPECT_EQ(screen->getOwnRank(), 57);
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
}

// A highlight matches the whole row index: rank 0x1000001 is not rank 1, and no rank is "none".
TEST_F(KPvpLadderRankLayerTest, AHighlightMatchesTheWholeRankOnly) {
    engine::Node* root = engine::Node::create();
    ASSERT_NE(root, nullptr);
    qorFontSetting font;
    font.setFontType(qorUtil::getFontNameChinese());
    std::vector<int> ranks = {1, 0x1000001, 0, -1, std::numeric_limits<int>::min()};
    for (int rank : ranks) {
        engine::Node* row = KRankFrame::createRow(rank, 0, {"x"}, {50, 40, 150}, font, engine::ObjectCallback());
        ASSERT_NE(row, nullptr);
        row->setTag(rank);
        root->addChild(row);
    }
    struct Case {
        int index;
        std::vector<int> shown;  // the ranks of the highlighted rows
    };
    for (const Case& c : {Case{0, {1}}, Case{0x1000000, {0x1000001}}, Case{-1, {}}, Case{5, {}}}) {
        SCOPED_TRACE(c.index);
        KRankFrame::setHighlight(root, c.index);
        std::vector<int> shown;
        std::vector<engine::Node*> marks;
        KUi::findNodesByType(root, KRankFrame::kTypeHighlight, marks);
        for (engine::Node* mark : marks) {
            if (mark->isVisible()) shown.push_back(mark->getParent()->getTag());
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(KPvpLadderRankLayerTest, Picture) {
    Screen* screen = openQuiet();
    ASSERT_NE(screen, nullptr);
    screen->onClickFindPlayerButton(nullptr);
    const int32_t search = searchSerial();
    LADDER_ResponseLadderRankingByName found;
    found.setPlayerId(kOwnId);
    found.setGroupId(2);
    found.setRanking(records::ladderRows(players(5, 1, 5)));
    ASSERT_TRUE(arriveFor(found, search));
    frames(2);
    ASSERT_TRUE(arrivePage(2, players(1, 20, 5)));
    // The notice of the first search (nobody of the role's name) has risen and faded.
    frames(300);
    EXPECT_EQ(highlighted(screen), std::vector<int>{4});
    picture("ladder_rank");
}

}  // namespace
}  // namespace ranktest
