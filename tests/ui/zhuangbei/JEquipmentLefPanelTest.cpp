// The forging screen's side panel: the tab contract's registrations, the
// owner pages and their arrows paged by a drag, a mercenary without
// equipment, the money labels, taps on the grid, and the item message by the
// current tab (applied whole and once, refreshing the selected cell and
// asking the tab again, or passed on), against the loopback game server.
#include <gtest/gtest.h>

#include "ForgingFixture.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorSharedData.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/zhuangbei/JInlay.h"
#include "ui/zhuangbei/JPromote.h"
#include "ui/zhuangbei/xpJingLian.h"
#include "ui/zhuangbei/xpZhuangBeiDes.h"

namespace forgingtest {
namespace {

// A tab that notes what the panel calls.
class ProbeTab : public engine::Object {
  public:
    int onSelect(int makeId, int ownerId) {
        selections.emplace_back(makeId, ownerId);
        return 0;
    }
    void onClean() { ++cleans; }
    std::vector<std::pair<int, int>> selections;
    int cleans = 0;
};

class JEquipmentLefPanelTest : public ForgingFixture {
  protected:
    // Two mercenaries: 77 wears a helmet (make id 900) in slot 0, 78 nothing.
    void hireTwo() {
        hire({mercenary(77, u8"游侠", {piece(900, 0, u8"旧头盔", 1)}), mercenary(78, u8"法师", {})});
    }
    static bool gridEmpty(JEquipmentLefPanel* panel) {
        for (int tag = 0; tag < 9; ++tag) {
            if (panel->getCell(tag)->getState() != 0) return false;
        }
        return true;
    }
    // The owner card of the page shown drags to the next (dx < 0) or the previous page.
    void turnPage(xpZhuangBei* screen, float dx) {
        qorUiScrollLayer* pages = screen->getLeftPanel()->getScrollLayer();
        const engine::Rect clip = pages->getClipRect();
        const engine::Point from = pages->convertToWorldSpace(engine::Point(clip.getMidX(), clip.getMidY()));
        press(from.x, from.y);
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            move(from.x + dx * i / 10, from.y);
            frames(1);
        }
        release(from.x + dx, from.y);
        frames(90);
    }
    // The item message with the helmet strengthened to level 4 and 100 gold.
    static void strengthened(OPERATION_GetItem& items) {
        items.setItems(elements({goldAdded(100), changedPieces({piece(kHelmet, 0, u8"青铜头盔", 4)})}));
    }
    static TOVRA::Equipment* worn(int slot) {
        return dynamic_cast<TOVRA::Equipment*>(role()->m_pEquipments->objectForKey(slot));
    }
};

TEST_F(JEquipmentLefPanelTest, ATabKeepsItsFirstCallbacksAndANullTargetOrMemberRegistersNothing) {
    JEquipmentLefPanel* panel = keep(JEquipmentLefPanel::create());
    ASSERT_NE(panel, nullptr);
    ProbeTab* first = keep(new ProbeTab());
    first->autorelease();
    ProbeTab* second = keep(new ProbeTab());
    second->autorelease();
    panel->registerEquipmentSelectFunc(first, equipmentsel_selector(&ProbeTab::onSelect), 0);
    panel->registerEquipmentSelectFunc(second, equipmentsel_selector(&ProbeTab::onSelect), 0);
    panel->registerPanelCleanFunc(first, panelclean_selector(&ProbeTab::onClean), 0);
    panel->registerPanelCleanFunc(second, panelclean_selector(&ProbeTab::onClean), 0);
    panel->registerEquipmentSelectFunc(nullptr, equipmentsel_selector(&ProbeTab::onSelect), 1);
    panel->registerPanelCleanFunc(nullptr, panelclean_selector(&ProbeTab::onClean), 1);
    panel->registerEquipmentSelectFunc(second, nullptr, 2);
    panel->registerPanelCleanFunc(second, nullptr, 2);
    for (int tab : {1, 2, 3}) {
        EXPECT_FALSE(panel->FuncHasRegisted(tab, false)) << tab;
        EXPECT_FALSE(panel->FuncHasRegisted(tab, true)) << tab;
    }
    EXPECT_TRUE(panel->FuncHasRegisted(0, false));
    EXPECT_TRUE(panel->FuncHasRegisted(0, true));

    panel->excuteRequestFuncCall(0, 7, -1);
    panel->excutePanelClean(0);
    panel->excuteRequestFuncCall(1, 8, -1);
    panel->excutePanelClean(3);
    EXPECT_EQ(first->selections, (std::vector<std::pair<int, int>>{{7, -1}}));
    EXPECT_EQ(first->cleans, 1);
    EXPECT_TRUE(second->selections.empty());
    EXPECT_EQ(second->cleans, 0);
}

TEST_F(JEquipmentLefPanelTest, ARoleWithoutMercenariesHasOnePageWithBothArrowsHidden) {
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    JEquipmentLefPanel* panel = screen->getLeftPanel();
    EXPECT_EQ(panel->getPageCount(), 1);
    EXPECT_FALSE(panel->getLeftArrow()->isVisible());
    EXPECT_FALSE(panel->getRightArrow()->isVisible());
    // The worn pieces by slot; the mount's slot lies past the grid.
    EXPECT_EQ(panel->getCell(0)->getItemMakeId(), kHelmet);
    EXPECT_EQ(panel->getCell(4)->getItemMakeId(), kArmour);
    EXPECT_EQ(panel->getCell(6)->getItemMakeId(), kWeapon);
    int filled = 0;
    for (int tag = 0; tag < 9; ++tag) filled += panel->getCell(tag)->getState();
    EXPECT_EQ(filled, 3);
}

TEST_F(JEquipmentLefPanelTest, PagesShowEachMercenaryAndOneWithoutEquipmentCleansTheTabAndAsksForNothing) {
    hireTwo();
    serveIcon(5, "ui/role/icon_green_60x60.png");
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    JEquipmentLefPanel* panel = screen->getLeftPanel();
    JStrengthen* strengthen = screen->getStrengthen();
    ASSERT_EQ(panel->getPageCount(), 3);
    EXPECT_FALSE(panel->getLeftArrow()->isVisible());
    EXPECT_TRUE(panel->getRightArrow()->isVisible());
    EXPECT_TRUE(showsText(strengthen, u8"青铜头盔"));

    // The first mercenary's page: its helmet is selected and asked for.
    EQUIPMENT_SendEquipStrengthenDetail theirs;
    fillDetail(theirs, 900, 1, "5", 300, u8"生命&+20", "+30");
    answerDetails(theirs);
    turnPage(screen, -200);
    EXPECT_EQ(panel->getCurSelRoleOrMer(), 77);
    EXPECT_TRUE(panel->getLeftArrow()->isVisible());
    EXPECT_TRUE(panel->getRightArrow()->isVisible());
    std::optional<peer::GameTestMessage> asked = sent(70, 3);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<EQUIPMENT_GetEquipStrengthenDetail>()->getMakeId(), 900);
    EXPECT_EQ(asked->as<EQUIPMENT_GetEquipStrengthenDetail>()->getMerId(), 77);
    settle();
    EXPECT_TRUE(showsText(strengthen, u8"旧头盔"));
    // Its card shows its look once the icon is there, with its name.
    deliverDownloads();
    auto* card = static_cast<xpZhuangBeiDes*>(panel->getCards()->objectAtIndex(1));
    EXPECT_TRUE(showsText(card, u8"游侠"));
    EXPECT_EQ(card->getHolder()->getChildrenCount(), 1u);

    // The second wears nothing: the grid empties, the tab is cleaned, nothing is asked.
    turnPage(screen, -200);
    EXPECT_EQ(panel->getCurSelRoleOrMer(), 78);
    EXPECT_TRUE(panel->getLeftArrow()->isVisible());
    EXPECT_FALSE(panel->getRightArrow()->isVisible());
    EXPECT_TRUE(gridEmpty(panel));
    EXPECT_EQ(screen->getcurSelectItem(), nullptr);
    EXPECT_EQ(panel->getSelectionFrame()->getParent(), nullptr);
    EXPECT_FALSE(showsText(strengthen, u8"旧头盔"));
    EXPECT_EQ(strengthen->getLevelLabel()->getString(), std::string());
    EXPECT_FALSE(strengthen->getStrengthenButton()->isEnabled());
    EXPECT_TRUE(nothingSent(70, 3));
    // Nor after the next item message.
    OPERATION_GetItem items;
    items.setItems(elements({goldAdded(10)}));
    arrive(items);
    EXPECT_EQ(role()->m_nGold, kRoleGold + 10);
    EXPECT_TRUE(nothingSent(70, 3));
}

TEST_F(JEquipmentLefPanelTest, TheMoneyLabelsShowEveryAmountZeroIncluded) {
    role()->m_nGold = 0;
    role()->m_nDiamond = 0;
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    JEquipmentLefPanel* panel = screen->getLeftPanel();
    EXPECT_EQ(panel->getGoldLabel()->getString(), std::string("0"));
    EXPECT_EQ(panel->getDiamondLabel()->getString(), std::string("0"));
    role()->m_nGold = 77;
    role()->m_nDiamond = 2000000000;
    frames(1);
    EXPECT_EQ(panel->getGoldLabel()->getString(), std::string("77"));
    EXPECT_EQ(panel->getDiamondLabel()->getString(), std::string("2000000000"));
}

TEST_F(JEquipmentLefPanelTest, ATapOnAPieceSelectsItsCellAndAsksForItAnEmptyCellChangesNothing) {
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    JEquipmentLefPanel* panel = screen->getLeftPanel();
    tap(panel->getCell(4));
    EXPECT_EQ(screen->getcurSelectItem(), panel->getCell(4));
    EXPECT_EQ(panel->getCurMakeId(), kArmour);
    EXPECT_EQ(panel->getSelectionFrame()->getParent(), panel->getCell(4));
    std::optional<peer::GameTestMessage> asked = sent(70, 3);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<EQUIPMENT_GetEquipStrengthenDetail>()->getMakeId(), kArmour);
    settle();

    tap(panel->getCell(1));
    EXPECT_EQ(screen->getcurSelectItem(), panel->getCell(4));
    EXPECT_TRUE(nothingSent(70, 3));
}

TEST_F(JEquipmentLefPanelTest, TheItemMessageIsAppliedOnceAndAnsweredByTheCurrentTab) {
    const struct {
        const char* what;
        int tab;
        bool refreshed;   // the selected cell holds the new record
        bool askedAgain;  // 70/3 goes out for the helmet
        bool passedOn;    // a handler after the screen's sees it
        int level;        // the role's helmet afterwards (kind 12 is not the processor's)
    } cases[] = {
        {"strengthen", xpZhuangBei::kStrengthenTab, true, true, false, 4},
        {"promote", xpZhuangBei::kPromoteTab, true, false, false, 4},
        {"refine", xpZhuangBei::kRefineTab, false, false, false, 4},
        {"inlay", xpZhuangBei::kInlayTab, true, false, false, 4},
        {"compose: the hidden panel passes it on to the page", xpZhuangBei::kComposeTab, false, false, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        role()->m_nGold = kRoleGold;
        wear(kHelmet, 0, u8"青铜头盔", 3);
        // The detail asked for after the change tells the new level too.
        EQUIPMENT_SendEquipStrengthenDetail after;
        fillDetail(after, kHelmet, c.level, "10", 1300, u8"生命&+150", "+180");
        answerDetails(after);
        xpZhuangBei* screen = openSettled();
        ASSERT_NE(screen, nullptr);
        screen->OpenTargetPanel(c.tab, -1);
        settle();
        while (m_tServer.nextMessage(0).has_value()) {
        }
        JEquipmentLefPanel* panel = screen->getLeftPanel();
        xpBeiBaoGeDes* cell = panel->getCell(0);
        TOVRA::GameItem* before = cell->getGameItem();
        // The inlay tab forgets the piece, so that only the item message's callback names it.
        screen->getInlay()->refreshHolePanel(0, 0);
        Witness& behind = watch(20);
        behind.seen.clear();

        OPERATION_GetItem items;
        strengthened(items);
        arrive(items);
        EXPECT_EQ(role()->m_nGold, kRoleGold + 100) << "the gold is added once";
        EXPECT_EQ(worn(0)->m_nStrengthenLevel, c.level);
        EXPECT_EQ(cell->getGameItem() != before, c.refreshed);
        if (c.refreshed) {
            EXPECT_EQ(cell->getGameItem(), worn(0));
            EXPECT_EQ(screen->getcurSelectItem(), cell);
        }
        EXPECT_EQ(behind.count(20, 52), c.passedOn ? 1 : 0);
        // The promote and inlay tabs are told of the piece again, the refine tab is not.
        EXPECT_EQ(sent(70, 21, 300).has_value(), c.tab == xpZhuangBei::kPromoteTab);
        EXPECT_EQ(screen->getInlay()->getMakeId(), c.tab == xpZhuangBei::kInlayTab ? kHelmet : 0);
        EXPECT_TRUE(nothingSent(70, 15));
        if (c.askedAgain) {
            std::optional<peer::GameTestMessage> asked = sent(70, 3);
            ASSERT_TRUE(asked.has_value());
            EXPECT_EQ(asked->as<EQUIPMENT_GetEquipStrengthenDetail>()->getMakeId(), kHelmet);
            EXPECT_EQ(asked->as<EQUIPMENT_GetEquipStrengthenDetail>()->getMerId(), -1);
            settle();
        } else {
            EXPECT_TRUE(nothingSent(70, 3));
        }
        net()->unRegisterHandleSegment(&m_tWitness);
        manager()->popLayerAtOnce("xpZhuangBei", false);
    }
}

TEST_F(JEquipmentLefPanelTest, KindsTheForgingAppliersLeaveGoThroughTheProcessorOnceAndBattleItemsAreItsAlone) {
    xpZhuangBei* screen = openSettled();
    ASSERT_NE(screen, nullptr);
    Witness& behind = watch(20);
    records::ItemRecord banked;
    banked.makeId = 601;
    records::EquipmentRecord shield = piece(607, 7, u8"木盾", 0);
    const unsigned int notices = qorSharedData::sharedData()->getNotifyMsgCount();
    OPERATION_GetItem items;
    items.setItems(elements({
        DynArray<signed char>(0),  // an element without bytes
        records::itemElement(6, Rows{i8(1)} + banked.rows() + Rows{i32(0)}),
        records::itemElement(10, Rows{i8(1)} + shield.rows()),
        records::itemElement(127, {i8(1), text(u8"获得木盾")}),
        records::itemElement(7, {i8(0)}),
        goldAdded(5),
    }));
    arrive(items);
    EXPECT_EQ(behind.count(20, 52), 0);
    EXPECT_EQ(role()->m_pBankItems->count(), 1u);
    ASSERT_NE(worn(7), nullptr);
    EXPECT_EQ(worn(7)->m_nMakeId, 607);
    EXPECT_EQ(qorSharedData::sharedData()->getNotifyMsgCount(), notices + 1);
    EXPECT_EQ(role()->m_nGold, kRoleGold + 5);
    // Asked again for the helmet after the change.
    EXPECT_TRUE(sent(70, 3).has_value());
    settle();

    // A battle's items and the other messages of main type 20 go on to the processor.
    OPERATION_GetItem won;
    won.setFromBattle(1);
    won.setItems(elements({goldAdded(50)}));
    arrive(won);
    EXPECT_EQ(behind.count(20, 52), 1);
    EXPECT_EQ(role()->m_nGold, kRoleGold + 55);
    EXPECT_TRUE(nothingSent(70, 3));
    OPERATION_Message notice;
    notice.setMessage(u8"活动开始");
    arrive(notice);
    EXPECT_EQ(behind.count(20, 51), 1);
}

}  // namespace
}  // namespace forgingtest
