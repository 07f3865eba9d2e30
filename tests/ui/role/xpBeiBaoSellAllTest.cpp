// The bulk-sell screen: the basket's total, the pages by capacity, the sale
// and its arrange request, and what an arrange result or an emptied bag cell
// does to the basket.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "PLAYER.h"
#include "TRADE.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpBeiBaoSellAll.h"

namespace bagtest {
namespace {

class xpBeiBaoSellAllTest : public BagFixture {
  protected:
    xpBeiBaoSellAll* open(int capacity) {
        role()->m_nBagCapacity = static_cast<int16_t>(capacity);
        xpBeiBaoSellAll* screen = keep(xpBeiBaoSellAll::create());
        root()->addChild(screen);
        return screen;
    }
    static xpBeiBaoGeDes* cell(engine::Array* cells, int i) {
        return static_cast<xpBeiBaoGeDes*>(cells->objectAtIndex(i));
    }
    void stock(int count, int price) {
        std::vector<TOVRA::GameItem*> items;
        for (int i = 1; i <= 3; ++i) {
            records::ItemRecord record = stack(i, count);
            record.sellPrice = price;
            items.push_back(item(record));
        }
        fillBag(items);
    }
};

TEST_F(xpBeiBaoSellAllTest, TheTotalFollowsTheBasketAndTheBagEntryGreysMeanwhile) {
    stock(5, 20);
    xpBeiBaoSellAll* screen = open(48);
    EXPECT_FALSE(screen->getSellButton()->isEnabled()) << "nothing to sell yet";
    xpBeiBaoGeDes* source = cell(screen->getBagCells(), 1);
    screen->onClickDownItem(source, false);
    EXPECT_EQ(std::string(screen->getTotalLabel()->getString()), "出售总价: 100金币");
    EXPECT_FALSE(source->getItemEntry()->isEnabled());
    EXPECT_TRUE(screen->getSellButton()->isEnabled());
    screen->onClickDownItem(cell(screen->getBasketCells(), 0), true);
    EXPECT_EQ(std::string(screen->getTotalLabel()->getString()), "出售总价: 0金币");
    EXPECT_TRUE(source->getItemEntry()->isEnabled());
    EXPECT_FALSE(screen->getSellButton()->isEnabled());
}

TEST_F(xpBeiBaoSellAllTest, PagesByCapacity) {
    const struct {
        int capacity;
        int bag;
        int basket;
    } cases[] = {{60, 2, 4}, {10, 1, 2}, {24, 1, 2}, {500, 5, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        EXPECT_EQ(xpBeiBaoSellAll::bagPages(c.capacity), c.bag);
        EXPECT_EQ(xpBeiBaoSellAll::basketPages(c.capacity), c.basket);
        EXPECT_GE(c.basket * 16, c.bag * 24);
    }
    xpBeiBaoSellAll* screen = open(60);
    EXPECT_EQ(screen->getBagCells()->count(), 48u);
    EXPECT_EQ(screen->getBasketCells()->count(), 64u);
}

TEST_F(xpBeiBaoSellAllTest, SellingSendsTheIndexesAscendingThenTheArrangeRequest) {
    stock(2, 10);
    xpBeiBaoSellAll* screen = open(48);
    screen->onClickDownItem(cell(screen->getBagCells(), 2), false);
    screen->onClickDownItem(cell(screen->getBagCells(), 0), false);
    screen->onClickDownMaiChu(nullptr);
    auto sale = sent(28, 7);
    ASSERT_TRUE(sale.has_value());
    const DynArray<int>& indexes = sale->as<TRADE_NpcShopSellGroup>()->getItemIndex();
    ASSERT_EQ(indexes.length(), 2);
    EXPECT_EQ(indexes[0], 0);
    EXPECT_EQ(indexes[1], 2);
    EXPECT_TRUE(sent(21, 84).has_value());
    EXPECT_EQ(std::string(screen->getTotalLabel()->getString()), "出售总价: ");
    EXPECT_EQ(screen->curItemIndexsCount(), 0);
}

TEST_F(xpBeiBaoSellAllTest, AnArrangeResultClearsTheMarksAndAnEmptiedBagCellIsSafe) {
    stock(2, 10);
    xpBeiBaoSellAll* screen = open(48);
    screen->onClickDownItem(cell(screen->getBagCells(), 0), false);
    PLAYER_ItemArrangeResult arranged;
    arranged.setBankMode(0);
    records::Rows rows{records::i16(1)};
    rows = rows + stack(9, 1).rows();
    arranged.setResult(records::write(rows));
    deliver(arranged);
    EXPECT_EQ(screen->curItemIndexsCount(), 0);
    EXPECT_EQ(cell(screen->getBasketCells(), 0)->getState(), 0);
    EXPECT_EQ(cell(screen->getBagCells(), 0)->getItemMakeId(), 9);

    // A basket item whose bag cell emptied gives back its own value.
    screen->onClickDownItem(cell(screen->getBagCells(), 0), false);
    cell(screen->getBagCells(), 0)->setGeZiToNone(true);
    screen->onClickDownItem(cell(screen->getBasketCells(), 0), true);
    EXPECT_EQ(screen->getTotal(), 0);
    EXPECT_EQ(cell(screen->getBasketCells(), 0)->getState(), 0);
}

TEST_F(xpBeiBaoSellAllTest, PictureWithTwoBasketItems) {
    std::vector<TOVRA::GameItem*> items;
    for (int i = 1; i <= 20; ++i) {
        records::ItemRecord record = stack(i, i % 3 + 1);
        record.sellPrice = 15;
        items.push_back(item(record));
    }
    fillBag(items);
    role()->m_nGold = 125800;
    role()->m_nDiamond = 320;
    xpBeiBaoSellAll* screen = open(48);
    deliverDownloads();
    screen->onClickDownItem(cell(screen->getBagCells(), 0), false);
    screen->onClickDownItem(cell(screen->getBagCells(), 4), false);
    EXPECT_EQ(screen->curItemIndexsCount(), 2);
    frames(2);
    snapshot("bag-sell-all");
}

}  // namespace
}  // namespace bagtest
