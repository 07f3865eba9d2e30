// The guild hall screen: opening through the screen manager and its first
// page, which replies it takes and which it passes on, the donation's
// booking, the replies that change the role or close the hall, leaving by
// its two buttons, its touches, and how it looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildHallFixture.h"
#include "engine/label/TtfLabel.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorScale2Sprite.h"

namespace guildtest {
namespace {

// Pushes server replies into an open hall and follows each one to the page's labels, the role's
// records in KGuildData and the screen manager's queue. What the hall does not take is counted by
// a PassedOn witness. Tests about touches work with points in the frame turned into world points,
// so they cover the layout as well. Closing has two stages, a layer that is gone from the manager
// at once and a fade that needs further frames, and the tests run those frames before going on.
class xpGuildYiShiTingTest : public GuildHallFixture {};

// A layer under the hall that counts the touches it gets.
class TouchWitness : public qorUiTouchLayer {
  public:
    // The new layer is handed to the autorelease pool, so the caller does not own it and has to
    // add it to a parent to keep it alive.
    static TouchWitness* create() {
        auto* witness = new TouchWitness();
        witness->init();
        witness->setTouchEnabled(true, true);
        witness->autorelease();
        return witness;
    }
    // Counts at the start of a touch, so a touch that never ends is noticed too. Returning true
    // claims the touch.
    bool touchBegan(engine::Touch* touch) override {
        (void)touch;
        ++m_nTouches;
        return true;
    }
    int m_nTouches = 0;
};

TEST_F(xpGuildYiShiTingTest, OpeningAsksOnceAndTheReplyDrawsTheInfoPage) {
    // The layer is made visible first; otherwise the check that the hall hides it could pass
    // without the hall doing anything.
    m_pHud->setVisible(true);
    xpGuildYiShiTing* hall = openHall(-1);
    ASSERT_NE(hall, nullptr);
    // A request found here would be a second one for the same page, as when both the opening and
    // the first tab ask.
    EXPECT_TRUE(nothingSent(32, 8)) << "asked once";
    xpGuildShareData* shared = xpGuildShareData::shareXpGuildShareData();
    EXPECT_EQ(shared->m_nCurTab, 0);
    EXPECT_EQ(shared->m_nCurPage, 1);
    EXPECT_FALSE(m_pHud->isVisible()) << "the heads-up layer hides while the hall is open";
    xpGuildYiShiTingContent* page = hall->getContent();
    EXPECT_TRUE(textsUnder(page->getPageBg()).empty()) << "nothing until the reply";

    COMMUNITY_EnterCommunityOk details;
    fillDetails(details, 1);
    ASSERT_TRUE(arrives(details));
    for (const char* line :
         {u8"青龙", u8"公会会长:boss", u8"公会人数:12/30", u8"公会等级:3级", u8"公会资金:500", u8"250／1000",
          u8"公会经验值只能通过公会成员完成【冒险任务】获取！", u8"修改宣言", u8"公会邮件", u8"退出公会"}) {
        EXPECT_TRUE(shows(page->getPageBg(), line)) << line;
    }
    ASSERT_NE(page->getDeclarationText(), nullptr);
    EXPECT_TRUE(shows(page->getDeclarationText(), u8"同心协力，共创辉煌"));
    EXPECT_EQ(page->getMoneyLabel()->getString(), std::string(u8"公会资金:500"));
    // The role's records follow the reply.
    EXPECT_EQ(KGuildData::getRoleGuildInfo().money, 500);
    // The hall was opened at position -1, so the 1 can only have come from the reply.
    EXPECT_EQ(KGuildData::getRoleMemberItemData().position, 1);
    EXPECT_EQ(KGuildData::getRoleMemberItemData().contribution, 40);
}

TEST_F(xpGuildYiShiTingTest, TheExperienceFillKeepsInsideItsBar) {
    // The full bar is 556 long and the fill is rounded down: 250 of 1000 gives 139, and 999 of
    // 1000 gives 555.4, so 555. Experience above the goal stops at 556. A goal of zero or less, or
    // experience of zero or less, gives no fill and must not divide by zero. The last case would
    // overflow if 556 times the experience were worked out in 32-bit integers.
    const struct {
        int experience, next;
        float length;  // 0: no fill
    } cases[] = {
        {250, 1000, 139}, {999, 1000, 555}, {1000, 1000, 556}, {3000, 1000, 556},    {0, 1000, 0},
        {5, 0, 0},        {5, -3, 0},       {-40, 100, 0},     {2147483647, 1, 556},
    };
    xpGuildYiShiTing* hall = openHall();
    ASSERT_NE(hall, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.experience) + " of " + std::to_string(c.next));
        // Every case redraws the page of the same open hall, so a fill left from the case before
        // would show up where none is expected, as with 0 of 1000 after a full bar.
        COMMUNITY_EnterCommunityOk details;
        fillDetails(details, 0, c.experience, c.next);
        ASSERT_TRUE(arrives(details));
        qorScale2Sprite* fill = hall->getContent()->getExperienceFill();
        if (c.length == 0) {
            EXPECT_EQ(fill, nullptr);
        } else {
            ASSERT_NE(fill, nullptr);
            EXPECT_EQ(fill->getContentSize().width, c.length);
        }
        frames(1);
    }
}

TEST_F(xpGuildYiShiTingTest, ItsRepliesAreTakenAndTheRestPassesOn) {
    xpGuildYiShiTing* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // Counts the messages of group 32 that get past the hall.
    auto* witness = klibtest::PassedOn::attach(32);
    // A member list on the info tab, a creation answer and a reset pass on.
    auto list = members({{7, "x"}});
    COMMUNITY_CreateCommunityOk join;
    COMMUNITY_ResetCommunityId reset;
    // The reset carries the role's own guild; one with guild 0 would close the hall instead.
    reset.setCommunityId(kGuild);
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(*list)));
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(join)));
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(reset)));
    // The reset goes in last and serves as the end mark: once it has been counted, the list and
    // the creation answer before it have been handled.
    const bool passed = framesUntil([&] { return witness->count(32, 74) == 1; });
    // The counts are copied and the witness detached before anything is asserted, because a
    // failing ASSERT leaves the test at once and would skip the detach.
    const int listsSeen = witness->count(32, 11);
    const int joinsSeen = witness->count(32, 32);
    witness->detach();
    ASSERT_TRUE(passed);
    EXPECT_EQ(listsSeen, 1) << "the info tab does nothing with it";
    EXPECT_EQ(joinsSeen, 1);
    EXPECT_NE(hall->getContent()->getMoneyLabel(), nullptr) << "the info page stays";
    EXPECT_EQ(hall->getContent()->getListFrame(), nullptr);
    // Nor does the approval tab; the member tab takes it.
    struct Case {
        int tab;
        int passed;
    };
    for (const Case& c : {Case{3, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.tab);
        if (c.tab == 3) showApplicants(hall, {});
        if (c.tab == 1) showMembers(hall, 1, {{7, "x"}});
        auto* later = klibtest::PassedOn::attach(32);
        auto again = members({{8, "y"}});
        ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(*again)));
        // The creation answer passes the hall, as shown above, so here it marks the end. Without
        // it, a count of 0 on the member tab could just mean that the list had not come yet.
        ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(join)));
        const bool came = framesUntil([&] { return later->count(32, 32) == 1; });
        const int seen = later->count(32, 11);
        later->detach();
        ASSERT_TRUE(came);
        EXPECT_EQ(seen, c.passed);
    }
}

TEST_F(xpGuildYiShiTingTest, ADonationIsBookedWithTheLastAmountAsked) {
    xpGuildYiShiTing* hall = openHall();
    ASSERT_NE(hall, nullptr);
    xpGuildYiShiTingContent* page = hall->getContent();
    // The amount is remembered when it is asked for, as the reply is sent without one. Each unit
    // adds 20 to the funds and 10 to the contribution: 5 units take 500 to 600 and 40 to 90.
    xpGuildYiShiTing::rCOMMUNITY_Contribute(5);
    ASSERT_TRUE(sent(32, 72).has_value());
    COMMUNITY_ContributeOk done;
    ASSERT_TRUE(arrives(done));
    EXPECT_EQ(page->getMoneyLabel()->getString(), std::string(u8"公会资金:600"));
    EXPECT_EQ(KGuildData::getRoleMemberItemData().contribution, 90);
    frames(1);
    EXPECT_TRUE(shows(hall->getList(), "90")) << "the tab list shows the contribution on the next frame";

    // On another tab only the records change; the next info page shows its own reply's funds.
    showMembers(hall, 1, {{7, "a"}});
    xpGuildYiShiTing::rCOMMUNITY_Contribute(2);
    ASSERT_TRUE(sent(32, 72).has_value());
    ASSERT_TRUE(arrives(done));
    // The info page's label went away with the page, so the booking has to skip it. The records
    // still move: 2 units take 600 to 640 and 90 to 110.
    EXPECT_EQ(page->getMoneyLabel(), nullptr);
    EXPECT_EQ(KGuildData::getRoleGuildInfo().money, 640);
    EXPECT_EQ(KGuildData::getRoleMemberItemData().contribution, 110);
    tapTab(hall, 0);
    ASSERT_TRUE(sent(32, 8).has_value());
    COMMUNITY_EnterCommunityOk details;
    fillDetails(details, 0);
    ASSERT_TRUE(arrives(details));
    // The reply's 500 replaces the 640 booked so far; it is not added to it.
    EXPECT_EQ(page->getMoneyLabel()->getString(), std::string(u8"公会资金:500"));
}

TEST_F(xpGuildYiShiTingTest, RepliesThatChangeTheRoleOrCloseTheHall) {
    xpGuildYiShiTing* hall = openHall();
    ASSERT_NE(hall, nullptr);
    xpGuildYiShiTingContent* page = hall->getContent();

    // A declaration while a list shows is kept, and no label is written.
    showMembers(hall, 1, {{7, "a"}}, 2, 3);
    COMMUNITY_ModifyDeclarationOk declared;
    declared.setDeclaration(u8"新的宣言");
    ASSERT_TRUE(arrives(declared));
    // The text is kept by the page although its label does not exist while a list shows, so the
    // reply must not write through a null label.
    EXPECT_EQ(page->getDeclaration(), u8"新的宣言");
    EXPECT_EQ(page->getDeclarationText(), nullptr);

    // A position change asks for the page shown again; the hand-over makes the role an ordinary member.
    COMMUNITY_ChangePositionOk moved;
    ASSERT_TRUE(arrives(moved));
    auto again = sent(32, 56);
    ASSERT_TRUE(again.has_value());
    // The list was put up as page 2 of 3, so asking for 2 shows that the page is kept and not set
    // back to 1.
    EXPECT_EQ(again->as<COMMUNITY_GetCommunityMemberListNew>()->getPageNumber(), 2);
    COMMUNITY_ChangePresidentOk handedOver;
    ASSERT_TRUE(arrives(handedOver));
    // The reply is sent with no position filled in; the hall itself sets the role to 4, the
    // ordinary member.
    EXPECT_EQ(KGuildData::getRoleMemberItemData().position, 4);
    again = sent(32, 56);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->as<COMMUNITY_GetCommunityMemberListNew>()->getCommunityId(), kGuild);
    frames(1);
    EXPECT_TRUE(shows(hall->getList(), u8"普通会员"));

    // An expulsion changes nothing; the group mail says it went.
    COMMUNITY_FiredMemberOk fired;
    ASSERT_TRUE(arrives(fired));
    EXPECT_TRUE(nothingSent(32, 56));
    COMMUNITY_SendGroupMailOk mailed;
    ASSERT_TRUE(m_tServer.push(0, answerTo(mailed)));
    ASSERT_TRUE(framesUntil(
        [] { return NotifyManager::shareNotifyManager()->frontNotifyMsgStringOnly() != nullptr; }));
    EXPECT_EQ(takeNotice(), u8"发送公会邮件成功");

    // Leaving the guild closes the hall on the next tick.
    COMMUNITY_ExitCommunityOk left;
    // The closing is only queued at this point. The queue is read before the next frame carries it
    // out, and after that frame it must be empty.
    deliver(left);
    EXPECT_EQ(queued(), (std::vector<std::string>{"pop xpGuildYiShiTing"}));
    frames(1);
    EXPECT_EQ(manager()->getLayer(xpGuildYiShiTing::kName), nullptr);
    EXPECT_TRUE(queued().empty()) << "the guild main screen is not opened again";
}

TEST_F(xpGuildYiShiTingTest, ReturnLeadsToTheGuildMainScreenAndCloseToTheMap) {
    for (bool returning : {true, false}) {
        SCOPED_TRACE(returning ? "return" : "close");
        xpGuildYiShiTing* hall = openHall();
        ASSERT_NE(hall, nullptr);
        const engine::Size frame = hall->getFrame()->getContentSize();
        // The return button's centre at the top left, the close button's at the top right.
        const engine::Point at =
            returning
                ? hall->getFrame()->convertToWorldSpace(engine::Point(38, frame.height - 46))
                : hall->getFrame()->convertToWorldSpace(engine::Point(frame.width - 42, frame.height - 46));
        tap(at.x, at.y);
        // The manager forgets the hall as soon as the button is pressed, although its fade still
        // runs; the 30 frames at the end of the loop let that finish.
        EXPECT_EQ(manager()->getLayer(xpGuildYiShiTing::kName), nullptr) << "closed at once";
        if (returning) {
            EXPECT_EQ(queued(), (std::vector<std::string>{"push KGuildMainLayer"}));
            // The heads-up layer stays hidden between the two screens, so it does not flash up
            // before the guild main screen opens.
            EXPECT_FALSE(m_pHud->isVisible());
            frames(1);
            EXPECT_NE(manager()->getLayer(KGuildMainLayer::kName), nullptr);
            EXPECT_FALSE(m_pHud->isVisible());
            ASSERT_TRUE(sent(32, 8).has_value()) << "the guild main screen asks for the guild";
            settle();
            manager()->popLayerAtOnce(KGuildMainLayer::kName, false);
            // Hidden by hand, so that in the next round only the close button can have made it
            // visible again.
            m_pHud->setVisible(false);
        } else {
            EXPECT_TRUE(queued().empty());
            EXPECT_TRUE(m_pHud->isVisible());
        }
        frames(30);  // the fade
    }
}

TEST_F(xpGuildYiShiTingTest, TouchesOutsideItsButtonsReachNothingBelow) {
    TouchWitness* below = TouchWitness::create();
    // The witness joins the root before the hall opens and so lies under it. It is taken off again
    // at the end of the test.
    root()->addChild(below);
    xpGuildYiShiTing* hall = openHall();
    ASSERT_NE(hall, nullptr);
    const struct {
        const char* what;
        engine::Point at;  // in the frame
    } places[] = {
        {"the frame's title", {458, 560}},
        {"the tab list's panel", {150, 80}},
        {"the page's banner", {600, 450}},
        {"outside the frame", {-10, -10}},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.what);
        const engine::Point at = hall->getFrame()->convertToWorldSpace(p.at);
        // A tap must neither fall through to the witness nor close the hall, and this holds
        // outside the frame too: the hall takes touches beyond its own picture.
        tap(at.x, at.y);
        EXPECT_EQ(below->m_nTouches, 0);
        EXPECT_NE(manager()->getLayer(xpGuildYiShiTing::kName), nullptr);
    }
    below->removeFromParent();
}

TEST_F(xpGuildYiShiTingTest, PicturesOfTheInfoPageAndOfThePositionListWithItsPopup) {
    KGuildData::getRoleMemberItemData().contribution = 40;
    xpGuildYiShiTing* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // Without these frames the picture and the pixel read below would catch the hall half
    // transparent.
    frames(30);  // the fade-in
    snapshot("xpguildyishiting-info");
    // The banner's blue board behind the guild's name.
    const engine::Point banner =
        hall->getContent()->getPageBg()->convertToWorldSpace(engine::Point(560, 420));
    const engine::Color4 px = engine::Director::getInstance()->frame().readPixel(static_cast<int>(banner.x),
                                                                                 static_cast<int>(banner.y));
    // Comparing blue with red leaves room for shading, yet fails on a black, white or grey spot,
    // where the two are equal.
    EXPECT_GT(px.b, px.r) << "the banner";

    showMembers(hall, 2,
                {{kRole, u8"流云", 0, 40, true, u8"在线", 3},
                 {701, u8"墨羽", 4, 120, true, u8"在线", 5},
                 {702, u8"青禾", 3, 80, false, u8"1天前", 0},
                 {703, u8"寒山", 2, 60, false, u8"3天前", 12}},
                1, 2);
    // Rows count from 0 and the role's own row comes first, so row 1 is member 701.
    xpGuildYiShiTingOperJob* popup = openPopup(hall, 1);
    ASSERT_NE(popup, nullptr);
    frames(2);
    snapshot("xpguildyishiting-jobs");
}

}  // namespace
}  // namespace guildtest
