// The bag and warehouse grids: pages, lock pages and tags by capacity, the
// refill in list order with the shine, the item lists read from a stream,
// the lock buttons under injected touches, the page snap with its logged
// operation and marker, the buttons' requests to the loopback game server,
// the currencies and the rebuild when the bag grows.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "BagFixture.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "TRADE.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "gameunit/assignRetained.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/uiCircleLoading.h"
#include "ui/base/xpOperLog.h"
#include "ui/role/xpBeiBao.h"
#include "ui/role/xpBeiBaoGe.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpCangKuGe.h"

namespace bagtest {
namespace {

const engine::Point kGridAt(200, 150);

class xpBeiBaoGeTest : public BagFixture {
  protected:
    void SetUp() override {
        BagFixture::SetUp();
        m_pBag = keep(xpBeiBao::create());
        m_pMenu = keep(qorUiVirtualMenu::create());
    }
    xpBeiBaoGe* bagGrid(int capacity) {
        role()->m_nBagCapacity = static_cast<int16_t>(capacity);
        xpBeiBaoGe* grid = xpBeiBaoGe::create(m_pBag, m_pMenu);
        grid->setPosition(kGridAt);
        root()->addChild(grid);
        return grid;
    }
    xpCangKuGe* bankGrid(int capacity) {
        role()->m_nBankCapacity = static_cast<int16_t>(capacity);
        xpCangKuGe* grid = xpCangKuGe::create(m_pBag, m_pMenu);
        grid->setPosition(kGridAt);
        root()->addChild(grid);
        return grid;
    }
    static xpBeiBaoGeDes* cellAt(xpGeZiPageLayer* grid, unsigned int i) {
        return static_cast<xpBeiBaoGeDes*>(grid->getCells()->objectAtIndex(i));
    }
    static int filledCells(xpGeZiPageLayer* grid) {
        int filled = 0;
        for (engine::Object* cell : *grid->getCells())
            filled += static_cast<xpBeiBaoGeDes*>(cell)->getState();
        return filled;
    }
    // The centre of a node in design points.
    static engine::Point centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    static void tapAt(const engine::Point& at) {
        press(at.x, at.y);
        release(at.x, at.y);
    }
    // The operation-log ids the server got so far, in order: a marker id
    // sent last shows that everything before it has arrived.
    std::vector<int> operLogs() {
        static int s_nMarker = 0x7E000000;
        const int marker = ++s_nMarker;
        xpOperLog::sharedXpOperLog()->clientOperLog(marker);
        net()->sendNetData();
        std::vector<int> ids;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
        for (;;) {
            ids.clear();
            bool arrived = false;
            for (const peer::GameTestMessage& message : m_tServer.messages()) {
                auto* log = message.as<OPERATION_ClientOperLog>();
                if (log == nullptr) continue;
                if (log->getOperId() == marker) arrived = true;
                if ((log->getOperId() & 0x7F000000) != 0x7E000000) ids.push_back(log->getOperId());
            }
            if (arrived || std::chrono::steady_clock::now() > end) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return ids;
    }
    static int pageLog() { return xpOperLog::toOperId(2, 4, 1, 12); }
    // The busy spinner of a request that waits for its answer is up.
    static bool spinnerShown() {
        ErrShowLayer* notices = NotifyManager::shareNotifyManager()->getErrShowLayer();
        uiCircleLoading* spinner = notices != nullptr ? notices->getCircleLoading() : nullptr;
        return spinner != nullptr && spinner->getRefTimes() > 0;
    }

    xpBeiBao* m_pBag = nullptr;
    qorUiVirtualMenu* m_pMenu = nullptr;
};

// Capacity to pages: the last page built is a lock (bag) or expand
// (warehouse) page unless six pages were due; at most five pages.
TEST_F(xpBeiBaoGeTest, PagesAndLockPagesFollowTheCapacity) {
    const struct {
        bool bank;
        int capacity;
        int pages;
        bool locked;
    } cases[] = {{false, 24, 2, true},   {false, 96, 5, true},   {false, 120, 5, false},
                 {false, 143, 5, false}, {false, 144, 5, false}, {false, 32767, 5, false},
                 {false, -5, 1, true},   {true, 48, 4, true},    {true, 80, 5, false},
                 {true, 1000, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bank ? "bank " : "bag ") << c.capacity);
        xpGeZiPageLayer* grid =
            c.bank ? static_cast<xpGeZiPageLayer*>(bankGrid(c.capacity)) : bagGrid(c.capacity);
        const int perPage = c.bank ? xpCangKuGe::kPageCells : xpBeiBaoGe::kPageCells;
        EXPECT_EQ(grid->getPageCount(), c.pages);
        EXPECT_EQ(grid->hasLockPage(), c.locked);
        ASSERT_EQ(grid->getCells()->count(), static_cast<unsigned int>(c.pages * perPage));
        EXPECT_EQ(grid->getPageDots()->getChildrenCount(),
                  static_cast<unsigned int>(c.pages + 1));  // and the marker
        EXPECT_EQ(grid->getOwnMenu()->getItemArray()->count(),
                  c.locked ? static_cast<unsigned int>(perPage) : 0u);
        for (unsigned int i = 0; i < grid->getCells()->count(); ++i) {
            xpBeiBaoGeDes* cell = cellAt(grid, i);
            ASSERT_EQ(cell->getTag(), static_cast<int>(i));
            ASSERT_EQ(cell->getType(), c.bank ? 1 : 0);
            ASSERT_EQ(cell->getqorUiVirtualMenu(), m_pMenu);
        }
        if (c.locked) {
            auto* lock =
                static_cast<engine::MenuItemSprite*>(grid->getOwnMenu()->getItemArray()->objectAtIndex(0));
            EXPECT_EQ(lock->getParent(), cellAt(grid, (c.pages - 1) * perPage));
            EXPECT_EQ(lock->getTag(), c.bank ? 1 : 0);
        }
        grid->removeFromParent();
    }
}

// Items go into cells 0 to n-1 in list order whatever slot they carried
// (the role numbers its bag by position); those past the last cell are not
// shown; marked equipment shines.
TEST_F(xpBeiBaoGeTest, TheRefillPutsItemsInListOrderAndShinesMarkedEquipment) {
    std::vector<TOVRA::GameItem*> items;
    for (int i = 0; i < 50; ++i) {
        records::ItemRecord record = stack(100 + i, 2);
        TOVRA::GameItem* entry = item(record);
        entry->setBagIndex(90 - i);
        items.push_back(entry);
    }
    records::EquipmentRecord better;
    better.makeId = 777;
    better.slot = 3;
    items[5] = equipment(better);
    fillBag(items);
    role()->setShineMakeIdArr(3, 777);
    xpBeiBaoGe* grid = bagGrid(24);
    ASSERT_EQ(grid->getCells()->count(), 48u);
    for (unsigned int i = 0; i < 48; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(cellAt(grid, i)->getGameItem(), items[i]);
        EXPECT_EQ(cellAt(grid, i)->getAniPlayer() != nullptr, i == 5);
    }
    EXPECT_EQ(grid->findBeiBaoGeDes(items[49]->m_nMakeId), nullptr);
    EXPECT_EQ(grid->findBeiBaoGeDes(777), cellAt(grid, 5));
    EXPECT_EQ(grid->findItem(7), items[7]);
    EXPECT_EQ(grid->findItem(90 - 7), nullptr);
    EXPECT_EQ(m_pMenu->getItemArray()->count(), 48u);

    // A shorter list empties the rest, their entries leaving the menu.
    fillBag({items[0], items[1]});
    grid->sortOutBeiBaoGe(role()->getBagItemList());
    EXPECT_EQ(filledCells(grid), 2);
    EXPECT_EQ(m_pMenu->getItemArray()->count(), 2u);
    EXPECT_EQ(cellAt(grid, 5)->getAniPlayer(), nullptr);
}

// The record rule: a negative count reads none; records are read up to the
// count or the end; one that runs past the end goes with the rest.
TEST_F(xpBeiBaoGeTest, AnItemListIsReadUpToItsCountOrItsEnd) {
    const records::Rows one = stack(1, 1).rows();
    const records::Rows two = stack(2, 3).rows();
    records::Rows cut(two.begin(), two.begin() + 6);
    const struct {
        const char* name;
        records::Rows rows;
        unsigned int kept;
    } cases[] = {
        {"whole", records::Rows{records::i16(2)} + one + two, 2},
        {"negative count", records::Rows{records::i16(-1)} + one, 0},
        {"count past the records", records::Rows{records::i16(3)} + one + two, 2},
        {"a cut record", records::Rows{records::i16(2)} + one + cut, 1},
        {"no count", records::Rows{}, 0},
    };
    xpBeiBaoGe* bag = bagGrid(24);
    xpCangKuGe* bank = bankGrid(32);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            records::RecordStream in(c.rows);
            bag->initBeiBaoGe(in.get());
        }
        ASSERT_EQ(role()->getBagItemList()->count(), c.kept);
        EXPECT_EQ(filledCells(bag), static_cast<int>(c.kept));
        for (unsigned int i = 0; i < c.kept; ++i) {
            EXPECT_EQ(static_cast<TOVRA::GameItem*>(role()->getBagItemList()->objectAtIndex(i))->m_nBagIndex,
                      static_cast<int>(i));
        }
        {
            records::RecordStream in(c.rows);
            bank->initBeiBaoGe(in.get());
        }
        EXPECT_EQ(role()->m_pBankItems->count(), c.kept);
        EXPECT_EQ(filledCells(bank), static_cast<int>(c.kept));
        if (c.kept == 2) {
            EXPECT_EQ(cellAt(bag, 1)->getGameItem()->getCount(), 3);
        }
    }
}

// Press and release on a lock button asks the price of its kind; a drag
// from it asks nothing.
TEST_F(xpBeiBaoGeTest, ALockButtonFiresOnATapAndNeverOnADrag) {
    xpBeiBaoGe* grid = bagGrid(0);
    ASSERT_TRUE(grid->hasLockPage());
    auto* lock = static_cast<engine::Node*>(grid->getOwnMenu()->getItemArray()->objectAtIndex(7));
    const engine::Point at = centreOf(lock);
    tapAt(at);
    auto asked = sent(28, 104);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<TRADE_ReqBagBankPrice>()->getBagType(), 0);
    EXPECT_EQ(m_pBag->getExpandKind(), 0);

    press(at.x, at.y);
    move(at.x - 40, at.y);
    release(at.x - 40, at.y);
    frames(90);
    EXPECT_TRUE(nothingSent(28, 104));

    // The warehouse's expand buttons name the bank (the price request held the spinner).
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    grid->removeFromParent();
    xpCangKuGe* bank = bankGrid(0);
    tapAt(centreOf(static_cast<engine::Node*>(bank->getOwnMenu()->getItemArray()->objectAtIndex(0))));
    asked = sent(28, 104);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<TRADE_ReqBagBankPrice>()->getBagType(), 1);
    EXPECT_EQ(m_pBag->getExpandKind(), 1);
}

// A snap to a page logs the page change and moves the marker to its dot in
// 0.2 s; page -1 does neither.
TEST_F(xpBeiBaoGeTest, ASnapMovesTheMarkerAndLogsThePageChange) {
    xpBeiBaoGe* grid = bagGrid(96);
    engine::Node* marker = grid->getMarker();
    ASSERT_NE(marker, nullptr);
    const engine::Point dot0 = marker->getPosition();
    const float pitch = grid->getPageDots()->getChildByTag(1)->getPosition().x;
    const size_t before = operLogs().size();

    grid->onTagChangeBeiBaoGe(-1);
    frames(20);
    EXPECT_EQ(marker->getPosition(), dot0);
    EXPECT_EQ(operLogs().size(), before);

    grid->getScrollLayer()->scrollToPage(2);
    int waited = 0;
    while (marker->numberOfRunningActions() == 0 && waited++ < 120) frames(1);
    ASSERT_GT(marker->numberOfRunningActions(), 0u) << "no snap reported";
    frames(6);
    EXPECT_LT(marker->getPosition().x, dot0.x + 2 * pitch);
    frames(6);
    EXPECT_EQ(marker->getPosition(), engine::Point(dot0.x + 2 * pitch, dot0.y));
    const std::vector<int> logs = operLogs();
    ASSERT_EQ(logs.size(), before + 1);
    EXPECT_EQ(logs.back(), pageLog());
    frames(90);
    EXPECT_EQ(grid->getScrollLayer()->getCurSelectTag(), 2);
}

// The buttons under the grid: arrange asks for the bag (the warehouse's for
// the bank), bulk sell closes the bag for the bulk-sell screen.
TEST_F(xpBeiBaoGeTest, TheButtonsArrangeOrOpenTheBulkSellScreen) {
    open("xpBeiBao");
    xpBeiBaoGe* grid = bagGrid(24);
    std::vector<engine::Node*> buttons;
    for (engine::Node* child : grid->getBackground()->getChildren()) {
        if (dynamic_cast<engine::Menu*>(child) != nullptr) buttons = child->getChildren();
    }
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(showsText(buttons[0], "批量出售"));
    EXPECT_TRUE(showsText(buttons[1], "整理背包"));
    tapAt(centreOf(buttons[0]));
    EXPECT_EQ(operLogs().back(), xpOperLog::toOperId(2, 4, 1, 11));
    frames(2);
    EXPECT_EQ(manager()->getLayer("xpBeiBao"), nullptr);
    EXPECT_NE(manager()->getLayer("xpBeiBaoSellAll"), nullptr);

    // The arrange request waits for its answer (the busy spinner takes the touches until then).
    PLAYER_ItemArrangeResult answer;
    answer.setBankMode(0);
    answer.setResult(records::write({records::i16(0)}));
    m_tServer.script(21, 84, peer::GameTestReply::of(answer));
    tapAt(centreOf(buttons[1]));
    auto arrange = sent(21, 84);
    ASSERT_TRUE(arrange.has_value());
    EXPECT_EQ(arrange->as<PLAYER_ItemArrange>()->getBankMode(), 0);
    EXPECT_EQ(operLogs().back(), xpOperLog::toOperId(2, 4, 1, 10));
    ASSERT_TRUE(framesUntil([] { return !spinnerShown(); }));

    grid->removeFromParent();
    xpCangKuGe* bank = bankGrid(16);
    engine::Node* sort = nullptr;
    for (engine::Node* child : bank->getPanel()->getChildren()) {
        if (dynamic_cast<engine::Menu*>(child) != nullptr) sort = child->getChildren().front();
    }
    ASSERT_NE(sort, nullptr);
    EXPECT_TRUE(showsText(sort, "整理仓库"));
    tapAt(centreOf(sort));
    auto sorted = sent(21, 84);
    ASSERT_TRUE(sorted.has_value());
    EXPECT_EQ(sorted->as<PLAYER_ItemArrange>()->getBankMode(), 1);
}

// Plain numbers from the first frame on, following the role.
TEST_F(xpBeiBaoGeTest, TheCurrenciesShowPlainNumbersThatFollowTheRole) {
    role()->m_nGold = 12345678;
    role()->m_nDiamond = 5;
    role()->m_nPractice = 0;
    role()->m_nFaith = 2000000000;
    xpBeiBaoGe* grid = bagGrid(24);
    EXPECT_STREQ(grid->getCurrencyLabel(xpBeiBaoGe::kGold)->getString(), "12345678");
    EXPECT_STREQ(grid->getCurrencyLabel(xpBeiBaoGe::kDiamond)->getString(), "5");
    EXPECT_STREQ(grid->getCurrencyLabel(xpBeiBaoGe::kPractice)->getString(), "0");
    EXPECT_STREQ(grid->getCurrencyLabel(xpBeiBaoGe::kFaith)->getString(), "2000000000");
    role()->m_nGold = 7;
    frames(1);
    EXPECT_STREQ(grid->getCurrencyLabel(xpBeiBaoGe::kGold)->getString(), "7");
}

// A grown bag is rebuilt, refilled and shown at the page it was on; the old
// cells' entries leave the screen's menu.
TEST_F(xpBeiBaoGeTest, AGrownBagIsRebuiltAtThePageItShowed) {
    std::vector<TOVRA::GameItem*> items;
    for (int i = 0; i < 30; ++i) items.push_back(item(stack(300 + i, 1)));
    fillBag(items);
    xpBeiBaoGe* grid = bagGrid(24);
    grid->getScrollLayer()->scrollToPage(1);
    frames(90);
    ASSERT_EQ(grid->getScrollLayer()->getCurSelectTag(), 1);
    role()->m_nBagCapacity = 48;
    grid->addBeiBaoGe();
    EXPECT_EQ(grid->getPageCount(), 3);
    EXPECT_EQ(grid->getCells()->count(), 72u);
    EXPECT_EQ(filledCells(grid), 30);
    EXPECT_EQ(m_pMenu->getItemArray()->count(), 30u);
    EXPECT_EQ(grid->getOwnMenu()->getItemArray()->count(), 24u);
    frames(90);
    EXPECT_EQ(grid->getScrollLayer()->getCurSelectTag(), 1);
    EXPECT_EQ(grid->getMarker()->getPosition().x, grid->getPageDots()->getChildByTag(1)->getPosition().x + 7);
}

}  // namespace
}  // namespace bagtest

namespace bagtest {
namespace {

// The warehouse grid with a few stacks on its first page of three.
TEST_F(xpBeiBaoGeTest, PictureOfTheWarehouseGrid) {
    serveIcon(920, "ui/role/icon_green_60x60.png");
    engine::Array* bank = engine::Array::create();
    for (int i = 0; i < 10; ++i) bank->addObject(item(stack(700 + i, i + 1, 920)));
    TOVRA::assignRetained(role()->m_pBankItems, bank);
    xpCangKuGe* grid = bankGrid(32);
    grid->setPosition(300, 60);
    deliverDownloads();
    EXPECT_EQ(filledCells(grid), 10);
    EXPECT_TRUE(showsText(grid, "整理仓库"));
    snapshot("warehouse_grid");
}

}  // namespace
}  // namespace bagtest
