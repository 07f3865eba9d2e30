// The award panel's invite and exchange tabs against the loopback game
// server: the invite code and its copy through the Java shell, the reward
// rows from the server's list, the claims matched to their results in order,
// the code box and its request, and the messages they leave to the next handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EXCHANGECODE.h"
#include "REWARD.h"
#include "engine/jni/JavaShell.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/EditBox.h"
#include "gameunit/Role.h"
#include "qor/base/CQNotifyMsg.h"
#include "support/records/AwardRecords.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/JExchangePanel.h"
#include "ui/activity/JInviteAward.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiScrollLayer.h"

namespace {

using records::InviteAwardRecord;

// Covers two tabs that talk to the server on their own, each added straight to the root without
// the panel around it. The invite tab asks for its rows on entering, list() answers, and
// getClaimButton() finds a row by its condition id. Claims go out as 12/47 and their results come
// back through result(), which carries no condition id, so the tab has to pair them by order.
// Notices and clipboard copies land in shared singletons, which SetUp empties before each test.
class JInviteAwardTest : public activitytest::ActivityFixture {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // Set before a tab is made, since the invite code is taken from the role id.
        TOVRA::Role::shareRole()->setRoleId(1020304);
        engine::JavaShell::getInstance().reset();
        engine::JavaShell::getInstance().install();
        // Called for its side effect: it throws away texts queued earlier, so that the exact
        // comparisons in the tests see their own.
        notices();
    }
    // The shell is one shared instance, so what a test leaves in it, such as the refused clipboard
    // answer, is reset before the next fixture uses it.
    void TearDown() override {
        engine::JavaShell::getInstance().uninstall();
        engine::JavaShell::getInstance().reset();
        ActivityFixture::TearDown();
    }
    // Adding the tab to the running root enters it and sends 12/45, which is checked here so that
    // the tests begin at the server's answer.
    JInviteAward* shownInvite() {
        JInviteAward* tab = JInviteAward::create();
        EXPECT_NE(tab, nullptr);
        if (tab == nullptr) return nullptr;
        root()->addChild(tab);
        EXPECT_TRUE(sent(12, 45).has_value()) << "entering asks for the rows";
        return tab;
    }
    static void list(const DynArray<signed char>& bytes) {
        REWARD_SendInviteRewardList message;
        message.setInfo(bytes);
        deliver(message);
    }
    // The sub type is the number of the request being answered: 47 for an invite claim, 44 for a
    // claim of the continuous-login tab.
    static void result(bool success, int subType) {
        REWARD_RewardResult message;
        message.setMsg("ok");
        message.setSuccess(success);
        message.setRewardSubType(static_cast<signed char>(subType));
        deliver(message);
    }
    // False for a missing row as well as for a hidden mark, so a false result alone does not prove
    // that the row exists.
    static bool marked(engine::MenuItem* button) {
        engine::Node* mark = button != nullptr ? button->getChildByTag(JInviteAward::kMarkTag) : nullptr;
        return mark != nullptr && mark->isVisible();
    }
    // The floating texts queued so far, taken out.
    static std::vector<std::string> notices() {
        // Popping empties the queue, so each call returns the texts added since the call before.
        std::vector<std::string> texts;
        while (CQNotifyMsg* notice = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly())
            texts.push_back(notice->getMsg());
        return texts;
    }
    // Condition ids run from 100 in list order, so row i is found with getClaimButton(100 + i).
    // State 1 makes a row claimable.
    static std::vector<InviteAwardRecord> rows(int count, int state = 1) {
        std::vector<InviteAwardRecord> out;
        for (int i = 0; i < count; ++i)
            out.push_back({100 + i, 9000 + i, 9000, "邀请好友", "达到10级", "奖励", state});
        return out;
    }
};

TEST_F(JInviteAwardTest, TheCodeIsTheRoleIdAndItsCopyNoticeFollowsTheShell) {
    JInviteAward* tab = shownInvite();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(std::string(tab->getCodeLabel()->getString()), "1020304");
    tab->getCopyButton()->activate();
    EXPECT_EQ(engine::JavaShell::getInstance().copiedTexts(), std::vector<std::string>{"1020304"});
    EXPECT_EQ(notices(), std::vector<std::string>{"已将邀请码复制到剪切板"});
    // From here the shell still records the attempt, hence two copied texts, but reports failure.
    // The first notice was taken out above, so an empty queue speaks for this second copy alone.
    engine::JavaShell::getInstance().setClipboardAnswer(false);
    tab->getCopyButton()->activate();
    EXPECT_EQ(engine::JavaShell::getInstance().copiedTexts().size(), 2u);
    EXPECT_TRUE(notices().empty()) << "a refused copy claims nothing";
}

TEST_F(JInviteAwardTest, RowsAlternateAndShowTheirState) {
    JInviteAward* tab = shownInvite();
    ASSERT_NE(tab, nullptr);
    std::vector<InviteAwardRecord> four = rows(4);
    // One row for each state: 1 alone enables the button and 2 alone shows the mark, so states 0
    // and 3 give a disabled button without a mark.
    const int states[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) four[i].state = states[i];
    list(records::inviteAwardStream(four));
    const std::vector<engine::Node*>& shown = tab->getScrollLayer()->getChildren();
    std::vector<engine::Node*> rowNodes;
    // Rows are told from other children of the scroll layer by the menu they hold.
    for (engine::Node* node : shown) {
        if (node->getChildByTag(JInviteAward::kMenuTag) != nullptr) rowNodes.push_back(node);
    }
    ASSERT_EQ(rowNodes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The first stretched sprite in a row is its background; at() throws if there is none,
        // which fails the test instead of reading past the end.
        qorScale2Sprite* back = childrenOf<qorScale2Sprite>(rowNodes[i]).at(0);
        EXPECT_TRUE(shows(back->getBeginSprite(),
                          i % 2 == 0 ? JInviteAward::kEvenRowImage : JInviteAward::kOddRowImage));
        engine::MenuItem* button = tab->getClaimButton(100 + i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), states[i] == 1);
        EXPECT_EQ(marked(button), states[i] == 2);
    }
    // The y axis points up, so a later row has the smaller y.
    EXPECT_LT(rowNodes[1]->getPosition().y, rowNodes[0]->getPosition().y) << "rows run down";

    // A cut list keeps its whole rows.
    const int firstEnds = records::inviteAwardStreamLength(rows(1));
    // The cut falls five bytes into the second row. Row 101 existed in the list of four before, so
    // its absence also shows that a refill drops the old rows.
    list(records::inviteAwardStream(rows(2), firstEnds + 5));
    EXPECT_NE(tab->getClaimButton(100), nullptr);
    EXPECT_EQ(tab->getClaimButton(101), nullptr);
}

TEST_F(JInviteAwardTest, ResultsMarkTheClaimedRowsInSendingOrder) {
    JInviteAward* tab = shownInvite();
    ASSERT_NE(tab, nullptr);
    list(records::inviteAwardStream(rows(3)));
    // Claims rows 100 and 102 and leaves out 101, so that marking by position instead of by claim
    // would hit the wrong row.
    tab->getClaimButton(100)->activate();
    tab->getClaimButton(102)->activate();
    auto first = sent(12, 47);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->as<REWARD_GetInviteReward>()->getConditionId(), 100);

    klibtest::PassedOn* after = klibtest::PassedOn::attach(12);
    result(true, 44);
    EXPECT_EQ(after->count(12, 4), 1) << "another claim's result passes on";
    EXPECT_FALSE(marked(tab->getClaimButton(100)));
    // The list is refilled between the claims and their results.
    list(records::inviteAwardStream(rows(3)));
    // The refilled rows are all in state 1 again, so a mark seen now comes from the result. The
    // waiting claims must outlive the refill: the first result goes to 100, the second to 102.
    result(true, 47);
    EXPECT_TRUE(marked(tab->getClaimButton(100)));
    EXPECT_FALSE(marked(tab->getClaimButton(102)));
    result(true, 47);
    EXPECT_TRUE(marked(tab->getClaimButton(102)));
    EXPECT_FALSE(tab->getClaimButton(102)->isEnabled());
    EXPECT_FALSE(marked(tab->getClaimButton(101)));
    // A result with no claim waiting shows its text and marks nothing.
    result(true, 47);
    EXPECT_FALSE(marked(tab->getClaimButton(101)));
    // Still the one foreign result from above: the tab keeps those of sub type 47, even the last
    // one, which had no claim waiting.
    EXPECT_EQ(after->count(12, 4), 1);
    after->detach();
}

TEST_F(JInviteAwardTest, TheExchangeBoxSendsWhatIsTypedAndEmptiesOnTheAnswer) {
    JExchangePanel* tab = JExchangePanel::create();
    ASSERT_NE(tab, nullptr);
    root()->addChild(tab);
    engine::EditBox* box = tab->getCodeEditBox();
    ASSERT_NE(box, nullptr);
    // Calls the handler directly with a null sender, so it must not rely on the button that was
    // pressed.
    tab->onExchangeBtnClicked(nullptr);
    EXPECT_TRUE(nothingSent(14, 1)) << "an empty box sends nothing";

    box->typeText("ABCDEFGHIJKLMN");
    EXPECT_EQ(std::string(box->getText()), "ABCDEFGHIJ") << "ten characters at most";
    // Typing replaces the text in the box: the ten letters from before are gone and the request
    // carries the three spaces alone.
    box->typeText("   ");
    tab->onExchangeBtnClicked(nullptr);
    auto asked = sent(14, 1);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<EXCHANGECODE_SendExchangeCode>()->getMessage(), "   ") << "spaces are sent as typed";

    klibtest::PassedOn* after = klibtest::PassedOn::attach(14);
    EXCHANGECODE_SendExchangeCodeOk answer;
    answer.setCode("兑换成功");
    // The answer does three things, checked in turn: it empties the box, shows its text as a
    // notice, and stops at this tab.
    deliver(answer);
    EXPECT_EQ(std::string(box->getText()), "");
    EXPECT_EQ(notices(), std::vector<std::string>{"兑换成功"});
    EXPECT_EQ(after->count(14, 2), 0);
    after->detach();
}

}  // namespace

namespace {

TEST_F(JInviteAwardTest, PicturesOfTheInviteAndTheExchangeTabs) {
    // One picture is enough, as the rows share the icon number 9000 while their item numbers
    // differ.
    serveIcon(9000, "ui/role/icon_red_60x60.png");
    JInviteAward* invite = shownInvite();
    ASSERT_NE(invite, nullptr);
    invite->setPosition(28, 35);
    std::vector<InviteAwardRecord> four = rows(4);
    // Shows a marked row first, two claimable rows, and a last row that is neither claimable nor
    // marked.
    four[0].state = 2;
    four[3].state = 0;
    list(records::inviteAwardStream(four));
    deliverDownloads();
    frames(2);
    shoot("award-invite");
    // Taken off the root first, or it would still be drawn in the exchange tab's picture.
    invite->removeFromParent();

    JExchangePanel* exchange = JExchangePanel::create();
    ASSERT_NE(exchange, nullptr);
    exchange->setPosition(28, 35);
    root()->addChild(exchange);
    exchange->getCodeEditBox()->typeText("GIFT2024");
    shoot("award-exchange");
    EXPECT_EQ(std::string(exchange->getCodeEditBox()->getText()), "GIFT2024");
}

}  // namespace
