// The star-up tab of the mercenary screen against the loopback game server:
// its cards in a column or a scroll layer, the detail asked on entering and
// drawn from 60/71, choosing by tap and not by drag, the star row after a
// star-up, the cost item details, and the pushes it leaves to the processor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MERCENARY.h"
#include "PLAYER.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "qor/base/qorGameMgr.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/yongbing/JRisingStar.h"
#include "ui/yongbing/MercenaryScreenFixture.h"
#include "ui/yongbing/xpGetYongBingShow.h"

namespace yongbingtest {
namespace {

// The message setters take a DynArray, so the lists in these tests are copied into one element by
// element.
DynArray<int> ints(const std::vector<int>& values) {
    DynArray<int> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

// Opens the mercenary screen on its star-up tab and feeds it details from the test server. The
// "new mercenary" popups and the item details hang on the manager's shared layer and not on the
// screen, so TearDown removes them itself before the base fixture takes down the rest.
class JRisingStarTest : public MercenaryScreenFixture {
  protected:
    void TearDown() override {
        for (xpGetYongBingShow* popup : childrenOf<xpGetYongBingShow>(shared()))
            popup->removeFromParentAndCleanup(true);
        if (engine::Node* details = shared()->getChildByTag(JRisingStar::kItemDetailsTag))
            details->removeFromParentAndCleanup(true);
        MercenaryScreenFixture::TearDown();
    }
    static engine::Node* shared() { return qorGameMgr::sharedGameMgr()->getSharedLayer(); }
    // The screen on its star-up tab, the detail asked for on entering taken.
    JRisingStar* starTab() {
        xpYongBing* screen = opened();
        if (screen == nullptr) return nullptr;
        // Selecting the tab is what makes it ask for the first mercenary's detail.
        screen->getTabControl()->setSelected(xpYongBing::kStarTab);
        // Kept because the id of the chosen mercenary is read from the screen, while the tab has
        // the card.
        m_pScreen = screen;
        return screen->getStarTab();
    }
    // Builds a detail whose texts can be told apart. The gains are 5, 2, 1 and 4, so "+5" belongs
    // to strength alone, and the two cost items read "3/5" and "5/5", one short and one enough.
    static void fill(MERCENARY_SendMercenaryStarDetail& d, int merId, int canUpdate = 1) {
        d.setMerId(merId);
        d.setCurStrength(10);
        d.setNextStrength(15);
        d.setCurDexterity(20);
        d.setNextDexterity(22);
        d.setCurConstitution(30);
        d.setNextConstitution(31);
        d.setCurIntelligence(40);
        d.setNextIntelligence(44);
        d.setNeedItemIds(ints({9201, 9203}));
        d.setNeedItemIcons(ints({9201, 9203}));
        d.setNeedItemCount(ints({5, 5}));
        d.setHaveItemCount(ints({3, 5}));
        d.setCanUpdateStar(canUpdate);
    }
    static std::vector<engine::TtfLabel*> labels(engine::Node* node, const std::string& text) {
        return labelsOf(node, text);
    }
    static int starsShown(engine::Node* row) {
        int stars = 0;
        // A lit star is a child of the row at z order 2; children at other orders are not counted.
        for (engine::Node* child : row->getChildren()) stars += child->getZOrder() == 2 ? 1 : 0;
        return stars;
    }
    static engine::Node* cardOf(JRisingStar* tab, int index) {
        // Cards stand in the menu's item array in the order of the role's mercenaries. The item is
        // the part that is tapped; its parent holds the frame, the star row and the texts.
        auto* item = static_cast<engine::MenuItem*>(tab->getCardMenu()->getItemArray()->objectAtIndex(index));
        return item;
    }
    xpYongBing* m_pScreen = nullptr;
};

// Four and five are the two sides of the limit: up to four cards stand straight in the panel, and
// a fifth moves them all into a scroll layer.
TEST_F(JRisingStarTest, FourCardsStandInAColumnAndFiveGoIntoTheScrollLayer) {
    for (int count : {4, 5}) {
        SCOPED_TRACE(count);
        role()->m_pMercenaries->removeAllObjects();
        mercenaries(count);
        JRisingStar* tab = starTab();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getCardMenu()->getItemArray()->count(), static_cast<unsigned int>(count));
        // Null when the panel has no child with that tag, which is what four cards must give.
        auto* scroll = dynamic_cast<qorUiScrollLayer*>(tab->getListPanel()->getChildByTag(JRisingStar::kScrollTag));
        EXPECT_EQ(tab->hasManyMercenaries(), count > 4);
        EXPECT_EQ(scroll != nullptr, count > 4);
        if (count == 4) {
            // A column from 10 below the panel's top, 5 points between the cards.
            const float top0 = cardOf(tab, 0)->getParent()->boundingBox().getMaxY();
            const float top1 = cardOf(tab, 1)->getParent()->boundingBox().getMaxY();
            EXPECT_FLOAT_EQ(top0, tab->getListPanel()->boundingBox().getMaxY() - 25);
            EXPECT_FLOAT_EQ(top0 - top1, cardOf(tab, 0)->getContentSize().height + 5);
        } else {
            ASSERT_NE(scroll, nullptr);
            EXPECT_EQ(cardOf(tab, 4)->getParent()->getParent(), scroll);
        }
        EXPECT_TRUE(showsText(cardOf(tab, 0)->getParent(), u8"名称：M0"));
        // The screen is closed so that the next count builds a new one instead of finding these
        // cards.
        manager()->popLayerAtOnce(xpYongBing::kName, false);
        frames(1);
    }
}

TEST_F(JRisingStarTest, EnteringAsksForTheFirstCardAndTheDetailFillsThePanel) {
    threeMercenaries();
    JRisingStar* tab = starTab();
    ASSERT_NE(tab, nullptr);
    std::optional<peer::GameTestMessage> asked = sent(60, 70);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<MERCENARY_GetMercenaryStarDetail>()->getMerId(), 77);
    EXPECT_EQ(tab->getSelCard()->getTag(), 77);
    EXPECT_TRUE(tab->getSelCard()->getParent()->getChildByTag(JRisingStar::kSelFrameTag)->isVisible());
    ASSERT_NE(tab->getStarUpButton(), nullptr);
    // The button stays off until a detail says that the star-up is possible; before that the tab
    // cannot know.
    EXPECT_FALSE(tab->getStarUpButton()->isEnabled());

    MERCENARY_SendMercenaryStarDetail zero;
    // A detail that refuses the star-up must leave the button off, so it is the flag that turns it
    // on and not the mere arrival of a detail.
    fill(zero, 77, 0);
    deliver(zero);
    EXPECT_FALSE(tab->getStarUpButton()->isEnabled());
    MERCENARY_SendMercenaryStarDetail one;
    fill(one, 77, 1);
    deliver(one);
    EXPECT_TRUE(tab->getStarUpButton()->isEnabled());

    // "力量 10" on the left and again on the right, with a green "+5" after it.
    std::vector<engine::TtfLabel*> strength = labels(tab->getAttrBoard(), u8"力量 10");
    ASSERT_EQ(strength.size(), 2u);
    const float rightX = tab->getAttrBoard()->getContentSize().width - 180;
    EXPECT_FLOAT_EQ(strength[0]->getPositionX(), 100);
    EXPECT_FLOAT_EQ(strength[1]->getPositionX(), rightX);
    std::vector<engine::TtfLabel*> gain = labels(tab->getAttrBoard(), "+5");
    ASSERT_EQ(gain.size(), 1u);
    EXPECT_EQ(gain[0]->getColor(), engine::Color3(2, 242, 2));
    // The gain is placed by the measured width of the text before it, with a gap of 7, so it moves
    // along when the number gets longer.
    EXPECT_FLOAT_EQ(gain[0]->getPositionX(), rightX + strength[1]->getContentSize().width + 7);
    // The current value stands on both sides for this attribute too; the next value, 44, is shown
    // as a gain and not as a number of its own.
    EXPECT_EQ(labels(tab->getAttrBoard(), u8"智慧 40").size(), 2u);

    // The costs: 3 of 5 in red, 5 of 5 in green, 130 apart.
    std::vector<engine::TtfLabel*> short_ = labels(tab->getCostLayer(), "3/5");
    std::vector<engine::TtfLabel*> enough = labels(tab->getCostLayer(), "5/5");
    ASSERT_EQ(short_.size(), 1u);
    ASSERT_EQ(enough.size(), 1u);
    EXPECT_EQ(short_[0]->getColor(), engine::Color3(255, 42, 42));
    EXPECT_EQ(enough[0]->getColor(), engine::Color3(2, 242, 2));
    EXPECT_FLOAT_EQ(enough[0]->getPositionX() - short_[0]->getPositionX(), 130);

    // Arrays of lengths 3, 2, 3 and 1: one cost item.
    MERCENARY_SendMercenaryStarDetail uneven;
    // The lists come from the server and may differ in length. The shortest sets the number of
    // costs, here min(3, 2, 3, 1) = 1, so no index runs past the end of a list.
    fill(uneven, 77);
    uneven.setNeedItemIds(ints({1, 2, 3}));
    uneven.setNeedItemIcons(ints({1, 2}));
    uneven.setNeedItemCount(ints({4, 4, 4}));
    uneven.setHaveItemCount(ints({1}));
    deliver(uneven);
    EXPECT_EQ(labels(tab->getCostLayer(), "1/4").size(), 1u);
    // The costs of the detail before must be gone: the layer is filled anew and not added to.
    EXPECT_TRUE(labels(tab->getCostLayer(), "3/5").empty());
    EXPECT_EQ(childrenOf<engine::TtfLabel>(tab->getCostLayer()).size(), 1u);
}

TEST_F(JRisingStarTest, ADragChoosesNothingATapChoosesAndAStarUpRedrawsTheStars) {
    threeMercenaries();
    JRisingStar* tab = starTab();
    ASSERT_NE(tab, nullptr);
    // Takes the request sent on entering, so that the checks below see only what the drag and the
    // tap send.
    ASSERT_TRUE(sent(60, 70).has_value());
    engine::Node* second = cardOf(tab, 1);
    // A touch that moves 40 points is scrolling and not a choice: the selected card stays and no
    // detail is asked for.
    drag(second, 40);
    EXPECT_EQ(tab->getSelCard()->getTag(), 77);
    EXPECT_TRUE(nothingSent(60, 70));

    tapNode(second);
    // A tap changes the selection in four places that must agree: the tab's card, the screen's
    // current id, the frame, and the detail asked from the server.
    EXPECT_EQ(tab->getSelCard(), second);
    EXPECT_EQ(m_pScreen->getCurMercenaryId(), 78);
    EXPECT_TRUE(second->getParent()->getChildByTag(JRisingStar::kSelFrameTag)->isVisible());
    EXPECT_FALSE(cardOf(tab, 0)->getParent()->getChildByTag(JRisingStar::kSelFrameTag)->isVisible());
    std::optional<peer::GameTestMessage> asked = sent(60, 70);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<MERCENARY_GetMercenaryStarDetail>()->getMerId(), 78);

    MERCENARY_SendMercenaryStarDetail ready;
    fill(ready, 78);
    deliver(ready);
    engine::Node* row = second->getParent()->getChildByTag(JRisingStar::kStarRowTag);
    EXPECT_EQ(starsShown(row), 1);
    tapNode(tab->getStarUpButton());
    std::optional<peer::GameTestMessage> up = sent(60, 72);
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->as<MERCENARY_UpdateMercenaryStar>()->getMerId(), 78);
    EXPECT_TRUE(tab->isStarUpPending());
    // The detail message carries no star count, so the new number is put in the role's record
    // first. The next detail ends the wait for the star-up and redraws the row from that record.
    static_cast<xpYongBingDes*>(role()->m_pMercenaries->objectAtIndex(1))->stars = 2;
    deliver(ready);
    EXPECT_FALSE(tab->isStarUpPending());
    EXPECT_EQ(starsShown(row), 2);
}

// The tab reads the role's records by id: one sent again is drawn as the role holds it, and a
// dismissed mercenary loses its card and is not raised.
TEST_F(JRisingStarTest, TheCardsFollowTheRolesMercenariesById) {
    threeMercenaries();
    JRisingStar* tab = starTab();
    ASSERT_NE(tab, nullptr);
    tapNode(cardOf(tab, 1));
    ASSERT_EQ(tab->getSelCard()->getTag(), 78);

    // A record with an id the role already holds takes the place of the old one, so the count
    // stays 3. The tab must look the mercenary up by id, since an object kept from when it was
    // built is no longer the role's.
    records::MercenaryRecord again;
    again.id = 78;
    again.name = u8"\u6d77\u71d5";
    again.stars = 5;
    MERCENARY_NewMercenary arrival;
    arrival.setData(records::write(again.rows()));
    // The popup appears once the processor has handled the push, so waiting for it makes sure the
    // role's record is already the new one.
    ASSERT_TRUE(pushAndWait(arrival, [] { return !childrenOf<xpGetYongBingShow>(shared()).empty(); }));
    // The popup takes the touches while it is up, so it has to go before the star-up button can be
    // tapped.
    for (xpGetYongBingShow* popup : childrenOf<xpGetYongBingShow>(shared())) popup->removeFromParentAndCleanup(true);
    ASSERT_EQ(role()->m_pMercenaries->count(), 3u) << "replaced in place";
    MERCENARY_SendMercenaryStarDetail detail;
    fill(detail, 78);
    deliver(detail);
    tapNode(tab->getStarUpButton());
    ASSERT_TRUE(sent(60, 72).has_value());
    deliver(detail);
    engine::Node* row = tab->getSelCard()->getParent()->getChildByTag(JRisingStar::kStarRowTag);
    EXPECT_EQ(starsShown(row), 5) << "the role's record, not the one held when the tab was built";

    // Dismissed while the tab shows it: the press sends nothing and the card goes.
    role()->m_pMercenaries->removeObject(role()->getMercenary(78));
    tapNode(tab->getStarUpButton());
    EXPECT_TRUE(nothingSent(60, 72));
    EXPECT_EQ(tab->getCardIds(), (std::vector<int>{77, 79}));
    EXPECT_EQ(tab->getCardMenu()->getItemArray()->count(), 2u);
    // The selected card was the one removed, so the selection falls to the first card left, and
    // the screen's current id has to follow it.
    ASSERT_NE(tab->getSelCard(), nullptr);
    EXPECT_EQ(tab->getSelCard()->getTag(), 77);
    EXPECT_EQ(m_pScreen->getCurMercenaryId(), 77);
    // A later dismissal shows on the next detail: the cards are laid out again.
    role()->m_pMercenaries->removeObject(role()->getMercenary(79));
    // This detail still names 78, neither held nor selected now. The cards must follow the role's
    // list all the same.
    deliver(detail);
    EXPECT_EQ(tab->getCardIds(), std::vector<int>{77});
    EXPECT_EQ(tab->getSelCard()->getTag(), 77);
}

// A detail is taken only for the mercenary selected now, and a mercenary gained while the tab
// shows gets its card on the next frame, the selected one kept.
TEST_F(JRisingStarTest, ALateDetailForAnotherChangesNothingAndAGainedMercenaryGetsItsCard) {
    threeMercenaries();
    JRisingStar* tab = starTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(sent(60, 70).has_value());
    // Choosing 78 and then 77 again leaves a request for 78 on its way, so its answer can come
    // when another card is selected.
    tapNode(cardOf(tab, 1));
    tapNode(cardOf(tab, 0));
    ASSERT_EQ(tab->getSelCard()->getTag(), 77);
    MERCENARY_SendMercenaryStarDetail late;
    fill(late, 78, 1);
    // The handler is called directly to see its answer: false means that the tab did not take the
    // message.
    EXPECT_FALSE(tab->SegmentHandler(&late)) << "for 78, while 77 is selected";
    // The late detail says that a star-up is possible, but for 78. Taking it would open the button
    // for 77 on another mercenary's costs.
    EXPECT_FALSE(tab->getStarUpButton()->isEnabled());
    tapNode(tab->getStarUpButton());
    EXPECT_TRUE(nothingSent(60, 72));

    records::MercenaryRecord gained;
    gained.id = 80;
    gained.name = u8"\u98de\u96ea";
    MERCENARY_NewMercenary arrival;
    arrival.setData(records::write(gained.rows()));
    ASSERT_TRUE(pushAndWait(arrival, [] { return !childrenOf<xpGetYongBingShow>(shared()).empty(); }));
    for (xpGetYongBingShow* popup : childrenOf<xpGetYongBingShow>(shared())) popup->removeFromParentAndCleanup(true);
    // The tab compares its cards with the role's list from frame to frame, so one frame is enough
    // for the new card.
    frames(1);
    EXPECT_EQ(tab->getCardIds(), (std::vector<int>{77, 78, 79, 80}));
    EXPECT_EQ(tab->getCardMenu()->getItemArray()->count(), 4u);
    ASSERT_NE(tab->getSelCard(), nullptr);
    // Laying out the cards makes new menu items, so the selection has to be found again by id and
    // not kept as a pointer.
    EXPECT_EQ(tab->getSelCard()->getTag(), 77);
}

TEST_F(JRisingStarTest, PushesGoOnToTheProcessorWhileTheTabIsShown) {
    threeMercenaries();
    JRisingStar* tab = starTab();
    ASSERT_NE(tab, nullptr);
    records::MercenaryRecord record;
    record.id = 90;
    record.name = u8"新兵";
    MERCENARY_NewMercenary arrival;
    arrival.setData(records::write(record.rows()));
    ASSERT_TRUE(pushAndWait(arrival, [] { return !childrenOf<xpGetYongBingShow>(shared()).empty(); }));
    EXPECT_EQ(role()->m_pMercenaries->count(), 4u);
    // The popup takes every touch while shown.
    for (xpGetYongBingShow* popup : childrenOf<xpGetYongBingShow>(shared())) popup->removeFromParentAndCleanup(true);

    // Counts the messages of segment 21 that the tab lets through, which shows whether it took an
    // answer or passed it on.
    klibtest::PassedOn* witness = klibtest::PassedOn::attach(21);
    PLAYER_SendDescItem unasked;
    unasked.setItem(records::write(records::ItemRecord().rows()));
    deliver(unasked);
    EXPECT_EQ(witness->count(21, 123), 1) << "nobody asked: it goes on";
    EXPECT_EQ(shared()->getChildByTag(JRisingStar::kItemDetailsTag), nullptr);

    MERCENARY_SendMercenaryStarDetail costs;
    fill(costs, 77);
    deliver(costs);
    // The menu is the last child of the cost layer and the first cost its first child, here item
    // 9201.
    auto* cost = dynamic_cast<engine::MenuItem*>(
        tab->getCostLayer()->getChildren().back()->getChildren().front());
    ASSERT_NE(cost, nullptr);
    tapNode(cost);
    std::optional<peer::GameTestMessage> asked = sent(21, 53);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<PLAYER_GetItemDesc>()->getItemId(), 9201);
    EXPECT_EQ(asked->as<PLAYER_GetItemDesc>()->getMakeId(), 9201);
    EXPECT_TRUE(asked->as<PLAYER_GetItemDesc>()->getDetail());
    // A record cut short opens nothing; the whole one opens the details in the middle.
    PLAYER_SendDescItem cutShort;
    // Half the bytes of a good record, so that reading it breaks off in the middle.
    DynArray<signed char> bytes = records::write(records::ItemRecord().rows());
    DynArray<signed char> half(bytes.length() / 2);
    for (int i = 0; i < half.length(); ++i) half[i] = bytes[i];
    cutShort.setItem(half);
    deliver(cutShort);
    EXPECT_EQ(shared()->getChildByTag(JRisingStar::kItemDetailsTag), nullptr);
    // The broken answer has used up the request, so the cost is tapped again; without a new
    // request the next answer would go on to the processor as the first one did.
    tapNode(cost);
    ASSERT_TRUE(sent(21, 53).has_value());
    // The very message that was passed on above is taken this time, because now the tab has asked
    // for it.
    deliver(unasked);
    auto* details = dynamic_cast<xpItemChaKan*>(shared()->getChildByTag(JRisingStar::kItemDetailsTag));
    ASSERT_NE(details, nullptr);
    // The middle of the 960x640 scene.
    EXPECT_TRUE(details->getPosition().equals(engine::Point(480, 320)));
    // Still 1: both answers the tab had asked for, the broken one too, were kept from the
    // processor.
    EXPECT_EQ(witness->count(21, 123), 1);
    // Taken off so that it does not count the messages of later tests.
    witness->detach();
}

TEST_F(JRisingStarTest, PictureOfTheStarTab) {
    threeMercenaries();
    JRisingStar* tab = starTab();
    ASSERT_NE(tab, nullptr);
    MERCENARY_SendMercenaryStarDetail shown;
    fill(shown, 77);
    deliver(shown);
    // Gives the new labels a moment to be laid out before the picture is taken.
    frames(2);
    shoot("mercenary-star");
    EXPECT_TRUE(showsText(tab->getCostLayer(), "3/5"));
}

}  // namespace
}  // namespace yongbingtest
