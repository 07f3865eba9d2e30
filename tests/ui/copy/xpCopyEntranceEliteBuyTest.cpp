// The buy-count dialog: the first count and the plus and minus notices of its
// openers (the instance's elite tries with their limit, the arena's tries and
// the dice packs without one), what the buy callback gets, the touches it
// takes from the screen below, and its picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/PopupFixture.h"
#include "ui/copy/xpCopyEntranceEliteBuy.h"

namespace {

// The opener's side: the tag of each sender its callback got.
class Opener : public engine::Object {
  public:
    void onBuy(engine::Object* sender) {
        auto* node = dynamic_cast<engine::Node*>(sender);
        // -100 stands for a sender that is no node, so a wrong sender shows in the tags and does
        // not crash the test.
        tags.push_back(node != nullptr ? node->getTag() : -100);
        // Kept for comparing addresses only; the dialog closes after buying, so these pointers
        // should not be dereferenced later.
        senders.push_back(sender);
    }
    std::vector<int> tags;
    std::vector<engine::Object*> senders;
};

class EliteBuyTest : public popuptest::PopupFixture {
  protected:
    // The role and the notice queue are shared by the whole process. The diamonds are saved here
    // and put back in TearDown, and notices left over from earlier are dropped so that they are
    // not counted as this test's.
    void SetUp() override {
        PopupFixture::SetUp();
        m_nOldDiamonds = TOVRA::Role::shareRole()->m_nDiamond;
        takeNotices();
    }
    void TearDown() override {
        takeNotices();
        TOVRA::Role::shareRole()->m_nDiamond = m_nOldDiamonds;
        PopupFixture::TearDown();
    }

    // Opened as the processor opens it: on top, its centre in the middle of the window.
    xpCopyEntranceEliteBuy* open(const std::string& text, int price, int limit, Opener* opener = nullptr) {
        xpCopyEntranceEliteBuy* dialog = xpCopyEntranceEliteBuy::create();
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr) return nullptr;
        engine::ObjectCallback callback;
        if (opener != nullptr) callback = engine::ObjectCallback(opener, &Opener::onBuy);
        // An opener of nullptr leaves the callback empty, which is the case of a buy button that
        // only closes.
        dialog->initCommon(callback, text, price, limit);
        dialog->setPosition(480, 320);
        scene()->addChild(dialog);
        frames(1);
        return dialog;
    }
    // Empties the queue while reading it, so each call returns just the notices raised since the
    // call before, oldest test noise included only if nobody drained it.
    static std::vector<std::string> takeNotices() {
        std::vector<std::string> texts;
        while (CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly()) {
            texts.push_back(msg->getMsg());
        }
        return texts;
    }
    // Looks for the address among the scene's children without touching the dialog, so it can be
    // asked about one that has already been removed.
    bool isOpen(xpCopyEntranceEliteBuy* dialog) const {
        for (engine::Node* child : scene()->getChildren()) {
            if (child == dialog) return true;
        }
        return false;
    }
    // The scene point at the middle of a node.
    static engine::Point middle(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }

    int m_nOldDiamonds = 0;
};

TEST_F(EliteBuyTest, FirstCountAndNoticesOfEachOpener) {
    const std::string notEnough = u8"钻石不足!";
    const std::string limitReached = u8"已达到最大次数!";
    // first is the count on opening, last the count after pressing plus pluses times. With 70
    // diamonds at 30 each, the dialog opens at 1, the first plus reaches 2 for 60, and the second
    // would need 90 and brings the notice. In the last row a third unit breaks both rules, 30
    // diamonds against 20 and 3 tries against 2, and only the diamond notice appears.
    const struct Case {
        const char* opener;
        int diamonds, price, limit;
        int first;
        int pluses;
        int last;
        std::vector<std::string> notices;
    } cases[] = {
        {"elite tries, two left", 100, 10, 2, 1, 2, 2, {limitReached}},
        {"elite tries, none left", 100, 10, 0, 0, 1, 0, {limitReached}},
        {"elite tries, none left and no diamonds", 5, 10, 0, 0, 1, 0, {notEnough}},
        {"arena tries", 70, 30, -1, 1, 2, 2, {notEnough}},
        {"dice packs of no price", 2, 0, -1, 1, 2, 2, {notEnough}},
        {"fewer diamonds than one unit", 9, 10, -1, 0, 1, 0, {notEnough}},
        {"the diamonds before the limit", 20, 10, 2, 1, 2, 2, {notEnough}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        TOVRA::Role::shareRole()->m_nDiamond = c.diamonds;
        xpCopyEntranceEliteBuy* dialog = open(u8"购买挑战次数", c.price, c.limit);
        ASSERT_NE(dialog, nullptr);
        // A price below 1 counts as 1. The dice packs of price 0 therefore cost one diamond each,
        // and 2 diamonds pay for two.
        EXPECT_EQ(dialog->getPrice(), c.price >= 1 ? c.price : 1);
        // getCount() is the limit handed in, with -1 for none; the number the player picked is
        // getChosenCount().
        EXPECT_EQ(dialog->getCount(), c.limit);
        EXPECT_EQ(dialog->getChosenCount(), c.first);
        EXPECT_EQ(dialog->getBuyButton()->isEnabled(), c.first != 0);
        EXPECT_EQ(dialog->getCountLabel()->getString(), std::to_string(c.first));
        EXPECT_EQ(dialog->getCostLabel()->getString(), u8"花费  " + std::to_string(c.first * dialog->getPrice()));
        for (int i = 0; i < c.pluses; ++i) dialog->getPlusButton()->activate();
        frames(1);
        EXPECT_EQ(dialog->getChosenCount(), c.last);
        // An accepted plus raises no notice, so each row expects exactly the one from its refused
        // press.
        EXPECT_EQ(takeNotices(), c.notices);
        EXPECT_EQ(dialog->getBuyButton()->isEnabled(), c.last != 0);
        // Minus never goes below 0 and says nothing.
        for (int i = 0; i <= c.last; ++i) dialog->getMinusButton()->activate();
        frames(1);
        EXPECT_EQ(dialog->getChosenCount(), 0);
        EXPECT_TRUE(takeNotices().empty());
        EXPECT_FALSE(dialog->getBuyButton()->isEnabled());
        // Takes this row's dialog off the scene before the next row opens its own.
        dialog->removeFromParent();
    }
}

TEST_F(EliteBuyTest, TheDiamondIconFollowsThePrice) {
    // Enough for the 100 units at 999 chosen below, which cost 99900.
    TOVRA::Role::shareRole()->m_nDiamond = 100000;
    xpCopyEntranceEliteBuy* dialog = open(u8"购买挑战次数", 999, -1);
    ASSERT_NE(dialog, nullptr);
    engine::TtfLabel* cost = dialog->getCostLabel();
    engine::Node* icon = cost->getChildByTag(xpCopyEntranceEliteBuy::kDiamondIconTag);
    ASSERT_NE(icon, nullptr);
    const float shortEnd = cost->getContentSize().width;
    // The icon is a child of the cost label, so its position is in the label's own coordinates and
    // x equal to the label's width puts it right behind the text.
    EXPECT_EQ(icon->getPosition().x, shortEnd);
    dialog->setChosenCount(100);
    frames(1);
    EXPECT_EQ(std::string(cost->getString()), u8"花费  99900");
    EXPECT_GT(cost->getContentSize().width, shortEnd);
    // The longer text must push the icon along; an icon placed once on opening would now stand on
    // top of the digits.
    EXPECT_EQ(icon->getPosition().x, cost->getContentSize().width);
    EXPECT_EQ(icon->getPosition().y, cost->getContentSize().height / 2);
}

TEST_F(EliteBuyTest, BuyHandsTheCountToTheOpenerAndCloses) {
    TOVRA::Role::shareRole()->m_nDiamond = 100;
    Opener opener;
    xpCopyEntranceEliteBuy* dialog = open(u8"购买挑战次数", 10, -1, &opener);
    ASSERT_NE(dialog, nullptr);
    dialog->getPlusButton()->activate();
    dialog->getPlusButton()->activate();
    engine::MenuItem* buy = dialog->getBuyButton();
    buy->activate();
    // Opened at 1 and raised twice, the dialog hands over 3. The count travels as the tag of the
    // sender, which is the buy button itself.
    ASSERT_EQ(opener.tags, std::vector<int>{3});
    EXPECT_EQ(opener.senders[0], buy);
    EXPECT_FALSE(isOpen(dialog));

    // Cancel closes without a call; without a callback buy only closes.
    xpCopyEntranceEliteBuy* cancelled = open(u8"购买挑战次数", 10, -1, &opener);
    ASSERT_NE(cancelled, nullptr);
    cancelled->onClose(nullptr);
    EXPECT_FALSE(isOpen(cancelled));
    xpCopyEntranceEliteBuy* silent = open(u8"购买挑战次数", 10, -1);
    ASSERT_NE(silent, nullptr);
    silent->getBuyButton()->activate();
    EXPECT_FALSE(isOpen(silent));
    // Still the single call from the first dialog: neither the cancelled one nor the one without a
    // callback added another.
    EXPECT_EQ(opener.tags, std::vector<int>{3});
}

TEST_F(EliteBuyTest, ItsButtonsTakeTouchesAndTheRestStaysWithTheDialog) {
    TOVRA::Role::shareRole()->m_nDiamond = 100;
    Opener opener;
    xpCopyEntranceEliteBuy* dialog = open(u8"购买挑战次数", 10, -1, &opener);
    ASSERT_NE(dialog, nullptr);
    seconds(0.5f);  // grown to its size
    // The baseline for the screen below; it must be unchanged both after the taps beside the
    // buttons and after the tap that closes the dialog.
    const int below = m_pBelow->m_nTouches;
    // One tap near the window's corner and one at the dialog's centre. Neither may reach the
    // screen below, though no button is meant to be hit.
    tap(20, 20);
    tap(480, 320);
    EXPECT_EQ(m_pBelow->m_nTouches, below);
    // Measured only after the dialog has grown, since the world position of a button depends on
    // the scale of the nodes above it.
    const engine::Point plus = middle(dialog->getPlusButton());
    tap(plus.x, plus.y);
    EXPECT_EQ(dialog->getChosenCount(), 2);
    const engine::Point buy = middle(dialog->getBuyButton());
    tap(buy.x, buy.y);
    EXPECT_EQ(opener.tags, std::vector<int>{2});
    EXPECT_FALSE(isOpen(dialog));
    EXPECT_EQ(m_pBelow->m_nTouches, below);
}

TEST_F(EliteBuyTest, PictureOfTheDialog) {
    TOVRA::Role::shareRole()->m_nDiamond = 100;
    xpCopyEntranceEliteBuy* dialog = open(u8"购买挑战次数", 10, 5);
    ASSERT_NE(dialog, nullptr);
    dialog->getPlusButton()->activate();
    dialog->getPlusButton()->activate();
    seconds(0.5f);
    // Scale and opacity must have reached their final values, or the picture would show a
    // half-opened dialog.
    EXPECT_EQ(dialog->getBackground()->getScale(), 1.0f);
    EXPECT_EQ(dialog->getBackground()->getOpacity(), 255);
    EXPECT_EQ(dialog->getCostLabel()->getString(), std::string(u8"花费  30"));
    // The frame after installing the renderer is what gets drawn through it; the picture and the
    // pixels below are read from that frame.
    engine::Renderer::instance().installIntoDirector();
    frames(1);
    // The picture is saved only when the variable names a directory. The pixel comparison runs
    // either way.
    if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
        director()->frame().savePng(std::string(dir) + "/xpcopyentranceelitebuy.png");
    }
    // The panel is drawn over the darkened screen.
    const engine::Color4 centre = director()->frame().readPixel(480, 320);
    // A point close to the window's edge, away from the panel, to compare with the middle of the
    // dialog.
    const engine::Color4 corner = director()->frame().readPixel(5, 5);
    EXPECT_NE(centre, corner);
}

}  // namespace
