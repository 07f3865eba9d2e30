// The inlay page of the forging screen against the loopback game server: the
// holes of the selected piece, the gem bag's pages and refill, the single and
// double taps on holes and gems, a tap left pending by a change of tab, the
// item view's two buttons, the answers and what its handlers leave to the
// processor.
#include <gtest/gtest.h>

#include <functional>

#include "PLAYER.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "support/records/RecordWriter.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/klib/CIcon.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/zhuangbei/JInlay.h"
#include "ForgingFixture.h"

namespace forgingtest {
namespace {

// The id lies outside the 8200 range that gem() hands out, so the item id in a request tells a gem
// from the hole apart from one out of the bag.
constexpr int kSetGem = 8101;      // the gem set in the helmet's first hole
constexpr int kSetGemIcon = 1000;

// SetUp() prepares the helmet, then page() fills the bag, opens the screen and switches to the
// inlay tab. Tests act on the returned page by touches or by arriving messages, and read the
// result from its cells and holes, from the requests sent, or from a Witness that counts what the
// page let through. The bag has to be ready before page() opens the screen, and m_pScreen is null
// until then.
class JInlayTest : public ForgingFixture {
  protected:
    void SetUp() override {
        ForgingFixture::SetUp();
        // The helmet: three open holes, one gem set.
        records::EquipmentRecord helmet = piece(kHelmet, 0, u8"青铜头盔", 3);
        // This is the count of open holes, not of free ones. With 3 here and one gem set, hole 0
        // shows the gem, holes 1 and 2 show as open, and the rest from 3 on as closed.
        helmet.equipByteC = 3;
        // One pair for one gem: the key is the gem's item id and the value its icon. The pairs
        // fill the holes in order, so this one lands in hole 0.
        helmet.withPairs(1, {records::i32(kSetGem), records::i32(kSetGemIcon)});
        role()->m_pEquipments->setObject(equipment(helmet), 0);
    }
    // A gem of the bag (kind 6) with its own make and item id.
    TOVRA::GameItem* gem(int n) {
        // The two ids differ on purpose: gem(1) is stack 601 with item id 8201, and the insert
        // request is expected to carry 8201.
        records::ItemRecord record = stack(600 + n, 1);
        record.itemId = 8200 + n;
        record.kind = JInlay::kGemKind;
        record.name = u8"红宝石";
        return item(record);
    }
    std::vector<TOVRA::GameItem*> gems(int n) {
        std::vector<TOVRA::GameItem*> out;
        for (int i = 0; i < n; ++i) out.push_back(gem(i));
        return out;
    }
    // The page of a screen opened with this bag, on the inlay tab.
    JInlay* page(const std::vector<TOVRA::GameItem*>& bag) {
        fillBag(bag);
        m_pScreen = openSettled();
        if (m_pScreen == nullptr) return nullptr;
        m_pScreen->OpenTargetPanel(xpZhuangBei::kInlayTab, -1);
        frames(1);
        return m_pScreen->getInlay();
    }
    static xpBeiBaoGeDes* cell(JInlay* inlay, int index) {
        // The cast is unchecked and the index must stay below the cell count, which is ten for
        // each page, filled or not.
        return static_cast<xpBeiBaoGeDes*>(inlay->getBagCells()->objectAtIndex(static_cast<unsigned int>(index)));
    }
    // Compares textures instead of file names, relying on the engine giving the same texture for
    // the same picture. A hole whose normal image is no Sprite, or a picture that can't be loaded,
    // gives false.
    static bool shows(engine::MenuItem* hole, const char* picture) {
        auto* image = dynamic_cast<engine::Sprite*>(static_cast<engine::MenuItemSprite*>(hole)->getNormalImage());
        engine::Sprite* expected = engine::Sprite::create(picture);
        return image != nullptr && expected != nullptr && image->getTexture() == expected->getTexture();
    }
    // The item view hangs on the root under tag 4096, not on the page. The result is null when no
    // view is open, which several tests use as their check.
    xpItemChaKan* view() const { return dynamic_cast<xpItemChaKan*>(root()->getChildByTag(4096)); }
    // The item view's action button.
    static engine::MenuItemSprite* actionOf(xpItemChaKan* shown, const std::string& caption) {
        // Walks the node tree below the view's frame with its own stack, the last child first, and
        // returns the first menu item with this caption. Null means the view offers no such
        // action.
        std::vector<engine::Node*> nodes{static_cast<engine::Node*>(shown->getFrame())};
        while (!nodes.empty()) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            auto* item = dynamic_cast<engine::MenuItemSprite*>(node);
            if (item != nullptr && captionOf(item) == caption) return item;
            for (engine::Node* child : node->getChildren()) nodes.push_back(child);
        }
        return nullptr;
    }

    xpZhuangBei* m_pScreen = nullptr;
};

TEST_F(JInlayTest, TheHolesShowTheGemsSetThenOpenThenClosedHoles) {
    JInlay* inlay = page(gems(2));
    ASSERT_NE(inlay, nullptr);
    EXPECT_EQ(inlay->getMakeId(), kHelmet);
    EXPECT_EQ(inlay->getOwnerId(), -1);
    EXPECT_EQ(inlay->holeGem(0), kSetGem);
    // The set gem is drawn as an icon, while open and closed holes are plain pictures that shows()
    // can compare.
    EXPECT_NE(dynamic_cast<KTOVRA::CIcon*>(static_cast<engine::MenuItemSprite*>(inlay->getHole(0))->getNormalImage()),
              nullptr);
    for (int i = 1; i < JInlay::kHoleCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(inlay->holeGem(i), 0);
        EXPECT_TRUE(shows(inlay->getHole(i), i < 3 ? JInlay::kOpenHole : JInlay::kClosedHole));
        EXPECT_EQ(inlay->getHole(i)->getTag(), JInlay::kHoleTag);
    }
    // The clean callback closes them all; leaving the tab does too.
    inlay->setInfoToNull();
    EXPECT_EQ(inlay->holeGem(0), 0);
    EXPECT_TRUE(shows(inlay->getHole(0), JInlay::kClosedHole));
    // Cleaning empties the holes but keeps the selected piece, so its make id is still there
    // afterwards.
    EXPECT_EQ(inlay->getMakeId(), kHelmet);
}

// The page count is gems / 10 + 1 in whole numbers: 9 gives 1, 10 gives 2 and 25 gives 3. A bag of
// exactly ten gems therefore has a second page with ten empty cells.
TEST_F(JInlayTest, TheGemBagHasAPageForEveryTenGemsAndDotsOnlyForMoreThanOne) {
    const struct {
        int gems;
        int pages;
    } cases[] = {{9, 1}, {10, 2}, {25, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gems);
        std::vector<TOVRA::GameItem*> bag = gems(c.gems);
        // Something else in the bag is no gem.
        bag.insert(bag.begin() + 1, item(stack(777, 2)));
        JInlay* inlay = page(bag);
        ASSERT_NE(inlay, nullptr);
        EXPECT_EQ(inlay->getPageCount(), c.pages);
        EXPECT_EQ(inlay->getBagCells()->count(), static_cast<unsigned int>(c.pages * 10));
        engine::Node* indicator = inlay->getIndicator();
        if (c.pages == 1) {
            EXPECT_EQ(indicator, nullptr);
            EXPECT_EQ(inlay->getScrollLayer(), nullptr);
        } else {
            ASSERT_NE(indicator, nullptr);
            // The indicator holds one child more than there are pages, so three pages give four
            // children.
            EXPECT_EQ(indicator->getChildrenCount(), static_cast<unsigned int>(c.pages + 1));
            ASSERT_NE(inlay->getScrollLayer(), nullptr);
        }
        const int shown = std::min(c.gems, c.pages * 10);
        for (int i = 0; i < c.pages * 10; ++i) {
            EXPECT_EQ(cell(inlay, i)->getState(), i < shown ? 1 : 0) << i;
        }
        // bag[1] is the stack of another kind put in above. The page skips it without leaving a
        // gap, so the second cell holds bag[2].
        EXPECT_EQ(cell(inlay, 1)->getGameItem(), bag[2]);
        // The screen is closed and given time to go before the next row opens a new one, since
        // page() overwrites m_pScreen.
        m_pScreen->onClose(nullptr);
        frames(60);
    }
}

TEST_F(JInlayTest, AfterAGemLeavesTheOthersFillTheCellsFromTheFirst) {
    std::vector<TOVRA::GameItem*> bag = gems(3);
    JInlay* inlay = page(bag);
    ASSERT_NE(inlay, nullptr);
    // The witness stands behind the page and counts what the page didn't keep. A count of 0 below
    // means the page consumed the message, 1 that it passed it on.
    Witness& behind = watch(20);
    // The bag loses the second gem (kind 3 removes bag index 1).
    OPERATION_GetItem items;
    items.setFromBattle(0);
    items.setItems(elements({records::itemElement(3, {records::i8(1), records::i32(1)})}));
    arrive(items);
    EXPECT_EQ(role()->getBagItemList()->count(), 2u);
    EXPECT_EQ(cell(inlay, 0)->getGameItem(), bag[0]);
    // The bag vector still has its three pointers, so bag[2] is the gem that moved from the third
    // cell to the second, and the third cell is now empty.
    EXPECT_EQ(cell(inlay, 1)->getGameItem(), bag[2]);
    EXPECT_EQ(cell(inlay, 2)->getState(), 0);
    EXPECT_EQ(behind.count(20, 52), 0);
    // A battle's items go on to the processor.
    items.setFromBattle(1);
    arrive(items);
    EXPECT_EQ(behind.count(20, 52), 1);
}

// The rows run in order on one page, so each must end with no tap pending and no request left
// over. The last row shrinks the bag to one gem and has to stay last, because an earlier one needs
// the second gem.
TEST_F(JInlayTest, TapsOnHolesAndGemsSendTheirRequestsAtTheRightMoment) {
    JInlay* inlay = page(gems(2));
    ASSERT_NE(inlay, nullptr);
    // Looks the entry up at the moment of the touch, not when the table is built, as a refill may
    // have changed the cell by then.
    auto entryOf = [inlay](int index) { return cell(inlay, index)->getItemEntry(); };
    const struct {
        const char* what;
        std::function<void()> touches;
        int mainType;
        int subType;   // 0: nothing is sent
        int itemId;
    } cases[] = {
        {"a single tap on the gem hole, after 300 ms", [&] { tap(inlay->getHole(0)); }, 21, 53, kSetGem},
        {"a single tap on an empty hole", [&] { tap(inlay->getHole(1)); }, 21, 0, 0},
        {"a double tap on a bag gem", [&] { tap(entryOf(1)); tap(entryOf(1)); }, 21, 80, 8201},
        {"a double tap on the gem hole", [&] { tap(inlay->getHole(0)); tap(inlay->getHole(0)); }, 21, 88, kSetGem},
        {"a second touch 30 px away on both axes",
         [&] {
             // A lone tap on a bag gem would open its view. The second touch lands too far away to
             // make a double tap, and the checks after the loop's wait show that it also drops the
             // first one.
             tap(entryOf(0));
             const engine::Point at = middleOf(entryOf(0));
             press(at.x + 30, at.y + 30);
             frames(1);
             release(at.x + 30, at.y + 30);
             frames(1);
         },
         21, 0, 0},
        {"a double tap on a cell emptied in between",
         [&] {
             tap(entryOf(1));
             fillBag({role()->getBagItemList()->count() > 0
                          ? static_cast<TOVRA::GameItem*>(role()->getBagItemList()->objectAtIndex(0))
                          : nullptr});
             // The handler is called directly with no message, which makes the page refill its
             // cells from the shortened bag between the two touches.
             inlay->receiveOPERATION_GetItem(nullptr);
             // The point is taken from the cell, which is there with or without a gem, and not
             // from its entry.
             const engine::Point at = middleOf(cell(inlay, 1));
             press(at.x, at.y);
             frames(1);
             release(at.x, at.y);
             frames(1);
         },
         21, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.touches();
        // A single tap must wait, because a second touch could still turn it into a double tap
        // with a different request. The 20 frames that follow outlast that wait.
        if (c.subType == 53) {
            // Not before the 300 ms have run out.
            EXPECT_TRUE(nothingSent(21, 53));
            frames(20);
        }
        if (c.subType != 0) {
            std::optional<peer::GameTestMessage> asked = sent(static_cast<signed char>(c.mainType),
                                                              static_cast<signed char>(c.subType));
            ASSERT_TRUE(asked.has_value());
            if (c.subType == 53) {
                PLAYER_GetItemDesc* request = asked->as<PLAYER_GetItemDesc>();
                EXPECT_FALSE(request->getEquipment());
                EXPECT_EQ(request->getItemId(), c.itemId);
                // The make id names the piece that holds the gem, not the gem itself.
                EXPECT_EQ(request->getMakeId(), kHelmet);
                EXPECT_TRUE(request->getDetail());
            } else if (c.subType == 80) {
                EXPECT_EQ(asked->as<PLAYER_EquipmentInsert>()->getItemId(), c.itemId);
                EXPECT_EQ(asked->as<PLAYER_EquipmentInsert>()->getMakeId(), kHelmet);
                EXPECT_EQ(asked->as<PLAYER_EquipmentInsert>()->getMerId(), -1);
            } else {
                EXPECT_EQ(asked->as<PLAYER_ClearEquipmentInsert>()->getItemId(), c.itemId);
                EXPECT_EQ(asked->as<PLAYER_ClearEquipmentInsert>()->getMakeId(), kHelmet);
            }
        }
        // Gives a single tap wrongly left over from a double tap time to fire, so the checks below
        // would catch its request or view.
        frames(20);
        // No view opened and nothing else went out.
        EXPECT_EQ(view(), nullptr);
        for (int sub : {53, 80, 88}) EXPECT_TRUE(nothingSent(21, static_cast<signed char>(sub))) << sub;
        EXPECT_FALSE(inlay->isTapPending());
    }
}

TEST_F(JInlayTest, ATapStillPendingWhenTheTabIsLeftNeverFires) {
    JInlay* inlay = page(gems(2));
    ASSERT_NE(inlay, nullptr);
    const struct {
        const char* what;
        // A function, so that the node is fetched again in each row, after the tab has been left
        // and reopened.
        std::function<engine::Node*()> target;
    } cases[] = {
        {"a single tap on the gem hole", [&] { return static_cast<engine::Node*>(inlay->getHole(0)); }},
        {"a single tap on a bag gem", [&] { return static_cast<engine::Node*>(cell(inlay, 1)->getItemEntry()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tap(c.target());
        // Without a pending tap here the checks below would pass without proving anything, so the
        // test stops.
        ASSERT_TRUE(inlay->isTapPending());
        // Another tab before the 300 ms are out, and back long after.
        m_pScreen->OpenTargetPanel(xpZhuangBei::kStrengthenTab, -1);
        settle();
        frames(30);
        m_pScreen->OpenTargetPanel(xpZhuangBei::kInlayTab, -1);
        // The second wait, back on the tab, shows that the tap was dropped and not just held while
        // the page was away.
        frames(30);
        EXPECT_FALSE(inlay->isTapPending());
        EXPECT_EQ(view(), nullptr);
        for (int sub : {53, 80, 88}) EXPECT_TRUE(nothingSent(21, static_cast<signed char>(sub))) << sub;
    }
}

TEST_F(JInlayTest, TheItemViewsButtonsInlayOrRemoveTheGemAndCloseTheView) {
    JInlay* inlay = page(gems(2));
    ASSERT_NE(inlay, nullptr);
    // A single tap on a bag gem opens its view at once, without a request.
    tap(cell(inlay, 0)->getItemEntry());
    // Lets the wait for a second touch run out, so the tap counts as a single one.
    frames(20);
    EXPECT_TRUE(nothingSent(21, 53));
    xpItemChaKan* shown = view();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getZOrder(), 10000);
    // The caption tells the view's two uses apart: this one for a gem from the bag, the other
    // below for a gem already in a hole.
    engine::MenuItemSprite* inlayButton = actionOf(shown, u8"镶嵌");
    ASSERT_NE(inlayButton, nullptr);
    tap(inlayButton);
    std::optional<peer::GameTestMessage> inlaid = sent(21, 80);
    ASSERT_TRUE(inlaid.has_value());
    EXPECT_EQ(inlaid->as<PLAYER_EquipmentInsert>()->getItemId(), 8200);
    EXPECT_EQ(inlaid->as<PLAYER_EquipmentInsert>()->getMakeId(), kHelmet);
    frames(1);
    EXPECT_EQ(view(), nullptr);

    // The description of a hole's gem opens its view with "卸下".
    Witness& behind = watch(21);
    // The item id matches the gem in the helmet's first hole, and that is what the remove request
    // must carry.
    records::ItemRecord set = stack(0, 1);
    set.itemId = kSetGem;
    set.kind = JInlay::kGemKind;
    PLAYER_SendDescItem described;
    described.setItem(records::write(set.rows()));
    arrive(described);
    EXPECT_EQ(behind.count(21, 123), 0);
    shown = view();
    ASSERT_NE(shown, nullptr);
    engine::MenuItemSprite* removeButton = actionOf(shown, u8"卸下");
    ASSERT_NE(removeButton, nullptr);
    tap(removeButton);
    std::optional<peer::GameTestMessage> removed = sent(21, 88);
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->as<PLAYER_ClearEquipmentInsert>()->getItemId(), kSetGem);
    frames(1);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(JInlayTest, TheAnswersShowTheirTextAndRefreshTheHolesOtherPlayerMessagesGoOn) {
    JInlay* inlay = page(gems(1));
    ASSERT_NE(inlay, nullptr);
    Witness& behind = watch(21);
    // The server set a second gem meanwhile: the selected piece's record has two.
    auto* helmet = dynamic_cast<TOVRA::Equipment*>(m_pScreen->getcurSelectItem()->getGameItem());
    ASSERT_NE(helmet, nullptr);
    // Keys and values are parallel, item id and icon, so the second entry belongs to hole 1.
    // Changing the record alone doesn't touch the page; the answer that arrives next makes it read
    // the holes again.
    helmet->m_arrPairKeys = records::arrayOf(std::vector<int>{kSetGem, 8200});
    helmet->m_arrPairValues = records::arrayOf(std::vector<int>{kSetGemIcon, 1000});
    PLAYER_EquipmentInsertResult inserted;
    inserted.setMsg(u8"镶嵌成功");
    arrive(inserted);
    EXPECT_EQ(takeFloating(), std::vector<std::string>{u8"镶嵌成功"});
    EXPECT_EQ(inlay->holeGem(1), 8200);

    PLAYER_ClearEquipmentInsertResult cleared;
    cleared.setMsg(u8"宝石已卸下");
    cleared.setSuccess(true);
    arrive(cleared);
    EXPECT_EQ(takeFloating(), std::vector<std::string>{u8"宝石已卸下"});

    PLAYER_FriendState friends;
    friends.setIds(records::arrayOf(std::vector<int>{5}));
    friends.setStates(records::arrayOf(std::vector<int>{1}));
    arrive(friends);
    EXPECT_EQ(behind.count(21, 81), 0);
    EXPECT_EQ(behind.count(21, 89), 0);
    // The page keeps the two inlay answers but has no use for this message of the same main type,
    // so it reaches the witness once.
    EXPECT_EQ(behind.count(21, 32), 1);
}

TEST_F(JInlayTest, PictureOfTheInlayTab) {
    JInlay* inlay = page(gems(12));
    ASSERT_NE(inlay, nullptr);
    deliverDownloads();
    frames(30);
    snapshot("forging-inlay");
    EXPECT_TRUE(showsText(inlay, u8"镶嵌孔"));
    // Twelve gems make two pages, hence the indicator, and cell 9 is the last one of a full first
    // page.
    EXPECT_TRUE(showsText(inlay, u8"宝石栏"));
    ASSERT_NE(inlay->getIndicator(), nullptr);
    EXPECT_EQ(cell(inlay, 9)->getState(), 1);
    // One pixel that isn't black shows that something was drawn there; it doesn't compare the
    // picture itself.
    const engine::Color4 pixel = director()->frame().readPixel(650, 400);
    EXPECT_NE(pixel.r + pixel.g + pixel.b, 0);
}

}  // namespace
}  // namespace forgingtest
