// The VIP screen against the loopback game server: the content request, the
// strip and the pages of the content (privilege lines, gift cells, claim
// buttons by the claimed mask, the ten dots), a second content, claiming,
// review mode, the page snap, a gift item's tip and prize records cut short
// or lying.
#include <gtest/gtest.h>

#include "PLAYER.h"
#include "ShopFixture.h"
#include "engine/base/Array.h"
#include "engine/menu/MenuItemSprite.h"
#include "support/records/ShopRecords.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/shop/xpVipGifts.h"
#include "ui/shop/xpVipPageLayer.h"
#include "ui/shop/xpVipTitleLayer.h"

namespace shoptest {
namespace {

using records::VipGiftItem;

// Builds a string array of the exact length of the vector; an empty vector gives length 0.
DynArray<std::string> texts(const std::vector<std::string>& values) {
    DynArray<std::string> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

// The order of the arguments is id, name, icon, count; id and icon are both plain ints, so
// swapping them would compile.
VipGiftItem gift(int itemId, const std::string& name, int iconId, int count) {
    VipGiftItem item;
    item.itemId = itemId;
    item.name = name;
    item.iconId = iconId;
    item.count = count;
    return item;
}

// Three levels: four items, none, one.
const std::vector<std::vector<VipGiftItem>> kGifts = {
    {gift(5001, u8"金币袋", 1010, 2), gift(5002, u8"体力药", 1011, 5), gift(5003, u8"经验书", 1012, 1),
     gift(5004, u8"宝石", 1010, 9)},
    {},
    {gift(5005, u8"坐骑", 1011, 1)},
};

// The gifts decide how many pages there are and receive is the mask of claimed levels, bit 0 for
// level 1. The default texts cover two pages only: the first splits at its two "&" into three
// lines, the second is one line, and a third page gets none.
void fillContent(PLAYER_VipContentDetail& content, const std::vector<std::vector<VipGiftItem>>& gifts,
                 int receive,
                 const std::vector<std::string>& functions = {u8"每日体力+20&商店九折&副本<cff0000>双倍</c>",
                                                              u8"扫荡免费"}) {
    content.setPreVipExp(0);
    // The target of the strip's fill. With the role's 150 experience it gives 532 * 150 / 300 =
    // 266.
    content.setEndVipExp(300);
    content.setRebateExp(DynArray<int>(0));
    content.setToNextVipDesc(u8"再充值150元成为VIP13");
    content.setToNextRebateDesc("");
    content.setVipFunction(texts(functions));
    content.setVipPrize(texts({"a", "b"}));
    content.setReceive(receive);
    content.setHasRebates(DynArray<signed char>(0));
    // The gifts travel as one packed byte record, which the screen has to take apart again; the
    // last test cuts such a record at each length.
    content.setPrize(records::vipGiftBytes(gifts));
}

class xpVipLayerTest : public ShopFixture {
  protected:
    // The open screen with the content the server answers its request with.
    xpVipLayer* openWithContent(const std::vector<std::vector<VipGiftItem>>& gifts, int receive) {
        PLAYER_VipContentDetail content;
        fillContent(content, gifts, receive);
        // The answer is scripted first because the screen sends its request while opening.
        answer(21, 109, content);
        xpVipLayer* screen = openScreen<xpVipLayer>("xpVipLayer");
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        // The scroll view is the sign that the content has been built. Waiting for pages would not
        // do, as content without gifts makes none.
        EXPECT_TRUE(framesUntil([&] { return screen->getPageView()->getScrollView() != nullptr; }, 10000));
        frames(1);
        return screen;
    }
    // The pages of the scroll view by tag.
    static std::vector<engine::Node*> pagesOf(xpVipPageLayer* view) {
        std::vector<engine::Node*> pages;
        qorUiScrollLayer* scroll = view->getScrollView();
        // Before the first content there is no scroll view, and the result is simply empty.
        if (scroll == nullptr) return pages;
        for (engine::Node* child : scroll->getChildren()) {
            // The mover is a child of the scroll view like the pages are, but it is no page and
            // would spoil the count.
            if (child != scroll->getMover()) pages.push_back(child);
        }
        return pages;
    }
    // Searches the whole tree below the node, depth first and in child order, so the results come
    // in the order the nodes were added. The node itself is not included, and a hit is searched
    // for further hits inside it.
    template <typename T>
    static std::vector<T*> below(engine::Node* node) {
        std::vector<T*> found;
        for (engine::Node* child : node->getChildren()) {
            if (auto* hit = dynamic_cast<T*>(child)) found.push_back(hit);
            for (T* inner : below<T>(child)) found.push_back(inner);
        }
        return found;
    }
    // The page's left and right panels.
    static engine::Node* leftPanel(engine::Node* page) { return page->getChildren().at(0); }
    // The panels are told apart only by their order among the page's children: left at 0, right at
    // 1.
    static engine::Node* rightPanel(engine::Node* page) { return page->getChildren().at(1); }
    // The gift cells of a page, in order.
    static std::vector<xpBeiBaoGeDes*> cellsOf(engine::Node* page) {
        std::vector<xpBeiBaoGeDes*> cells;
        // Only direct children of the panel are taken; anything else on it, such as a button, is
        // passed over by the cast.
        for (engine::Node* child : rightPanel(page)->getChildren()) {
            if (auto* cell = dynamic_cast<xpBeiBaoGeDes*>(child)) cells.push_back(cell);
        }
        return cells;
    }
};

}  // namespace

TEST_F(xpVipLayerTest, TheContentBuildsTheStripAndAPageALevel) {
    // The three icon ids used in kGifts are served before the screen opens, so that its downloads
    // find them.
    serveIcon(1010, "ui/role/icon_red_60x60.png");
    serveIcon(1011, "ui/role/icon_blue_60x60.png");
    serveIcon(1012, "ui/role/icon_green_60x60.png");
    xpVipLayer* screen = openWithContent(kGifts, 5);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(sent(21, 109).has_value());
    // The icons arrive only now; the item sprite checked further down depends on it.
    deliverDownloads();

    // The strip: the role's level and experience against the content's target, switching to recharge.
    xpVipTitleLayer* strip = screen->getTitle();
    EXPECT_EQ(strip->getMode(), 1);
    EXPECT_EQ(strip->getLevelDigits().size(), 2u);
    EXPECT_FLOAT_EQ(strip->getFill()->getContentSize().width, 266);
    EXPECT_TRUE(showsText(strip, u8"再充值150元成为VIP13"));
    EXPECT_EQ(screen->getReceivedMask(), 5);
    EXPECT_EQ(screen->getPrizeTexts().length(), 2);

    xpVipPageLayer* view = screen->getPageView();
    const std::vector<engine::Node*> pages = pagesOf(view);
    ASSERT_EQ(pages.size(), 3u);
    // The tag of a page is its index, in the same order as the levels of the gift record.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[static_cast<size_t>(i)]->getTag(), i);

    // Two "&" give three lines, each 5 points under the one before; a page
    // without a privilege text has none.
    const std::vector<qorHyperTextLayer*> lines = below<qorHyperTextLayer>(leftPanel(pages[0]));
    ASSERT_EQ(lines.size(), 3u);
    // The first line starts 75 below the top of the panel, and the gift cells on the right use the
    // same distance.
    const float top = leftPanel(pages[0])->getContentSize().height - 75;
    EXPECT_FLOAT_EQ(lines[0]->getPositionY(), top);
    for (size_t i = 1; i < lines.size(); ++i) {
        // The position is cut to a whole number for each line, and the next line starts from the
        // cut value. From 400 with a height of 24.5 the next one is at 400 - 29.5 = 370.5, thus
        // 370.
        EXPECT_FLOAT_EQ(
            lines[i]->getPositionY(),
            static_cast<int>(lines[i - 1]->getPositionY() - (lines[i - 1]->getContentSize().height + 5)));
        EXPECT_FLOAT_EQ(lines[i]->getPositionX(), 40);
    }
    // The second text has no "&" and stays one line. The third page exists because of its gift,
    // although no text belongs to it.
    EXPECT_EQ(below<qorHyperTextLayer>(leftPanel(pages[1])).size(), 1u);
    EXPECT_TRUE(below<qorHyperTextLayer>(leftPanel(pages[2])).empty());

    // Four items: three in the first line, the fourth at the left of the next.
    const std::vector<xpBeiBaoGeDes*> cells = cellsOf(pages[0]);
    ASSERT_EQ(cells.size(), 4u);
    // Three cells fit in a line with 30 between them both ways. The fourth starts again at x 40,
    // one cell height and 30 further down.
    const engine::Size c = cells[0]->getContentSize();
    const float rowTop = rightPanel(pages[0])->getContentSize().height - 75;
    const engine::Point places[] = {{40, rowTop},
                                    {40 + c.width + 30, rowTop},
                                    {40 + 2 * (c.width + 30), rowTop},
                                    {40, rowTop - (c.height + 30)}};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->getPosition(), places[i]);
        EXPECT_EQ(cells[i]->getGameItem()->getItemId(), kGifts[0][i].itemId);
        EXPECT_EQ(cells[i]->getGameItem()->getCount(), kGifts[0][i].count);
        EXPECT_TRUE(showsText(cells[i], kGifts[0][i].name));
    }
    // A level without items still has its page and its claim button, only no cells.
    EXPECT_TRUE(cellsOf(pages[1]).empty());
    EXPECT_NE(cells[0]->getItemSprite(), nullptr);

    // receive 5: the gifts of pages 0 and 2 are claimed.
    EXPECT_FALSE(view->getClaimButton(0)->isEnabled());
    // The mask 5 is binary 101, so bit 1 is clear and the middle page alone can still be claimed.
    EXPECT_TRUE(view->getClaimButton(1)->isEnabled());
    EXPECT_FALSE(view->getClaimButton(2)->isEnabled());
    EXPECT_TRUE(showsText(view->getClaimButton(1), u8"领取"));

    // Ten dots whatever the page count, the marker on the first.
    engine::Node* dots = view->getIndicator();
    EXPECT_EQ(dots->getTag(), xpVipPageLayer::kIndicatorTag);
    // The dots carry the tags 0 to 9, and the marker has a tag of its own on the same node.
    for (int j = 0; j < 10; ++j) EXPECT_NE(dots->getChildByTag(j), nullptr);
    EXPECT_NE(dots->getChildByTag(xpVipPageLayer::kMarkerTag), nullptr);
    snapshot("shop_vip");
}

TEST_F(xpVipLayerTest, PageCountsFollowTheGiftRecordUpToTen) {
    xpVipLayer* screen = openWithContent({}, 0);
    ASSERT_NE(screen, nullptr);
    xpVipPageLayer* view = screen->getPageView();
    EXPECT_TRUE(pagesOf(view).empty());
    // Dot 9 is there even without a single page, so the row of dots does not depend on the
    // content.
    EXPECT_NE(view->getIndicator()->getChildByTag(9), nullptr);

    // Twelve levels: ten pages; a second content leaves one scroll view and one row of dots.
    PLAYER_VipContentDetail twelve;
    // The mask has 15 bits set, more than there are pages. It is expected to be cut to the ten low
    // bits, 0x3FF.
    fillContent(twelve, std::vector<std::vector<VipGiftItem>>(12, {gift(1, "x", 1010, 1)}), 0x7FFF);
    deliver(twelve);
    EXPECT_EQ(pagesOf(view).size(), 10u);
    EXPECT_EQ(view->getReceivedMask(), 0x3FF);
    // Searched through the whole view, so a scroll view left over from the first content would be
    // found wherever it hangs.
    EXPECT_EQ(below<qorUiScrollLayer>(view).size(), 1u);
    size_t indicators = 0;
    for (engine::Node* child : view->getChildren())
        indicators += child->getTag() == xpVipPageLayer::kIndicatorTag;
    EXPECT_EQ(indicators, 1u);
    for (int page = 0; page < 10; ++page) EXPECT_FALSE(view->getClaimButton(page)->isEnabled());
}

TEST_F(xpVipLayerTest, AClaimAsksForItsLevelAndASuccessDisablesItsButton) {
    xpVipLayer* screen = openWithContent(kGifts, 0);
    ASSERT_NE(screen, nullptr);
    xpVipPageLayer* view = screen->getPageView();
    const struct {
        // The page whose button is pressed and the level named by the result are separate, since
        // the mask follows the result. It also carries over between the cases: 0x1 from level 1
        // stays through the next two, then level 2 adds 1 << 1 and gives 0x3.
        int page;
        bool succeed;
        int level;
        int mask;
        bool enabledAfter;
    } claims[] = {
        {0, true, 1, 0x1, false},  // tapped on the page shown
        {2, false, 3, 0x1, true},  // refused: only the text
        {2, true, 11, 0x1, true},  // a level outside 1 to 10 sets no bit and locks no page
        {1, true, 2, 0x3, false},
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(c.page);
        PLAYER_GetVipPrizeResult result;
        result.setSucceed(c.succeed);
        result.setLevel(c.level);
        // The result's own received field stays 0, so a bit that appears in the mask can only come
        // from the level.
        result.setReceived(0);
        result.setDesc(c.succeed ? u8"领取成功" : u8"不能领取");
        // Each case needs its own reply to the same request, so the reply scripted for the case
        // before is removed.
        m_tServer.clearScript();
        answer(21, 104, result);
        // The wait below ends at the first notice that is not empty; a text left from the case
        // before would end it too early.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        engine::MenuItem* button = view->getClaimButton(c.page);
        // Only the first page is on screen and can be tapped. For the others the handler is called
        // directly with the button, as a press would do.
        if (c.page == 0) {
            tapNode(button);
        } else {
            view->onClickDownRewardItem(button);
        }
        const auto asked = sent(21, 104);
        ASSERT_TRUE(asked.has_value());
        // Pages count from 0, levels from 1.
        EXPECT_EQ(asked->as<PLAYER_GetVipPrize>()->getVipLevel(), c.page + 1);
        ASSERT_TRUE(framesUntil([&] { return !notice().empty(); }, 10000));
        EXPECT_EQ(notice(), c.succeed ? u8"领取成功" : u8"不能领取");
        EXPECT_EQ(view->getReceivedMask(), c.mask);
        EXPECT_EQ(button->isEnabled(), c.enabledAfter);
    }
    // A rebate result shows its text whatever it says; other player messages go on.
    Witness* below = witness(21);
    PLAYER_GetVipRebateResult rebate;
    rebate.setSuccess(false);
    rebate.setDesc(u8"返利已领");
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    ASSERT_TRUE(push(rebate, [] { return notice() == u8"返利已领"; }));
    // The screen keeps the rebate result for itself, so the witness below must not have seen it.
    EXPECT_TRUE(below->seen.empty());
    PLAYER_ReqVipContent other;
    ASSERT_TRUE(push(other, [&] { return below->saw(21, 109); }));
}

// Two claims out: each result locks the page of the level it names, whichever was pressed last.
TEST_F(xpVipLayerTest, TwoClaimsOutEachResultLocksThePageOfItsLevel) {
    xpVipLayer* screen = openWithContent(kGifts, 0);
    ASSERT_NE(screen, nullptr);
    xpVipPageLayer* view = screen->getPageView();
    // Both claims are out before any result comes, with page 2 pressed last.
    view->onClickDownRewardItem(view->getClaimButton(1));
    view->onClickDownRewardItem(view->getClaimButton(2));
    // One check for each claim: the second press must send its own request although the first is
    // still unanswered.
    ASSERT_TRUE(sent(21, 104).has_value());
    ASSERT_TRUE(sent(21, 104).has_value());
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        PLAYER_GetVipPrizeResult result;
        result.setSucceed(true);
        result.setLevel(level);
        result.setReceived(0);
        result.setDesc(u8"领取成功");
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        ASSERT_TRUE(push(result, [] { return !notice().empty(); }));
        EXPECT_FALSE(view->getClaimButton(1)->isEnabled());
        // After the result for level 2 this button must still be enabled; it is locked only by
        // level 3. If a result locked the page pressed last, the first round would fail here.
        EXPECT_EQ(view->getClaimButton(2)->isEnabled(), level == 2);
        EXPECT_TRUE(view->getClaimButton(0)->isEnabled());
    }
}

TEST_F(xpVipLayerTest, InReviewModeItClosesAndAsksNothing) {
    // Review mode has to be set before the push, because the screen decides on it while opening.
    setReview(true);
    manager()->pushLayerAtOnce("xpVipLayer", 0, false);
    auto* screen = dynamic_cast<xpVipLayer*>(manager()->getLayer("xpVipLayer"));
    ASSERT_NE(screen, nullptr);
    // Checked before a frame has run: the screen must not be seen or touched even for the short
    // time until it is removed.
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(screen->isTouchEnabled());
    frames(30);
    EXPECT_EQ(manager()->getLayer("xpVipLayer"), nullptr);
    EXPECT_TRUE(nothingSent(21, 109));
}

TEST_F(xpVipLayerTest, TheSnapMovesTheMarkerToThePagesDot) {
    xpVipLayer* screen = openWithContent(kGifts, 0);
    ASSERT_NE(screen, nullptr);
    xpVipPageLayer* view = screen->getPageView();
    engine::Node* dots = view->getIndicator();
    engine::Node* marker = dots->getChildByTag(xpVipPageLayer::kMarkerTag);
    view->onTagChangePage(2);
    // Two moves running together would carry the marker past the dot, which the position check
    // after the frames would show.
    view->onTagChangePage(2);  // a second report while moving starts the move again
    frames(15);
    engine::Node* dot = dots->getChildByTag(2);
    const engine::Size d = dot->getContentSize();
    EXPECT_EQ(view->getCurPage(), 2);
    // The dot's position is its lower left corner, so the marker aims half a dot further right and
    // up. The small tolerance allows for the rounding of the animated move.
    EXPECT_NEAR(marker->getPositionX(), dot->getPositionX() + d.width / 2, 0.01);
    EXPECT_NEAR(marker->getPositionY(), dot->getPositionY() + d.height / 2, 0.01);
    view->onTagChangePage(12);  // no such dot: nothing moves
    frames(15);
    EXPECT_NEAR(marker->getPositionX(), dot->getPositionX() + d.width / 2, 0.01);
}

TEST_F(xpVipLayerTest, TouchingAGiftItemAsksForItsTip) {
    serveIcon(1010, "ui/role/icon_red_60x60.png");
    serveIcon(1011, "ui/role/icon_blue_60x60.png");
    serveIcon(1012, "ui/role/icon_green_60x60.png");
    xpVipLayer* screen = openWithContent(kGifts, 0);
    ASSERT_NE(screen, nullptr);
    deliverDownloads();
    const std::vector<xpBeiBaoGeDes*> cells = cellsOf(pagesOf(screen->getPageView())[0]);
    ASSERT_EQ(cells.size(), 4u);
    ASSERT_NE(cells[1]->getItemEntry(), nullptr);
    // The second cell is tapped, not the first, so the id 5002 shows that the request follows the
    // cell that was touched.
    tapNode(cells[1]->getItemEntry());
    const auto tip = sent(21, 53);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->as<PLAYER_GetItemDesc>()->getItemId(), 5002);
    EXPECT_EQ(screen->getPageView()->getItemTip().getItemType(), 1);
    // Outside the pages a touch asks nothing.
    tap(480, 600);
    EXPECT_TRUE(nothingSent(21, 53));
}

TEST_F(xpVipLayerTest, PrizeRecordsCutShortOrLyingKeepWholeLevelsOnly) {
    xpVipLayer* screen = openWithContent({}, 0);
    ASSERT_NE(screen, nullptr);
    const DynArray<signed char> whole = records::vipGiftBytes(kGifts);
    const xpVipGifts full = xpVipGifts::read(whole);
    ASSERT_EQ(full.levelCount(), 3u);
    // Runs from the empty record to the whole one, both included. With 0 or 1 bytes even the
    // two-byte level count is incomplete and no level can be read.
    for (int cut = 0; cut <= whole.length(); ++cut) {
        SCOPED_TRACE(cut);
        DynArray<signed char> part(cut);
        for (int i = 0; i < cut; ++i) part[i] = whole[i];
        const xpVipGifts read = xpVipGifts::read(part);
        ASSERT_LE(read.levelCount(), full.levelCount());
        // Each level that was read must equal the one in the whole record. A level cut in the
        // middle would differ here, so it has to be dropped and not kept with part of its items.
        for (size_t level = 0; level < read.levelCount(); ++level) {
            EXPECT_EQ(read.itemIds[level], full.itemIds[level]);
            EXPECT_EQ(read.names[level], full.names[level]);
        }
        PLAYER_VipContentDetail content;
        fillContent(content, {}, 0);
        content.setPrize(part);
        // The same bytes go through the screen's handler, called directly, to check that the pages
        // follow the levels that could be read and not the count the record states.
        screen->gPLAYER_VipContentDetail(&content);
        EXPECT_EQ(pagesOf(screen->getPageView()).size(), read.levelCount());
    }
    // Negative counts read nothing.
    const struct {
        // The record is a 16-bit level count, then for each level an 8-bit item count and its
        // items. A negative item count leaves the level in place without items, so two levels
        // remain; a name said to be 400 long with nothing behind it drops its level.
        const char* name;
        records::Rows rows;
        size_t levels;
        size_t firstItems;
    } lies[] = {
        {"negative levels", {records::i16(-2), records::i8(1)}, 0, 0},
        {"negative items", {records::i16(2), records::i8(-3), records::i8(0)}, 2, 0},
        {"name past the end", {records::i16(1), records::i8(1), records::i32(9), records::i16(400)}, 0, 0},
    };
    for (const auto& lie : lies) {
        SCOPED_TRACE(lie.name);
        const xpVipGifts read = xpVipGifts::read(records::write(lie.rows));
        ASSERT_EQ(read.levelCount(), lie.levels);
        // Without a level there is no first entry to index.
        if (lie.levels > 0) {
            EXPECT_EQ(read.itemIds[0].size(), lie.firstItems);
        }
    }
}

}  // namespace shoptest
