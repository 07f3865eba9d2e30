// The offline sweep dialog on the engine clock: choosing the runs, a started
// sweep counting down to the finished view, a sweep picked up again from the
// server's time left, the quick finish's fee and confirmation, stopping, the
// reward closing the dialog, the edges of the stamina list and of a zero run
// time, and touches outside the dialog.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "ui/copy/CommonCopyFixture.h"

namespace copytest {
namespace {

// Plays the server for the sweep dialog: each test delivers messages by hand, presses the dialog's
// buttons and looks at its state, labels and the requests sent. The dialog moves from choosing
// runs to the count-down and on to the finished view, and those moves follow the server's messages
// and the passing time, not the button presses. The helpers build the messages and open the screen
// either through the sweep button or with a sweep already under way. Many labels and buttons are
// refreshed on a frame, so tests run one or two frames between an event and the check.
class xpCommonCopyHangTest : public CommonCopyFixture {
  protected:
    // The screen with copy 1 picked and the sweep button pressed: 107/23 asked.
    xpCommonCopy* openForSweep() {
        xpCommonCopy* copies = openWithChapters();
        // A screen that did not open is handed on as null, and each test asserts on it before
        // going further.
        if (copies == nullptr) return nullptr;
        pick(copies, 1);
        copies->getHangButton()->activate();
        const auto asked = sent(107, 23);
        EXPECT_TRUE(asked.has_value());
        if (asked.has_value()) {
            EXPECT_EQ(asked->as<COMMONCOPY_GetHangCommonCopyInfo>()->getCopyId(), packed(1, 1));
        }
        return copies;
    }
    // Entry i of the list is the stamina cost of run i + 1, so its length is also the highest
    // number of runs. perRun is in seconds.
    void deliverInfo(const std::vector<short>& fatigues, int perRun) {
        COMMONCOPY_SendHangCommonCopyInfo info;
        info.setCopyId(packed(1, 1));
        info.setNeedFatigues(records::arrayOf<short>(fatigues));
        info.setPerNeedTime(perRun);
        deliver(info);
    }
    // The flag that starts and ends a sweep: 1 begins the count-down for the runs chosen, 0 closes
    // the dialog.
    void deliverHang(bool hang) {
        COMMONCOPY_UpdateHangCommonCopyState state;
        state.setHangGame(hang ? 1 : 0);
        deliver(state);
    }
    // cd is in seconds. With doing at 0 it is the time left and the dialog counts down; with 1 the
    // sweep is over and cd is shown as its time. The stamina is fixed at 18.
    void deliverLast(int runs, int cd, int perRun, int doing) {
        COMMONCOPY_SendLastHangCommonCopyInfo last;
        last.setHangNum(static_cast<short>(runs));
        last.setNeedFatigue(18);
        last.setCdTime(cd);
        last.setPerNeedTime(perRun);
        last.setIsDoing(static_cast<signed char>(doing));
        deliver(last);
    }
    // The screen opened with a sweep under way (107/30 with those figures); its dialog.
    xpCommonCopyHang* openWithSweep(int runs, int cd, int perRun) {
        manager()->pushLayerAtOnce(xpCommonCopy::kName, 0, true);
        xpCommonCopy* copies = screen();
        if (copies == nullptr) return nullptr;
        // The list must arrive first with its sweep flag set, since the figures that follow open
        // the dialog only while a sweep is marked as under way.
        deliverList({firstChapter()}, true);
        deliverLast(runs, cd, perRun, 0);
        return copies->getHang();
    }
    // Goes through the button and not the handler, so a disabled button or the end of the list
    // acts as it would for a player.
    static void plus(xpCommonCopyHang* hang, int times = 1) {
        for (int i = 0; i < times; ++i) hang->getPlusButton()->activate();
    }
    static std::string title(xpCommonCopyHang* hang) { return hang->getTitleLabel()->getString(); }
    // The count-downs jump the manual clock by minutes: the link's silence check stays off, and
    // the busy spinner of the unanswered requests goes before a tap.
    void SetUp() override {
        CommonCopyFixture::SetUp();
        net()->getNetSocketConnection()->getConnection()->setCheckOvertiemFlag(false);
    }
    static void tapOutside() {
        // Called before each tap, as a spinner still on screen would take the touch and the dialog
        // would not see it.
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        tap(10, 10);
    }
};

TEST_F(xpCommonCopyHangTest, AStartedSweepCountsDownToTheFinishedView) {
    xpCommonCopy* copies = openForSweep();
    ASSERT_NE(copies, nullptr);
    xpCommonCopyHang* hang = copies->getHang();
    // The dialog object exists as soon as the screen does, but it joins the scene when the
    // server's figures arrive. Its parent therefore tells whether it is open.
    EXPECT_EQ(hang->getParent(), nullptr);
    deliverInfo({6, 6, 7}, 600);
    ASSERT_EQ(hang->getParent(), copies);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kSetUp);
    frames(1);
    EXPECT_FALSE(copies->getEnterButton()->isEnabled());
    EXPECT_FALSE(copies->getHangButton()->isEnabled());
    EXPECT_TRUE(hang->getStartButton()->isVisible());
    // With 0 runs chosen there is nothing to start, so the button shows but stays disabled.
    EXPECT_FALSE(hang->getStartButton()->isEnabled());
    // Minus at 0 keeps 0.
    hang->getMinusButton()->activate();
    EXPECT_EQ(hang->getCount(), 0);
    plus(hang, 3);
    frames(1);
    EXPECT_EQ(hang->getCount(), 3);
    // Three runs of 600 s are 1800 s, half an hour; their stamina is 6 + 6 + 7 = 19.
    EXPECT_STREQ(hang->getTimeLabel()->getString(), "00:30:00");
    EXPECT_STREQ(hang->getStaminaLabel()->getString(), "19");
    EXPECT_TRUE(hang->getStartButton()->isEnabled());
    // The list ends at three runs: no fourth, and no notice.
    takeNotices();
    plus(hang);
    EXPECT_EQ(hang->getCount(), 3);
    EXPECT_TRUE(takeNotices().empty());

    hang->getStartButton()->activate();
    const auto start = sent(107, 26);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->as<COMMONCOPY_HangCommonCopy>()->getCopyId(), packed(1, 1));
    EXPECT_EQ(start->as<COMMONCOPY_HangCommonCopy>()->getHangNum(), 3);
    // Only the server's word starts the count-down.
    frames(1);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kSetUp);
    // Stands for the server's answer to the start request, and is what moves the dialog to the
    // count-down.
    deliverHang(true);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kRunning);
    EXPECT_TRUE(hang->getQuickButton()->isVisible());
    EXPECT_TRUE(hang->getFinishButton()->isVisible());
    EXPECT_FALSE(hang->getPlusButton()->isEnabled());
    // 1800 s less 700 s leaves 1100 s. One run of 600 s is done by then, so the title names the
    // second on the next frame.
    frames(1, 700.0f);
    EXPECT_EQ(hang->getRemainTime(), 1100);
    frames(1);
    EXPECT_EQ(title(hang), u8"副本扫荡中．．．(第2次)");
    EXPECT_NEAR(hang->getRemainTime(), 1100, 1);
    // Touches outside do not close a running sweep.
    tapOutside();
    EXPECT_EQ(hang->getParent(), copies);
    // 1200 s is more than the 1100 s left. Overshooting the end must lead to the finished view and
    // not to a negative time.
    frames(1, 1200.0f);
    frames(1);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kFinished);
    frames(1);
    EXPECT_EQ(title(hang), u8"副本扫荡结束");
    // The finished view shows the whole sweep, 3 runs and 30 minutes, and not what was left of it.
    EXPECT_STREQ(hang->getCountLabel()->getString(), "3");
    EXPECT_STREQ(hang->getTimeLabel()->getString(), "00:30:00");
    EXPECT_STREQ(hang->getTimeCaption()->getString(), u8"扫荡耗时");
    EXPECT_STREQ(hang->getStaminaCaption()->getString(), u8"所耗体力");
    EXPECT_TRUE(hang->getRewardButton()->isVisible());

    // The reward, and the server's end of the sweep closes the dialog.
    hang->getRewardButton()->activate();
    ASSERT_TRUE(sent(107, 29).has_value());
    // Pressing the reward button sends the request; it is this message that takes the dialog off
    // the screen.
    deliverHang(false);
    EXPECT_EQ(hang->getParent(), nullptr);
    frames(1);
    EXPECT_TRUE(copies->getEnterButton()->isEnabled());
}

TEST_F(xpCommonCopyHangTest, AStaminaShortOfTheNextRunKeepsTheCountWithANotice) {
    xpCommonCopy* copies = openForSweep();
    ASSERT_NE(copies, nullptr);
    // 12 pays for exactly two runs at 6 each. The third would bring the total to 18.
    TOVRA::Role::shareRole()->m_nFatigue = 12;
    deliverInfo({6, 6, 6}, 60);
    xpCommonCopyHang* hang = copies->getHang();
    plus(hang, 2);
    // Empties the earlier notices, so the one checked below must come from the refused press.
    takeNotices();
    plus(hang);
    // Here the refusal comes with a notice, while pressing plus at the end of the list is silent.
    EXPECT_EQ(hang->getCount(), 2);
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{u8"当前体力值不足!"}));
    // Outside the dialog while nothing runs: it closes.
    frames(30);
    tapOutside();
    EXPECT_EQ(hang->getParent(), nullptr);
}

TEST_F(xpCommonCopyHangTest, ASweepAtTheOpeningResumesFromTheServersTimeLeft) {
    manager()->pushLayerAtOnce(xpCommonCopy::kName, 0, true);
    xpCommonCopy* copies = screen();
    ASSERT_NE(copies, nullptr);
    deliverList({firstChapter()}, true);
    // Three runs of 600 s are 1800 s in all; 1000 s left means 800 s are spent, which falls in the
    // second run.
    deliverLast(3, 1000, 600, 0);
    xpCommonCopyHang* hang = copies->getHang();
    ASSERT_EQ(hang->getParent(), copies);
    frames(1);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kRunning);
    frames(1);
    EXPECT_EQ(title(hang), u8"副本扫荡中．．．(第2次)");
    EXPECT_NEAR(hang->getRemainTime(), 1000, 1);
    frames(1, 100.0f);
    EXPECT_NEAR(hang->getRemainTime(), 900, 1);
    // The server's own stamina figure is shown, since no list of costs was delivered in this case.
    EXPECT_STREQ(hang->getStaminaLabel()->getString(), "18");

    // Quick: 250 s left at 2 diamonds per started minute is 10 diamonds; OK sends 107/28.
    COMMONCOPY_SendQuickOverHangCopyNeedFee fee;
    fee.setClearUnit(60);
    fee.setClearFee(2);
    deliver(fee);
    // Brings the 900 s left down to 250 s, which is four full minutes and part of a fifth: 5 * 2 =
    // 10 diamonds.
    frames(1, 650.0f);
    ASSERT_NEAR(hang->getRemainTime(), 250, 1);
    // Clears older boxes, so the one popped next is the quick finish's own.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    hang->getQuickButton()->activate();
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), u8"是否花费10钻石快速扫荡?");
    EXPECT_EQ(box->getShowType(), 65539);
    EXPECT_EQ(box->getListener(), hang);
    (box->getListener()->*box->getSelector())(3);
    EXPECT_TRUE(nothingSent(107, 28));
    (box->getListener()->*box->getSelector())(2);
    EXPECT_TRUE(sent(107, 28).has_value());
    // The server's success resets the times: the finished view on the next frame.
    COMMONCOPY_CommonCopyResult done;
    done.setResult(1);
    done.setOperation(28);
    done.setMsg(u8"扫荡完成");
    deliver(done);
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{u8"扫荡完成"}));
    frames(1);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kFinished);

    // Newer figures of a sweep under way: the count-down again, from their time left.
    deliverLast(2, 300, 600, 0);
    frames(2);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kRunning);
    EXPECT_NEAR(hang->getRemainTime(), 300, 1);
}

// A later message replaces both the time left and the moment it counts from. Had the old moment
// stayed, the 500 s already spent would come off the new 500 s and end the sweep at once.
TEST_F(xpCommonCopyHangTest, ASecondTimeLeftDuringTheSweepCountsFromItsOwnMoment) {
    xpCommonCopyHang* hang = openWithSweep(2, 1000, 500);
    ASSERT_NE(hang, nullptr);
    frames(2);
    ASSERT_EQ(hang->getState(), xpCommonCopyHang::kRunning);
    frames(1, 500.0f);
    ASSERT_NEAR(hang->getRemainTime(), 500, 1);
    deliverLast(2, 500, 500, 0);
    frames(1);
    EXPECT_NEAR(hang->getRemainTime(), 500, 1) << "the time already spent is not taken off again";
    frames(1, 200.0f);
    EXPECT_NEAR(hang->getRemainTime(), 300, 1);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kRunning);
}

TEST_F(xpCommonCopyHangTest, HostileFiguresGiveNoNegativeRunOrFeeAndNoQuickFinishTheyCannotPay) {
    // More time left than three runs of 600 s take: still the first run.
    xpCommonCopyHang* hang = openWithSweep(3, INT_MAX, 600);
    ASSERT_NE(hang, nullptr);
    frames(3);
    ASSERT_EQ(hang->getState(), xpCommonCopyHang::kRunning);
    EXPECT_EQ(title(hang), u8"副本扫荡中．．．(第1次)");
    // The price is the number of started units times the fee. With unit 1 and fee 2 it passes
    // INT32_MAX; with unit INT_MAX one started unit costs 7. Two negative figures matter because
    // their signs cancel: -30 and -1 would otherwise give a positive price.
    const struct Case {
        const char* what;
        int unit, feePerUnit;
        const char* offer;  // null: no box
    } cases[] = {
        {"a negative unit", -1, INT_MAX, nullptr},
        {"a negative fee", 60, -2, nullptr},
        {"a fee past INT32_MAX", 1, 2, nullptr},
        {"two negative figures", -30, -1, nullptr},
        {"unit 0 gives no price", 0, 5, nullptr},
        {"a fee of 0", 60, 0, nullptr},
        {"a fee that fits", INT_MAX, 7, u8"是否花费7钻石快速扫荡?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COMMONCOPY_SendQuickOverHangCopyNeedFee fee;
        fee.setClearUnit(c.unit);
        fee.setClearFee(c.feePerUnit);
        deliver(fee);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        // Calls the handler directly, so each case reaches the price calculation whatever the
        // state of the button.
        hang->onClickQucik(nullptr);
        CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox();
        if (c.offer == nullptr) {
            EXPECT_EQ(box, nullptr);
        } else {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->getMsg(), c.offer);
        }
    }
}

TEST_F(xpCommonCopyHangTest, AFinishedSweepAtTheOpeningShowsTheServersTime) {
    manager()->pushLayerAtOnce(xpCommonCopy::kName, 0, true);
    xpCommonCopy* copies = screen();
    ASSERT_NE(copies, nullptr);
    deliverList({firstChapter()}, true);
    // The last argument marks the sweep as finished, so 1000 is the time it took: 16 minutes and
    // 40 seconds, not the 30 minutes that three full runs would take.
    deliverLast(3, 1000, 600, 1);
    xpCommonCopyHang* hang = copies->getHang();
    frames(2);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kFinished);
    EXPECT_EQ(xpCommonCopyShareData::sharedXpCommonCopyShareData()->m_nHangTime, 1000);
    EXPECT_STREQ(hang->getTimeLabel()->getString(), "00:16:40");
    // Without a sweep under way the last sweep's figures do not open the dialog.
    xpCommonCopyShareData::sharedXpCommonCopyShareData()->m_bHangGame = 0;
    deliverLast(3, 1000, 600, 1);
    EXPECT_EQ(hang->getParent(), nullptr);
}

TEST_F(xpCommonCopyHangTest, StoppingLocksItsButtonsAndAsksTheServer) {
    xpCommonCopy* copies = openForSweep();
    ASSERT_NE(copies, nullptr);
    deliverInfo({5, 5}, 600);
    xpCommonCopyHang* hang = copies->getHang();
    plus(hang, 2);
    // The start button is not pressed here: the server's flag alone begins the count-down with the
    // two runs chosen.
    deliverHang(true);
    frames(2);
    hang->getFinishButton()->activate();
    // Both buttons lock in the press itself, without waiting for a frame, so a second press cannot
    // send another request.
    EXPECT_FALSE(hang->getFinishButton()->isEnabled());
    EXPECT_FALSE(hang->getQuickButton()->isEnabled());
    EXPECT_TRUE(sent(107, 27).has_value());
    // A refusal keeps the count-down going.
    COMMONCOPY_CommonCopyResult refused;
    // Result 0 for operation 27 is a refusal. The dialog must not have gone to the finished view
    // on the strength of its own request.
    refused.setResult(0);
    refused.setOperation(27);
    deliver(refused);
    frames(1);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kRunning);
}

TEST_F(xpCommonCopyHangTest, RunsThatTakeNoTimeAndTheEndOfTheStaminaListCrashNothing) {
    xpCommonCopy* copies = openForSweep();
    ASSERT_NE(copies, nullptr);
    // One run that takes 0 s: the list ends after a single entry, and any division by the run time
    // would be a division by zero.
    deliverInfo({4}, 0);
    xpCommonCopyHang* hang = copies->getHang();
    plus(hang, 3);
    EXPECT_EQ(hang->getCount(), 1);
    // With one run chosen the next cost lies past the end of the list, which gives 0 instead of an
    // invalid read. The cost of the runs chosen so far is still 4.
    EXPECT_EQ(hang->getNeedTiLi(1), 0);
    EXPECT_EQ(hang->getConsumeTiLi(1), 4);
    deliverHang(true);
    EXPECT_EQ(hang->getCurRuningCount(), 1);
    // A sweep of 0 s in all has nothing to count down and goes straight on to the finished view.
    frames(3);
    EXPECT_EQ(hang->getState(), xpCommonCopyHang::kFinished);
    // An empty list: no run can be chosen.
    deliverInfo({}, 600);
    plus(hang);
    EXPECT_EQ(hang->getCount(), 0);
}

TEST_F(xpCommonCopyHangTest, AQuickBoxStillUpWhenTheScreenClosesAnswersNobody) {
    xpCommonCopy* copies = openForSweep();
    ASSERT_NE(copies, nullptr);
    deliverInfo({5}, 600);
    xpCommonCopyHang* hang = copies->getHang();
    plus(hang);
    deliverHang(true);
    COMMONCOPY_SendQuickOverHangCopyNeedFee fee;
    fee.setClearUnit(60);
    fee.setClearFee(2);
    deliver(fee);
    frames(2);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    hang->getQuickButton()->activate();
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    // The test holds the box itself, so its listener can still be read after the screen is gone.
    box->retain();
    EXPECT_EQ(box->getListener(), hang);
    manager()->popLayerAtOnce(xpCommonCopy::kName, false);
    // Frees what the closed screen left in the pool, the dialog included, so a listener still set
    // would now point to freed memory.
    engine::PoolManager::drainMainPool();
    frames(2);
    EXPECT_EQ(screen(), nullptr);
    // The dialog must take itself off the box on its way out; otherwise answering the box would
    // call into an object that no longer exists.
    EXPECT_EQ(box->getListener(), nullptr);
    box->release();
}

TEST_F(xpCommonCopyHangTest, PicturesOfTheDialog) {
    renderFrames();
    xpCommonCopy* copies = openForSweep();
    ASSERT_NE(copies, nullptr);
    // Four costs but three runs chosen, so the picture shows a count below the limit: 18 stamina
    // and 30 minutes.
    deliverInfo({6, 6, 6, 8}, 600);
    xpCommonCopyHang* hang = copies->getHang();
    plus(hang, 3);
    frames(40);
    snapshot("common-copy-sweep-setup");
    deliverHang(true);
    frames(1, 10.0f);
    frames(5);
    // Nobody answers the requests in this test, so the spinner is closed by hand to keep it out of
    // the picture.
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    snapshot("common-copy-sweep-running");
    // Stopped by the server's leave: the finished view with the whole sweep's figures.
    COMMONCOPY_CommonCopyResult stopped;
    // Result 1 for operation 27 accepts the stop and leads to the finished view, where a result of
    // 0 would keep the count-down going.
    stopped.setResult(1);
    stopped.setOperation(27);
    deliver(stopped);
    frames(5);
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    snapshot("common-copy-sweep-finished");
}

}  // namespace
}  // namespace copytest
