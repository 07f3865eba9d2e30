// The item store against the loopback game server: the five kinds from the
// opening request to a buy and its balance, what passes on to the handlers
// below, a group list sent again, the grid's pages, hostile payloads, the
// touches of the grid, the group column and the icons, the go-to name, and a
// picture of the normal store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MallFixture.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "support/scene/HostileTexts.h"
#include "support/scene/NodeBoxes.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/shop/xpMallList.h"
#include "ui/shop/xpMallListDesc.h"
#include "ui/shop/xpMallSprite.h"

namespace shoptest {
namespace {

using records::arrayOf;

class xpMallTest : public MallFixture {
  protected:
    void TearDown() override {
        if (m_pStore != nullptr) m_pStore->release();
        m_pStore = nullptr;
        MallFixture::TearDown();
    }
    // The normal store by its registry name, else a store of the kind as its openers add it.
    xpMall* open(int kind, const std::string& goTo = std::string()) {
        if (kind == xpMall::kNormalStore && goTo.empty()) {
            manager()->pushLayerAtOnce(xpMall::kName, 0, false);
            m_pStore = dynamic_cast<xpMall*>(manager()->getLayer(xpMall::kName));
        } else {
            m_pStore = goTo.empty() ? xpMall::create("Store", kind) : xpMall::create("Store", kind, goTo);
            if (m_pStore != nullptr) root()->addChild(m_pStore);
        }
        EXPECT_NE(m_pStore, nullptr);
        m_pStore->retain();
        frames(1);
        return m_pStore;
    }
    static void groups(int kind, const std::vector<int>& ids, const std::vector<std::string>& names, int selected) {
        if (kind <= xpMall::kNormalStore) {
            TRADE_SendStoreTitle title;
            title.setStoreGroupId(selected);
            title.setStoreGroupIds(arrayOf(ids));
            title.setStoreGroupNames(arrayOf(names));
            deliver(title);
        } else if (kind == xpMall::kIllusionStore) {
            MAGICCOPY_SendMagicCopyStoreDetail detail;
            detail.setStroeIds(arrayOf(ids));
            detail.setNames(arrayOf(names));
            deliver(detail);
        } else {
            COMMONCOPY_SendCommonCopyStoreDetail detail;
            detail.setStoreIds(arrayOf(ids));
            detail.setNames(arrayOf(names));
            deliver(detail);
        }
    }
    static void normalList(const records::Rows& rows, int crystal = 900) {
        TRADE_SendStoreList list;
        list.setCrystal(crystal);
        list.setItems(records::write(rows));
        deliver(list);
    }
    static void copyList(int kind, const records::Rows& rows) {
        if (kind == xpMall::kIllusionStore) {
            MAGICCOPY_SendMagicCopyStoreList list;
            list.setStoreBytes(records::write(rows));
            deliver(list);
        } else {
            COMMONCOPY_SendCommonCopyStoreList list;
            list.setStoreBytes(records::write(rows));
            deliver(list);
        }
    }
    // The request's store group (the list requests) as its class holds it.
    static int groupOf(const peer::GameTestMessage& m) {
        if (auto* r = m.as<TRADE_GetPointStoreList>()) return r->getStoreId();
        if (auto* r = m.as<TRADE_GetLadderStoreList>()) return r->getStoreId();
        if (auto* r = m.as<TRADE_GetStoreList>()) return r->getStoreId();
        if (auto* r = m.as<MAGICCOPY_GetMagicCopyStoreList>()) return r->getStoreId();
        if (auto* r = m.as<COMMONCOPY_GetCommonCopyStoreList>()) return r->getStoreId();
        return -100;
    }
    // The buy request's group, item and count.
    static std::vector<int> buyOf(const peer::GameTestMessage& m) {
        if (auto* r = m.as<TRADE_BuyPointItem>()) return {r->getStoreGroup(), r->getItemId(), r->getCount()};
        if (auto* r = m.as<TRADE_NpcShopBuy>()) return {r->getStoreGroupId(), r->getItemId(), r->getCount()};
        if (auto* r = m.as<TRADE_BuyItem>()) return {r->getStoreGroup(), r->getItemId(), r->getCount()};
        if (auto* r = m.as<MAGICCOPY_BuyMagicCopyItem>()) return {r->getStoreId(), r->getItemId(), r->getNum()};
        if (auto* r = m.as<COMMONCOPY_BuyCommonCopyItem>()) return {r->getStoreId(), r->getItemId(), r->getNum()};
        return {};
    }

    // The busy spinner of the requests the tests answer by hand would take the touches.
    static void idle() { NotifyManager::shareNotifyManager()->closeAllCircleLoading(); }

    xpMall* m_pStore = nullptr;
};

// Per kind: the opening request, the group list that selects a tab and that
// tab's list request, the list with its balance, a buy of one unit in the
// shown group and the balance after the reply.
TEST_F(xpMallTest, EveryKindFromItsOpeningRequestToABuy) {
    struct Kind {
        const char* name;
        int kind;
        int main;
        int openSub;
        int listSub;
        int buySub;
        int selectedGroup;  // the one the group list selects
        std::function<void()> list;
        std::string listBalance;
        std::function<void()> bought;
        std::string boughtBalance;
        std::string boughtNotice;
    };
    const records::Rows twoItems = records::storeListRows(4, storeItems(2));
    const std::vector<Kind> kinds = {
        {"point", 0, 28, 54, 54, 69, 12,
         [&] {
             TRADE_SendPointStoreList list;
             list.setCrystal(340);
             list.setItems(records::write(twoItems));
             deliver(list);
         },
         u8"积分         340",
         [] {
             TRADE_BuyPointItemResult result;
             result.setMsg("point ok");
             result.setAmount(330);
             result.setCode(0);
             deliver(result);
         },
         u8"积分         330", "point ok"},
        {"ladder", 1, 28, 56, 56, 3, 12,
         [&] {
             fillBag({item(stack(2700, 3))});
             TRADE_SendLadderStoreList list;
             list.setCrystal(7700);
             list.setName("Badge");
             list.setItems(records::write(twoItems));
             deliver(list);
         },
         "Badge  3",
         [&] {
             fillBag({item(stack(2700, 2))});
             TRADE_NpcShopBuyResult result;
             result.setCode(0);
             result.setMsg("ladder ok");
             deliver(result);
         },
         "Badge    2", "ladder ok"},
        {"normal", 2, 28, 52, 52, 65, 12, [&] { normalList(twoItems, 900); }, u8"钻石         900",
         [] {
             TRADE_BuyItemResult result;
             result.setPrice(10);
             result.setAmount(890);
             deliver(result);
         },
         u8"钻石         890", ""},
        {"illusion", 3, 105, 50, 53, 55, 11,
         [&] {
             MAGICCOPY_SendMagicItemNum number;
             number.setName("Void");
             number.setNum(45);
             deliver(number);
             copyList(3, records::copyStoreRows(copyItems(2)));
         },
         "Void  45",
         [] {
             MAGICCOPY_BuyMagicCopyItemResult result;
             result.setResult(true);
             result.setMsg("void ok");
             deliver(result);
         },
         "Void  45", "void ok"},
        {"common copy", 4, 107, 50, 53, 55, 11,
         [&] {
             COMMONCOPY_SendCommonItemNum number;
             number.setName("Seal");
             number.setNum(8);
             deliver(number);
             copyList(4, records::copyStoreRows(copyItems(2)));
         },
         "Seal  8",
         [] {
             COMMONCOPY_BuyCommonCopyItemResult result;
             result.setResult(false);
             result.setMsg("seal refused");
             deliver(result);
         },
         "Seal  8", "seal refused"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        forget();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        role()->m_nDiamond = 480;
        xpMall* store = open(k.kind);
        const std::vector<peer::GameTestMessage> opening = requests(k.main, k.openSub);
        ASSERT_EQ(opening.size(), 1u);
        if (k.main == 28) {
            EXPECT_EQ(groupOf(opening[0]), -1);
        }

        groups(k.kind, {11, 12}, {"A", "B"}, 12);
        EXPECT_EQ(store->getStoreGroupId(), k.selectedGroup);
        const std::vector<peer::GameTestMessage> asked = requests(k.main, k.listSub, k.openSub == k.listSub ? 2 : 1);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(groupOf(asked.back()), k.selectedGroup);

        k.list();
        ASSERT_EQ(store->getCells().size(), 2u);
        EXPECT_EQ(store->getBalanceText(), k.listBalance);
        if (k.kind == xpMall::kNormalStore) {
            // The normal store's balance is the role's from the next frame on.
            frames(1);
            EXPECT_EQ(store->getBalanceText(), u8"钻石         480");
        }

        xpMallSprite* cell = store->getCells()[1];
        cell->getBuyButton()->activate();
        const std::vector<peer::GameTestMessage> buys = requests(k.main, k.buySub);
        ASSERT_EQ(buys.size(), 1u);
        EXPECT_EQ(buyOf(buys[0]), (std::vector<int>{k.selectedGroup, cell->getItemDesc()->getItemId(), 1}));

        k.bought();
        EXPECT_EQ(store->getBalanceText(), k.boughtBalance);
        EXPECT_EQ(notice(), k.boughtNotice);
        if (k.kind == xpMall::kNormalStore) {
            role()->m_nDiamond = 470;
            frames(1);
            EXPECT_EQ(store->getBalanceText(), u8"钻石         470");
        }
        if (k.kind == xpMall::kPointStore) {
            EXPECT_EQ(role()->m_nStorePoint, 330);
        }
        store->removeFromParentAndCleanup(true);
        store->release();
        m_pStore = nullptr;
        manager()->popLayerAtOnce(xpMall::kName, false);
        frames(1);
    }
}

// A failed point purchase shows the server's text and keeps the balance.
TEST_F(xpMallTest, AFailedPurchaseOnlyShowsItsText) {
    xpMall* store = open(xpMall::kPointStore);
    TRADE_SendPointStoreList list;
    list.setCrystal(50);
    list.setItems(records::write(records::storeListRows(4, storeItems(1))));
    deliver(list);
    TRADE_BuyPointItemResult result;
    result.setMsg("not enough");
    result.setAmount(0);
    result.setCode(3);
    deliver(result);
    EXPECT_EQ(store->getBalanceText(), u8"积分         50");
    EXPECT_EQ(role()->m_nStorePoint, 50);
    EXPECT_EQ(notice(), "not enough");
}

// The store takes only the messages it acts on: a purchase result and the VIP
// detail reach the message processor, the store's list does not get past it.
TEST_F(xpMallTest, OnlyItsOwnMessagesStopAtTheStore) {
    open(xpMall::kNormalStore);
    Witness* below = Witness::attach(28, -2);
    TRADE_BuyResult bought;
    bought.setCode(0);
    bought.setMsg("from the processor");
    deliver(bought);
    EXPECT_EQ(notice(), "from the processor");
    TRADE_VipDetail vip;
    vip.setVipLevel(7);
    deliver(vip);
    EXPECT_EQ(role()->m_nVipLevel, 7);
    normalList(records::storeListRows(4, storeItems(1)));
    groups(xpMall::kNormalStore, {11}, {"A"}, 11);
    EXPECT_FALSE(below->saw(28, 53));
    EXPECT_FALSE(below->saw(28, 58));
    below->detach();
}

// A server that sends the group list with every item list brings one item
// request per tab, not a loop; a different list rebuilds the tabs.
TEST_F(xpMallTest, AGroupListSentAgainAsksNothing) {
    xpMall* store = open(xpMall::kNormalStore);
    groups(2, {11, 12}, {"A", "B"}, 11);
    ASSERT_EQ(requests(28, 52, 2).size(), 2u);
    for (int i = 0; i < 3; ++i) {
        groups(2, {11, 12}, {"A", "B"}, 11);
        normalList(records::storeListRows(4, storeItems(2)));
    }
    EXPECT_EQ(requestCount(28, 52), 2u);
    EXPECT_EQ(store->getGroupColumn()->getEntries()->count(), 2u);
    // Another selection, or other names, is a new list.
    groups(2, {11, 12}, {"A", "B"}, 12);
    EXPECT_EQ(requests(28, 52, 3).size(), 3u);
    groups(2, {11, 12, 13}, {"A", "B", "C"}, 12);
    EXPECT_EQ(requests(28, 52, 4).size(), 4u);
    EXPECT_EQ(store->getGroupColumn()->getEntries()->count(), 3u);
}

// Ids and names are used up to the shorter array; an empty list builds no
// tab and asks for nothing; the go-to name wins over the server's choice, the
// last match over an earlier one.
TEST_F(xpMallTest, WhichTabTheGroupListSelects) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        std::vector<std::string> names;
        int selected;
        std::string goTo;
        size_t tabs;
        int group;  // -1: nothing asked
    };
    const Case cases[] = {
        {"server's choice", {11, 12, 13}, {"A", "B", "C"}, 13, "", 3, 13},
        {"first without a choice", {11, 12}, {"A", "B"}, -1, "", 2, 11},
        {"shorter names", {11, 12, 13}, {"A", "B"}, 12, "", 2, 12},
        {"a choice with no tab", {11, 12, 13}, {"A", "B"}, 13, "", 2, -1},
        {"shorter ids", {11}, {"A", "B"}, -1, "", 1, 11},
        {"empty", {}, {}, -1, "", 0, -1},
        {"go-to name", {11, 12, 13}, {"A", "B", "C"}, 11, "B", 3, 12},
        {"last go-to match", {11, 12, 13}, {"B", "A", "B"}, 12, "B", 3, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        xpMall* store = open(xpMall::kPointStore, c.goTo);
        ASSERT_EQ(requests(28, 54).size(), 1u);
        groups(0, c.ids, c.names, c.selected);
        EXPECT_EQ(store->getGroupColumn()->getEntries()->count(), c.tabs);
        const std::vector<peer::GameTestMessage> asked = requests(28, 54, c.group == -1 ? 0 : 2);
        if (c.group == -1) {
            EXPECT_EQ(asked.size(), 1u);
        } else {
            ASSERT_EQ(asked.size(), 2u);
            EXPECT_EQ(groupOf(asked[1]), c.group);
        }
        store->removeFromParentAndCleanup(true);
        store->release();
        m_pStore = nullptr;
    }
}

TEST_F(xpMallTest, TheLocalWorldsGroupNamesShowWholeOnTheirTabs) {
    xpMall* store = open(xpMall::kPointStore, "");
    const std::vector<std::string> names = {u8"热卖", u8"宝石", u8"坐骑"};
    groups(0, {1, 2, 3}, names, 1);
    engine::Array* entries = store->getGroupColumn()->getEntries();
    ASSERT_EQ(entries->count(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        std::vector<engine::Node*> pending{static_cast<engine::Node*>(entries->objectAtIndex(i))};
        const engine::BitmapFontLabel* caption = nullptr;
        while (!pending.empty() && caption == nullptr) {
            engine::Node* at = pending.back();
            pending.pop_back();
            caption = dynamic_cast<engine::BitmapFontLabel*>(at);
            for (engine::Node* child : at->getChildren()) pending.push_back(child);
        }
        ASSERT_NE(caption, nullptr) << names[i];
        EXPECT_EQ(caption->getGlyphQuads().size(), 2u) << names[i] << ": every character has a glyph";
    }
}

// A store item's name and text are the server's: each is cut before its cell
// lays it out, so a hostile one builds about what an ordinary one does.
TEST_F(xpMallTest, HostileItemTextsAreCutBeforeLayout) {
    xpMall* store = open(xpMall::kNormalStore);
    normalList(records::storeListRows(4, storeItems(1)));
    ASSERT_EQ(store->getCells().size(), 1u);
    const int usual = scenesupport::countNodes(store->getCells()[0]);
    const double usualArea = scenesupport::labelArea(store->getCells()[0]);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        for (bool name : {true, false}) {
            SCOPED_TRACE(name ? "name" : "text");
            records::ItemRecord record = storeItem(5101, "Item0", 10);
            (name ? record.name : record.extraString) = hostile.text;
            normalList(records::storeListRows(4, {record}));
            ASSERT_EQ(store->getCells().size(), 1u);
            EXPECT_LT(scenesupport::countNodes(store->getCells()[0]) - usual, 120);
            EXPECT_LT(scenesupport::labelArea(store->getCells()[0]) - usualArea, 300000);
        }
    }
}

// Six cells fill a page in two rows of three; the seventh opens the next page
// to the right. A count of 0 or below empties the grid and the item menu.
TEST_F(xpMallTest, TheGridsPagesAndAnEmptyList) {
    xpMall* store = open(xpMall::kNormalStore);
    normalList(records::storeListRows(4, storeItems(7)));
    const std::vector<xpMallSprite*> cells = store->getCells();
    ASSERT_EQ(cells.size(), 7u);
    const engine::Size cell = cells[0]->getContentSize();
    const float top = store->getItemScroll()->getClipSize().height - 5;
    const float x0 = cells[0]->getPosition().x;
    const float y0 = cells[0]->getPosition().y;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(cells[i]->getPosition().x - x0, (i % 3) * (cell.width + 5));
        EXPECT_FLOAT_EQ(cells[i]->getPosition().y - y0, -(i / 3) * (cell.height + 10));
    }
    EXPECT_FLOAT_EQ(cells[6]->getPosition().x - x0, 3 * (cell.width + 5));
    EXPECT_FLOAT_EQ(cells[6]->getPosition().y, y0);
    EXPECT_FLOAT_EQ(y0, top);
    // Every cell's buy button is in the menu (and its icon once downloaded).
    frames(3);
    EXPECT_EQ(store->getItemMenu()->getItemArray()->count(), 14u);
    // The price text of the list's price type; a type no price has shows nothing.
    EXPECT_EQ(cells[0]->getPriceText(), cells[0]->getItemDesc()->getStorePriceStr());
    EXPECT_FALSE(cells[0]->getPriceText().empty());
    normalList(records::storeListRows(2, storeItems(1)));
    EXPECT_EQ(store->getCells()[0]->getPriceText(), "");

    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        normalList(records::storeListRows(4, storeItems(3)));
        normalList(records::storeListRows(4, count, storeItems(2)));
        EXPECT_TRUE(store->getCells().empty());
        EXPECT_EQ(store->getItemMenu()->getItemArray()->count(), 0u);
    }
    copyList(4, records::Rows{records::i16(-1)});
}

// The copy stores show the record's price after the currency's name, which
// is empty until the currency message came.
TEST_F(xpMallTest, CopyStorePricesBeforeAndAfterTheCurrency) {
    xpMall* store = open(xpMall::kIllusionStore);
    copyList(3, records::copyStoreRows(copyItems(2)));
    ASSERT_EQ(store->getCells().size(), 2u);
    EXPECT_EQ(store->getCells()[0]->getPriceText(), ": 20");
    EXPECT_EQ(store->getCells()[0]->getItemDesc()->m_strName.getStlString(), "Copy0");
    EXPECT_EQ(store->getCells()[0]->getItemDesc()->m_strExtraString, "A scroll");
    MAGICCOPY_SendMagicItemNum number;
    number.setName("Void");
    number.setNum(3);
    deliver(number);
    copyList(3, records::copyStoreRows(copyItems(2)));
    EXPECT_EQ(store->getCells()[1]->getPriceText(), "Void: 21");
}

// Lists cut at every byte give whole items only, and a cut record drops the rest.
TEST_F(xpMallTest, CutListsKeepTheWholeItems) {
    const std::string trade = records::writeString(records::storeListRows(4, storeItems(2)));
    const size_t first = records::writeString(records::storeListRows(4, storeItems(1))).size();
    for (size_t cut = 0; cut <= trade.size(); ++cut) {
        engine::Array* items = engine::Array::create();
        const bool whole = xpMall::readStoreItems(records::bytesOf(trade.substr(0, cut)), items);
        EXPECT_EQ(whole, cut == trade.size()) << cut;
        EXPECT_EQ(items->count(), cut == trade.size() ? 2u : cut >= first ? 1u : 0u) << cut;
        for (engine::Object* item : *items) qorNetResMgr::sharedResMgr()->cancleCallBack(item);
    }
    const std::string copies = records::writeString(records::copyStoreRows(copyItems(2)));
    const size_t one = records::writeString(records::copyStoreRows(copyItems(1))).size();
    for (size_t cut = 0; cut <= copies.size(); ++cut) {
        std::vector<xpMall::CopyStoreItem> items;
        const bool whole = xpMall::readCopyStoreItems(records::bytesOf(copies.substr(0, cut)), items);
        EXPECT_EQ(whole, cut == copies.size()) << cut;
        EXPECT_EQ(items.size(), cut == copies.size() ? 2u : cut >= one ? 1u : 0u) << cut;
    }
    // A screen fed a cut list shows the whole items.
    xpMall* store = open(xpMall::kNormalStore);
    normalList(records::Rows{records::i8(0), records::i8(4), records::i8(2)} + storeItems(2)[0].rows() +
               records::Rows{records::i32(1)});
    EXPECT_EQ(store->getCells().size(), 1u);
}

// A drag over the grid presses no button; a tap buys. The column sees a tap
// before the store and switches the tab when the finger lifts.
TEST_F(xpMallTest, TouchesOfTheGridAndTheColumn) {
    xpMall* store = open(xpMall::kNormalStore);
    groups(2, {11, 12}, {"A", "B"}, 11);
    normalList(records::storeListRows(4, storeItems(2)));
    ASSERT_EQ(requests(28, 52, 2).size(), 2u);
    idle();
    const engine::Point buy = centreOf(store->getCells()[0]->getBuyButton());
    press(buy.x, buy.y);
    move(buy.x + 40, buy.y);
    move(buy.x, buy.y);
    release(buy.x, buy.y);
    EXPECT_EQ(requestCount(28, 65), 0u);
    press(buy.x, buy.y);
    release(buy.x, buy.y);
    EXPECT_EQ(requests(28, 65).size(), 1u);
    idle();

    auto* second = static_cast<xpMallListDesc*>(store->getGroupColumn()->getEntries()->objectAtIndex(1));
    const engine::Point tab = centreOf(second->getItem());
    press(tab.x, tab.y);
    EXPECT_EQ(store->getStoreGroupId(), 11);
    release(tab.x, tab.y);
    EXPECT_EQ(store->getStoreGroupId(), 12);
    const std::vector<peer::GameTestMessage> asked = requests(28, 52, 3);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(groupOf(asked[2]), 12);
    idle();
    // A drag over the column switches nothing.
    auto* first = static_cast<xpMallListDesc*>(store->getGroupColumn()->getEntries()->objectAtIndex(0));
    const engine::Point other = centreOf(first->getItem());
    press(other.x, other.y);
    move(other.x, other.y - 30);
    release(other.x, other.y - 30);
    EXPECT_EQ(store->getStoreGroupId(), 12);
}

// A tap on an icon asks the server about the item in the copy stores; in
// the others the item view opens on the root layer from the cell's item.
TEST_F(xpMallTest, AnIconShowsTheItem) {
    for (int kind : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        forget();
        xpMall* store = open(kind);
        if (kind <= xpMall::kNormalStore) {
            // Any trade store list fills the grid the same way.
            normalList(records::storeListRows(4, storeItems(1)));
        } else {
            copyList(kind, records::copyStoreRows(copyItems(1)));
        }
        ASSERT_EQ(store->getCells().size(), 1u);
        ASSERT_TRUE(framesUntil([&] { return store->getCells()[0]->getIconButton() != nullptr; }));
        idle();
        const engine::Point at = centreOf(store->getCells()[0]->getIconButton());
        press(at.x, at.y);
        release(at.x, at.y);
        xpItemChaKan* view = nullptr;
        for (engine::Node* child : root()->getChildren()) {
            if (auto* found = dynamic_cast<xpItemChaKan*>(child)) view = found;
        }
        if (kind >= xpMall::kIllusionStore) {
            const std::vector<peer::GameTestMessage> asked = requests(21, 53);
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].as<PLAYER_GetItemDesc>()->getItemId(), 6101);
            EXPECT_EQ(view, nullptr);
        } else {
            EXPECT_EQ(requestCount(21, 53), 0u);
            ASSERT_NE(view, nullptr);
            view->removeFromParentAndCleanup(true);
        }
        store->removeFromParentAndCleanup(true);
        store->release();
        m_pStore = nullptr;
        manager()->popLayerAtOnce(xpMall::kName, false);
        frames(1);
    }
}

// Closing: the store opened by name goes through the screen manager, one an
// opener added removes itself; the return button only in the other kinds.
TEST_F(xpMallTest, ClosingAndReturning) {
    xpMall* store = open(xpMall::kNormalStore);
    EXPECT_TRUE(store->getPushIn());
    store->onClose(nullptr);
    frames(40);
    EXPECT_EQ(manager()->getLayer(xpMall::kName), nullptr);
    EXPECT_EQ(store->getParent(), nullptr);
    store->release();
    m_pStore = nullptr;
    xpMall* copy = open(xpMall::kCommonCopyStore);
    EXPECT_FALSE(copy->getPushIn());
    copy->onReturn(nullptr);
    EXPECT_EQ(copy->getParent(), nullptr);
    // Without a parent the store takes nothing.
    TRADE_SendStoreList list;
    EXPECT_FALSE(copy->handleSegmentFunc(&list));
}

TEST_F(xpMallTest, TheClosePictureStandsInsideTheFrame) {
    xpMall* store = open(xpMall::kNormalStore);
    ASSERT_NE(store->getGroupColumn(), nullptr);
    engine::Node* frame = store->getGroupColumn()->getParent();
    engine::MenuItemSprite* close = scenesupport::buttonShowing(frame, "ui/n_gongyong/n_jiemian07.png");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(scenesupport::boxInside(scenesupport::worldBox(close->getNormalImage()), scenesupport::worldBox(frame)));
}

TEST_F(xpMallTest, Picture) {
    serveIcon(1010, "ui/role/icon_red_60x60.png");
    serveIcon(1011, "ui/role/icon_blue_60x60.png");
    serveIcon(1012, "ui/role/icon_green_60x60.png");
    openHud();
    role()->m_nDiamond = 1200;
    std::vector<records::ItemRecord> items;
    const char* const names[] = {u8"生命药水", u8"魔法药水", u8"强化石", u8"红宝石", u8"蓝宝石", u8"金币袋", u8"礼包"};
    for (int i = 0; i < 9; ++i) {
        records::ItemRecord item = storeItem(5101 + i, names[i % 7], 10 * (i + 1));
        item.iconId = 1010 + i % 3;
        items.push_back(item);
    }
    // The server answers every list request with the list.
    TRADE_SendStoreList list;
    list.setCrystal(1200);
    list.setItems(records::write(records::storeListRows(4, items)));
    answer(28, 52, list);
    xpMall* store = open(xpMall::kNormalStore);
    groups(2, {11, 12, 13, 14}, {u8"热卖", u8"道具", u8"宝石", u8"礼包"}, 11);
    ASSERT_TRUE(framesUntil([&] {
        deliverDownloads();
        if (store->getCells().size() != 9) return false;
        for (xpMallSprite* cell : store->getCells()) {
            if (cell->getIconButton() == nullptr) return false;
        }
        return watchCount() == 0;
    }, 10000));
    // Any notice an earlier test left has gone by then.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    frames(240);
    EXPECT_EQ(store->getBalanceText(), u8"钻石         1200");
    EXPECT_FALSE(store->getLeftArrow()->isVisible());
    EXPECT_TRUE(store->getRightArrow()->isVisible());
    snapshot("mall-normal-store");
}

}  // namespace
}  // namespace shoptest
