// The adventure hall's task page and its cards: a card by its task's state,
// type, quality and award, the list filling the cards, running tasks that
// finish by themselves, the automatic request when the refresh countdown runs
// out, the card and refresh buttons with their questions, and the award
// notices that fly one after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MaoXianFixture.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/speAction/qorSpeFlySprite.h"

namespace guildtest {
namespace {

// Sends task lists, task info and awards into the open hall and reads the outcome off the page and
// its four cards. SetUp() takes the opening requests but answers only the task info, so a test can
// look at the page before its first list. After that listArrives() fills the cards, frames() moves
// the countdowns and flights on, and taps come back as messages read with sent(), in some cases
// after a question box is answered.
class xpGuildMaoXianTaskTest : public MaoXianFixture {
  protected:
    void SetUp() override {
        MaoXianFixture::SetUp();
        m_pHall = openHall(false);
        // A fatal failure in SetUp() keeps the test body from running, so the bodies use the hall
        // and its page without checking them for null.
        ASSERT_NE(m_pHall, nullptr);
        m_pPage = m_pHall->getTaskPage();
        // The last value, 20, is the price that the refresh question quotes later, and the 5 is
        // the daily number shown before any list has come.
        auto info = taskInfo(1, 1000, 5, 6, 20);
        ASSERT_TRUE(arrives(*info, 32, 49));
    }
    // The list as the answer of the page's last request for it.
    bool listArrives(const std::vector<TaskRow>& rows, int remain = 4, int total = 5,
                     int refreshTime = 3600) {
        auto list = taskList(rows, remain, total, refreshTime);
        return arrives(*list, 32, 51);
    }
    xpGuildMaoXianTaskDesc* card(int index) const { return m_pPage->getCard(index); }
    // The first sprite under the node that shows the picture.
    static engine::Sprite* picture(engine::Node* node, const char* path) {
        // The search goes depth first and tries the node before its children. A node that is no
        // sprite casts to null, which showsPicture() answers with false, but the node passed in
        // must not be null itself.
        if (showsPicture(dynamic_cast<engine::Sprite*>(node), path))
            return dynamic_cast<engine::Sprite*>(node);
        for (engine::Node* child : node->getChildren()) {
            if (engine::Sprite* found = picture(child, path)) return found;
        }
        return nullptr;
    }
    // The notices flying on the root layer.
    std::vector<qorSpeFlySprite*> notices() const {
        // Only direct children of the root are looked at, in child order; the award test takes the
        // last one as the newest.
        std::vector<qorSpeFlySprite*> out;
        for (engine::Node* child : root()->getChildren()) {
            if (auto* notice = dynamic_cast<qorSpeFlySprite*>(child)) out.push_back(notice);
        }
        return out;
    }
    // Each text becomes one entry of the reply and later one notice, so a reply with two texts
    // adds two flights to the queue.
    bool award(const std::vector<std::string>& texts) {
        COMMUNITY_AwardCommunityTaskOk reply;
        DynArray<std::string> items(static_cast<int>(texts.size()));
        for (size_t i = 0; i < texts.size(); ++i) items[static_cast<int>(i)] = texts[i];
        reply.setRewardItems(items);
        return arrives(reply);
    }

    // Neither pointer owns its object. A test that closes the hall sets both to null.
    xpGuildMaoXian* m_pHall = nullptr;
    xpGuildMaoXianTask* m_pPage = nullptr;
};

TEST_F(xpGuildMaoXianTaskTest, ACardShowsItsTaskByStateTypeQualityAndAward) {
    const struct {
        const char* what;
        // The values follow the field order of TaskRow, and those left out keep their defaults.
        // {11, 1, 2, 2, 0, 60, 20, 1, 500} is task 11 of type 1 and quality 2, doubled and on
        // offer, with 60 seconds, contribution 20 and 500 of award kind 1, hence "20x2" and
        // "500x2".
        TaskRow task;
        const char* line1;
        const char* line2;
        const char* caption;
        // The number in the file name is not the type: type 1 shows picture 02, type 2 shows 01
        // and type 4 shows 06.
        const char* typePicture;  // null: none
        bool number;              // the quality number shown
        // The badge goes by the multiple: 2 shows picture 01 and 5 shows 04. A multiple of 1 has
        // none, and neither has the 6 of the finished row.
        const char* badge;        // null: none
        // Both lines take the colour of the quality; quality 0 falls back to plain white.
        engine::Color3 colour;
    } cases[] = {
        {"offered, twice the award",
         {11, 1, 2, 2, 0, 60, 20, 1, 500},
         u8"贡献度:20x2",
         u8"经验值:500x2",
         u8"接受",
         "ui/guild/n_gonghui8_02.png",
         true,
         "ui/guild/n_gonghui22_01.png",
         {2, 242, 2}},
        {"offered once",
         {12, 2, 1, 1, 0, 60, 15, 2, 80},
         u8"贡献度:15x1",
         u8"历练值:80x1",
         u8"接受",
         "ui/guild/n_gonghui8_01.png",
         true,
         nullptr,
         {254, 254, 254}},
        {"five times the faith",
         {13, 6, 5, 5, 0, 60, 5, 3, 9},
         u8"贡献度:5x5",
         u8"信仰值:9x5",
         u8"接受",
         "ui/guild/n_gonghui8_05.png",
         true,
         "ui/guild/n_gonghui22_04.png",
         {255, 153, 0}},
        {"running",
         {14, 3, 3, 1, 1, 75},
         u8"任务耗时",
         "00:01:14",
         u8"立即完成",
         "ui/guild/n_gonghui8_03.png",
         true,
         nullptr,
         {0, 138, 255}},
        {"finished",
         {15, 4, 4, 6, 2},
         "",
         u8"任务完成",
         u8"领取奖励",
         "ui/guild/n_gonghui8_06.png",
         true,
         nullptr,
         {239, 19, 255}},
        {"a state of no step",
         {16, 5, 1, 1, 7},
         "",
         "",
         "",
         "ui/guild/n_gonghui8_04.png",
         true,
         nullptr,
         {254, 254, 254}},
        {"type, quality and award kind outside their tables",
         {17, 9, 0, 1, 0, 60, 10, 7, 100},
         u8"贡献度:10x1",
         ":100x1",
         u8"接受",
         nullptr,
         false,
         nullptr,
         {255, 255, 255}},
    };
    // Every case refills the same first card, so whatever the task before it showed must be gone,
    // such as the number label in the last row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(listArrives({c.task}));
        // Half a second leaves the running row 74.5 of its 75 seconds, shown in whole seconds as
        // 00:01:14.
        frames(1, 0.5f);
        xpGuildMaoXianTaskDesc* shown = card(0);
        EXPECT_EQ(shown->getTask().taskId, c.task.id);
        EXPECT_EQ(stringOf(shown->getLine1Label()), c.line1);
        EXPECT_EQ(stringOf(shown->getLine2Label()), c.line2);
        EXPECT_EQ(shown->getLine1Label()->getColor(), c.colour);
        EXPECT_EQ(shown->getLine2Label()->getColor(), c.colour);
        EXPECT_TRUE(shows(shown->getButton(), c.caption)) << c.caption;
        engine::Sprite* type = nullptr;
        // All six pictures are tried, not just the expected one, so a wrong picture is found and a
        // row that expects none fails if there is one.
        for (int t = 1; t <= 6 && type == nullptr; ++t) {
            type = picture(shown, ("ui/guild/n_gonghui8_0" + std::to_string(t) + ".png").c_str());
        }
        EXPECT_EQ(type != nullptr, c.typePicture != nullptr);
        if (c.typePicture != nullptr) {
            EXPECT_TRUE(showsPicture(type, c.typePicture));
        }
        if (c.number) {
            ASSERT_NE(shown->getQualityLabel(), nullptr);
            EXPECT_EQ(stringOf(shown->getQualityLabel()), std::to_string(c.task.quality));
            EXPECT_EQ(shown->getQualityLabel()->getGlyphQuads().size(), 1u) << "the font has the digit";
        } else {
            EXPECT_EQ(shown->getQualityLabel(), nullptr);
        }
        bool badge = false;
        for (int b = 1; b <= 4; ++b) {
            badge = badge || picture(shown, ("ui/guild/n_gonghui22_0" + std::to_string(b) + ".png").c_str());
        }
        EXPECT_EQ(badge, c.badge != nullptr);
        if (c.badge != nullptr) {
            // The loop above accepts a badge anywhere on the card; this one asks for the right
            // badge beneath the type picture. Every row with a badge also names a type picture, so
            // type is set here.
            EXPECT_NE(picture(type, c.badge), nullptr);
        }
    }
}

TEST_F(xpGuildMaoXianTaskTest, TheListFillsTheCardsFromTheFirstAndSetsTheRefreshButton) {
    EXPECT_TRUE(m_pPage->getRefreshButton()->isEnabled()) << "until the first list";
    EXPECT_EQ(card(0)->getChildrenCount(), 0u) << "a card never filled shows nothing";
    frames(1);
    // The total of 5 comes from the task info answered in SetUp(); the tasks left stay 0 until a
    // list brings them.
    EXPECT_EQ(stringOf(m_pPage->getCountLabel()), u8"今日剩余冒险任务:0/5") << "the hall's number per day";
    EXPECT_EQ(stringOf(m_pPage->getRefreshTimeLabel()), "00:00:00");

    ASSERT_TRUE(listArrives({{1, 1, 1, 1, 1}, {2, 1, 1, 1, 2}, {3, 1, 1, 1, 1}}, 4, 5));
    EXPECT_FALSE(m_pPage->getRefreshButton()->isEnabled()) << "every task accepted or finished";
    frames(1);
    EXPECT_EQ(stringOf(m_pPage->getCountLabel()), u8"今日剩余冒险任务:4/5");
    ASSERT_TRUE(listArrives({{4}, {5, 1, 1, 1, 2}}));
    EXPECT_TRUE(m_pPage->getRefreshButton()->isEnabled()) << "one is offered";
    // The second list has two rows, so the third card is not touched and still shows task 3 of the
    // first list.
    const int shown[] = {4, 5, 3};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(card(i)->getTask().taskId, shown[i]) << i;
    EXPECT_EQ(card(3)->getChildrenCount(), 0u);

    // Five tasks fill the four cards; arrays of unequal lengths give the shortest.
    ASSERT_TRUE(listArrives({{6}, {7}, {8}, {9}, {10}}));
    // Tasks 6 to 9 take the four cards, and task 10 finds none.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(card(i)->getTask().taskId, 6 + i) << i;
    auto uneven = taskList({{20}, {21}, {22}});
    // Two contributions against three entries in every other array: only two rows are whole, so
    // the third card keeps task 8.
    DynArray<int> contributes(2);
    contributes[0] = 1;
    contributes[1] = 2;
    uneven->setContribute(contributes);
    ASSERT_TRUE(arrives(*uneven));
    EXPECT_EQ(card(1)->getTask().taskId, 21);
    EXPECT_EQ(card(2)->getTask().taskId, 8) << "the third row is not whole";
}

TEST_F(xpGuildMaoXianTaskTest, ARunningTaskCountsDownAndFinishesByItself) {
    // The first task is running with 0 seconds left, the second with 5.
    ASSERT_TRUE(listArrives({{1, 1, 1, 1, 1, 0}, {2, 1, 1, 1, 1, 5}}));
    frames(1);
    EXPECT_EQ(card(0)->getTask().state, xpGuildMaoXianTaskDesc::kStateFinished) << "no time left";
    EXPECT_EQ(stringOf(card(0)->getLine2Label()), u8"任务完成");
    EXPECT_TRUE(shows(card(0)->getButton(), u8"领取奖励"));
    // The frames run so far have used a little of the five seconds, so three more leave just under
    // two, which shows as 1.
    frames(1, 3.0f);
    EXPECT_EQ(stringOf(card(1)->getLine2Label()), "00:00:01") << "whole seconds left";
    frames(1, 2.0f);
    EXPECT_EQ(stringOf(card(1)->getLine2Label()), u8"任务完成");
    EXPECT_TRUE(nothingSent(32, 51)) << "without the server";
}

TEST_F(xpGuildMaoXianTaskTest, TheCountdownAsksForTheListOnceWhenItRunsOut) {
    // The page counts three seconds more than the reply gives and asks once less than a whole
    // second is left: 10 + 3 - 11.9 = 1.1 is still quiet, and 0.2 later 0.9 counts as 0. The
    // negative time counts as 0, so 0 + 3 - 1.9 = 1.1 behaves the same.
    const struct {
        int refreshTime;
        float quiet;  // seconds without a request (the time plus 3 less a whole second)
    } cases[] = {{10, 11.9f}, {-5, 1.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refreshTime);
        // A new list starts the countdown again and allows one more request, which lets the second
        // case run on the same page.
        ASSERT_TRUE(listArrives({{1}}, 4, 5, c.refreshTime));
        frames(1, c.quiet);
        EXPECT_TRUE(nothingSent(32, 51));
        EXPECT_EQ(m_pPage->getRefreshRemain(), 1);
        frames(1, 0.2f);
        EXPECT_TRUE(sent(32, 51).has_value());
        EXPECT_EQ(stringOf(m_pPage->getRefreshTimeLabel()), "00:00:00");
        frames(3, 1.0f);
        EXPECT_TRUE(nothingSent(32, 51)) << "once per list";
    }
    // A long time reads as hours, minutes and seconds.
    ASSERT_TRUE(listArrives({{1}}, 4, 5, 3600));
    // 3600 + 3 - 1.5 = 3601.5 seconds, shown as 01:00:01.
    frames(1, 1.5f);
    EXPECT_EQ(stringOf(m_pPage->getRefreshTimeLabel()), "01:00:01");
}

TEST_F(xpGuildMaoXianTaskTest, CardButtonsAcceptFinishForDiamondsAndTakeTheAward) {
    // One task in each state: 31 is offered, 32 is running with a price of 15 to finish it, and 33
    // is finished.
    auto list = taskList({{31, 1, 1, 1, 0}, {32, 1, 1, 1, 1, 600, 10, 1, 100, 15}, {33, 1, 1, 1, 2}});
    ASSERT_TRUE(arrives(*list, 32, 51));
    const struct {
        int card;
        signed char sub;
        int taskId;
    } presses[] = {{0, 58, 31}, {2, 60, 33}};
    for (const auto& p : presses) {
        tapOn(card(p.card)->getButton());
        auto asked = sent(32, p.sub);
        ASSERT_TRUE(asked.has_value()) << int(p.sub);
        // The two requests are different message classes, so the sub type decides which one to
        // read the task id from.
        const int id = p.sub == 58 ? asked->as<COMMUNITY_AcceptCommunityTask>()->getTaskId()
                                   : asked->as<COMMUNITY_AwardCommunityTask>()->getTaskId();
        EXPECT_EQ(id, p.taskId);
        EXPECT_EQ(card(0)->getTask().state, 0) << "the card waits for the next list";
        // The same list comes back as the answer to the press. It leaves the cards as they were
        // and ends the wait for the answer, so the next tap gets through.
        ASSERT_TRUE(arrives(*list, 32, p.sub));
    }

    // Finishing now asks first; the answer finishes the task asked about.
    tapOn(card(1)->getButton());
    CQNotifyMsg* box = takeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), u8"是否花费15钻石立即完成?");
    EXPECT_EQ(box->getShowType(), 0x10003);
    box->answer(kNotifyAnswerCancel);
    EXPECT_TRUE(nothingSent(32, 59));
    tapOn(card(1)->getButton());
    box = takeBox();
    ASSERT_NE(box, nullptr);
    // Another list arrives before the box is answered, so the test holds a reference to keep the
    // box alive until then.
    box->retain();
    // The second card now holds task 40. The request must still name 32, the task the question was
    // asked about, and not whatever the card shows when the answer comes.
    auto refilled = taskList({{31}, {40, 1, 1, 1, 1}});
    ASSERT_TRUE(arrives(*refilled));
    box->answer(kNotifyAnswerOk);
    box->release();
    auto finished = sent(32, 59);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->as<COMMUNITY_FinishCommunityTask>()->getTaskId(), 32);
}

TEST_F(xpGuildMaoXianTaskTest, RefreshingAsksItsPrice) {
    ASSERT_TRUE(listArrives({{1}}));
    tapOn(m_pPage->getRefreshButton());
    CQNotifyMsg* box = takeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), u8"是否花费20钻石刷新任务?");
    EXPECT_EQ(box->getShowType(), 0x10003);
    // Closing the box without a choice counts as a refusal, just like Cancel on the finish
    // question.
    box->answer(kNotifyAnswerClose);
    EXPECT_TRUE(nothingSent(32, 53));
    m_pPage->onShuaXin(nullptr);
    takeBox()->answer(kNotifyAnswerOk);
    EXPECT_TRUE(sent(32, 53).has_value());
    // Nothing offered: the button is off.
    auto accepted = taskList({{1, 1, 1, 1, 1}});
    // The list comes this time as the answer to the refresh request, and it sets the button in the
    // same way.
    ASSERT_TRUE(arrives(*accepted, 32, 53));
    // This has to be a tap, since calling the handler directly would pass by the disabled button.
    tapOn(m_pPage->getRefreshButton());
    EXPECT_EQ(takeBox(), nullptr);
}

TEST_F(xpGuildMaoXianTaskTest, AwardNoticesFlyOneAfterTheOther) {
    ASSERT_TRUE(award({u8"经验值+500"}));
    // The first notice is still in the air, so both of these texts wait. The colour tags set the
    // style only and are not part of the text looked for below.
    ASSERT_TRUE(award({u8"<cff0000>贡献度+20</c>", u8"历练值+80"}));
    frames(1);
    std::vector<qorSpeFlySprite*> flying = notices();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_TRUE(shows(flying[0], u8"经验值+500"));
    EXPECT_EQ(flying[0]->getPositionX(), 480);
    EXPECT_GT(flying[0]->getPositionY(), 320) << "rising from the window's centre";
    EXPECT_EQ(m_pPage->getWaitingRewardCount(), 2u);
    // The end of one flight starts the next, which takes one text from the queue and leaves one
    // waiting.
    EXPECT_TRUE(framesUntil([&] { return notices().size() == 1 && shows(notices()[0], u8"贡献度+20"); }));
    EXPECT_EQ(m_pPage->getWaitingRewardCount(), 1u);

    // A tab switch cuts the waiting texts and the flight short; the next award flies at once.
    m_pHall->onClickDownXuanShang(nullptr);
    EXPECT_FALSE(m_pPage->isRewardShowing());
    EXPECT_EQ(m_pPage->getWaitingRewardCount(), 0u);
    // The notice itself is not removed. Without an end target its landing no longer reports to the
    // page, so it cannot start another flight.
    EXPECT_EQ(notices()[0]->getEndTarget(), nullptr);
    m_pHall->onClickDownTask(nullptr);
    ASSERT_TRUE(award({u8"信仰值+60"}));
    frames(1);
    // The notice cut short may still be flying, so the new one is looked for at the back.
    EXPECT_TRUE(shows(notices().back(), u8"信仰值+60"));

    // The hall closed mid-flight (it fades out, then leaves): the notice flies on and calls nobody.
    qorSpeFlySprite* last = notices().back();
    EXPECT_EQ(last->getEndTarget(), m_pPage);
    m_pHall->onClose(nullptr);
    // The page goes with the hall during the frames below, so the pointers are dropped before
    // then.
    m_pHall = nullptr;
    m_pPage = nullptr;
    // The target turns null when the page goes, which is what keeps the landing from calling a
    // page that no longer exists.
    ASSERT_TRUE(framesUntil([&] { return last->getEndTarget() == nullptr; }));
    const std::vector<qorSpeFlySprite*> still = notices();
    EXPECT_NE(std::find(still.begin(), still.end(), last), still.end()) << "still in the air";
    // Even with nobody to report to, the notice ends its flight and leaves the root layer by
    // itself.
    EXPECT_TRUE(framesUntil([&] { return notices().empty(); }));
}

}  // namespace
}  // namespace guildtest
