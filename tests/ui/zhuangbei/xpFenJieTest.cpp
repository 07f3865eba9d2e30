// The decomposition panel on a host of the test's own over the bag, against
// the loopback game server: choosing and returning pieces with their preview
// requests, the full slots, taps told from drags, the page marks, the
// decomposition and its two answers, and what its handler leaves to the
// processor.
#include <gtest/gtest.h>

#include "EQUIPMENT.h"
#include "PLAYER.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/menu/MenuItem.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/base/xpOperLog.h"
#include "ui/zhuangbei/xpFenJie.h"
#include "ForgingFixture.h"

namespace forgingtest {
namespace {

// Builds a decomposition panel straight on the root node over a bag the test fills, then drives it
// by touches while a scripted server answers. Choosing or returning a piece sends a preview
// request, and the tests take that request, let its reply arrive, and then read the slots, bag
// cells, yield label and button. Sent messages queue until a test takes them, so one left unread
// would be found by a later check. The remaining tests cover the two answers to a decomposition,
// drags, page marks and the messages passed on to the processor.
constexpr int kPreviewMoney = 350;

class xpFenJieTest : public ForgingFixture {
  protected:
    // The preview reply is scripted before a panel exists, so the first choice is already
    // answered. It is the same 350 gold whichever ids are asked for: the yield label shows that a
    // reply arrived, while the chosen pieces have to be checked in the request itself. The log's
    // closed value is put to 0 because the tests also read operation logs from the server.
    void SetUp() override {
        ForgingFixture::SetUp();
        xpOperLog::sharedXpOperLog()->setClose(0);
        EQUIPMENT_SendEquipDecomposePreview preview;
        preview.setMoney(kPreviewMoney);
        preview.setStuffDesc(records::arrayOf(std::vector<std::string>{u8"强化石X2"}));
        m_tServer.script(70, 10, peer::GameTestReply::of(preview));
    }
    // A panel over a bag of n pieces (make ids 700 + i) and a stack that is no equipment.
    xpFenJie* panel(int pieces) {
        // The stack goes in first on purpose: bag cell k holds piece 700 + k only if the panel
        // leaves the stack out when it lays its grid.
        std::vector<TOVRA::GameItem*> bag{item(stack(950, 2))};
        for (int i = 0; i < pieces; ++i) bag.push_back(equipment(piece(700 + i, i % 11, u8"旧铠甲", 0)));
        fillBag(bag);
        xpFenJie* shown = xpFenJie::create();
        // Callers have to check for null before using the panel, as the cell helpers below read
        // straight through it.
        if (shown == nullptr) return nullptr;
        shown->setPosition(engine::Point(40, 50));
        root()->addChild(shown, 10);
        frames(1);
        return shown;
    }
    // The cast is unchecked and the index turns unsigned, so k must lie between 0 and the cell
    // count less one. The same holds for slot().
    static xpBeiBaoGeDes* bagCell(xpFenJie* shown, int k) {
        return static_cast<xpBeiBaoGeDes*>(shown->getBagCells()->objectAtIndex(static_cast<unsigned int>(k)));
    }
    static xpBeiBaoGeDes* slot(xpFenJie* shown, int k) {
        return static_cast<xpBeiBaoGeDes*>(shown->getSlotCells()->objectAtIndex(static_cast<unsigned int>(k)));
    }
    // An empty cell counts as not grey, since it has no entry that could be disabled.
    static bool grey(xpBeiBaoGeDes* cell) { return cell->getItemEntry() != nullptr && !cell->getItemEntry()->isEnabled(); }
    // The make ids of the next preview request, answered; nullopt when none came.
    std::optional<std::vector<int>> preview() {
        std::optional<peer::GameTestMessage> asked = sent(70, 10, 500);
        // No request and a request without ids are different answers: nullopt here, an empty
        // vector below. Giving back the last piece must produce the second.
        if (!asked.has_value()) return std::nullopt;
        // The reply has to reach the panel before the caller reads the label or button that it
        // changes.
        settle();
        const DynArray<int> ids = asked->as<EQUIPMENT_GetEquipDecomposePreview>()->getMakeIds();
        std::vector<int> out;
        for (int i = 0; i < ids.length(); ++i) out.push_back(ids[i]);
        return out;
    }
    void choose(xpFenJie* shown, int k) { tap(bagCell(shown, k)->getItemEntry()); }
    // Whether an operation log with the id came among those sent (all taken).
    bool logged(int id) {
        bool found = false;
        // The loop goes on after a match until no log is left, so the next check starts from an
        // empty queue. A call whose result is ignored serves as a way to clear it. The id packs
        // four bytes: 0x02030300 is (2, 3, 3, 0).
        while (std::optional<peer::GameTestMessage> log = sent(20, 120, 300)) {
            found = found || log->as<OPERATION_ClientOperLog>()->getOperId() == id;
        }
        return found;
    }
    // Every message box shown or waiting, text and show type; all taken.
    static std::vector<std::pair<std::string, int>> takeBoxes() {
        std::vector<std::pair<std::string, int>> out;
        engine::PoolScope pool;
        ErrShowLayer* layer = NotifyManager::shareNotifyManager()->getErrShowLayer();
        // The box on display is read first and the waiting ones after it. Closing comes last, as
        // the displayed box could not be read any more once it is gone.
        if (layer != nullptr && layer->getNotifyMsgBox() != nullptr) {
            out.emplace_back(layer->getNotifyMsgBox()->getMsg(), layer->getNotifyMsgBox()->getShowType());
        }
        while (CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox()) {
            out.emplace_back(box->getMsg(), box->getShowType());
        }
        closeShownBox();
        return out;
    }
};

TEST_F(xpFenJieTest, ChosenPiecesFillTheFirstFreeSlotsAndEveryChangeAsksForAPreview) {
    xpFenJie* shown = panel(9);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getBagCells()->count(), 9u);
    EXPECT_EQ(std::string(shown->getYieldLabel()->getString()), u8"获得金币    0");
    EXPECT_FALSE(shown->getDecomposeButton()->isEnabled());

    choose(shown, 0);
    EXPECT_EQ(preview(), (std::vector<int>{700}));
    // The tap was logged as (2, 3, 3, 0) (the bag's page snap, 4, may come with it).
    EXPECT_TRUE(logged(0x02030300));
    EXPECT_EQ(slot(shown, 0)->getGameItem(), bagCell(shown, 0)->getGameItem());
    EXPECT_EQ(slot(shown, 0)->getLeftGeZiTag(), 0);
    EXPECT_EQ(slot(shown, 0)->getItemEntry()->getTag(), 0);
    EXPECT_TRUE(grey(bagCell(shown, 0)));
    EXPECT_TRUE(shown->getDecomposeButton()->isEnabled());
    EXPECT_EQ(std::string(shown->getYieldLabel()->getString()), u8"获得金币    350");

    // A grey piece cannot be chosen again.
    choose(shown, 0);
    EXPECT_TRUE(nothingSent(70, 10));
    EXPECT_EQ(shown->curMakeIdsCount(), 1);

    choose(shown, 2);
    EXPECT_EQ(preview(), (std::vector<int>{700, 702}));
    // Back from slot 0; the next piece takes the first free slot, the ids go in slot order.
    tap(slot(shown, 0)->getItemEntry());
    // Slot 0 is now a hole and is skipped in the request, while 702 stays in slot 1 instead of
    // moving up.
    EXPECT_EQ(preview(), (std::vector<int>{702}));
    EXPECT_FALSE(grey(bagCell(shown, 0)));
    EXPECT_EQ(shown->makeIdAt(0), -1);
    choose(shown, 5);
    // 705 was chosen after 702 but stands before it, because it went into the freed slot 0.
    EXPECT_EQ(preview(), (std::vector<int>{705, 702}));
    // Two slots are taken, so these six cells bring the count to eight. Cell 0 is left out to be
    // the ninth piece.
    for (int k : {1, 3, 4, 6, 7, 8}) {
        choose(shown, k);
        ASSERT_TRUE(preview().has_value()) << k;
    }
    EXPECT_EQ(shown->curMakeIdsCount(), 8);
    // Texts gathered so far are dropped, so that the full-slots notice can be compared as the
    // whole list.
    takeFloating();

    // A ninth: the slots are full and nothing is asked.
    choose(shown, 0);
    EXPECT_TRUE(nothingSent(70, 10));
    EXPECT_EQ(takeFloating(), std::vector<std::string>{u8"格子已满!"});
    EXPECT_FALSE(grey(bagCell(shown, 0)));

    // Every piece given back: the button goes off and the last preview has no ids.
    std::vector<int> last{-1};
    for (int k = 0; k < xpFenJie::kSlotCount; ++k) {
        tap(slot(shown, k)->getItemEntry());
        std::optional<std::vector<int>> next = preview();
        ASSERT_TRUE(next.has_value()) << k;
        last = *next;
    }
    EXPECT_TRUE(last.empty());
    EXPECT_FALSE(shown->getDecomposeButton()->isEnabled());
}

TEST_F(xpFenJieTest, ATouchThatTravelledTenOnEitherAxisChoosesNothing) {
    xpFenJie* shown = panel(3);
    ASSERT_NE(shown, nullptr);
    const struct {
        float dx;
        float dy;
    } cases[] = {{5, 0}, {0, -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        const engine::Point at = middleOf(bagCell(shown, 1)->getItemEntry());
        press(at.x, at.y);
        frames(1);
        // The first move counts nothing yet, the next two five each.
        for (int i = 0; i < 3; ++i) {
            move(at.x + c.dx, at.y + c.dy);
            frames(1);
        }
        EXPECT_FALSE(shown->isTap());
        release(at.x + c.dx, at.y + c.dy);
        frames(1);
        EXPECT_TRUE(nothingSent(70, 10));
        EXPECT_EQ(shown->curMakeIdsCount(), 0);
    }
    // The next touch starts from nothing.
    choose(shown, 1);
    EXPECT_EQ(preview(), (std::vector<int>{701}));
}

TEST_F(xpFenJieTest, TheBagHasAPageForEveryTwelvePiecesAndItsMarkerFollowsThePage) {
    for (int pieces : {0, 12}) {
        SCOPED_TRACE(pieces);
        xpFenJie* shown = panel(pieces);
        ASSERT_NE(shown, nullptr);
        // A full page brings an empty one after it: no pieces give 0 / 12 + 1 = 1 page, twelve
        // give 12 / 12 + 1 = 2.
        const int pages = pieces / 12 + 1;
        EXPECT_EQ(shown->getPageCount(), pages);
        engine::Node* marks = shown->getPageMarks();
        ASSERT_NE(marks, nullptr);
        // The marker is a child of the same node as the page marks, hence one more than the pages.
        EXPECT_EQ(marks->getChildrenCount(), static_cast<unsigned int>(pages + 1));
        EXPECT_EQ(shown->getBagCells()->count(), static_cast<unsigned int>(pieces));
        shown->removeFromParentAndCleanup(true);
        frames(1);
    }
    xpFenJie* shown = panel(12);
    engine::Node* marker = shown->getPageMarks()->getChildByTag(xpFenJie::kMarkerTag);
    const engine::Point start = marker->getPosition();
    // Clears the logs sent so far, otherwise the check that -1 logs nothing would find an older
    // one.
    logged(0);
    shown->onTagChange(-1);
    frames(20);
    EXPECT_EQ(marker->getPosition(), start);
    EXPECT_TRUE(nothingSent(20, 120));
    shown->onTagChange(1);
    frames(20);
    engine::Node* mark = shown->getPageMarks()->getChildByTag(1);
    // The marker stands on the middle of the second page's mark, half a mark's width to the right
    // of the mark's own position.
    EXPECT_FLOAT_EQ(marker->getPositionX(), mark->getPositionX() + mark->getContentSize().width / 2);
    EXPECT_TRUE(logged(0x02030304));
}

TEST_F(xpFenJieTest, DecomposingSendsTheChosenIdsARefusalKeepsThemASuccessClearsThem) {
    xpFenJie* shown = panel(4);
    ASSERT_NE(shown, nullptr);
    for (int k : {1, 3}) {
        choose(shown, k);
        ASSERT_TRUE(preview().has_value());
    }
    EQUIPMENT_EquipDecomposeResult refused;
    refused.setResult(false);
    refused.setMsg(u8"装备已镶嵌宝石");
    m_tServer.script(70, 12, peer::GameTestReply::of(refused));
    tap(shown->getDecomposeButton());
    std::optional<peer::GameTestMessage> asked = sent(70, 12);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<EQUIPMENT_EquipDecompose>()->getMakeIds().length(), 2);
    EXPECT_EQ(asked->as<EQUIPMENT_EquipDecompose>()->getMakeIds()[0], 701);
    EXPECT_EQ(asked->as<EQUIPMENT_EquipDecompose>()->getMakeIds()[1], 703);
    settle();
    frames(2);
    // A refusal changes nothing but the box: the ids, the slots, the grey cells and the yield
    // stay, and the button is usable for another try.
    EXPECT_EQ(takeBoxes(), (std::vector<std::pair<std::string, int>>{{u8"装备已镶嵌宝石", 2}}));
    EXPECT_EQ(shown->curMakeIdsCount(), 2);
    EXPECT_EQ(slot(shown, 1)->getGameItem(), bagCell(shown, 3)->getGameItem());
    EXPECT_TRUE(grey(bagCell(shown, 1)));
    EXPECT_TRUE(shown->getDecomposeButton()->isEnabled());
    EXPECT_EQ(std::string(shown->getYieldLabel()->getString()), u8"获得金币    350");

    EQUIPMENT_EquipDecomposeResult done;
    done.setResult(true);
    done.setMsg(u8"分解成功");
    // This drops the preview reply of SetUp along with the refusal, so the yield of 0 expected
    // below does not come from a scripted preview.
    m_tServer.clearScript();
    m_tServer.script(70, 12, peer::GameTestReply::of(done));
    tap(shown->getDecomposeButton());
    // Checked before the answer is handled: the tap itself turns the button off, which keeps a
    // second tap from sending the same ids again.
    EXPECT_FALSE(shown->getDecomposeButton()->isEnabled());
    ASSERT_TRUE(sent(70, 12).has_value());
    settle();
    frames(2);
    EXPECT_EQ(takeBoxes(), (std::vector<std::pair<std::string, int>>{{u8"分解成功", 2}}));
    EXPECT_EQ(shown->curMakeIdsCount(), 0);
    for (int k = 0; k < xpFenJie::kSlotCount; ++k) EXPECT_EQ(slot(shown, k)->getState(), 0) << k;
    // State 1 is a filled cell and 0 an empty one. The decomposed pieces leave gaps at 1 and 3,
    // and the rest of the grid does not close up.
    EXPECT_EQ(bagCell(shown, 0)->getState(), 1);
    EXPECT_EQ(bagCell(shown, 1)->getState(), 0);
    EXPECT_EQ(bagCell(shown, 3)->getState(), 0);
    EXPECT_EQ(std::string(shown->getYieldLabel()->getString()), u8"获得金币    0");
    EXPECT_FALSE(shown->getDecomposeButton()->isEnabled());
}

TEST_F(xpFenJieTest, ItAppliesTheItemMessageWholeOnceAndLeavesOtherMessagesToTheProcessor) {
    xpFenJie* shown = panel(1);
    ASSERT_NE(shown, nullptr);
    // The witness sees what the panel's handler did not take. The same one is read for categories
    // 20, 21 and 70, so the calls below add to what it watches.
    Witness& behind = watch(20);
    watch(21);
    watch(70);
    records::ItemRecord banked;
    banked.makeId = 601;
    OPERATION_GetItem items;
    items.setFromBattle(0);
    items.setItems(elements({records::itemElement(6, Rows{i8(1)} + banked.rows() + Rows{i32(0)}), goldAdded(40),
                             records::itemElement(3, {i8(1), i32(0)})}));
    const unsigned int bankBefore = role()->m_pBankItems->count();
    arrive(items);
    EXPECT_EQ(behind.count(20, 52), 0);
    EXPECT_EQ(role()->m_pBankItems->count(), bankBefore + 1);
    EXPECT_EQ(role()->m_nGold, kRoleGold + 40);
    // The bag was filled with the stack and one piece, and one item is left after the message.
    // Bank, gold and bag together show that the whole element list was applied.
    EXPECT_EQ(role()->getBagItemList()->count(), 1u);
    // The grid is not rebuilt.
    EXPECT_EQ(bagCell(shown, 0)->getState(), 1);
    frames(1);
    EXPECT_EQ(std::string(shown->getGoldLabel()->getString()), u8"金币    5040");
    EXPECT_EQ(std::string(shown->getDiamondLabel()->getString()), u8"钻石    120");

    // The same items marked as a battle's are passed on, so the flag alone decides who applies
    // them.
    items.setFromBattle(1);
    arrive(items);
    EXPECT_EQ(behind.count(20, 52), 1);
    PLAYER_FriendState friends;
    friends.setIds(records::arrayOf(std::vector<int>{5}));
    friends.setStates(records::arrayOf(std::vector<int>{1}));
    arrive(friends);
    EXPECT_EQ(behind.count(21, 32), 1);
    EQUIPMENT_SendEquipStrengthenDetail detail;
    fillDetail(detail, kHelmet, 3, "10", 1200, u8"生命&+120", u8"+150");
    arrive(detail);
    EXPECT_EQ(behind.count(70, 4), 1);
}

TEST_F(xpFenJieTest, PictureOfTheDecompositionPanel) {
    EQUIPMENT_SendEquipDecomposePreview nothing;
    nothing.setMoney(0);
    // The label expected below reads 0 with three pieces chosen, which depends on this reply being
    // used in place of the 350 from SetUp.
    m_tServer.script(70, 10, peer::GameTestReply::of(nothing));
    xpFenJie* shown = panel(7);
    ASSERT_NE(shown, nullptr);
    for (int k : {0, 2, 5}) {
        choose(shown, k);
        ASSERT_TRUE(preview().has_value());
    }
    deliverDownloads();
    frames(30);
    snapshot("forging-decompose");
    for (const char* text : {u8"获得金币    0", u8"装备选择", u8"分解", u8"金币    5000"}) {
        EXPECT_TRUE(showsText(shown, text)) << text;
    }
    EXPECT_EQ(shown->curMakeIdsCount(), 3);
    // A sum of zero would be a black pixel, so this tells a drawn panel from an empty frame
    // without fixing its colours.
    const engine::Color4 pixel = director()->frame().readPixel(600, 300);
    EXPECT_NE(pixel.r + pixel.g + pixel.b, 0);
}

}  // namespace
}  // namespace forgingtest
