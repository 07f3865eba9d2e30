// The talent replacement screen over the talent page, against the loopback
// game server: the tabs and which replace buttons can be pressed, the star
// sand owned, the confirmation and what only its yes sends, the shortage
// prompt leading to the buy dialog and its purchase, and the return and
// close buttons over the role screen's talent tab; and its pictures.
#include <gtest/gtest.h>

#include "TRADE.h"
#include "TalentFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "peer/game/GamePacketWriter.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/qorGameMgr.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/xpBuyItemBox.h"
#include "ui/base/xpNotifyBox.h"
#include "ui/role/xpRenWu.h"

namespace skilltest {
namespace {

using records::i32;
using records::i8;
using records::Rows;

// Each test attaches the talent page, opens the replacement screen over it with groups of talents
// written as server records, and then taps buttons or calls their handlers directly. The star sand
// in the bag decides whether a replace press queues a confirmation or puts a shortage prompt on
// the screen, so the bag is filled before the screen opens. What the player's answer sends is read
// back from the loopback server, and the server's replies are delivered to the page, which
// outlives the screen. Screens are removed and the main pool drained where a test needs the old
// one really gone.
class xpTianFuChangTest : public TalentFixture {
  protected:
    // The page on mark 2 (holding "天赋2") with three groups; group 2 lists "天赋2" and two others.
    xpTianFuChang* open(int costCount = 2) {
        xpTianFu* page = attach();
        if (page == nullptr) return nullptr;
        // The mark has to be selected before the screen opens: it decides which tab is shown
        // first, which entries can be replaced and which talent the confirmation names as the old
        // one.
        page->onClickTalent(page->getMark(2)->getMarkButton());
        return openReplacement({{talentOf(1, u8"巨岩", costCount)},
                                {talentOf(2, u8"烈焰", costCount), talentOf(3, u8"寒冰", costCount)},
                                {talentOf(4, u8"天赋2", costCount), talentOf(5, u8"雷霆", costCount),
                                 talentOf(6, u8"暗影", costCount)}});
    }
    void ownStarSand(int count) {
        records::ItemRecord sand = stack(90, count);
        // The stack gets the star sand's item id because the amount owned is looked up by that id.
        sand.itemId = kStarSand;
        fillBag({item(sand)});
    }
    // The first buy dialog among the screen's direct children, or null when none is open.
    static xpBuyItemBox* buyDialogOf(xpTianFuChang* screen) {
        for (engine::Node* child : screen->getChildren()) {
            if (auto* dialog = dynamic_cast<xpBuyItemBox*>(child)) return dialog;
        }
        return nullptr;
    }
    static xpNotifyBox* promptOf(xpTianFuChang* screen) {
        for (engine::Node* child : screen->getChildren()) {
            auto* box = dynamic_cast<xpNotifyBox*>(child);
            // A child that is also a buy dialog is passed over, so the prompt and the dialog that
            // follows it are never taken for each other.
            if (box != nullptr && dynamic_cast<xpBuyItemBox*>(child) == nullptr) return box;
        }
        return nullptr;
    }
    static std::string sandShown(xpTianFuChang* screen) { return screen->getStarSandLabel()->getString(); }
};

TEST_F(xpTianFuChangTest, OnlyTheEditedMarksTalentsCanBeChosenAndNeverTheOneItHolds) {
    ownStarSand(7);
    xpTianFuChang* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(sandShown(screen), u8"现有星之砂：7");
    EXPECT_EQ(screen->getStarSandId(), kStarSand);
    for (int i = 0; i < xpTianFuChang::kTabCount; ++i) {
        auto* normal = dynamic_cast<engine::Sprite*>(screen->getTab(i)->getNormalImage());
        ASSERT_NE(normal, nullptr);
        // The screen was opened with three groups, so tabs 0 to 2 carry one picture and the later
        // tabs the other. Comparing textures relies on addImage returning the same texture for the
        // same path.
        const char* picture = i < 3 ? "ui/renwushuxing/ui_xygh06.png" : "ui/renwushuxing/ui_xygh04.png";
        EXPECT_EQ(normal->getTexture(), engine::Textures::getInstance().addImage(picture)) << i;
    }
    // Mark 2 holds the first talent of its own group, so that entry alone is greyed.
    EXPECT_EQ(buttonsEnabled(screen), (std::vector<bool>{false, true, true}));
    std::vector<xpTianFuSprite*> entries = entriesOf(screen);
    // The button's tag is the talent id: the second entry of group 2 is talent 5.
    EXPECT_EQ(entries[1]->getReplaceButton()->getTag(), 5);
    EXPECT_TRUE(showsText(entries[1], u8"消耗:星之砂*2"));
    deliverDownloads();
    frames(1);
    EXPECT_TRUE(showsText(entries[1], u8"天赋:雷霆"));
    snapshot("talent-replacement");

    // Another mark's tab: every button grey; a tab past the unlocked ones still lists; one past the list
    // none.
    logs();
    // Tab 5 lies past the three groups and lists nothing. Going back to tab 2 must bring back the
    // state it had at opening, so visiting other tabs leaves nothing behind.
    const struct {
        int tab;
        std::vector<bool> enabled;
    } cases[] = {{1, {false, false}}, {0, {false}}, {5, {}}, {2, {false, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        const engine::Point at = middleOf(screen->getTab(c.tab));
        tap(at.x, at.y);
        frames(1);
        EXPECT_EQ(screen->getShownTab(), c.tab);
        EXPECT_EQ(buttonsEnabled(screen), c.enabled);
    }
    // Four tab taps leave four equal entries: the logged id does not depend on which tab was
    // tapped.
    EXPECT_EQ(logs(), std::vector<int>(4, xpOperLog::toOperId(2, 1, 4, 4)));
}

// A talent's name, description and cost item are the server's: each is cut before its
// entry lays it out, so a hostile one builds about what an ordinary one does.
TEST_F(xpTianFuChangTest, HostileTalentTextsAreCutBeforeTheEntryLaysThemOut) {
    xpTianFu* page = attach();
    ASSERT_NE(page, nullptr);
    page->onClickTalent(page->getMark(2)->getMarkButton());
    // Each group holds one talent, whichever group the mark's tab shows.
    auto groupsOf = [](const records::TalentRecord& talent) {
        std::vector<std::vector<records::TalentRecord>> groups(3, {talent});
        // The three copies get different ids, 10, 11 and 12, so no talent id appears twice on the
        // screen.
        for (int i = 0; i < 3; ++i) groups[static_cast<size_t>(i)][0].talentId = 10 + i;
        return groups;
    };
    xpTianFuChang* screen = openReplacement(groupsOf(talentOf(1, u8"巨岩")));
    ASSERT_NE(screen, nullptr);
    deliverDownloads();
    ASSERT_EQ(entriesOf(screen).size(), 1u);
    // The ordinary entry is measured after its downloads, at the same stage as the hostile ones
    // below, so the differences come from the text alone.
    const int usualNodes = scenesupport::countNodes(entriesOf(screen)[0]);
    const double usualArea = scenesupport::labelArea(entriesOf(screen)[0]);
    using Field = std::string records::TalentRecord::*;
    const std::pair<const char*, Field> fields[] = {{"name", &records::TalentRecord::name},
                                                    {"description", &records::TalentRecord::desc},
                                                    {"cost item", &records::TalentRecord::costItemName}};
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        for (const auto& field : fields) {
            SCOPED_TRACE(std::string(hostile.name) + " in the " + field.first);
            // The record is built anew each time, so only one field is hostile and a failure
            // points to that field.
            records::TalentRecord talent = talentOf(1, u8"巨岩");
            talent.*field.second = hostile.text;
            screen->removeFromParentAndCleanup(true);
            screen = openReplacement(groupsOf(talent));
            ASSERT_NE(screen, nullptr);
            deliverDownloads();
            ASSERT_EQ(entriesOf(screen).size(), 1u);
            // The limits apply to the growth over the ordinary entry, not to its total size, so a
            // change to the usual layout does not upset them.
            EXPECT_LT(scenesupport::countNodes(entriesOf(screen)[0]) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(entriesOf(screen)[0]) - usualArea, 300000);
        }
    }
}

TEST_F(xpTianFuChangTest, WithEnoughStarSandOnlyTheConfirmedAnswerSendsTheReplacementAfterTheScreenIsGone) {
    // Two is exactly the default cost in open, so this also checks that having just enough leads
    // to the confirmation.
    ownStarSand(2);
    xpTianFuChang* screen = open();
    ASSERT_NE(screen, nullptr);
    xpTianFu* page = m_pPage;
    drainRequests();
    // The yes has to come last: cancel and close leave the screen up for the next turn, while the
    // yes removes it together with the entry pressed here.
    for (int answer : {kNotifyAnswerCancel, kNotifyAnswerClose, kNotifyAnswerOk}) {
        SCOPED_TRACE(answer);
        entriesOf(screen)[1]->onReplace(nullptr);
        engine::PoolScope pool;
        // Popping takes the box out of the queue, so each turn answers the box its own press has
        // made.
        CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMsg(), u8"是否将【天赋2】更换为【雷霆】");
        EXPECT_EQ(box->getShowType(), kNotifyShowBoxOkCancel);
        box->answer(answer);
        if (answer != kNotifyAnswerOk) {
            EXPECT_EQ(page->getReplaceScreen(), screen);
            EXPECT_TRUE(nothingSent(75, 14));
        }
    }
    EXPECT_EQ(page->getReplaceScreen(), nullptr);
    std::optional<peer::GameTestMessage> sentRequest = request(75, 14);
    ASSERT_TRUE(sentRequest.has_value());
    EXPECT_EQ(sentRequest->as<STAR_ReplaceTalentRequest>()->getMarkIdx(), 2);
    EXPECT_EQ(sentRequest->as<STAR_ReplaceTalentRequest>()->getTarTalentId(), 5);
    EXPECT_EQ(logs(), std::vector<int>{xpOperLog::toOperId(2, 1, 4, 5)});
    // The removed screen is let go before the reply comes, so the page has to take the new talent
    // without it.
    engine::PoolManager::drainMainPool();
    frames(2);

    // The answer: mark 2 takes the new talent and shows it.
    STAR_ReplaceTalentUpdate done;
    done.setMarkIdx(2);
    done.setTarTalentId(5);
    done.setTalentIconId(405);
    done.setTalentName(u8"雷霆");
    done.setTalentDesc(u8"暴击+8");
    deliver(done);
    EXPECT_EQ(page->getMark(2)->getTalentName(), u8"雷霆");
    EXPECT_EQ(page->getSelectedMark(), 2);
    EXPECT_TRUE(showsText(page->getInfoNode(), u8"天赋:【雷霆】"));
    // An index off the board changes no mark.
    done.setMarkIdx(9);
    // No mark has the name x, so finding it on any of them would show that the bad index was
    // written somewhere.
    done.setTalentName("x");
    deliver(done);
    for (int i = 0; i < xpTianFu::kMarkCount; ++i) EXPECT_NE(page->getMark(i)->getTalentName(), "x");
}

TEST_F(xpTianFuChangTest, OneShortOffersToBuyAndThePurchaseUpdatesTheStarSandOwned) {
    // One owned against a cost of two: short by a single grain, the nearest case to having enough.
    ownStarSand(1);
    xpTianFuChang* screen = open();
    ASSERT_NE(screen, nullptr);
    entriesOf(screen)[2]->onReplace(nullptr);
    // The shortage does not go through the notify queue; its prompt is a child of the screen,
    // which is where promptOf looks.
    EXPECT_EQ(NotifyManager::shareNotifyManager()->popNotifyMsgBox(), nullptr);
    xpNotifyBox* prompt = promptOf(screen);
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(showsText(prompt, u8"星之砂不足无法更换!"));
    EXPECT_TRUE(showsText(prompt, u8"是否购买星之砂?"));
    frames(20);
    snapshot("talent-replacement-short");

    TRADE_SendBuyItemDetail detail;
    detail.setItemId(kStarSand);
    detail.setItemIconId(401);
    detail.setPrice(5);
    detail.setName(u8"星之砂");
    detail.setDesc(u8"更换天赋所需");
    // The detail is scripted before the prompt is confirmed, since confirming asks for it at once.
    m_tServer.script(28, 63, peer::GameTestReply::of(detail));
    entriesOf(screen)[2]->onConfirm(nullptr);
    std::optional<peer::GameTestMessage> asked = request(28, 63);
    ASSERT_TRUE(asked.has_value());
    xpBuyItemBox* dialog = buyDialogOf(screen);
    ASSERT_NE(dialog, nullptr);
    // The total label is missing until the dialog has the item's detail, so waiting for it keeps
    // onBuy from being called too early.
    ASSERT_TRUE(framesUntil([dialog] { return dialog->getTotalLabel() != nullptr; }));
    frames(40);
    EXPECT_EQ(promptOf(screen), nullptr);

    // The purchase: three more star sand into the bag, then the result that closes the dialog.
    records::ItemRecord bought = stack(91, 3);
    bought.itemId = kStarSand;
    OPERATION_GetItem items;
    DynArray<DynArray<signed char>> list(1);
    list[0] = records::write(Rows{i8(2), i8(1)} + bought.rows() + Rows{i32(1)});
    items.setItems(list);
    TRADE_BuyResult result;
    result.setCode(0);
    result.setMsg(u8"购买成功");
    // Both messages travel in one reply with the item first, so the bag already holds the new sand
    // when the result closes the dialog.
    m_tServer.script(28, 65,
                     peer::GameTestReply::withMessages({peer::GamePacketWriter::messageBytes(items),
                                                        peer::GamePacketWriter::messageBytes(result)}));
    role()->m_nDiamond = 100;
    dialog->onBuy(nullptr);
    // The dialog is searched for anew on every frame instead of using the earlier pointer, which
    // may no longer be valid once the dialog has closed.
    ASSERT_TRUE(framesUntil([screen] { return buyDialogOf(screen) == nullptr; }));
    // The label follows the bag while the screen stays open: 1 owned + 3 bought = 4.
    EXPECT_EQ(sandShown(screen), u8"现有星之砂：4");
    EXPECT_EQ(role()->getItemCount(kStarSand), 4);
}

TEST_F(xpTianFuChangTest, AListWithoutAFirstRecordHasNoStarSandAndEntriesCheckTheirOwnCost) {
    ownStarSand(9);
    xpTianFu* page = attach();
    ASSERT_NE(page, nullptr);
    // No groups at all and three empty groups must come out alike. With no first record to name
    // the item, the id is -1 and the label reads 0, although the bag holds 9.
    for (bool groups : {false, true}) {
        SCOPED_TRACE(groups);
        xpTianFuChang* screen =
            openReplacement(groups ? std::vector<std::vector<records::TalentRecord>>{{}, {}, {}}
                                   : std::vector<std::vector<records::TalentRecord>>{});
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getStarSandId(), -1);
        EXPECT_EQ(sandShown(screen), u8"现有星之砂：0");
        EXPECT_TRUE(entriesOf(screen).empty());
        screen->onReturn(nullptr);
        EXPECT_EQ(page->getReplaceScreen(), nullptr);
        // The pool is drained so that the closed screen is gone before the next one opens.
        engine::PoolManager::drainMainPool();
    }
    // Mark 0's list with the star sand second: the entry still counts its own cost item.
    xpTianFuChang* screen = openReplacement({{talentOf(1, "a"), talentOf(2, "b", 9)}});
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(buttonsEnabled(screen), (std::vector<bool>{true, true}));
    entriesOf(screen)[1]->onReplace(nullptr);
    EXPECT_EQ(promptOf(screen), nullptr);
    // The box is only looked at and stays in the queue, because the screen has to close while the
    // box is still waiting.
    CQNotifyMsg* queued = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->getMsg(), u8"是否将【天赋0】更换为【b】");
    // The screen goes before the box is answered: the box forgets the entry and the answer reaches nothing.
    screen->onReturn(nullptr);
    engine::PoolManager::drainMainPool();
    engine::PoolScope pool;
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->popNotifyMsgBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getListener(), nullptr);
    // Even a yes sends no request here, since the entry that would have acted on it is no longer
    // the listener.
    box->answer(kNotifyAnswerOk);
    EXPECT_TRUE(nothingSent(75, 14));
}

TEST_F(xpTianFuChangTest, TheRoleScreensTalentTabIsThePageAndCloseShowsTheHeadsUpLayerAndClosesTheScreen) {
    // The manager opens layers by name, so the role screen needs its create function registered
    // before it can be opened.
    manager()->getLayerInfo(xpRenWu::kName)->setCreateLayerFunc(&qorCreateLayer<xpRenWu>);
    engine::Layer* hud = TalentFixture::open(xpTianFuChang::kMainScreen);
    ASSERT_NE(hud, nullptr);
    auto* roleScreen = dynamic_cast<xpRenWu*>(TalentFixture::open(xpRenWu::kName));
    ASSERT_NE(roleScreen, nullptr);
    // Opening the role screen hides the heads-up layer; the return and close checks below depend
    // on this starting state.
    EXPECT_FALSE(hud->isVisible());
    // The talent tab attaches the page, which asks for the marks.
    answerDetail(0, boardOf(3));
    roleScreen->onClickDown_tianFuBT(nullptr);
    m_pPage = roleScreen->getTianFuTab();
    ASSERT_NE(m_pPage, nullptr);
    // The extra reference keeps the page alive after the role screen has closed, so the last
    // checks can still read it.
    m_pPage->retain();
    EXPECT_EQ(m_pPage->getParent(), roleScreen);
    ASSERT_TRUE(request(75, 10).has_value());
    settle();
    EXPECT_EQ(m_pPage->getMark(2)->getTalentName(), u8"天赋2");

    // Return: the screen goes, the page and the role screen stay.
    xpTianFuChang* screen = openReplacement({{talentOf(1, "a")}});
    ASSERT_NE(screen, nullptr);
    logs();
    tap(middleOf(screen->getReturnButton()).x, middleOf(screen->getReturnButton()).y);
    frames(1);
    EXPECT_EQ(m_pPage->getReplaceScreen(), nullptr);
    EXPECT_EQ(m_pPage->getParent(), roleScreen);
    // Return leaves the heads-up layer hidden, as the role screen still covers it; only close
    // brings it back.
    EXPECT_FALSE(hud->isVisible());
    EXPECT_EQ(logs(), std::vector<int>{xpOperLog::toOperId(2, 1, 4, 6)});

    // Close: the heads-up layer shows and the role screen closes with its page.
    screen = openReplacement({{talentOf(1, "a")}});
    ASSERT_NE(screen, nullptr);
    logs();
    tap(middleOf(screen->getCloseButton()).x, middleOf(screen->getCloseButton()).y);
    frames(1);
    EXPECT_EQ(m_pPage->getReplaceScreen(), nullptr);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_EQ(logs(), std::vector<int>{xpOperLog::toOperId(2, 1, 4, 7)});
    // The heads-up layer is back after one frame, but the role screen needs more frames to close,
    // so its absence is checked only after these.
    frames(60);
    EXPECT_EQ(manager()->getLayer(xpRenWu::kName), nullptr);
    EXPECT_FALSE(m_pPage->isRunning());
    // This test opened the heads-up layer itself, so it also removes it and leaves none open in
    // the manager.
    manager()->popLayerAtOnce(xpTianFuChang::kMainScreen, false);
}

}  // namespace
}  // namespace skilltest
