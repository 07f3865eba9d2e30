// The arena screen against the loopback game server: opened from the heads-up
// button 304 it asks for the standing, the challengers, the reports and the
// rank rewards; the rank of the standing brings its own rewards; reports add
// rows; challenging, replaying, clearing the cool-down, buying tries, taking
// the award and the settlement notice; and its pictures at 960 and 1136 wide.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Surface.h"
#include "qor/base/qorBattleReport.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "support/scene/HostileTexts.h"
#include "ui/activity/JUpnDownArrow.h"
#include "ui/copy/xpCopyEntranceEliteBuy.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/pvp/KPvpArenaChallengeLayer.h"
#include "ui/pvp/PvpFixture.h"
#include "ui/task/DailyScreenFixture.h"

namespace pvptest {
namespace {

using records::ArenaChallengerRecord;
using records::ArenaReportRecord;
using Screen = KPvpArenaChallengeLayer;

// Drives the arena screen through its handlers and through messages from the game server, then
// checks its labels and rows and the requests it sends. open() brings the screen up through the
// heads-up layer, arrive() delivers a message, and sent() or nothingSent() looks at what went out.
// The status in KPvpVsAni ties the tests together: a challenge or replay raises it to 1, and while
// it is not 0 new challenges, new lists and the settlement wait. Many results show only on the
// next frame, hence the frames(1) between a message and its check.
class KPvpArenaChallengeLayerTest : public PvpFixture {
  protected:
    // The role values set here are what the own panel shows later (name, gold 1500, power 4100),
    // so changing one means changing the expected texts too. The screen's name is unregistered
    // first, so that the creator registered here is the one used.
    void SetUp() override {
        PvpFixture::SetUp();
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->m_bFirstGuideDone = 1;
        role->m_strName = String(u8"勇者");
        role->setJob(0);
        role->m_nGold = 1500;
        role->m_nDiamond = 80;
        role->m_nPower = 4100;
        role->setLevel(30);
        m_pHud = dailytest::openHud();
        manager()->unRegisterLayerCeateFunc(Screen::kName);
        manager()->registerLayerCreateFunc(Screen::kName, &qorCreateLayer<Screen>);
    }
    // The role, the stored battle report and the versus status are shared by the whole process and
    // outlive the test. Left set, a status of 1 would block the challenges of the next test, and
    // an old report would break the checks for nullptr.
    void TearDown() override {
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->m_bFirstGuideDone = 0;
        role->m_strName = String();
        qorSharedData::sharedData()->setBattleReport(nullptr);
        KPvpVsAni::setStop();
        PvpFixture::TearDown();
    }
    // Opens the screen as the heads-up button 304 does.
    Screen* open() {
        // The handler is called directly with a bare node that carries only the button's tag. The
        // layer is not expected to be there at once, so frames run until the manager knows it.
        engine::Node* item = engine::Node::create();
        item->setTag(304);
        m_pHud->onMenuHandle(item);
        EXPECT_TRUE(framesUntil([&] { return manager()->getLayer(Screen::kName) != nullptr; }));
        return dynamic_cast<Screen*>(manager()->getLayer(Screen::kName));
    }
    // Ids count up from firstId and rankings from 50, while the names count from 1: index 1 is id
    // 7002, ranking 51, "对手2". Only the first row can take another name. The jobs go 0, 4, 8, 12
    // and then 0 again. A failed ASSERT in here leaves only this helper, and the calling test goes
    // on.
    void challengers(int n, int firstId = 7001, const std::string& firstName = "") {
        std::vector<ArenaChallengerRecord> players;
        for (int i = 0; i < n; ++i) {
            ArenaChallengerRecord player;
            player.id = firstId + i;
            player.ranking = 50 + i;
            player.name = i == 0 && !firstName.empty() ? firstName : u8"对手" + std::to_string(i + 1);
            player.job = (i * 4) % 16;
            players.push_back(player);
        }
        ARENA_UpdateArenaChallenge message;
        fill(message, players);
        ASSERT_TRUE(arrive(message));
        // The screen takes up a new list on a frame, so one is run before the caller counts rows.
        frames(1);
    }
    void reports(int first, int n) {
        ARENA_NotifyArenaReport message;
        fill(message, numbered(first, n), textsOf(first, n));
        ASSERT_TRUE(arrive(message));
    }
    // Collects the texts of a whole subtree, a node's own before those of its children, in child
    // order. Empty texts are left out and duplicates kept; a null node gives an empty list. Tests
    // that compare the complete result depend on this order.
    static std::vector<std::string> allTexts(engine::Node* node) {
        std::vector<std::string> out;
        if (node == nullptr) return out;
        const std::string own = textOf(node);
        if (!own.empty()) out.push_back(own);
        for (engine::Node* child : node->getChildren()) {
            for (const std::string& text : allTexts(child)) out.push_back(text);
        }
        return out;
    }
    // A label has to match in full: "57" would not find "我的排行：57".
    static bool shows(engine::Node* node, const std::string& text) {
        for (const std::string& one : allTexts(node)) {
            if (one == text) return true;
        }
        return false;
    }
    // Gives nullptr past the end of the list. The click handler takes a null sender and sends
    // nothing, so a missing row shows up as a missing request. The index must not be negative, as
    // only the upper end is checked.
    engine::MenuItem* challengeButton(Screen* screen, int index) {
        KUiMenuItems* buttons = screen->getChallengerButtons();
        return index < buttons->getItemCount() ? static_cast<engine::MenuItem*>(buttons->objectAtIndex(index))
                                                : nullptr;
    }

    dailytest::BadgeHud* m_pHud = nullptr;
};

TEST_F(KPvpArenaChallengeLayerTest, OpeningAsksForItsFourRepliesAndTheRankBringsItsOwnRewards) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    // The reward request is the last of the four, so once it is here the order of all of them can
    // be compared below.
    auto first = sent(101, 25);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->as<ARENA_RequestRankingReward>()->getRanking(), 0) << "a fresh record";
    EXPECT_EQ(requests(), (std::vector<int>{1, 18, 3, 25}));
    frames(2);
    EXPECT_FALSE(m_pHud->isVisible()) << "the heads-up layer stays hidden";

    ARENA_UpdatePlayerArenaDetail detail;
    PvpFixture::detail(detail, 57);
    // Emptied so that the next reward request can only come from the rank that arrives now.
    drainRequests();
    ASSERT_TRUE(arrive(detail));
    auto again = sent(101, 25);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->as<ARENA_RequestRankingReward>()->getRanking(), 57);
    // Rank 57 differed from the 0 asked for at the opening and so brought a second request. The
    // same 57 again changes nothing and must stay silent.
    ASSERT_TRUE(arrive(detail));
    EXPECT_TRUE(nothingSent(101, 25)) << "the same rank asks once";

    ARENA_UpdateRankingReward reward;
    reward.setRanking(57);
    // The rewards are told apart only by position: 1200 goes to the gold label, 30 to the faith
    // label and 8 to the token label.
    reward.setRewards(records::arrayOf(std::vector<int>{1200, 30, 8}));
    ASSERT_TRUE(arrive(reward));
    frames(1);
    EXPECT_EQ(std::string(screen->getGoldLabel()->getString()), "1200");
    EXPECT_EQ(std::string(screen->getFaithLabel()->getString()), "30");
    EXPECT_EQ(std::string(screen->getTokenLabel()->getString()), "8");
    EXPECT_EQ(std::string(screen->getTriesLabel()->getString()), u8"今日可用挑战次数：5");
    EXPECT_EQ(std::string(screen->getCountdownLabel()->getString()), "01:00:00");
    engine::Node* own = screen->getFrame()->getChildByTag(Screen::kTagOwnPanel);
    // The rank comes from the server's detail, while the power, name and gold come from the role
    // filled in SetUp.
    EXPECT_TRUE(shows(own, u8"我的排行：57"));
    EXPECT_TRUE(shows(own, u8"战力：4100"));
    EXPECT_TRUE(shows(own, u8"勇者"));
    EXPECT_TRUE(shows(own, "1500"));
}

TEST_F(KPvpArenaChallengeLayerTest, AReportNoticeAddsOneRowPerReportAndAsksForTheStandingAgain) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    // The opening has already asked for the standing (1), so without this the check for a new
    // request could be met by the old one.
    drainRequests();
    reports(1, 3);
    EXPECT_EQ(screen->getReportList()->getNodeCount(), 3);
    EXPECT_EQ(screen->getReportButtons()->getItemCount(), 3);
    EXPECT_TRUE(sent(101, 1).has_value());
    EXPECT_TRUE(shows(screen->getReportList(), u8"战报1"));
    EXPECT_TRUE(shows(screen->getReportList(), u8"查看"));
    // Beyond ten the oldest rows go with their view buttons.
    reports(11, 8);
    // 3 rows and 8 more make 11, one above the limit of ten. A batch lists its newest report
    // first, so the oldest of the first batch is report 3, and that is the row that goes.
    EXPECT_EQ(screen->getReportList()->getNodeCount(), 10);
    EXPECT_EQ(screen->getReportButtons()->getItemCount(), 10);
    EXPECT_FALSE(shows(screen->getReportList(), u8"战报3"));
    EXPECT_TRUE(shows(screen->getReportList(), u8"战报11"));
}

// A challenger's name is the server's: it is cut before its row lays it out,
// so a hostile one builds about what an ordinary one does.
TEST_F(KPvpArenaChallengeLayerTest, AHostileChallengerNameIsCutBeforeLayout) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    challengers(4);
    // Measured with four ordinary rows on screen. The loop changes only the first name, so any
    // growth beyond these figures is caused by that name alone.
    const int usualNodes = scenesupport::countNodes(screen);
    const double usualArea = scenesupport::labelArea(screen);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        challengers(4, 7001, hostile.text);
        // The hostile name is shortened, not refused: its row is still there, and each new list
        // replaces the last one instead of adding to it.
        EXPECT_EQ(screen->getChallengerButtons()->getItemCount(), 4);
        EXPECT_LT(scenesupport::countNodes(screen) - usualNodes, 120);
        EXPECT_LT(scenesupport::labelArea(screen) - usualArea, 300000);
    }
}

TEST_F(KPvpArenaChallengeLayerTest, AChallengeGoesOutOnceAndAnErrorClearsTheStatus) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    challengers(5);
    ASSERT_EQ(screen->getChallengerList()->getNodeCount(), 5);
    EXPECT_TRUE(shows(screen->getChallengerList(), "NO.50"));
    drainRequests();
    screen->onClickChallengeBtn(challengeButton(screen, 1));
    auto challenge = sent(101, 9);
    ASSERT_TRUE(challenge.has_value());
    EXPECT_EQ(challenge->as<ARENA_ArenaChallenge>()->getChallengedPlayerId(), 7002);
    // The status goes up with the request, before any reply, and that is what holds back the next
    // click.
    EXPECT_EQ(KPvpVsAni::getStatus(), 1);
    EXPECT_EQ(KPvpVsAni::getDstName(), u8"对手2");
    EXPECT_EQ(KPvpVsAni::getSrcName(), u8"勇者");
    // Another row is clicked on purpose: the block covers the whole list, not just the button
    // already used.
    screen->onClickChallengeBtn(challengeButton(screen, 2));
    EXPECT_TRUE(nothingSent(101, 9)) << "one at a time";
    // A new list waits while the status is not 0.
    challengers(4);
    EXPECT_EQ(screen->getChallengerList()->getNodeCount(), 5);

    // An error reply to the challenge (101, 9) sets the status back to 0. The list of four that
    // arrived meanwhile is then shown on the next frame without being sent again.
    failure(2, 101, 9);
    EXPECT_EQ(KPvpVsAni::getStatus(), 0);
    EXPECT_FALSE(screen->isTouchGuarded());
    frames(1);
    EXPECT_EQ(screen->getChallengerList()->getNodeCount(), 4);

    // A negative id, an index outside the list and a null sender send nothing.
    challengers(2, -5);
    // The ids start at -5, so this row's id is negative.
    screen->onClickChallengeBtn(challengeButton(screen, 0));
    engine::Node* outside = engine::Node::create();
    // The list holds two challengers, so tag 7 points past its end.
    outside->setTag(7);
    screen->onClickChallengeBtn(outside);
    screen->onClickChallengeBtn(nullptr);
    // One check covers the three clicks above; had any of them gone through, the status would also
    // be 1.
    EXPECT_TRUE(nothingSent(101, 9));
    EXPECT_EQ(KPvpVsAni::getStatus(), 0);
}

TEST_F(KPvpArenaChallengeLayerTest, TheViewButtonStoresTheBattleAndOpensTheBattleScreen) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    ArenaReportRecord bad;
    bad.srcId = -1;
    ArenaReportRecord good;
    // The length is given because the data begins with a zero byte: built from the bare literal,
    // the string would end there and be empty.
    good.battle = std::string("\0\0\0\1\7\0\0\0\6\0\1\0\0\0\0", 15);
    ARENA_NotifyArenaReport message;
    fill(message, {good, bad}, {u8"胜", u8"无主"});
    ASSERT_TRUE(arrive(message));
    ASSERT_EQ(screen->getReportButtons()->getItemCount(), 2);
    // The rows go oldest first: the second report of the batch is the first row.
    screen->onClickPlaybackReport(screen->getReportButtons()->objectAtIndex(0));
    EXPECT_EQ(qorSharedData::sharedData()->getBattleReport(), nullptr) << "no replay without a challenger";
    EXPECT_EQ(KPvpVsAni::getStatus(), 0);
    // The good report came first in the batch and is therefore the second row. This click shows
    // that the refused one before it left nothing blocked.
    screen->onClickPlaybackReport(screen->getReportButtons()->objectAtIndex(1));
    qorBattleReport* stored = qorSharedData::sharedData()->getBattleReport();
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored->getBattleInit(), nullptr);
    EXPECT_EQ(KPvpVsAni::getStatus(), 1);
    EXPECT_EQ(KPvpVsAni::getDstName(), u8"铁壁");
    // Only the queue is looked at: the battle screen has been asked for, with the report stored
    // and the status set beforehand.
    EXPECT_EQ(queued(), (std::vector<std::string>{"push qorBattleUI"}));
}

TEST_F(KPvpArenaChallengeLayerTest, AReportWhoseBattleDoesNotReadOpensNothing) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* what;
        std::string battle;
    };
    // The cut case is the first 6 bytes of the 15 that open a battle in the test above. All three
    // must fail before anything is stored or the status is raised, or the buttons would stay
    // blocked with no battle to free them.
    for (const Case& c : {Case{"empty", ""}, Case{"cut", std::string("\0\0\0\1\7\0", 6)},
                          Case{"no battle", std::string(12, '\x7f')}}) {
        SCOPED_TRACE(c.what);
        ArenaReportRecord report;
        report.battle = c.battle;
        ARENA_NotifyArenaReport message;
        fill(message, {report}, {u8"败"});
        ASSERT_TRUE(arrive(message));
        // The notice of the case before would otherwise satisfy the check below.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        KUiMenuItems* buttons = screen->getReportButtons();
        // The rows of earlier cases stay in the list, and the newest report is the last row, so
        // the last button belongs to this case.
        screen->onClickPlaybackReport(buttons->objectAtIndex(buttons->getItemCount() - 1));
        EXPECT_EQ(qorSharedData::sharedData()->getBattleReport(), nullptr);
        EXPECT_EQ(KPvpVsAni::getStatus(), 0) << "the buttons stay free";
        EXPECT_TRUE(queued().empty()) << "no battle screen";
        EXPECT_EQ(notice(), u8"战报无法回放");
    }
}

TEST_F(KPvpArenaChallengeLayerTest, ClearingTheCoolDownAsksAtItsPriceAndGuardsUntilTheUpdate) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    frames(1);
    EXPECT_FALSE(screen->getResetCdButton()->isEnabled()) << "no cool-down";
    ARENA_UpdateArenaCD cd;
    cd.setCdTime(61);
    cd.setCdCold(1);
    cd.setClearFeeUnit(60);
    cd.setClearFee(5);
    ASSERT_TRUE(arrive(cd));
    frames(1);
    EXPECT_TRUE(screen->getResetCdButton()->isEnabled());
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    screen->onClickResetCdButton(nullptr);
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    // The price counts each started unit: 61 seconds at 60 a unit are 2 units, and 2 times 5 makes
    // 10 diamonds.
    EXPECT_EQ(box->getMsg(), u8"花费10钻石立即消除冷却时间");
    EXPECT_EQ(box->getShowType(), 65539);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    drainRequests();
    // The dialog's answer is passed in directly: 1 sends nothing, 2 confirms.
    screen->onResumeFromConfirmResetCd(1);
    EXPECT_TRUE(nothingSent(101, 23)) << "not confirmed";
    screen->onResumeFromConfirmResetCd(2);
    EXPECT_TRUE(sent(101, 23).has_value());
    EXPECT_TRUE(screen->isTouchGuarded());
    // The guard went up with the request, so a second click must not open the dialog and pay
    // twice. The box was cleared above, so any message found here would be new.
    screen->onClickResetCdButton(nullptr);
    EXPECT_EQ(NotifyManager::shareNotifyManager()->frontNotifyMsg(), nullptr) << "guarded";
    // The server's update lowers the guard as it arrives; the button turns off only on the
    // following frame.
    cd.setCdTime(0);
    cd.setCdCold(0);
    ASSERT_TRUE(arrive(cd));
    EXPECT_FALSE(screen->isTouchGuarded());
    frames(1);
    EXPECT_FALSE(screen->getResetCdButton()->isEnabled());
}

TEST_F(KPvpArenaChallengeLayerTest, ACoolDownWithoutAPriceOffersNoReset) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    frames(1);
    struct Case {
        const char* name;
        int unit, fee;
    };
    // Each case lacks one thing a price needs: a fee above 0 or a unit to count the time in. The
    // cool-down itself runs in all three, so the missing price is the only reason for no dialog.
    for (const Case& c : {Case{"a negative fee", 60, -15}, Case{"a fee of 0", 60, 0}, Case{"unit 0", 0, 5}}) {
        SCOPED_TRACE(c.name);
        ARENA_UpdateArenaCD cd;
        cd.setCdTime(61);
        cd.setCdCold(1);
        cd.setClearFeeUnit(c.unit);
        // The message holds the fee as a signed char, so a case's fee has to lie between -128 and
        // 127.
        cd.setClearFee(static_cast<signed char>(c.fee));
        ASSERT_TRUE(arrive(cd));
        frames(1);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        screen->onClickResetCdButton(nullptr);
        EXPECT_EQ(NotifyManager::shareNotifyManager()->frontNotifyMsg(), nullptr);
    }
}

TEST_F(KPvpArenaChallengeLayerTest, TheCoolDownShowsMinutesAndSecondsAndTheArrowsFollowTheList) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    ARENA_UpdateArenaCD cd;
    cd.setCdTime(61);
    cd.setCdCold(1);
    cd.setClearFeeUnit(60);
    cd.setClearFee(5);
    ASSERT_TRUE(arrive(cd));
    frames(1);
    engine::Node* node = screen->getFrame()->getChildByTag(Screen::kTagCdNode);
    // 61 seconds are 1 minute and 1 second. The whole list is compared, so an extra label or
    // another order fails too, and the colon is the full-width one.
    EXPECT_EQ(allTexts(node), (std::vector<std::string>{u8"挑战冷却时间：", u8"01：01"}));
    // Four challengers or fewer: no arrow; more, at the list's head: the down arrow only.
    challengers(4);
    EXPECT_FALSE(screen->getArrows()->getUpArrow()->isVisible());
    EXPECT_FALSE(screen->getArrows()->getDownArrow()->isVisible());
    challengers(6);
    frames(1);
    EXPECT_FALSE(screen->getArrows()->getUpArrow()->isVisible());
    EXPECT_TRUE(screen->getArrows()->getDownArrow()->isVisible());
}

TEST_F(KPvpArenaChallengeLayerTest, TheArenaDetailRebuildsTheReportRowsFromTheList) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    reports(1, 3);
    ASSERT_EQ(screen->getReportList()->getNodeCount(), 3);
    // The detail is sent unfilled: the rows must come from the reports already kept. Three rows
    // afterwards mean they were rebuilt, neither lost (0) nor added again (6).
    ARENA_ResponseArenaDetail detail;
    ASSERT_TRUE(arrive(detail));
    EXPECT_EQ(screen->getReportList()->getNodeCount(), 3);
    EXPECT_EQ(screen->getReportButtons()->getItemCount(), 3);
    EXPECT_TRUE(shows(screen->getReportList(), u8"战报3"));
}

TEST_F(KPvpArenaChallengeLayerTest, BuyingTriesOpensTheDialogAtTheChallengePriceAndSendsItsCount) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    ARENA_UpdatePlayerArenaDetail detail;
    PvpFixture::detail(detail, 57);
    ASSERT_TRUE(arrive(detail));
    screen->onClickBuyTimesButton(nullptr);
    xpCopyEntranceEliteBuy* dialog = nullptr;
    // The dialog is added as a child of the screen itself, not pushed as a layer, so it is looked
    // for among the children.
    for (engine::Node* child : screen->getChildren()) {
        if (auto* found = dynamic_cast<xpCopyEntranceEliteBuy*>(child)) dialog = found;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPrice(), 20);
    drainRequests();
    engine::Node* chosen = engine::Node::create();
    // The number of tries to buy travels as the sender's tag, so 3 here must come out as the
    // request's count.
    chosen->setTag(3);
    screen->onClickConfirmBuyButton(chosen);
    auto buy = sent(101, 24);
    ASSERT_TRUE(buy.has_value());
    EXPECT_EQ(buy->as<ARENA_BuyChallengeNum>()->getBuyNum(), 3);
}

TEST_F(KPvpArenaChallengeLayerTest, TheAwardIsTakenWhileItWaitsAndItsResultToastsGoldAndFaith) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    ARENA_UpdatePlayerArenaDetail detail;
    PvpFixture::detail(detail, 57, 0);
    ASSERT_TRUE(arrive(detail));
    frames(1);
    ASSERT_TRUE(screen->getAwardButton()->isEnabled());
    drainRequests();
    screen->onClickAcceptAwardBtn(screen->getAwardButton());
    EXPECT_TRUE(sent(101, 13).has_value());
    // The click turns the button off at once, which stops a second request in the same frame. The
    // next frame sets it from the award's state again, and that has not changed yet.
    EXPECT_FALSE(screen->getAwardButton()->isEnabled());
    frames(1);
    EXPECT_TRUE(screen->getAwardButton()->isEnabled()) << "while the award still waits";

    // The result toasts the gold (when above 0) and the faith (even at 0), not the diamonds.
    struct Case {
        int gold, faith;
        std::vector<std::string> lines;
    } cases[] = {
        {1200, 0, {u8"金币 +1200", u8"信仰 +0"}},
        {0, 30, {u8"信仰 +30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        ARENA_UpdateRankingReward reward;
        // The amounts toasted come from this message; the result sent below is left unfilled and
        // only sets off the toasts. The reward therefore has to arrive first.
        reward.setRewards(records::arrayOf(std::vector<int>{c.gold, c.faith, 8}));
        ASSERT_TRUE(arrive(reward));
        // Taken before the result arrives, so that texts with " +" already on screen are not
        // mistaken for toasts.
        const std::vector<std::string> before = allTexts(root());
        ARENA_ReceiveArenaRewardResult result;
        ASSERT_TRUE(arrive(result));
        std::vector<std::string> added;
        for (const std::string& text : allTexts(root())) {
            // A text absent before is taken each time it occurs. One that was there before is left
            // out altogether: with 1 before and 0 added, 1 < 0 + 1 is false. The toasts of one
            // case must therefore be gone before the next begins.
            if (text.find(" +") != std::string::npos &&
                std::count(before.begin(), before.end(), text) < std::count(added.begin(), added.end(), text) + 1)
                added.push_back(text);
        }
        EXPECT_EQ(added, c.lines);
        frames(240);  // the toasts go
    }
}

TEST_F(KPvpArenaChallengeLayerTest, TheSettlementClosesTheScreenOnlyOnceTheStatusIsBackToZero) {
    Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    challengers(2);
    screen->onClickChallengeBtn(challengeButton(screen, 0));
    ASSERT_EQ(KPvpVsAni::getStatus(), 1);
    ARENA_NotifyQuitArena quit;
    // The notice comes while a challenge is under way (status 1). The screen must remember it,
    // since it is not sent again once the status drops.
    ASSERT_TRUE(arrive(quit));
    frames(3);
    EXPECT_FALSE(screen->isExiting());
    EXPECT_FALSE(m_pHud->isVisible());
    KPvpVsAni::setStop();  // the battle screen went
    frames(1);
    EXPECT_TRUE(screen->isExiting());
    // Exiting starts on the first frame after the status drops, but the layer leaves the manager
    // later, and the heads-up layer is checked only after that.
    EXPECT_TRUE(framesUntil([&] { return manager()->getLayer(Screen::kName) == nullptr; }));
    EXPECT_TRUE(m_pHud->isVisible());
}

// The pictures: the standing, four challenger cards, report rows and the countdown.
class KPvpArenaPictureTest : public KPvpArenaChallengeLayerTest {};

TEST_F(KPvpArenaPictureTest, TheScreenAt960And1136) {
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    for (int width : {960, 1136}) {
        SCOPED_TRACE(width);
        // The frame, the design resolution and the size kept by qorUtil are set together, and
        // before open(), so that the screen is laid out for the new width.
        engine::Surface::getInstance()->setFrameSize(static_cast<float>(width), 640);
        engine::Surface::getInstance()->setDesignResolutionSize(static_cast<float>(width), 640);
        qorUtil::setWinSize(engine::Size(static_cast<float>(width), 640));
        Screen* screen = open();
        ASSERT_NE(screen, nullptr);
        ARENA_UpdatePlayerArenaDetail detail;
        PvpFixture::detail(detail, 57, 0, 5025);
        ASSERT_TRUE(arrive(detail));
        ARENA_UpdateRankingReward reward;
        reward.setRewards(records::arrayOf(std::vector<int>{1200, 30, 8}));
        ASSERT_TRUE(arrive(reward));
        ARENA_UpdateArenaCD cd;
        cd.setCdTime(61);
        cd.setCdCold(1);
        cd.setClearFeeUnit(60);
        cd.setClearFee(5);
        ASSERT_TRUE(arrive(cd));
        challengers(4);
        reports(1, 4);
        frames(2);
        EXPECT_EQ(screen->getChallengerList()->getNodeCount(), 4);
        picture("pvp_arena_" + std::to_string(width));
        // The screen has to go before the next width: open() looks it up by name and would
        // otherwise find the one laid out at 960.
        manager()->popLayerAtOnce(Screen::kName, false);
        frames(1);
    }
    // These sizes are shared and outlive the test, so they go back to 960 by 640 for the tests
    // that follow.
    engine::Surface::getInstance()->setFrameSize(960, 640);
    engine::Surface::getInstance()->setDesignResolutionSize(960, 640);
    qorUtil::setWinSize(engine::Size(960, 640));
}

}  // namespace
}  // namespace pvptest
