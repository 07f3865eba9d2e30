// The mystery shop against the loopback game server: the offers with their
// sold marks, counts and currencies, the balances and the refresh time, the
// touch lock of a buy or a refresh and what releases it, the refresh with
// the prompts turned off, the item tip, a missing layout, cut contents and a
// picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MallFixture.h"
#include "PLAYER.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "support/scene/HostileTexts.h"
#include "support/scene/NodeBoxes.h"
#include "ui/klib/CIconButton.h"
#include "ui/system/qorSettingDlg.h"

namespace shoptest {
namespace {

class KMysteryShopTest : public MallFixture {
  protected:
    void TearDown() override {
        qorSettingDlg::setIsTsOpen(true);
        MallFixture::TearDown();
    }
    KMysteryShop* open() {
        manager()->pushLayerAtOnce(KMysteryShop::kName, 0, false);
        frames(1);
        auto* shop = dynamic_cast<KMysteryShop*>(manager()->getLayer(KMysteryShop::kName));
        EXPECT_NE(shop, nullptr);
        return shop;
    }
    static std::vector<records::MysteryOfferRecord> sixOffers() {
        std::vector<records::MysteryOfferRecord> offers;
        for (int i = 0; i < 6; ++i) {
            records::MysteryOfferRecord offer;
            offer.id = 301 + i;
            offer.itemId = 6201 + i;
            offer.name = "Offer" + std::to_string(i);
            offer.count = i == 0 ? 2 : 1;
            offer.buyable = i == 2 ? 0 : 1;
            offer.price = 100 * (i + 1);
            offer.currency = i % 2;
            offers.push_back(offer);
        }
        return offers;
    }
    static void shop(const records::Rows& content, int refreshCost = 50, const std::string& time = "21:00") {
        TRADE_SendSecretShop message;
        message.setShopContent(records::write(content));
        message.setRefreshShop(refreshCost);
        message.setNextSysUpdateTime(time);
        deliver(message);
    }
    // The offer cells of the item area, in order.
    static std::vector<engine::Sprite*> cells(KMysteryShop* screen) {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : screen->findNode("itemArea")->getChildren()) {
            if (auto* cell = dynamic_cast<engine::Sprite*>(child)) out.push_back(cell);
        }
        return out;
    }
    template <typename T>
    static std::vector<T*> below(engine::Node* node) {
        std::vector<T*> out;
        for (engine::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) out.push_back(found);
            for (T* inner : below<T>(child)) out.push_back(inner);
        }
        return out;
    }
    static engine::MenuItemSprite* buyButton(engine::Sprite* cell) {
        for (engine::MenuItemSprite* item : below<engine::MenuItemSprite>(cell)) {
            if (dynamic_cast<KTOVRA::CIconButton*>(item) == nullptr) return item;
        }
        return nullptr;
    }
    static engine::Node* tagged(engine::Node* parent, const char* file) {
        engine::Texture* texture = engine::Textures::getInstance().textureForKey(file);
        for (engine::Sprite* sprite : below<engine::Sprite>(parent)) {
            if (sprite->getParent() == parent && sprite->getTexture() == texture) return sprite;
        }
        return nullptr;
    }
};

// An offer's name and the refresh time are the server's: each is cut before
// the shop lays it out, so a hostile one builds about what an ordinary one does.
TEST_F(KMysteryShopTest, HostileOfferNamesAndRefreshTimeAreCutBeforeLayout) {
    KMysteryShop* screen = open();
    shop(records::mysteryShopRows(sixOffers()), 50, "21:00");
    const int usualNodes = scenesupport::countNodes(screen);
    const double usualArea = scenesupport::labelArea(screen);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        for (bool name : {true, false}) {
            SCOPED_TRACE(std::string(hostile.name) + (name ? " in a name" : " in the refresh time"));
            std::vector<records::MysteryOfferRecord> offers = sixOffers();
            if (name) offers[0].name = hostile.text;
            shop(records::mysteryShopRows(offers), 50, name ? "21:00" : hostile.text);
            EXPECT_LT(scenesupport::countNodes(screen) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(screen) - usualArea, 300000);
        }
    }
}

TEST_F(KMysteryShopTest, TheShopAsTheServerSendsIt) {
    role()->m_nDiamond = 480;
    role()->m_nGold = 12345;
    KMysteryShop* screen = open();
    ASSERT_EQ(requests(28, 106).size(), 1u);
    shop(records::mysteryShopRows(sixOffers()), 50, "21:00");
    EXPECT_EQ(screen->getRefreshCost(), 50);
    ASSERT_EQ(screen->getGoods().size(), 6u);
    EXPECT_EQ(screen->getGoods()[3].name, "Offer3");

    const std::vector<engine::Sprite*> offers = cells(screen);
    ASSERT_EQ(offers.size(), 6u);
    // Two rows of three filling the area between its margins.
    const engine::Size area = screen->findNode("itemArea")->getContentSize();
    EXPECT_FLOAT_EQ(offers[0]->getPosition().x, 18);
    EXPECT_FLOAT_EQ(offers[0]->getPosition().y, area.height - 23);
    EXPECT_FLOAT_EQ(offers[2]->getPosition().x + offers[2]->getContentSize().width, area.width - 18);
    EXPECT_FLOAT_EQ(offers[3]->getPosition().x, 18);
    EXPECT_FLOAT_EQ(offers[5]->getPosition().y - offers[5]->getContentSize().height, 23);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        engine::MenuItemSprite* buy = buyButton(offers[i]);
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->getTag(), 301 + i);
        EXPECT_EQ(buy->isEnabled(), i != 2);
        EXPECT_EQ(tagged(offers[i], KMysteryShop::kSoldImage) != nullptr, i == 2);
        if (i == 2) {
            // The sold mark covers the disabled button whole: no live-looking edge shows round it.
            EXPECT_TRUE(scenesupport::boxInside(scenesupport::worldBox(buy),
                                                scenesupport::worldBox(tagged(offers[i], KMysteryShop::kSoldImage))));
        }
        EXPECT_EQ(tagged(offers[i], i % 2 ? "ui/n_gongyong/diamond_icon.png" : "ui/n_gongyong/gold_icon.png") !=
                      nullptr,
                  true);
        EXPECT_TRUE(showsText(offers[i], u8"价格: " + std::to_string(100 * (i + 1))));
        // Only a count above one shows on the icon.
        std::vector<KTOVRA::CIconButton*> icons = below<KTOVRA::CIconButton>(offers[i]);
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_EQ(icons[0]->getTag(), 6201 + i);
        EXPECT_EQ(below<engine::BitmapFontLabel>(icons[0]).size(), i == 0 ? 1u : 0u);
    }
    EXPECT_TRUE(showsText(screen->findNode("infoArea"), "480"));
    EXPECT_TRUE(showsText(screen->findNode("infoArea"), "12345"));
    EXPECT_TRUE(showsText(screen->findNode("timeArea"), u8"下次刷新时间:"));
    EXPECT_TRUE(showsText(screen->findNode("timeArea"), "21:00"));

    // A seventh offer starts a third row below the area's lower margin; an empty
    // shop empties the area and still shows the balances and the time.
    std::vector<records::MysteryOfferRecord> seven = sixOffers();
    seven.push_back(seven[0]);
    shop(records::mysteryShopRows(seven));
    ASSERT_EQ(cells(screen).size(), 7u);
    EXPECT_FLOAT_EQ(cells(screen)[6]->getPosition().x, 18);
    EXPECT_LT(cells(screen)[6]->getPosition().y, 23);
    role()->m_nGold = 99;
    shop(records::mysteryShopRows({}), 50, "22:00");
    EXPECT_TRUE(cells(screen).empty());
    EXPECT_TRUE(showsText(screen->findNode("infoArea"), "99"));
    EXPECT_TRUE(showsText(screen->findNode("timeArea"), "22:00"));
}

// A buy locks both the buy and the refresh buttons for five seconds, until
// the shop comes again or the server refuses it; a time-out, or another
// request's refusal, lets the lock run out.
TEST_F(KMysteryShopTest, ABuyLocksTheButtons) {
    KMysteryShop* screen = open();
    shop(records::mysteryShopRows(sixOffers()));
    engine::MenuItemSprite* first = buyButton(cells(screen)[0]);
    screen->onClickItemBuyBn(first);
    std::vector<peer::GameTestMessage> buys = requests(28, 108);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].as<TRADE_BuySecretShopItem>()->getId(), 301);
    EXPECT_TRUE(screen->isTouchLocked());
    screen->onClickItemBuyBn(buyButton(cells(screen)[1]));
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    screen->onClickRefreshBn(nullptr);
    EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 0u);
    EXPECT_EQ(requestCount(28, 108), 1u);

    struct Release {
        const char* name;
        std::function<void()> happen;
        bool unlocked;
    };
    const Release releases[] = {
        {"the shop", [&] { shop(records::mysteryShopRows(sixOffers())); }, true},
        {"another request's refusal", [] { failure(28, 4); }, false},
        {"a refusal", [] { failure(28, 108); }, true},
        {"a time-out", [] { failure(28, 108, qorErrProtocol::kSubOverTime); }, false},
        {"five seconds", [&] { frames(5 * 60 + 2); }, true},
    };
    for (const Release& r : releases) {
        SCOPED_TRACE(r.name);
        screen->onClickItemBuyBn(buyButton(cells(screen)[0]));
        ASSERT_TRUE(screen->isTouchLocked());
        r.happen();
        EXPECT_EQ(screen->isTouchLocked(), !r.unlocked);
        if (!r.unlocked) frames(5 * 60 + 2);
    }
}

// The paid refresh asks first and locks while the box shows; a confirmation
// sends 28/109 and locks for a second, a refusal only unlocks. With the
// prompts turned off the refresh goes out at once.
TEST_F(KMysteryShopTest, TheRefreshAsksFirstUnlessPromptsAreOff) {
    KMysteryShop* screen = open();
    shop(records::mysteryShopRows(sixOffers()), 75);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    screen->onClickRefreshBn(nullptr);
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), u8"花费75钻石立即刷新商品");
    EXPECT_EQ(box->getShowType(), 0x10003);
    EXPECT_TRUE(screen->isTouchLocked());
    box->answer(1);
    EXPECT_FALSE(screen->isTouchLocked());
    EXPECT_EQ(requestCount(28, 109), 0u);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    screen->onClickRefreshBn(nullptr);
    NotifyManager::shareNotifyManager()->frontNotifyMsg()->answer(2);
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    EXPECT_EQ(requests(28, 109).size(), 1u);
    EXPECT_TRUE(screen->isTouchLocked());
    frames(62);
    EXPECT_FALSE(screen->isTouchLocked());

    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    qorSettingDlg::setIsTsOpen(false);
    screen->onClickRefreshBn(nullptr);
    frames(2);
    EXPECT_EQ(requests(28, 109, 2).size(), 2u);
}

// A refresh cost or an offer's price that is no price (0 or below) offers
// nothing: no box, no lock, no price shown, no buy.
TEST_F(KMysteryShopTest, FiguresThatAreNoPriceOfferNothing) {
    KMysteryShop* screen = open();
    std::vector<records::MysteryOfferRecord> offers = sixOffers();
    offers[0].price = -5;
    offers[1].price = 0;
    offers[3].price = INT32_MIN;
    for (int cost : {-5, 0, INT32_MIN}) {
        SCOPED_TRACE(cost);
        shop(records::mysteryShopRows(offers), cost);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        screen->onClickRefreshBn(nullptr);
        EXPECT_EQ(NotifyManager::shareNotifyManager()->frontNotifyMsg(), nullptr);
        EXPECT_FALSE(screen->isTouchLocked());
    }
    const std::vector<engine::Sprite*> shown = cells(screen);
    ASSERT_EQ(shown.size(), 6u);
    for (int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        for (engine::TtfLabel* label : below<engine::TtfLabel>(shown[i])) {
            EXPECT_EQ(std::string(label->getString()).find(u8"价格"), std::string::npos) << label->getString();
        }
        EXPECT_FALSE(buyButton(shown[i])->isEnabled());
        screen->onClickItemBuyBn(buyButton(shown[i]));
        EXPECT_FALSE(screen->isTouchLocked());
    }
    EXPECT_EQ(requestCount(28, 108), 0u);
    EXPECT_TRUE(showsText(shown[4], u8"价格: 500"));
}

// An icon asks the server about its item, sold or not.
TEST_F(KMysteryShopTest, AnIconAsksForTheItemTip) {
    KMysteryShop* screen = open();
    shop(records::mysteryShopRows(sixOffers()));
    screen->onClickItemIcon(below<KTOVRA::CIconButton>(cells(screen)[2])[0]);
    const std::vector<peer::GameTestMessage> asked = requests(21, 53);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].as<PLAYER_GetItemDesc>()->getItemId(), 6203);
    EXPECT_EQ(screen->getItemShowPtl().getItemType(), 1);
}

// Only the shop stops here: everything else of 28 and every failure passes on.
TEST_F(KMysteryShopTest, OnlyTheShopStopsHere) {
    open();
    Witness* below = Witness::attach(28, -2);
    shop(records::mysteryShopRows(sixOffers()));
    TRADE_SendStoreList list;
    deliver(list);
    EXPECT_FALSE(below->saw(28, 107));
    EXPECT_TRUE(below->saw(28, 53));
    below->detach();
}

// Contents cut at every byte keep the whole offers; the layout file missing, there is no screen.
TEST_F(KMysteryShopTest, CutContentsAndAMissingLayout) {
    const std::string all = records::writeString(records::mysteryShopRows(sixOffers()));
    const std::vector<records::MysteryOfferRecord> offers = sixOffers();
    for (size_t cut = 0; cut <= all.size(); ++cut) {
        std::vector<KMysteryShopItemInfo> read;
        const bool whole = KMysteryShop::readGoods(records::bytesOf(all.substr(0, cut)), read);
        EXPECT_EQ(whole, cut == all.size()) << cut;
        size_t expected = 0;
        while (expected < offers.size() &&
               records::writeString(records::mysteryShopRows(std::vector<records::MysteryOfferRecord>(
                                        offers.begin(), offers.begin() + static_cast<long>(expected) + 1)))
                       .size() <= cut) {
            ++expected;
        }
        EXPECT_EQ(read.size(), expected) << cut;
    }
    std::vector<KMysteryShopItemInfo> none;
    EXPECT_TRUE(KMysteryShop::readGoods(records::write(records::Rows{records::i16(-4)}), none));
    EXPECT_TRUE(none.empty());

    engine::Files& files = engine::Files::getInstance();
    const std::string projectRoot = files.getResourceRoot();
    enginetest::TempFolder empty;
    files.setResourceRoot(empty.path());
    EXPECT_EQ(KMysteryShop::create(), nullptr);
    files.setResourceRoot(projectRoot);
    EXPECT_NE(KMysteryShop::create(), nullptr);
}

TEST_F(KMysteryShopTest, Picture) {
    serveIcon(1010, "ui/role/icon_red_60x60.png");
    serveIcon(1011, "ui/role/icon_blue_60x60.png");
    serveIcon(1012, "ui/role/icon_green_60x60.png");
    openHud();
    role()->m_nDiamond = 480;
    role()->m_nGold = 12345;
    std::vector<records::MysteryOfferRecord> offers = sixOffers();
    const char* const names[] = {u8"生命药水", u8"魔法卷轴", u8"红宝石", u8"蓝宝石", u8"强化石", u8"金币袋"};
    for (int i = 0; i < 6; ++i) {
        offers[i].name = names[i];
        offers[i].iconId = 1010 + i % 3;
    }
    TRADE_SendSecretShop content;
    content.setShopContent(records::write(records::mysteryShopRows(offers)));
    content.setRefreshShop(50);
    content.setNextSysUpdateTime("21:00");
    answer(28, 106, content);
    KMysteryShop* screen = open();
    ASSERT_TRUE(framesUntil([&] { return screen->getGoods().size() == 6 && watchCount() == 0; }));
    for (int i = 0; i < 30; ++i) {
        deliverDownloads();
        frames(1);
    }
    EXPECT_TRUE(showsText(screen->findNode("timeArea"), u8"下次刷新时间:"));
    snapshot("mall-mystery-shop");
}

}  // namespace
}  // namespace shoptest
