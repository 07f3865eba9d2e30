// The award panel's online-time tab against the loopback game server: its
// cards from the server's list (laid out directly or in a scroll layer), the
// state of each claim button, the countdown on the engine clock, the claims
// and their results, and the REWARD messages it leaves to the next handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "REWARD.h"
#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "support/records/AwardRecords.h"
#include "support/scene/NodeBoxes.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/JOnlineAward.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"

namespace {

using records::OnlineAwardRecord;

// Gives every record the same state, with 1, the claimable one, as default. Titles count from 1
// while cards are found by index from 0, so cards(3) has its last title numbered 3 on card 2.
std::vector<OnlineAwardRecord> cards(int count, int state = 1) {
    std::vector<OnlineAwardRecord> out;
    for (int i = 0; i < count; ++i)
        out.push_back({"第" + std::to_string(i + 1) + "档", {"金币 x100", "经验 x50"}, state});
    return out;
}

class JOnlineAwardTest : public activitytest::ActivityFixture {
  protected:
    // The tab on the stage, its first list request taken.
    JOnlineAward* shown() {
        JOnlineAward* tab = JOnlineAward::create();
        EXPECT_NE(tab, nullptr);
        // A function that returns a value cannot use ASSERT, so a failed create is recorded above
        // and passed on as null. Each test therefore asserts on the result before using it.
        if (tab == nullptr) return nullptr;
        root()->addChild(tab);
        // Taking this request here keeps it out of later counts: listRequests() then sees only the
        // requests made after the tab was set up.
        EXPECT_TRUE(sent(12, 22).has_value()) << "entering asks for the list";
        return tab;
    }
    static void list(const DynArray<signed char>& bytes) {
        REWARD_SendOnlineRewardInfo message;
        message.setInfo(bytes);
        deliver(message);
    }
    static void remain(int seconds) {
        REWARD_OnlineRewardRemainTime message;
        message.setRemainTime(seconds);
        deliver(message);
    }
    // The sub type tells whose claim was answered: 21 is the tab's own claim and matches the 12/21
    // request, while another value such as 44 belongs to a different claim.
    static void result(bool success, int subType) {
        REWARD_RewardResult message;
        message.setMsg("领取成功");
        message.setSuccess(success);
        message.setRewardSubType(static_cast<signed char>(subType));
        deliver(message);
    }
    // Null when the list has no card at that index or the tagged child is no menu item, so tests
    // can assert on the result before tapping.
    static engine::MenuItem* button(JOnlineAward* tab, int index) {
        engine::Node* card = tab->getCard(index);
        return card != nullptr
                   ? dynamic_cast<engine::MenuItem*>(card->getChildByTag(JOnlineAward::kButtonTag))
                   : nullptr;
    }
    // A missing card or mark also counts as not marked, so a false result says nothing about
    // whether the card exists.
    static bool marked(JOnlineAward* tab, int index) {
        engine::Node* card = tab->getCard(index);
        engine::Node* mark = card != nullptr ? card->getChildByTag(JOnlineAward::kMarkTag) : nullptr;
        return mark != nullptr && mark->isVisible();
    }
    // How many 12/22 the server got within a short bound.
    int listRequests() {
        // Each call to sent() takes one request off the record, and the loop ends at the first
        // wait that finds none. A second call therefore counts only the requests made since the
        // first.
        int n = 0;
        while (sent(12, 22, 150).has_value()) ++n;
        return n;
    }
};

TEST_F(JOnlineAwardTest, FiveCardsLieInARowAndMoreScrollFiveAtATime) {
    JOnlineAward* tab = shown();
    ASSERT_NE(tab, nullptr);
    list(records::onlineAwardStream(cards(5)));
    ASSERT_NE(tab->getCard(4), nullptr);
    EXPECT_EQ(tab->getCardHolder()->getChildByTag(JOnlineAward::kScrollTag), nullptr);
    // One card plus its gap of 10. The holder is five of these steps wide, so the gap after the
    // last card counts too: a card 100 wide would give a step of 110 and a holder of 550.
    const float step = tab->getCard(0)->getContentSize().width + 10;
    EXPECT_FLOAT_EQ(tab->getCardHolder()->getContentSize().width, 5 * step);
    EXPECT_FLOAT_EQ(tab->getCard(1)->getPosition().x - tab->getCard(0)->getPosition().x, step);

    list(records::onlineAwardStream(cards(6)));
    auto* scroll =
        dynamic_cast<qorUiScrollLayer*>(tab->getCardHolder()->getChildByTag(JOnlineAward::kScrollTag));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(tab->getCardHolder()->getChildrenCount(), 1u) << "the five cards of the last list are gone";
    // The window stays as wide as the five-card row, so the sixth card lies beyond it until the
    // list scrolls.
    EXPECT_FLOAT_EQ(scroll->getClipRect().size.width, 5 * step);
    EXPECT_EQ(scroll->getScrollType(), 1);
    ASSERT_NE(tab->getCard(5), nullptr);
    EXPECT_EQ(tab->getCard(5)->getParent(), scroll);
    // The menu outlives the lists, so buttons left over from the first one would make this 5 + 6 =
    // 11.
    EXPECT_EQ(tab->getVirtualMenu()->getItemArray()->count(), 6u) << "only the buttons of the cards shown";
}

TEST_F(JOnlineAwardTest, EachStateByteSetsTheButtonAndTheMark) {
    JOnlineAward* tab = shown();
    ASSERT_NE(tab, nullptr);
    struct Case {
        int state;
        bool enabled;
        bool mark;
    };
    // 7 is no state: the button stays as made (enabled), the mark hidden.
    const Case table[] = {{0, false, false}, {1, true, false}, {2, false, true}, {7, true, false}};
    std::vector<OnlineAwardRecord> list4;
    // The records carry no text lines, which gives the check for an empty text below its card.
    for (const Case& c : table) list4.push_back({"t", {}, c.state});
    list(records::onlineAwardStream(list4));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(table[i].state);
        ASSERT_NE(button(tab, i), nullptr);
        EXPECT_EQ(button(tab, i)->isEnabled(), table[i].enabled);
        EXPECT_EQ(marked(tab, i), table[i].mark);
    }
    // The claimed mark covers its disabled button whole: no grey button edge shows round it.
    EXPECT_TRUE(scenesupport::boxInside(scenesupport::worldBox(button(tab, 2)),
                                        scenesupport::worldBox(tab->getCard(2)->getChildByTag(JOnlineAward::kMarkTag))));
    // A card without lines has an empty text of height 0.
    bool emptyText = false;
    // The text is recognised by its shape, a child without children of its own and with no width
    // or height, since it has no tag to find it by here.
    for (engine::Node* child : tab->getCard(0)->getChildren()) {
        if (child->getChildrenCount() == 0 && child->getContentSize().height == 0 &&
            child->getContentSize().width == 0)
            emptyText = true;
    }
    EXPECT_TRUE(emptyText);
}

TEST_F(JOnlineAwardTest, AListCutAnywhereKeepsTheWholeCardsBeforeTheCut) {
    JOnlineAward* tab = shown();
    ASSERT_NE(tab, nullptr);
    const std::vector<OnlineAwardRecord> full = cards(3);
    const int length = records::onlineAwardStreamLength(full);
    // The single card equals the first card of the full list, so the length of its stream is the
    // offset at which that card is complete.
    const int firstEnds = records::onlineAwardStreamLength(cards(1));
    // The cut stops one byte short of the full length, so the third card is incomplete in each
    // round and fewer than three may appear.
    for (int cut = 0; cut < length; ++cut) {
        SCOPED_TRACE(cut);
        // Each delivery replaces the cards of the round before, so the count below belongs to this
        // cut alone.
        list(records::onlineAwardStream(full, cut));
        int made = 0;
        while (tab->getCard(made) != nullptr) ++made;
        EXPECT_LT(made, 3);
        if (cut >= firstEnds) {
            EXPECT_GE(made, 1);
        }
    }
    // The whole list after all the cut ones shows that none of them left the tab unable to read
    // the next.
    list(records::onlineAwardStream(full));
    EXPECT_NE(tab->getCard(2), nullptr);
}

TEST_F(JOnlineAwardTest, TheCountdownTakesOffWholeSecondsAndHoldsAtZero) {
    JOnlineAward* tab = shown();
    ASSERT_NE(tab, nullptr);
    remain(10);
    EXPECT_EQ(std::string(tab->getCountdownLabel()->getString()), "00:00:10");
    // Uneven frames: the parts of seconds add up, so the count follows the real time.
    struct Step {
        float dt;
        int left;
    };
    // Traced from 10: 2.5 takes 2 and keeps 0.5; 0.7 makes 1.2, takes 1 and keeps 0.2; 0.7 makes
    // 0.9 and takes none; 2.5 makes 3.4, takes 3 and keeps 0.4; 0.6 completes a second; 1.0 takes
    // the last, leaving 2.
    const Step steps[] = {{2.5f, 8}, {0.7f, 7}, {0.7f, 7}, {2.5f, 4}, {0.6f, 3}, {1.0f, 2}};
    for (const Step& step : steps) {
        frames(1, step.dt);
        EXPECT_EQ(tab->getRemainSeconds(), step.left);
    }
    // This must run before the count reaches zero. It shows that counting alone asks for nothing,
    // and it leaves the record empty for the check at zero.
    EXPECT_EQ(listRequests(), 0);
    frames(1, 2.5f);
    EXPECT_EQ(tab->getRemainSeconds(), 0);
    EXPECT_EQ(std::string(tab->getCountdownLabel()->getString()), "00:00:00");
    // Another 4.5 seconds pass at zero; without the hold the count would go negative or ask for
    // the list again.
    frames(3, 1.5f);
    EXPECT_EQ(tab->getRemainSeconds(), 0);
    EXPECT_EQ(listRequests(), 1) << "one list request at zero, then the count holds";

    // A new remaining time starts it again; a time of 0 never counts.
    remain(0);
    frames(3, 2.0f);
    EXPECT_EQ(tab->getRemainSeconds(), 0);
    // The request belongs to the moment a running count reaches zero, so being told 0 by the
    // server does not cause one.
    EXPECT_EQ(listRequests(), 0);
    remain(5);
    frames(1, 1.2f);
    EXPECT_EQ(tab->getRemainSeconds(), 4);
}

TEST_F(JOnlineAwardTest, ASuccessfulClaimMarksTheCardClaimedInTheListThen) {
    JOnlineAward* tab = shown();
    ASSERT_NE(tab, nullptr);
    list(records::onlineAwardStream(cards(3)));
    button(tab, 1)->activate();
    auto claim = sent(12, 21);
    ASSERT_TRUE(claim.has_value());
    // The id sent is the card's index from 0, not the number in its title.
    EXPECT_EQ(claim->as<REWARD_GetOnlineReward>()->getOnlineRewardId(), 1);
    EXPECT_EQ(tab->getClaimIndex(), 1);

    // The failure also leaves the claim index in place, which is why the later success still finds
    // card 1.
    result(false, 21);
    EXPECT_TRUE(button(tab, 1)->isEnabled()) << "a failure changes nothing";
    // The list is replaced before the success arrives: its card 1 is marked.
    list(records::onlineAwardStream(cards(3)));
    result(true, 21);
    EXPECT_FALSE(button(tab, 1)->isEnabled());
    EXPECT_TRUE(marked(tab, 1));
    EXPECT_FALSE(marked(tab, 0));
}

TEST_F(JOnlineAwardTest, TheTabTakesOnlyWhatItActsOn) {
    JOnlineAward* tab = shown();
    ASSERT_NE(tab, nullptr);
    list(records::onlineAwardStream(cards(2)));
    // Attached after the tab, this handler counts the messages of main type 12 that the tab did
    // not take.
    klibtest::PassedOn* after = klibtest::PassedOn::attach(12);
    remain(30);
    list(records::onlineAwardStream(cards(2)));
    // No button was tapped in this test, so the success falls on card 0, as checked below.
    result(true, 21);
    result(true, 44);
    REWARD_CanDoTimesTarget times;
    times.setTimes(3);
    times.setCanDoType(1);
    deliver(times);
    EXPECT_EQ(after->count(12, 20), 0);
    EXPECT_EQ(after->count(12, 23), 0);
    EXPECT_EQ(after->count(12, 4), 1) << "only the result of another claim passes";
    EXPECT_EQ(after->count(12, 30), 1);
    EXPECT_FALSE(button(tab, 0)->isEnabled()) << "the tab's own result marked card 0";
    after->detach();

    // Off the stage it takes nothing and stops counting.
    tab->retain();
    // The extra reference taken above keeps the tab alive once its parent lets go. The message
    // then passes because the tab has left the stage, not because it was destroyed.
    tab->removeFromParent();
    after = klibtest::PassedOn::attach(12);
    remain(30);
    EXPECT_EQ(after->count(12, 20), 1);
    after->detach();
    tab->release();
}

}  // namespace

namespace {

TEST_F(JOnlineAwardTest, PictureOfTheCardsAndTheCountdown) {
    JOnlineAward* tab = shown();
    ASSERT_NE(tab, nullptr);
    tab->setPosition(28, 35);
    std::vector<OnlineAwardRecord> list5 = cards(5);
    // The five cards show the three states side by side: card 0 claimed, card 4 not yet claimable,
    // the others open to claim. Card 2 gets a single line to show a shorter text.
    list5[0].state = 2;
    list5[4].state = 0;
    list5[2].lines = {"金币 x100"};
    list(records::onlineAwardStream(list5));
    // 3725 is 1 * 3600 + 2 * 60 + 5, so each field of the label gets a different value and a
    // swapped pair would show.
    remain(3725);
    shoot("award-online");
    EXPECT_EQ(std::string(tab->getCountdownLabel()->getString()), "01:02:05");
}

}  // namespace
