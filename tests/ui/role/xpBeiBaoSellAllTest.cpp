// The bulk-sell screen: the basket's total, the pages by capacity, the sale
// and its arrange request, what an arrange result or an emptied bag cell
// does to the basket, and the basket following its items whatever changes
// the bag.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "BagFixture.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "TRADE.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpBeiBaoSellAll.h"

namespace bagtest {
namespace {

using records::i32;
using records::i8;
using records::Rows;

// Opens the sell screen on a stocked bag and moves stacks with onClickDownItem, whose flag is
// false for a bag cell and true for a basket cell. The tests then read the total, the button and
// the outgoing request, or deliver server messages while something is in the basket. A basket
// entry follows its item and not a fixed bag position, so a change of the bag either shifts the
// position to be sold or empties the basket. Stock the bag before open().
class xpBeiBaoSellAllTest : public BagFixture {
  protected:
    // The capacity goes into the role before create(), because the number of cells follows from
    // it: 60 gives 48 bag cells and 64 basket cells.
    xpBeiBaoSellAll* open(int capacity) {
        role()->m_nBagCapacity = static_cast<int16_t>(capacity);
        xpBeiBaoSellAll* screen = keep(xpBeiBaoSellAll::create());
        root()->addChild(screen);
        return screen;
    }
    static xpBeiBaoGeDes* cell(engine::Array* cells, int i) {
        return static_cast<xpBeiBaoGeDes*>(cells->objectAtIndex(i));
    }
    // Make ids 1 to 3 land in bag positions 0 to 2, so a position is the make id less one. A stack
    // is worth count times price: 5 at 20 make 100.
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

// Taking the stack back from basket cell 0 has to undo all three effects of choosing it: the
// total, the grey bag entry and the enabled sell button.
TEST_F(xpBeiBaoSellAllTest, TheTotalFollowsTheBasketAndTheBagEntryGreysMeanwhile) {
    stock(5, 20);
    xpBeiBaoSellAll* screen = open(48);
    EXPECT_FALSE(screen->getSellButton()->isEnabled()) << "nothing to sell yet";
    EXPECT_EQ(std::string(screen->getTotalLabel()->getString()), "出售总价: 0金币") << "the empty basket's total";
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

// A bag page has 24 cells, a basket page 16. Capacity 60 gives 2 bag pages, so the 12 places
// beyond 48 open no third page; 10 still gets one page, and 500 gets 5.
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
        // The basket must have room for every bag cell: 64 places for 48 cells at capacity 60, and
        // 128 for 120 at 500.
        EXPECT_GE(c.basket * 16, c.bag * 24);
    }
    xpBeiBaoSellAll* screen = open(60);
    EXPECT_EQ(screen->getBagCells()->count(), 48u);
    EXPECT_EQ(screen->getBasketCells()->count(), 64u);
}

// Cell 2 is picked before cell 0, so the ascending order in the request cannot come from the order
// of picking.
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
    // No answer to the sale has been delivered yet; sending the request is enough to empty the
    // basket.
    EXPECT_EQ(std::string(screen->getTotalLabel()->getString()), "出售总价: 0金币");
    EXPECT_EQ(screen->curItemIndexsCount(), 0);
}

TEST_F(xpBeiBaoSellAllTest, AnArrangeResultClearsTheMarksAndAnEmptiedBagCellIsSafe) {
    stock(2, 10);
    xpBeiBaoSellAll* screen = open(48);
    screen->onClickDownItem(cell(screen->getBagCells(), 0), false);
    PLAYER_ItemArrangeResult arranged;
    arranged.setBankMode(0);
    // The result starts with a 16-bit item count, followed by the records. It leaves one stack of
    // make id 9, so the chosen make id 1 is gone from the bag and the basket has to let go of it.
    records::Rows rows{records::i16(1)};
    rows = rows + stack(9, 1).rows();
    arranged.setResult(records::write(rows));
    deliver(arranged);
    EXPECT_EQ(screen->curItemIndexsCount(), 0);
    EXPECT_EQ(cell(screen->getBasketCells(), 0)->getState(), 0);
    EXPECT_EQ(cell(screen->getBagCells(), 0)->getItemMakeId(), 9);

    // A basket item whose bag cell emptied gives back its own value.
    screen->onClickDownItem(cell(screen->getBagCells(), 0), false);
    // Empties the bag cell while its item is still in the basket. Taking the item back must not
    // depend on that cell and must bring the total down to 0.
    cell(screen->getBagCells(), 0)->setGeZiToNone(true);
    screen->onClickDownItem(cell(screen->getBasketCells(), 0), true);
    EXPECT_EQ(screen->getTotal(), 0);
    EXPECT_EQ(cell(screen->getBasketCells(), 0)->getState(), 0);
}

// Whatever changes the bag list while the screen is open, the sale names the
// positions the chosen items hold then, or the basket is emptied with a notice.
TEST_F(xpBeiBaoSellAllTest, TheBasketFollowsItsItemsWhateverChangesTheBag) {
    // Delivers a bag message with a single element. With fromBattle 1 the message processor
    // applies the change, with 0 the screen does; kind 3 removes a slot and kind 2 adds an item.
    auto items = [](int fromBattle, const Rows& element, int kind) {
        OPERATION_GetItem message;
        message.setFromBattle(static_cast<signed char>(fromBattle));
        DynArray<DynArray<signed char>> list(1);
        list[0] = records::itemElement(kind, element);
        message.setItems(list);
        deliver(message);
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<int> sold;  // empty: the basket is emptied
    };
    // Each case starts with make ids 1, 2, 3 in the bag and make id 2, at position 1, chosen.
    // Removing slot 0 moves it to 0, a new item at slot 0 moves it to 2, and the order 3, 2, 1
    // leaves it at 1.
    const Case cases[] = {
        {"a battle's removal of slot 0 (applied by the message processor)",
         [&] {
             items(1, {i8(1), i32(0)}, 3);
         },
         {0}},
        {"a battle's new item at slot 0",
         [&] { items(1, Rows{i8(1)} + stack(77, 1).rows() + Rows{i32(0)}, 2); },
         {2}},
        {"the screen's own removal of slot 0",
         [&] {
             items(0, {i8(1), i32(0)}, 3);
         },
         {0}},
        {"an arrange result in another order",
         [&] {
             PLAYER_ItemArrangeResult arranged;
             arranged.setBankMode(0);
             Rows rows{records::i16(3)};
             // Make id 2 is still in this result, so the basket keeps it, unlike in the test where
             // the chosen item vanished. Count and price match stock(2, 10), which keeps the total
             // at 20.
             for (int makeId : {3, 2, 1}) {
                 records::ItemRecord record = stack(makeId, 2);
                 record.sellPrice = 10;
                 rows = rows + record.rows();
             }
             arranged.setResult(records::write(rows));
             deliver(arranged);
         },
         {1}},
        {"a battle's removal of the chosen item",
         [&] {
             items(1, {i8(1), i32(1)}, 3);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stock(2, 10);
        xpBeiBaoSellAll* screen = open(48);
        // Make id 2 goes into the basket, make id 3 in and out again.
        screen->onClickDownItem(cell(screen->getBagCells(), 2), false);
        screen->onClickDownItem(cell(screen->getBagCells(), 1), false);
        // Basket cell 0 holds make id 3, which went in first. Make id 2 stays behind in basket
        // cell 1, with an empty cell before it.
        screen->onClickDownItem(cell(screen->getBasketCells(), 0), true);
        // Older notices are cleared so that the one read below comes from the change.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        c.change();
        frames(1);
        if (c.sold.empty()) {
            EXPECT_EQ(screen->curItemIndexsCount(), 0);
            EXPECT_EQ(screen->getTotal(), 0);
            EXPECT_FALSE(screen->getSellButton()->isEnabled());
            CQNotifyMsg* notice = NotifyManager::shareNotifyManager()->frontNotifyMsgStringOnly();
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->getMsg(), u8"背包已变化，请重新选择出售的物品");
        } else {
            EXPECT_EQ(screen->getTotal(), 20);
            screen->onClickDownMaiChu(nullptr);
            auto sale = sent(28, 7);
            ASSERT_TRUE(sale.has_value());
            const DynArray<int>& indexes = sale->as<TRADE_NpcShopSellGroup>()->getItemIndex();
            ASSERT_EQ(indexes.length(), static_cast<int>(c.sold.size()));
            for (size_t i = 0; i < c.sold.size(); ++i) EXPECT_EQ(indexes[static_cast<int>(i)], c.sold[i]);
            // The position sold names make id 2.
            EXPECT_EQ(
                static_cast<TOVRA::GameItem*>(role()->getBagItemList()->objectAtIndex(c.sold[0]))->m_nMakeId,
                2);
            // The sale's answer ends the role's item action, so that the next case may sell.
            TRADE_NpcShopSellResult done;
            deliver(done, sale->serial);
        }
        screen->removeFromParentAndCleanup(true);
        m_tServer.clearScript();
    }
}

// The total is added up anew from the basket and held at INT_MAX. With two stacks of INT_MAX,
// subtracting the first from the held total would leave 0, but the remaining stack is worth
// INT_MAX. A negative price adds 0, so -5 and 10 give 10 both before and after the first is taken
// back.
TEST_F(xpBeiBaoSellAllTest, TheTotalIsSummedFromTheBasket) {
    struct Case {
        const char* name;
        std::vector<int> prices;  // one stack of one each
        int kept;                 // the bag cell left in the basket after the first is taken back
        int both;
        int left;
    };
    const Case cases[] = {
        {"two stacks worth INT_MAX each", {INT_MAX, INT_MAX}, 1, INT_MAX, INT_MAX},
        {"a negative price counts as 0", {-5, 10}, 1, 10, 10},
        {"a negative price left alone", {10, -5}, 1, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TOVRA::GameItem*> bag;
        for (size_t i = 0; i < c.prices.size(); ++i) {
            records::ItemRecord record = stack(static_cast<int>(i) + 1, 1);
            record.sellPrice = c.prices[i];
            bag.push_back(item(record));
        }
        fillBag(bag);
        xpBeiBaoSellAll* screen = open(48);
        screen->onClickDownItem(cell(screen->getBagCells(), 0), false);
        screen->onClickDownItem(cell(screen->getBagCells(), 1), false);
        EXPECT_EQ(screen->getTotal(), c.both);
        EXPECT_EQ(std::string(screen->getTotalLabel()->getString()),
                  "出售总价: " + std::to_string(c.both) + "金币");
        screen->onClickDownItem(cell(screen->getBasketCells(), 0), true);
        EXPECT_EQ(screen->getTotal(), c.left);
        // The remaining entry stays in basket cell 1 and still knows bag cell 1; it does not move
        // up into the freed cell.
        EXPECT_EQ(cell(screen->getBasketCells(), 1)->getLeftGeZiTag(), c.kept);
        screen->removeFromParentAndCleanup(true);
    }
}

TEST_F(xpBeiBaoSellAllTest, OnlyTheBagsArrangeResultIsConsumed) {
    stock(2, 10);
    xpBeiBaoSellAll* screen = open(48);
    for (int bankMode : {0, 1}) {
        SCOPED_TRACE(bankMode);
        PLAYER_ItemArrangeResult arranged;
        arranged.setBankMode(bankMode);
        arranged.setResult(records::write(Rows{records::i16(1)} + stack(9, 1).rows()));
        // Called directly instead of through deliver(), so that the return value can be seen: true
        // for bank mode 0, false for 1.
        EXPECT_EQ(screen->handleSegmentFunc(&arranged), bankMode == 0);
    }
    // The one stack from the result has replaced the three from stock().
    EXPECT_EQ(role()->getBagItemList()->count(), 1u);
}

TEST_F(xpBeiBaoSellAllTest, PictureWithTwoBasketItems) {
    std::vector<TOVRA::GameItem*> items;
    for (int i = 1; i <= 20; ++i) {
        // Counts run 2, 3, 1 and start over. Cells 0 and 4 hold make ids 1 and 5 with 2 and 3
        // pieces, so at 15 each the total in the picture is 75.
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

TEST_F(xpBeiBaoSellAllTest, TheTitleStandsAboveTheBagPanel) {
    xpBeiBaoSellAll* screen = open(48);
    const engine::BitmapFontLabel* title = nullptr;
    // The title is found by its type among the frame's children; if there were several such
    // labels, the last would be taken.
    for (engine::Node* child : screen->getFrame()->getChildren())
        if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(child)) title = label;
    ASSERT_NE(title, nullptr);
    ASSERT_NE(screen->getBagPanel(), nullptr);
    // Both in the frame: the title hangs from 58 under its top, the panel stands at (367, 71). The
    // title font's line runs 6 points under its glyphs' feet.
    EXPECT_LE(screen->getBagPanel()->boundingBox().getMaxY(), title->boundingBox().getMinY() + 6);
}

}  // namespace
}  // namespace bagtest
