// The award panel's continuous-login tab against the loopback game server:
// the seven cards from the server's days (refilled whole each time, cut or
// over-long lists read safely), the claims numbered by day, the page marker,
// the item details on the panel's background, and the messages it leaves to
// the next handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PLAYER.h"
#include "REWARD.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "gameunit/Role.h"
#include "support/records/AwardRecords.h"
#include "support/records/GameRecords.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/JContinuousLogin.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/klib/CIcon.h"
#include "ui/role/xpItemChaKan.h"

namespace {

using records::LoginDayRecord;
using records::LoginItemRecord;

// Sends built day lists to the continuous-login tab and reads the cards back by their child tags.
// days() makes the records, the stream writer turns them into bytes, whole or cut, and list()
// delivers them; shown() must come first, as it builds the tab and takes its opening request. In
// each item the first number is unique to day and slot, 9011 for the second item of the second day
// (9000 + 10 * 1 + 1), while the second number repeats from day to day. Claims and item requests
// are then read from the loopback server, and a PassedOn handler behind the tab counts the
// messages it lets through.
std::vector<LoginDayRecord> days(int count, int items, int state = 1) {
    std::vector<LoginDayRecord> out;
    for (int i = 0; i < count; ++i) {
        LoginDayRecord day;
        day.title = "第" + std::to_string(i + 1) + "天";
        day.description = "连续登录可领取";
        for (int j = 0; j < items; ++j) day.items.push_back({9000 + 10 * i + j, 9000 + j, 1});
        day.state = state;
        out.push_back(day);
    }
    return out;
}

class JContinuousLoginTest : public activitytest::ActivityFixture {
  protected:
    // The role is a shared object, so job and level are set for each test instead of being
    // inherited from an earlier one.
    void SetUp() override {
        ActivityFixture::SetUp();
        TOVRA::Role::shareRole()->setJob(2);
        TOVRA::Role::shareRole()->setLevel(20);
    }
    // The tab in a content node on a background, as the panel holds it, its
    // first list request taken.
    JContinuousLogin* shown() {
        // Kept in a member because the item details open as a child of the background, not of the
        // tab.
        m_pBackground = engine::Node::create();
        engine::Node* content = engine::Node::create();
        m_pBackground->addChild(content, -1);
        root()->addChild(m_pBackground);
        JContinuousLogin* tab = JContinuousLogin::create();
        EXPECT_NE(tab, nullptr);
        if (tab == nullptr) return nullptr;
        // The content node is already in the running scene, so adding the tab enters it at once
        // and sends the request checked next.
        content->addChild(tab);
        EXPECT_TRUE(sent(12, 42).has_value()) << "entering asks for the days";
        return tab;
    }
    static void list(const DynArray<signed char>& bytes) {
        REWARD_SendSevenDayRewardList message;
        message.setInfos(bytes);
        deliver(message);
    }
    // Goes from card to icon node to the child tagged with the index, with no null checks: the day
    // and the slot must exist. Slots stay in place when they are cleared, so an empty one can
    // still be looked up.
    static engine::Node* slot(JContinuousLogin* tab, int day, int index) {
        return tab->getCard(day)->getChildByTag(JContinuousLogin::kIconNodeTag)->getChildByTag(index);
    }
    // Counts the icons instead of looking for one, so that a refill that adds a second icon to a
    // slot shows up as 2.
    static int icons(JContinuousLogin* tab, int day, int index) {
        int n = 0;
        for (engine::Node* child : slot(tab, day, index)->getChildren())
            n += dynamic_cast<KTOVRA::CIcon*>(child) != nullptr ? 1 : 0;
        return n;
    }
    // Null when the child is missing or is no menu item.
    static engine::MenuItem* button(JContinuousLogin* tab, int day) {
        return dynamic_cast<engine::MenuItem*>(
            tab->getCard(day)->getChildByTag(JContinuousLogin::kButtonTag));
    }
    // A missing label gives "?", which keeps it apart from the empty title of a card without a
    // day.
    static std::string title(JContinuousLogin* tab, int day) {
        auto* label =
            dynamic_cast<engine::TtfLabel*>(tab->getCard(day)->getChildByTag(JContinuousLogin::kTitleTag));
        return label != nullptr ? label->getString() : "?";
    }
    engine::Node* m_pBackground = nullptr;
};

TEST_F(JContinuousLoginTest, TheCardsClaimTheirDaysNumberedFromOne) {
    JContinuousLogin* tab = shown();
    ASSERT_NE(tab, nullptr);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(button(tab, i)->isEnabled()) << "off before the first list";
    list(records::loginDayStream(days(7, 2)));
    EXPECT_EQ(title(tab, 6), "第7天");
    // The first and the last card cover both ends of the numbering: card 0 claims day 1 and card 6
    // claims day 7. No result comes in between, so the claim of card 6 is the latest when the
    // results arrive.
    for (int card : {0, 6}) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(button(tab, card)->isEnabled());
        button(tab, card)->activate();
        auto claim = sent(12, 44);
        ASSERT_TRUE(claim.has_value());
        EXPECT_EQ(claim->as<REWARD_GetSevenDayRewardRemain>()->getDay(), card + 1);
    }
    // The result of the last claim marks card 6; one of the online tab's is not this tab's.
    klibtest::PassedOn* after = klibtest::PassedOn::attach(12);
    REWARD_RewardResult other;
    other.setSuccess(true);
    other.setRewardSubType(21);
    deliver(other);
    EXPECT_TRUE(button(tab, 6)->isEnabled());
    REWARD_RewardResult own;
    own.setMsg("领取成功");
    own.setSuccess(true);
    // Sub type 44 is the number of the claim request 12/44, which is how the tab knows the result
    // as its own.
    own.setRewardSubType(44);
    deliver(own);
    EXPECT_FALSE(button(tab, 6)->isEnabled());
    EXPECT_TRUE(tab->getCard(6)->getChildByTag(JContinuousLogin::kMarkTag)->isVisible());
    // Two results were delivered and one was passed on: the foreign one. The tab kept its own.
    EXPECT_EQ(after->count(12, 4), 1);
    after->detach();
}

TEST_F(JContinuousLoginTest, AShorterListLeavesNothingOfTheLastOne) {
    JContinuousLogin* tab = shown();
    ASSERT_NE(tab, nullptr);
    list(records::loginDayStream(days(7, 6, 2)));
    // The same full list twice: a refill that added without clearing would leave two icons in each
    // slot.
    list(records::loginDayStream(days(7, 6, 2)));
    EXPECT_EQ(icons(tab, 0, 5), 1) << "a slot holds one icon";
    // Shrinks in both directions, from seven days to three and from six items to one, so card 4
    // and slot 1 of card 0 both have old content to lose.
    list(records::loginDayStream(days(3, 1, 1)));
    EXPECT_EQ(icons(tab, 0, 0), 1);
    EXPECT_EQ(icons(tab, 0, 1), 0);
    EXPECT_EQ(slot(tab, 0, 1)->getUserObject(), nullptr);
    EXPECT_EQ(title(tab, 4), "");
    EXPECT_EQ(icons(tab, 4, 0), 0);
    EXPECT_FALSE(button(tab, 4)->isEnabled());
    EXPECT_FALSE(tab->getCard(4)->getChildByTag(JContinuousLogin::kMarkTag)->isVisible());
    // Activated directly, without a touch, to check that no claim goes out for a card whose day is
    // gone.
    button(tab, 4)->activate();
    EXPECT_TRUE(nothingSent(12, 44)) << "a card without a day claims nothing";
    dynamic_cast<engine::MenuItem*>(slot(tab, 0, 1))->activate();
    EXPECT_TRUE(nothingSent(21, 53)) << "a cleared slot asks for nothing";
}

TEST_F(JContinuousLoginTest, OverLongAndCutListsAreReadSafely) {
    JContinuousLogin* tab = shown();
    ASSERT_NE(tab, nullptr);
    // Nine days of eight items: the extra days and items are read over.
    std::vector<LoginDayRecord> many = days(9, 8, 1);
    // The mark on the second card appears only if this state is read from the right place, after
    // the surplus items of the first two days have been stepped over.
    many[1].state = 2;
    list(records::loginDayStream(many));
    EXPECT_EQ(title(tab, 6), "第7天");
    EXPECT_EQ(icons(tab, 0, 5), 1);
    EXPECT_TRUE(tab->getCard(1)->getChildByTag(JContinuousLogin::kMarkTag)->isVisible());
    EXPECT_TRUE(button(tab, 6)->isEnabled());

    const std::vector<LoginDayRecord> two = days(2, 2, 1);
    const int length = records::loginDayStreamLength(two);
    // The first day is built the same way in both lists, so the length of the one-day stream is
    // where the second day starts.
    const int firstEnds = records::loginDayStreamLength(days(1, 2, 1));
    // Tries each length short of the whole. Below firstEnds neither day is complete; from there on
    // the first day shows, and the second stays blank because its end is missing in each round.
    for (int cut = 0; cut < length; ++cut) {
        SCOPED_TRACE(cut);
        list(records::loginDayStream(two, cut));
        EXPECT_EQ(title(tab, 1), "") << "the cut day is not shown";
        EXPECT_EQ(title(tab, 0), cut >= firstEnds ? "第1天" : "");
    }
}

TEST_F(JContinuousLoginTest, TheMarkerFollowsTheSnappedPage) {
    JContinuousLogin* tab = shown();
    ASSERT_NE(tab, nullptr);
    engine::Node* marker = tab->getPageIndicator()->getChildByTag(JContinuousLogin::kMarkerTag);
    engine::Node* dot1 = tab->getPageIndicator()->getChildByTag(1);
    const float start = marker->getPosition().x;
    // The marker comes to rest on the middle of the dot, so half the dot's width is added to its
    // x.
    const float target = dot1->getPosition().x + dot1->getContentSize().width / 2;
    // A page below the first must leave the marker where it is, checked after 15 * 0.02 = 0.3 s,
    // longer than a real move takes.
    tab->onPageTurn(-1);
    frames(15, 0.02f);
    EXPECT_FLOAT_EQ(marker->getPosition().x, start);
    tab->onPageTurn(1);
    frames(5, 0.02f);
    EXPECT_GT(marker->getPosition().x, start);
    EXPECT_LT(marker->getPosition().x, target) << "still on its way after 0.1 s";
    // Six more frames make 11 * 0.02 = 0.22 s in all, by which time the move must have ended
    // exactly on the target.
    frames(6, 0.02f);
    EXPECT_FLOAT_EQ(marker->getPosition().x, target);
    tab->onPageTurn(0);
    frames(11, 0.02f);
    EXPECT_FLOAT_EQ(marker->getPosition().x, start);
}

TEST_F(JContinuousLoginTest, AnIconAsksForItsItemAndTheDetailsOpenOnThePanel) {
    JContinuousLogin* tab = shown();
    ASSERT_NE(tab, nullptr);
    list(records::loginDayStream(days(2, 2, 1)));
    // Second item of the second day, so the request must carry 9011.
    dynamic_cast<engine::MenuItem*>(slot(tab, 1, 1))->activate();
    auto asked = sent(21, 53);
    ASSERT_TRUE(asked.has_value());
    auto* request = asked->as<PLAYER_GetItemDesc>();
    EXPECT_EQ(request->getItemId(), 9011);
    EXPECT_EQ(request->getMakeId(), 9011);
    EXPECT_FALSE(request->getEquipment());
    EXPECT_TRUE(request->getDetail());

    // Attached before the answer is delivered, so that it would count the item message if the tab
    // let it through.
    klibtest::PassedOn* after = klibtest::PassedOn::attach(21);
    records::ItemRecord item;
    item.itemId = 9011;
    item.makeId = 9011;
    item.name = "Potion";
    PLAYER_SendDescItem details;
    details.setItem(records::write(item.rows()));
    deliver(details);
    xpItemChaKan* popup = nullptr;
    // Searches the background's direct children, which also proves that the details were not hung
    // on the tab itself.
    for (engine::Node* child : m_pBackground->getChildren()) {
        if (auto* found = dynamic_cast<xpItemChaKan*>(child)) popup = found;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), JContinuousLogin::kDetailsZ);
    EXPECT_EQ(after->count(21, 123), 0);
    // Other PLAYER messages pass on.
    PLAYER_SendAssistant other;
    deliver(other);
    EXPECT_EQ(after->count(21, 120), 1);
    after->detach();
}

}  // namespace

namespace {

TEST_F(JContinuousLoginTest, PictureOfTheFirstPage) {
    // The two pictures are served before the list makes the icons ask for them; deliverDownloads()
    // then settles the requests.
    serveIcon(9000, "ui/role/icon_red_60x60.png");
    serveIcon(9001, "ui/role/icon_blue_60x60.png");
    JContinuousLogin* tab = shown();
    ASSERT_NE(tab, nullptr);
    m_pBackground->setPosition(28, 35);
    std::vector<LoginDayRecord> week = days(7, 2);
    // Mixes the looks in one picture: a claimed day, a day in state 0, claimable days, and a
    // description with colour markup.
    week[0].state = 2;
    week[3].state = 0;
    week[1].description = "连续登录<c00ff00>2</c>天可领取";
    list(records::loginDayStream(week));
    deliverDownloads();
    frames(2);
    shoot("award-continuous-login");
    EXPECT_TRUE(tab->getCard(0)->getChildByTag(JContinuousLogin::kMarkTag)->isVisible());
}

}  // namespace
