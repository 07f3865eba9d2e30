// The recharge screen against the loopback game server and the channel
// framework stand-in: the product request from the heads-up recharge icon,
// the rows of the product list, paying through the channel SDK wrapper, the
// charge result and VIP detail pushes, what it passes on, hostile product
// lists, closing, and the VIP strip (digits, fill, switch button).
#include <gtest/gtest.h>

#include "ERROR.h"
#include "PLAYER.h"
#include "PURCHASE.h"
#include "ShopFixture.h"
#include "TRADE.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/uiCircleLoading.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"
#include "ui/shop/xpVipChongZhiDesc.h"
#include "ui/shop/xpVipTitleLayer.h"

namespace shoptest {
namespace {

// One row of a product list. fillList spreads the fields over parallel arrays, and a reward of 0
// stands for a product without a bonus label.
struct Product {
    const char* id;
    const char* icon;
    int price;
    int reward;
};

// Sizes the array first and then assigns by index, so an empty vector gives an array of length 0,
// which is how the tests send a list without products.
template <typename T>
DynArray<T> arrayOf(const std::vector<T>& values) {
    DynArray<T> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

// The message carries four parallel arrays rather than products: entry i of each belongs to the
// same row. Filling them in one loop keeps their lengths equal; the test of uneven lengths builds
// its arrays itself.
void fillList(PURCHASE_SendProductIdList& list, const std::vector<Product>& products) {
    std::vector<std::string> ids, icons;
    std::vector<int> prices, rewards;
    for (const Product& p : products) {
        ids.push_back(p.id);
        icons.push_back(p.icon);
        prices.push_back(p.price);
        rewards.push_back(p.reward);
    }
    list.setIds(arrayOf(ids));
    list.setIcons(arrayOf(icons));
    list.setPices(arrayOf(prices));
    list.setReward(arrayOf(rewards));
    list.setPriceunit("RMB");
}

// Four products are just enough to wrap onto a second line of the panel, and only the first has no
// bonus, so one list covers both the layout and the two forms of a row.
const std::vector<Product> kFour = {
    {"p6", "60", 6, 0}, {"p30", "300", 30, 60}, {"p98", "980", 98, 200}, {"p198", "1980", 198, 500}};

class xpVipChongZhiTest : public ShopFixture {
  protected:
    // The open screen with the rows of the list.
    xpVipChongZhi* openWithProducts(const std::vector<Product>& products) {
        // The answer has to be in place before the screen opens, because the screen asks for its
        // products while opening.
        PURCHASE_SendProductIdList list;
        fillList(list, products);
        answer(106, 6, list);
        xpVipChongZhi* screen = openScreen<xpVipChongZhi>("xpVipChongZhi");
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        // The opening request is accounted for here, which lets a test that pays later expect
        // nothingSent(106, 6) for the same message pair.
        EXPECT_TRUE(sent(106, 6).has_value());
        // The screen shows six rows at the most, so waiting for products.size() would time out on
        // a longer list. The sum holds because fillList gives each array the same length.
        const size_t rows = std::min<size_t>(products.size(), 6);
        EXPECT_TRUE(framesUntil([&] { return screen->getRows().size() == rows; }, 10000));
        frames(1);
        return screen;
    }
    // Some label below the node shows the text as a part of its own.
    static bool showsPart(engine::Node* node, const std::string& part) {
        // A substring search suits checks that something is absent: looking for the bonus word
        // alone catches a bonus label whatever number it carries, where an exact text would miss a
        // different one.
        std::vector<std::string> texts;
        labelTexts(node, texts);
        for (const std::string& text : texts) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Reads the shown level back from the texture rectangles, since the digits are sprites and not
    // labels. The image holds ten equal cells from 0 to 9: with cells 20 wide, a rectangle
    // starting at x 40 gives 40 / 20, the digit 2.
    static std::vector<std::string> digitsOf(xpVipTitleLayer* strip) {
        std::vector<std::string> digits;
        const float cell = KTOVRA::getImageSize(xpVipTitleLayer::kDigitsImage).width / 10;
        for (engine::Sprite* digit : strip->getLevelDigits()) {
            digits.push_back(std::to_string(static_cast<int>(digit->getTextureRect().origin.x / cell)));
        }
        return digits;
    }
};

}  // namespace

TEST_F(xpVipChongZhiTest, TheRechargeIconOpensItAndItAsksForTheChannelsProducts) {
    CQMainSceneLayer* hud = openHud();
    ASSERT_NE(hud, nullptr);
    touchHudEntry(hud, 317);
    frames(2);
    ASSERT_NE(manager()->getLayer("xpVipChongZhi"), nullptr);
    // The heads-up layer is hidden while the screen is open; the closing test checks that it comes
    // back.
    EXPECT_FALSE(hud->isVisible());
    const auto request = sent(106, 6);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->as<PURCHASE_GetProductIdList>()->getChannelId(), 12);

    // The leading number of the channel id as atoi reads it.
    const struct {
        // Leading zeros are dropped, text without a leading number gives 0, and reading stops at
        // the first character that is no digit, so "-3x" gives -3. The last value is past the
        // range of int and is expected at its maximum, not wrapped round.
        const char* channel;
        int sent;
    } cases[] = {{"000007", 7}, {"", 0}, {"vivo", 0}, {"-3x", -3}, {"99999999999", 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        // The channel is started anew before each request because the id is taken from the running
        // channel at the time of the call. The request method is static, so no second screen has
        // to be opened.
        startChannel(c.channel);
        xpVipChongZhi::sPURCHASE_GetProductIdList();
        const auto asked = sent(106, 6);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->as<PURCHASE_GetProductIdList>()->getChannelId(), c.sent);
    }
}

TEST_F(xpVipChongZhiTest, TheListLaysOutRowsAndATapPaysThroughTheChannel) {
    xpVipChongZhi* screen = openWithProducts(kFour);
    ASSERT_NE(screen, nullptr);
    const std::vector<xpVipChongZhiDesc*>& rows = screen->getRows();
    ASSERT_EQ(rows.size(), 4u);
    const float w = rows[0]->getContentSize().width, h = rows[0]->getContentSize().height;
    const engine::Point places[] = {
        {90, 230}, {90 + 140 + w, 230}, {90 + 2 * (140 + w), 230}, {90, 230 - 50 - h}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->getPosition(), places[i]);
        EXPECT_EQ(rows[i]->getParent(), screen->getPanel());
        EXPECT_EQ(rows[i]->getProduct().priceUnit, "RMB");
    }
    // These are whole label texts, so the blank after the amount counts. Row 0 has reward 0 and
    // must not show a bonus of zero; row 1 has reward 60 and shows it.
    EXPECT_TRUE(showsText(rows[0], u8"60钻石 "));
    EXPECT_TRUE(showsText(rows[0], u8"6元"));
    EXPECT_FALSE(showsPart(rows[0], u8"赠送"));
    EXPECT_TRUE(showsText(rows[1], u8"赠送60钻"));
    // The text shows the experience as it is, 150 of 100, although the fill of the strip stops at
    // the full bar for such a pair.
    EXPECT_TRUE(showsText(screen->getTitle(), u8"150／100"));
    snapshot("shop_recharge");

    // The total is taken before the tap so that a message of any type to the game server is
    // noticed afterwards, not only another product request.
    const size_t before = sentCount();
    tapNode(rows[0]->getBuyButton());
    frames(1);
    // The ten members in order, as the wrapper got them.
    KSpineJson payment;
    ASSERT_TRUE(payment.initWithString(PluginChannel::getInstance()->getLastPayRequest().c_str()));
    // The numbers travel as strings too. Name and price both come from the product's price, 6, the
    // count is fixed at one, and the role members come from the logged-in role.
    const std::pair<const char*, std::string> members[] = {
        {"Product_Id", "p6"},   {"Product_Name", "6"},
        {"Product_Price", "6"}, {"Product_Count", "1"},
        {"Role_Id", "10001"},   {"Role_Name", kRoleName},
        {"Role_Grade", "23"},   {"Role_Balance", "480"},
        {"Server_Id", "0"},     {"EXT", ""},
    };
    // The count is asserted before the loop: a missing member would make the index run past the
    // end, and an additional one would otherwise go unnoticed.
    ASSERT_EQ(payment.getItemCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(payment.getItemAt(i).getName(), members[i].first);
        // The fallback "?" differs from each expected value, so a member that falls back to it
        // cannot pass for the empty EXT.
        EXPECT_EQ(payment.getItemAt(i).getString("?"), members[i].second);
    }
    payment.dispose();
    // The payment plug-in got the product information the wrapper copies ("EXT" is not copied).
    EXPECT_EQ(channelCalls("payment[pay1].pay("),
              std::vector<std::string>{std::string("payment[pay1].pay({Product_Count=1, Product_Id=p6, "
                                                   "Product_Name=6, Product_Price=6, Role_Balance=480, "
                                                   "Role_Grade=23, Role_Id=10001, Role_Name=") +
                                       kRoleName + ", Server_Id=0})"});
    // One tap must log one payment event; a second one would mean that the purchase was reported
    // twice.
    EXPECT_EQ(channelCalls("analytics.logEvent(pay").size(), 1u);
    // Nothing goes to the game server, and the screen stays as it was.
    EXPECT_TRUE(nothingSent(106, 6));
    EXPECT_EQ(sentCount(), before);
    EXPECT_EQ(manager()->getLayer("xpVipChongZhi"), screen);
    EXPECT_EQ(screen->getRows().size(), 4u);
}

// The bonus stands right of the amount's centre as far as its card lets it: short or long,
// none of it passes the card's edges.
TEST_F(xpVipChongZhiTest, EveryBonusStaysOnItsCard) {
    // The rewards run from one digit to nine, so the bonus labels range from narrow to very wide
    // on cards of the same kind.
    const std::vector<Product> products = {{"a", "60", 6, 1},         {"b", "300", 30, 60},
                                           {"c", "6480", 648, 1100},   {"d", "9", 9, 123456789}};
    xpVipChongZhi* screen = openWithProducts(products);
    ASSERT_NE(screen, nullptr);
    const std::vector<xpVipChongZhiDesc*>& rows = screen->getRows();
    ASSERT_EQ(rows.size(), products.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string text = u8"赠送" + std::to_string(products[i].reward) + u8"钻";
        SCOPED_TRACE(text);
        const std::vector<engine::TtfLabel*> bonus = labelsOf(rows[i], text);
        ASSERT_EQ(bonus.size(), 1u);
        const engine::Size size = bonus[0]->getContentSize();
        // Both corners go through world space into the row's space, so the result holds however
        // deep the label is nested and whatever its anchor is.
        const engine::Point left = rows[i]->convertToNodeSpace(bonus[0]->convertToWorldSpace(engine::Point(0, 0)));
        const engine::Point right =
            rows[i]->convertToNodeSpace(bonus[0]->convertToWorldSpace(engine::Point(size.width, size.height)));
        const float card = rows[i]->getContentSize().width;
        EXPECT_GE(left.x, 0);
        EXPECT_LE(right.x, card);
        // The two edge checks would also accept a label on the left of the card. Its middle must
        // lie past the card's middle as well.
        EXPECT_GT(left.x + size.width / 2, card / 2);
    }
}

TEST_F(xpVipChongZhiTest, TheChargeResultAndTheVipDetailComeBackAsPushes) {
    xpVipChongZhi* screen = openWithProducts(kFour);
    ASSERT_NE(screen, nullptr);
    // A failed charge shows its text like a success.
    TRADE_ChargeResult result;
    result.setOrderId(77);
    // The state marks a failure, yet the text of the result is expected unchanged as the notice.
    result.setState(-1);
    result.setDesc(u8"充值失败");
    ASSERT_TRUE(push(result, [] { return notice() == u8"充值失败"; }));

    TRADE_VipDetail detail;
    detail.setVipLevel(3);
    detail.setVipExp(50);
    detail.setVipLevelupExp(100);
    detail.setMaxFatigue(150);
    detail.setNextVipNeedMoneyDesc(u8"再充值50元成为VIP4");
    // Read before the detail: the frames that wait for it may already send what it asks for.
    const unsigned int watched = watchCount();
    ASSERT_TRUE(push(detail, [] { return TOVRA::Role::shareRole()->m_nVipLevel == 3; }));
    // The strip is the new one in the same frame.
    xpVipTitleLayer* strip = screen->getTitle();
    EXPECT_EQ(digitsOf(strip), std::vector<std::string>{"3"});
    // Half of the 532 wide fill, for 50 of 100 experience.
    EXPECT_FLOAT_EQ(strip->getFill()->getContentSize().width, 266);
    EXPECT_TRUE(showsText(strip, u8"再充值50元成为VIP4"));
    EXPECT_EQ(role()->m_nMaxFatigue, 150);
    // The VIP content is asked for, waiting for its reply.
    const auto content = sent(21, 109);
    ASSERT_TRUE(content.has_value());
    // Exactly one more watched request: the detail leads to a single content request.
    EXPECT_EQ(watchCount(), watched + 1);

    // Other TRADE and PURCHASE messages and the error pseudo-messages go on.
    for (int mainType : {28, 106, -127}) {
        SCOPED_TRACE(mainType);
        // The witness stands for the layers under the screen. It records the type pairs that reach
        // it, which is how the test tells a passed message from one the screen kept.
        Witness* below = witness(mainType);
        if (mainType == 28) {
            TRADE_BuyResult other;
            other.setMsg("x");
            ASSERT_TRUE(push(other, [&] { return below->saw(28, 67); }));
        } else if (mainType == 106) {
            PURCHASE_BuyFailed other;
            other.setOrderNum("o1");
            ASSERT_TRUE(push(other, [&] { return below->saw(106, 2); }));
        } else {
            ERROR_ProtocolError refusal;
            refusal.setFlag(-1);
            // These fields name the refused request, while the message itself arrives under the
            // main type -127. That is why the witness is registered for -127 and not for 106.
            refusal.setMainType(106);
            refusal.setSubType(6);
            refusal.setCause(u8"忙");
            ASSERT_TRUE(push(refusal, [&] { return !below->seen.empty(); }));
            EXPECT_EQ(below->seen.front().first, -127);
        }
    }
    EXPECT_EQ(manager()->getLayer("xpVipChongZhi"), screen);
}

TEST_F(xpVipChongZhiTest, HostileProductListsGiveAtMostSixRows) {
    xpVipChongZhi* screen = openWithProducts({});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getRows().empty());
    const struct {
        const char* name;
        // The four lengths are set apart from each other; the rows expected are the smallest of
        // them, capped at six. With 5, 5, 1 and 5 entries one row is complete, and nine icons for
        // two ids still give two rows.
        int ids, icons, prices, rewards;
        size_t rows;
    } cases[] = {
        {"short icons", 4, 2, 4, 4, 2}, {"short prices", 5, 5, 1, 5, 1}, {"short rewards", 3, 3, 3, 0, 0},
        {"seven", 7, 7, 7, 7, 6},       {"long arrays", 2, 9, 9, 9, 2},  {"none", 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PURCHASE_SendProductIdList list;
        std::vector<std::string> ids, icons;
        std::vector<int> prices, rewards;
        for (int i = 0; i < c.ids; ++i) ids.push_back("p" + std::to_string(i));
        for (int i = 0; i < c.icons; ++i) icons.push_back(std::to_string(10 * (i + 1)));
        for (int i = 0; i < c.prices; ++i) prices.push_back(i + 1);
        // Rewards start at 0, so the first row of a case has no bonus and the later ones do.
        for (int i = 0; i < c.rewards; ++i) rewards.push_back(i);
        list.setIds(arrayOf(ids));
        list.setIcons(arrayOf(icons));
        list.setPices(arrayOf(prices));
        list.setReward(arrayOf(rewards));
        // Each list replaces the rows of the one before.
        deliver(list);
        EXPECT_EQ(screen->getRows().size(), c.rows);
        // The children of the panel are counted besides getRows(). A row dropped from the vector
        // but left on the panel would show here: one row after a case with two would count as
        // three.
        size_t onPanel = 0;
        for (engine::Node* child : screen->getPanel()->getChildren()) {
            onPanel += dynamic_cast<xpVipChongZhiDesc*>(child) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(onPanel, c.rows);
        frames(1);
    }
}

TEST_F(xpVipChongZhiTest, ClosingScalesOutOnceThenPopsAndShowsTheHeadsUpLayer) {
    // Answered, so that no busy spinner waits over the screen.
    PURCHASE_SendProductIdList none;
    // The request is still answered, only with empty arrays.
    fillList(none, {});
    answer(106, 6, none);
    CQMainSceneLayer* hud = openHud();
    ASSERT_NE(hud, nullptr);
    touchHudEntry(hud, 317);
    // Enough frames for the opening animation to end; the scale of 1 checked below is the starting
    // point for the closing one.
    frames(30);
    // The answer comes over the socket: the spinner takes the touches until it is in.
    ASSERT_TRUE(framesUntil([] {
        // A missing layer or spinner counts as finished, just as a spinner whose reference count
        // has dropped to zero.
        ErrShowLayer* layer = NotifyManager::shareNotifyManager()->getErrShowLayer();
        uiCircleLoading* spinner = layer != nullptr ? layer->getCircleLoading() : nullptr;
        return spinner == nullptr || spinner->getRefTimes() == 0;
    }));
    auto* screen = dynamic_cast<xpVipChongZhi*>(manager()->getLayer("xpVipChongZhi"));
    ASSERT_NE(screen, nullptr);
    // The container's scale is read again after the pop, so the screen must outlive its removal
    // from the manager.
    keep(screen);
    EXPECT_FLOAT_EQ(screen->getContainer()->getScale(), 1.0f);
    EXPECT_FALSE(hud->isVisible());
    engine::Menu* closeMenu = nullptr;
    // The close button has no getter, so its menu is searched among the panel's direct children.
    // The last menu found wins, which relies on the panel holding no other one.
    for (engine::Node* child : screen->getPanel()->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) closeMenu = menu;
    }
    ASSERT_NE(closeMenu, nullptr);
    auto* close = dynamic_cast<engine::MenuItem*>(closeMenu->getChildren().front());
    tapNode(close);
    // The second tap falls into the running animation and must not start another one or pop a
    // further layer; the disabled item takes care of that.
    tapNode(close);
    EXPECT_TRUE(screen->isClosing());
    EXPECT_FALSE(close->isEnabled());
    // Six frames in, the container has begun to grow but the layer is still managed. Ten frames
    // later the scale has reached 1.2 and the layer is gone.
    frames(6);
    EXPECT_NE(manager()->getLayer("xpVipChongZhi"), nullptr);
    EXPECT_GT(screen->getContainer()->getScale(), 1.0f);
    frames(10);
    EXPECT_FLOAT_EQ(screen->getContainer()->getScale(), 1.2f);
    EXPECT_EQ(manager()->getLayer("xpVipChongZhi"), nullptr);
    EXPECT_TRUE(hud->isVisible());
}

TEST_F(xpVipChongZhiTest, TheStripShowsItsLevelDigitsAndAFillWithinTheBar) {
    xpVipTitleLayer* strip = keep(xpVipTitleLayer::create());
    const struct {
        // One strip goes through the levels in turn, so the digits of the level before must be
        // removed each time. Digits run from the highest place down, and a negative level shows as
        // 0.
        int level;
        std::vector<std::string> digits;
    } levels[] = {{0, {"0"}},       {9, {"9"}},  {10, {"1", "0"}},
                  {12, {"1", "2"}}, {-4, {"0"}}, {127, {"1", "2", "7"}}};
    for (const auto& c : levels) {
        SCOPED_TRACE(c.level);
        strip->initUiData(c.level, "", 0, 100, 0);
        EXPECT_EQ(digitsOf(strip), c.digits);
    }
    const struct {
        // The fill is 532 * current / target, held between 0 and 532: 50 of 100 gives 266 and 150
        // of 100 stays at 532. A target of zero or less gives 0 without a division, and the last
        // pair would overflow if multiplied as int.
        int current, target;
        float fill;
    } fills[] = {{50, 100, 266}, {150, 100, 532}, {100, 100, 532}, {0, 100, 0},
                 {30, 0, 0},     {30, -5, 0},     {-20, 100, 0},   {2147483647, 2147483647, 532}};
    for (const auto& c : fills) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.target);
        strip->initUiData(1, "", c.current, c.target, 0);
        EXPECT_FLOAT_EQ(strip->getFill()->getContentSize().width, c.fill);
        // The fill ends inside the bar.
        EXPECT_LE(strip->getFill()->getPositionX() + strip->getFill()->getContentSize().width,
                  xpVipTitleLayer::kBarLength);
    }
    strip->initUiData(1, "", 5, 9, 0);
    EXPECT_EQ(strip->getBackground()->getParent(), strip);
    // After many calls of initUiData the strip still has a single child, the background: each call
    // replaces the content instead of adding to it.
    EXPECT_EQ(strip->getChildrenCount(), 1u);
}

TEST_F(xpVipChongZhiTest, TheStripsSwitchPopsOneScreenAtOnceAndPushesTheOther) {
    xpVipChongZhi* screen = openWithProducts(kFour);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(showsText(screen->getTitle()->getSwitchButton(), "vip"));
    PLAYER_VipContentDetail content;
    content.setEndVipExp(200);
    content.setToNextVipDesc("n");
    // Scripted before the tap, since the VIP screen asks for its content as it opens.
    answer(21, 109, content);
    tapNode(screen->getTitle()->getSwitchButton());
    // Right after the tap neither screen is there: the pop happens at once, the push only in the
    // next frame. The old screen pointer must not be used from here on.
    EXPECT_EQ(manager()->getLayer("xpVipChongZhi"), nullptr);
    EXPECT_EQ(manager()->getLayer("xpVipLayer"), nullptr);
    frames(1);
    auto* vip = dynamic_cast<xpVipLayer*>(manager()->getLayer("xpVipLayer"));
    ASSERT_NE(vip, nullptr);
    frames(30);

    // The VIP screen's strip leads back once its content came.
    ASSERT_TRUE(framesUntil([&] { return vip->getTitle()->getSwitchButton() != nullptr; }, 10000));
    EXPECT_EQ(vip->getTitle()->getMode(), 1);
    EXPECT_TRUE(showsText(vip->getTitle()->getSwitchButton(), u8"充值"));
    // The way back keeps the same order, pop first and push a frame later.
    tapNode(vip->getTitle()->getSwitchButton());
    EXPECT_EQ(manager()->getLayer("xpVipLayer"), nullptr);
    frames(1);
    EXPECT_NE(manager()->getLayer("xpVipChongZhi"), nullptr);
}

}  // namespace shoptest
