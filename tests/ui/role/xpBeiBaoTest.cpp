// The bag screen: taps, double taps and drags on the engine clock, the slide
// and the tabs, what its handler consumes and passes on, the popup's actions
// at the loopback game server, the item results on a fixture role, bag space
// and its picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "MERCENARY.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "RoleCardFixture.h"
#include "TRADE.h"
#include "engine/base/Dictionary.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Surface.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/texture/Textures.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorUtil.h"
#include "support/records/GameRecords.h"
#include "support/scene/NodeBoxes.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideDesc.h"
#include "ui/guide/xpGuideLayer.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpBeiBao.h"
#include "ui/role/xpBeiBaoGe.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpBeiBaoItemAction.h"
#include "ui/role/xpBeiBaoLeftRolePanel.h"
#include "ui/role/xpBeiBaoSellAll.h"
#include "ui/role/xpRolePanel.h"
#include "ui/role/xpRolePeiYang.h"
#include "ui/skill/xpXingYu.h"

namespace rolecardtest {
namespace {

using records::i32;
using records::i8;
using records::Rows;

// Copies the vector into the array of byte arrays that setItems takes. The length is fixed before
// the loop and the order is kept, so element i of a test's list is element i of the message; an
// empty list gives a length of 0.
DynArray<DynArray<signed char>> elements(const std::vector<DynArray<signed char>>& list) {
    DynArray<DynArray<signed char>> out(static_cast<int>(list.size()));
    for (size_t i = 0; i < list.size(); ++i) out[static_cast<int>(i)] = list[i];
    return out;
}

// A failure naming a request: a server error (-127/2) or the reply timer (-127/1), as come
// in the packet of the request's serial.
void failure(int mainType, int subType, int32_t serial, int kind = qorErrProtocol::kSubError) {
    qorErrProtocol error;
    error.setSerial(serial);
    error.setMainType(qorErrProtocol::kMainType);
    // Two type pairs travel in one error. The outer pair says what kind of failure it is, the
    // inner one names the request that failed: failure(28, 4, s) is an error of kind kSubError
    // about request 28/4 in the packet with serial s.
    error.setSubType(static_cast<signed char>(kind));
    error.setErrMainType(static_cast<signed char>(mainType));
    error.setErrSubType(static_cast<signed char>(subType));
    // The error goes straight to the connection's dispatch and not through the loopback server.
    // The handlers have run by the time this returns, so tests check isActionPending() right after
    // it without running a frame.
    qorNetConnect::sharedNetConnect()->processProtocol(&error);
}

// Fixture for the bag screen. A test fills the role's bag, opens the screen, then either touches
// cells by world position or calls the screen's handlers directly, and reads back the popup's
// buttons, the role's data and the requests that reached the server.
class xpBeiBaoTest : public RoleCardFixture {
  protected:
    void SetUp() override {
        RoleCardFixture::SetUp();
        useRealScreen("xpBeiBao");
        // The tests start from 48 places and level 30. The element test raises the capacity from
        // this value to 72, and the bag space test replaces it with 24 before it opens the screen.
        role()->m_nBagCapacity = 48;
        role()->m_nLevel = 30;
    }
    // A bag of stacks (make ids 1, 2, ...) and a sword (make id 100) at the end.
    void stockBag(int stacks, bool withSword = true) {
        // The order of this list is the order of the cells. stockBag(2) puts make id 1 in cell 0,
        // make id 2 in cell 1 and the sword in cell 2, with three pieces in each stack, so using
        // one piece can be told from using the whole stack.
        std::vector<TOVRA::GameItem*> items;
        for (int i = 1; i <= stacks; ++i) {
            records::ItemRecord record = stack(i, 3);
            record.name = "Potion" + std::to_string(i);
            record.sellPrice = 20;
            items.push_back(item(record));
        }
        if (withSword) items.push_back(equipment(sword(100)));
        fillBag(items);
    }
    static records::EquipmentRecord sword(int makeId) {
        records::EquipmentRecord record;
        record.makeId = makeId;
        record.name = "Blade";
        // Slot 0 is also the key under which worn equipment is looked up later, and the position
        // that the equip request has to carry.
        record.slot = 0;
        return record;
    }
    xpBeiBao* open() {
        xpBeiBao* bag = openScreen<xpBeiBao>("xpBeiBao");
        // Two frames pass before the caller gets the screen. The pointer may be null, which is why
        // the callers check it before they use it.
        frames(2);
        return bag;
    }
    static engine::Point centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        // Half the content size is a point in the node's own space. The conversion takes in the
        // node's present position and its parents, so the result must be taken again after
        // anything has moved.
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    static xpBeiBaoGeDes* bagCell(xpBeiBao* bag, int i) {
        // The index counts cells, including those with no item in them. It equals the slot in the
        // role's bag list while the grid is up to date; after a change of the list the two can
        // differ until the next frame.
        return static_cast<xpBeiBaoGeDes*>(bag->getGrid()->getCells()->objectAtIndex(i));
    }
    // The popup's strip buttons, by caption, in menu order.
    static std::vector<std::string> buttonCaptions(xpBeiBao* bag) {
        std::vector<std::string> captions;
        engine::Node* popup = bag->getPopup();
        // With no popup the list is empty. That differs from a popup whose button has no label,
        // which adds an empty string below and so keeps the later captions in their places.
        if (popup == nullptr) return captions;
        for (engine::Node* child : popup->getChildren()) {
            for (engine::Node* inner : child->getChildren()) {
                auto* menu = dynamic_cast<engine::Menu*>(inner);
                if (menu == nullptr) continue;
                for (engine::Node* button : menu->getChildren()) {
                    std::vector<std::string> texts;
                    labelTexts(button, texts);
                    captions.push_back(texts.empty() ? "" : texts.front());
                }
            }
        }
        return captions;
    }
    // Walks the same levels as buttonCaptions: popup, its children, the menus among their
    // children, then the buttons. The first button showing the caption is returned. The result is
    // null with no popup, with no such caption, or when the match is not a menu item, so tests
    // check it before activating. The pointer belongs to the popup open now.
    static engine::MenuItem* buttonOf(xpBeiBao* bag, const std::string& caption) {
        engine::Node* popup = bag->getPopup();
        if (popup == nullptr) return nullptr;
        for (engine::Node* child : popup->getChildren()) {
            for (engine::Node* inner : child->getChildren()) {
                if (dynamic_cast<engine::Menu*>(inner) == nullptr) continue;
                for (engine::Node* button : inner->getChildren()) {
                    if (showsText(button, caption)) return dynamic_cast<engine::MenuItem*>(button);
                }
            }
        }
        return nullptr;
    }
    void tapCell(xpBeiBao* bag, int i) {
        const engine::Point at = centreOf(bagCell(bag, i));
        // Press and release follow each other with no frame between them, so the tap itself takes
        // no time on the engine clock. The gap between two taps is whatever frames() the test puts
        // there.
        press(at.x, at.y);
        release(at.x, at.y);
    }
    // Guide 51 (two steps that follow taps) runs with both of its holes over the cell, so that
    // a tap on the cell goes through the guide's overlay.
    static void guideOver(engine::Node* cell) {
        xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
        xpGuideRecordDesc* record = guide->findGuideRecordById(51);
        // An ASSERT in a helper returns from the helper only. The calling case goes on with its
        // taps, but the test is already marked as failed.
        ASSERT_NE(record, nullptr);
        const engine::Size win = qorUtil::getWinSize();
        const engine::Size size = cell->getContentSize();
        // This is the cell's lower left corner in world points. For example, on a 960 by 640
        // screen an 80-point cell at (500, 300) gets a hole at x = 500 - 480 = 20 and y = 300 + 80
        // - 320 = 60.
        const engine::Point corner = cell->convertToWorldSpace(engine::Point(0, 0));
        // A hole is told from the screen's middle by its top left corner.
        const engine::Rect hole(corner.x - win.width / 2, corner.y + size.height - win.height / 2, size.width,
                                size.height);
        for (engine::Object* step : *record->getStepArr())
            static_cast<xpGuideStepDesc*>(step)->setGuideRect(hole);
        // The rectangles are written into the record before the guide begins, so the first step
        // already starts with its hole over the cell.
        guide->guideBegin(51);
        ASSERT_TRUE(guide->isGuideing());
    }
    // fromBattle decides who applies the items. With 1 the bag passes the message on and the
    // processor applies it; with 0 the bag applies and consumes it.
    static void fill(OPERATION_GetItem& message, int fromBattle,
                     const std::vector<DynArray<signed char>>& list) {
        message.setFromBattle(static_cast<signed char>(fromBattle));
        message.setItems(elements(list));
    }
};

// ---- taps on the clock ----

TEST_F(xpBeiBaoTest, TapsDoubleTapsAndDragsAreToldApartOnTheClock) {
    struct Case {
        const char* name;
        // Gets a freshly opened bag holding potions in cells 0 and 1 and the sword in cell 2. It
        // makes the touches and its own checks; the loop afterwards compares the popup's presence
        // with the flag below.
        std::function<void(xpBeiBao*)> act;
        bool popup;
        bool dragging;
    };
    const Case cases[] = {
        {"a tap released at once opens at 300 ms",
         [this](xpBeiBao* bag) {
             tapCell(bag, 0);
             frames(6);  // 100 ms
             EXPECT_EQ(bag->getPopup(), nullptr) << "not before 300 ms";
             // 6 and 14 frames make 20, about 333 ms at 60 frames a second, just past the 300 ms
             // for which a single tap is held back.
             frames(14);
         },
         true, false},
        {"a second tap on the same entry is a double tap",
         [this](xpBeiBao* bag) {
             tapCell(bag, 0);
             // Three frames are 50 ms, so the second tap comes while the first is still held back.
             // The 30 frames after it, half a second, would show a popup that the first tap had
             // left waiting.
             frames(3);
             tapCell(bag, 0);
             frames(30);
             auto used = sent(21, 50);
             ASSERT_TRUE(used.has_value());
             EXPECT_EQ(used->as<PLAYER_UseItem>()->getItemIndex(), 0);
             // The stack has three pieces and the double tap uses one of them, unlike the batch
             // button, which sends the whole count.
             EXPECT_EQ(used->as<PLAYER_UseItem>()->getItemCount(), 1);
         },
         false, false},
        {"a double tap on equipment puts it on",
         [this](xpBeiBao* bag) {
             tapCell(bag, 2);
             frames(3);
             tapCell(bag, 2);
             frames(30);
             // The same two taps on equipment lead to another request: 21/20 with the make id 100,
             // where a potion gives 21/50 with its slot.
             auto worn = sent(21, 20);
             ASSERT_TRUE(worn.has_value());
             EXPECT_EQ(worn->as<PLAYER_TakeOnOffEquipment>()->getMode(), 1);
             EXPECT_EQ(worn->as<PLAYER_TakeOnOffEquipment>()->getItemid(), 100);
         },
         false, false},
        {"a second tap on another entry opens that one",
         [this](xpBeiBao* bag) {
             tapCell(bag, 0);
             // The gap is the same 50 ms as for a double tap, so the change of entry alone makes
             // the difference. The first tap's popup is given up in favour of the second entry.
             frames(3);
             tapCell(bag, 1);
             frames(30);
             ASSERT_NE(bag->getPopup(), nullptr);
         },
         true, false},
        {"held 150 ms it is a drag and opens nothing",
         [this](xpBeiBao* bag) {
             const engine::Point at = centreOf(bagCell(bag, 0));
             press(at.x, at.y);
             // Ten frames are about 167 ms, just over the 150 ms hold. The finger has not moved,
             // so time alone starts this drag.
             frames(10);
             EXPECT_TRUE(bag->isDragging());
             // The ghost hangs in the scene only while the drag lasts. It has a parent now and
             // must have none right after the release, before any frame runs.
             ASSERT_NE(bag->getDragGhost()->getParent(), nullptr);
             EXPECT_EQ(bag->getDragGhost()->getZOrder(), xpBeiBao::kGhostZ);
             release(at.x, at.y);
             EXPECT_EQ(bag->getDragGhost()->getParent(), nullptr);
             // Half a second more, longer than the 300 ms wait, shows that the release was not
             // also taken as a tap that opens its popup late.
             frames(30);
         },
         false, true},
        {"a 30-point move is never a tap",
         [this](xpBeiBao* bag) {
             const engine::Point at = centreOf(bagCell(bag, 0));
             press(at.x, at.y);
             // No frame runs between press and release, so the hold time plays no part here: the
             // distance alone rules the tap out.
             move(at.x, at.y + 30);
             release(at.x, at.y + 30);
             frames(30);
         },
         false, false},
        {"with a guide running the popup opens on the next frame",
         [this](xpBeiBao* bag) {
             guideOver(bagCell(bag, 0));
             tapCell(bag, 0);
             // A single frame is about 17 ms. Without a guide the popup would still be closed at
             // this point, as the first case checks at 100 ms.
             frames(1);
             EXPECT_NE(bag->getPopup(), nullptr) << "not held back 300 ms";
             EXPECT_TRUE(xpGuideManagement::sharedXpGuideManagement()->isGuideing()) << "on its second step";
         },
         true, false},
        {"with a guide running a second tap is no double tap",
         [this](xpBeiBao* bag) {
             guideOver(bagCell(bag, 0));
             tapCell(bag, 0);
             // This check gives the last one its meaning. The first tap did arrive at the cell, so
             // a missing 21/50 comes from the rule for running guides and not from the overlay
             // swallowing the touches.
             EXPECT_NE(bag->getPendingEntry(), nullptr) << "the cell took the tap through the guide";
             tapCell(bag, 0);
             frames(30);
             EXPECT_FALSE(sent(21, 50).has_value());
         },
         false, false},
        {"with the training panel shown no cell takes a tap",
         [this](xpBeiBao* bag) {
             bag->moveAction(false);
             // One second lets the slide to the training panel end. The cell's position is taken
             // after that, so the press lands where the cell stands now and not where it was
             // before the slide.
             frames(60);
             const engine::Point at = bagCell(bag, 0)->convertToWorldSpace(engine::Point(40, 40));
             press(at.x, at.y);
             release(at.x, at.y);
             frames(30);
             // No pending entry means that the tap was not taken at all. A closed popup alone
             // could not tell this from a tap that is still waiting.
             EXPECT_EQ(bag->getPendingEntry(), nullptr);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A request of the case before still holds the busy spinner, which takes every touch.
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        // The guide cases can leave guide 51 running, and a running guide changes how taps are
        // told apart. It has to be stopped before the next case opens its bag.
        guidetest::idle();
        stockBag(2);
        xpBeiBao* bag = open();
        ASSERT_NE(bag, nullptr);
        deliverDownloads();
        frames(1);
        c.act(bag);
        EXPECT_EQ(bag->getPopup() != nullptr, c.popup);
        // Each case closes its bag, so that a held-back tap, a popup or a drag of one case cannot
        // be mistaken for the result of the next.
        manager()->popLayerAtOnce("xpBeiBao", false);
        frames(1);
    }
}

// ---- slide and tabs ----

TEST_F(xpBeiBaoTest, SlidesRestartWhereThePanelsStandAndTheTabBarWaitsForTheOutgoingPanel) {
    mercenary(7, "Archer");
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    bag->moveAction(false);
    // Ten frames stop the slide part of the way. The grid leaves upwards, so its height must now
    // be above its home, and that height is what the way back has to start from.
    frames(10);
    EXPECT_FALSE(bag->getTabBar()->isEnabled()) << "off while the grid leaves";
    const float midway = bag->getGrid()->getPositionY();
    EXPECT_GT(midway, xpBeiBao::gridHome().y);
    bag->moveAction(true);
    frames(1);
    // A slide that began from its usual end position would make the grid jump. One frame has
    // already moved it a little, hence the tolerance of one point.
    EXPECT_NEAR(bag->getGrid()->getPositionY(), midway, 1) << "the grid starts back from where it stood";
    frames(60);
    EXPECT_TRUE(bag->getTabBar()->isEnabled());
    // Compared exactly, so the slide has to end on the home position itself. The tab bar is open
    // again by then as well.
    EXPECT_EQ(bag->getGrid()->getPosition(), xpBeiBao::gridHome());

    // The star-domain tab replaces grid and strip; pressing it again does nothing.
    bag->getTabBar()->setSelected(xpBeiBao::kXingYuTab);
    EXPECT_EQ(bag->getSelectedTab(), xpBeiBao::kXingYuTab);
    EXPECT_NE(bag->getXingYu()->getParent(), nullptr);
    EXPECT_EQ(bag->getGrid()->getParent(), nullptr);
    // Calls the tab's handler directly, as a second press on the selected tab would. The grid must
    // stay out of the scene.
    bag->onClickDown_XingYuBT(nullptr);
    EXPECT_EQ(bag->getGrid()->getParent(), nullptr);
    bag->getTabBar()->setSelected(xpBeiBao::kBeiBaoTab);
    EXPECT_EQ(bag->getXingYu()->getParent(), nullptr);
    EXPECT_NE(bag->getGrid()->getParent(), nullptr);
    EXPECT_EQ(bag->getRolePanel()->getPosition(), xpBeiBao::rolePanelHome());

    // The arrows by page: the role's shows the right one only, the last mercenary's the left one.
    EXPECT_FALSE(bag->getLeftArrow()->isVisible());
    EXPECT_TRUE(bag->getRightArrow()->isVisible());
    // Pages count from 1: the role is page 1 and the archer, the only mercenary, page 2. That
    // makes page 2 the last one, so the right arrow goes and the left one appears.
    bag->onTagChangeScrollLayer(2);
    EXPECT_TRUE(bag->getLeftArrow()->isVisible());
    EXPECT_FALSE(bag->getRightArrow()->isVisible());
    EXPECT_EQ(bag->getSelectedMercenaryId(), 7);
}

TEST_F(xpBeiBaoTest, TheTwoOpeningsAndTheGuidesMercenaryStep) {
    // Both openings are static and push the screen themselves, so the test has to fetch it from
    // the manager. The cast gives null if no such layer is open.
    xpBeiBao::openXingYu();
    auto* bag = dynamic_cast<xpBeiBao*>(manager()->getLayer("xpBeiBao"));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getSelectedTab(), xpBeiBao::kXingYuTab);
    // The screen is closed first, so that the next opening is seen from the start and not with the
    // star-domain tab still selected.
    manager()->popLayerAtOnce("xpBeiBao", false);
    xpBeiBao::openPeiYang();
    bag = dynamic_cast<xpBeiBao*>(manager()->getLayer("xpBeiBao"));
    ASSERT_NE(bag, nullptr);
    EXPECT_FALSE(bag->isBagShown());
    EXPECT_EQ(xpShareData::shareXpShareData()->getBeiBaoState(), 1);
    // After a second the training panel has taken the very position that the grid has when the bag
    // is shown.
    frames(60);
    EXPECT_EQ(bag->getPeiYang()->getPosition(), xpBeiBao::gridHome());
    manager()->popLayerAtOnce("xpBeiBao", false);

    // A page turn steps a guide only when the guide waits for its drag (flag 2) and the page
    // is a mercenary's: guide 14 has that one step, guide 51 two steps without a drag.
    mercenary(7, "Archer");
    struct Case {
        const char* name;
        int guideId;
        int page;
        bool stepped;
    };
    const Case cases[] = {
        {"the drag guide on the mercenary's page", 14, 2, true},
        {"the drag guide on the role's page", 14, 1, false},
        {"a guide without a drag on the mercenary's page", 51, 2, false},
    };
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guidetest::idle();
        bag = open();
        ASSERT_NE(bag, nullptr);
        guide->guideBegin(c.guideId);
        ASSERT_TRUE(guide->isGuideing());
        // Remembered before the page turn, because a step can show in two ways: the guide ends, as
        // 14 does after its one step, or it runs on with another rectangle. Still running with the
        // same x means it did not step.
        const int rectX = guide->getGuideLayer()->getGuideRect().origin.x;
        bag->onTagChangeScrollLayer(c.page);
        // Guide 14 ends with its one step; guide 51's second step lies 100 points to the right.
        EXPECT_EQ(guide->isGuideing() && guide->getGuideLayer()->getGuideRect().origin.x == rectX,
                  !c.stepped);
        manager()->popLayerAtOnce("xpBeiBao", false);
        frames(1);
    }
    // The cases can leave a guide running, here guide 51, which does not step. It is ended so that
    // it does not outlast the test.
    guidetest::idle();
}

// ---- dispatch ----

TEST_F(xpBeiBaoTest, EveryMessageClosesThePopupAndOnlyWhatTheBagAppliesIsConsumed) {
    stockBag(1);
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    qorErrProtocol failed;
    failed.setMainType(-127);
    failed.setSubType(2);
    failed.setErrMainType(21);
    failed.setErrSubType(20);
    PLAYER_UseItemResult used;
    PLAYER_SendItemDesc described;
    TRADE_BuyResult bought;
    MERCENARY_SendMercenarySkillCd coolDown;
    OPERATION_GetItem battle;
    // One element of kind 1 with one change in it: attribute 65 and the value 5. The next test
    // shows its effect, 5 more gold. The same element comes again below with fromBattle 0, so the
    // flag is the only difference between passing on and consuming.
    fill(battle, 1, {records::itemElement(1, {i8(1), i8(65), i32(5)})});
    // The processor shows the refusal, and arranges the bank.
    PLAYER_ItemArrangeResult bank;
    bank.setBankMode(1);
    bank.setResult(records::write(Rows{records::i16(0)}));
    TRADE_PriceResult refused;
    refused.setSuccess(0);
    refused.setDesc(u8"钻石不足");
    AbstractData* passedOn[] = {&failed, &used, &described, &bought, &coolDown, &battle, &bank, &refused};
    for (AbstractData* message : passedOn) {
        SCOPED_TRACE(std::to_string(message->getMainType()) + "/" + std::to_string(message->getSubType()));
        // The popup is opened again for each message, since the one before has closed it. A
        // message that the bag does not apply must still close it.
        bag->chaKanItem(bagCell(bag, 0));
        ASSERT_NE(bag->getPopup(), nullptr);
        EXPECT_FALSE(bag->handleSegmentFunc(message)) << "a later handler gets it";
        EXPECT_EQ(bag->getPopup(), nullptr);
    }
    OPERATION_GetItem own;
    fill(own, 0, {records::itemElement(1, {i8(1), i8(65), i32(5)})});
    PLAYER_BankResult banked;
    TRADE_NpcShopSellResult sold;
    AbstractData* consumed[] = {&own, &banked, &sold};
    for (AbstractData* message : consumed) {
        SCOPED_TRACE(std::to_string(message->getMainType()) + "/" + std::to_string(message->getSubType()));
        bag->chaKanItem(bagCell(bag, 0));
        EXPECT_TRUE(bag->handleSegmentFunc(message));
        EXPECT_EQ(bag->getPopup(), nullptr);
    }
    // Through the connection: the use reply reaches the handler behind the bag.
    klibtest::PassedOn* behind = klibtest::PassedOn::attach(21);
    // The calls above asked the handler directly. This one goes through the connection and proves
    // that a return of false really lets the next handler see the message, and once only.
    deliver(used);
    EXPECT_EQ(behind->count(21, 51), 1);
    behind->detach();
}

TEST_F(xpBeiBaoTest, ABattlesItemsAreAppliedOnceByTheProcessorAndATextShowsOnce) {
    stockBag(1, false);
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    // A known start makes a double application visible: 100 plus 5 is 105, while applying the
    // element in both the bag and the processor would give 110.
    role()->m_nGold = 100;
    OPERATION_GetItem battle;
    fill(battle, 1, {records::itemElement(1, {i8(1), i8(65), i32(5)})});
    deliver(battle);
    EXPECT_EQ(role()->m_nGold, 105);
    // A text element the bag hands on shows once.
    qorSharedData* shared = qorSharedData::sharedData();
    // Empties the shared queue of texts left from before, so that the count of 1 below belongs to
    // this message alone.
    while (shared->popNotifyMsg() != nullptr) {
    }
    OPERATION_GetItem text;
    fill(text, 0, {records::itemElement(127, {i8(1), records::text(u8"得到")})});
    deliver(text);
    EXPECT_EQ(shared->getNotifyMsgCount(), 1u);
}

// ---- actions ----

TEST_F(xpBeiBaoTest, EachButtonSendsItsRequest) {
    // Four pieces let the check for the batch button (count 4) differ from the one for a single
    // use (count 1).
    records::ItemRecord usable = stack(1, 4);
    usable.useFlags = 0x201;  // the role and mercenaries may use it
    // With tradeFlags 0 and flagH 0 the popup offers to discard the item, and with matingInfoId -1
    // it leaves out compose. Both the discard and the use cases can therefore share this one
    // stack.
    usable.tradeFlags = 0;
    usable.flagH = 0;
    usable.kind = 2;
    usable.matingInfoId = -1;
    fillBag({item(usable), equipment(sword(100))});
    mercenary(7, "Archer");
    struct Case {
        const char* name;
        bool mercenaryPage;
        int cell;
        const char* button;
        int main;
        int sub;
        std::function<void(const peer::GameTestMessage&)> check;
    };
    const Case cases[] = {
        {"role: equip", false, 1, "装备", 21, 20,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<PLAYER_TakeOnOffEquipment>()->getPosition(), 0);
         }},
        {"role: sell the whole stack", false, 1, "出售", 28, 4,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<TRADE_NpcShopSell>()->getItemIndex(), 1); }},
        {"role: use all", false, 0, "批量使用", 21, 50,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<PLAYER_UseItem>()->getItemCount(), 4); }},
        {"mercenary: use", true, 0, "使用", 60, 51,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<MERCENARY_MercenaryUseItem>()->getMerId(), 7);
             EXPECT_EQ(m.as<MERCENARY_MercenaryUseItem>()->getItemCount(), 1);
         }},
        {"mercenary: discard", true, 0, "丢弃", 21, 50,
         [](const peer::GameTestMessage& m) { EXPECT_EQ(m.as<PLAYER_UseItem>()->getUseAction(), 3); }},
        {"mercenary: equip", true, 1, "装备", 60, 6,
         [](const peer::GameTestMessage& m) {
             EXPECT_EQ(m.as<MERCENARY_MercenaryTakeOnOffEquipment>()->getMerId(), 7);
             EXPECT_EQ(m.as<MERCENARY_MercenaryTakeOnOffEquipment>()->getMakeId(), 100);
         }},
    };
    // One bag serves all the cases. An action still waiting for its answer would lock the buttons
    // of the next case, so each case has to end its own.
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page goes first, because the shown character decides the request behind the same
        // caption: equip is 21/20 for the role and 60/6 for a mercenary. Discard stays 21/50 on
        // the mercenary's page too.
        bag->onTagChangeScrollLayer(c.mercenaryPage ? 2 : 1);
        bag->chaKanItem(bagCell(bag, c.cell));
        engine::MenuItem* button = buttonOf(bag, c.button);
        ASSERT_NE(button, nullptr);
        button->activate();
        auto request = sent(static_cast<signed char>(c.main), static_cast<signed char>(c.sub));
        ASSERT_TRUE(request.has_value());
        c.check(*request);
        // An item action waits for its answer: a failure ends the wait.
        failure(c.main, c.sub, request->serial);
        bag->chaKanItem(nullptr);
    }
}

// A battle's items change the bag list after the bag passed them on: the grid
// shows the new list from the next frame, and an action meanwhile names the
// slot of the item its cell shows.
TEST_F(xpBeiBaoTest, AnyChangeOfTheBagRefillsTheGridAndActionsNameTheItemTheCellShows) {
    struct Case {
        const char* button;
        int tradeFlags;
        int flagH;
        int main;
        int sub;
        std::function<int(const peer::GameTestMessage&)> slot;
    };
    const Case cases[] = {
        {"出售", 1, 1, 28, 4, [](const peer::GameTestMessage& m) { return m.as<TRADE_NpcShopSell>()->getItemIndex(); }},
        {"使用", 1, 1, 21, 50, [](const peer::GameTestMessage& m) { return m.as<PLAYER_UseItem>()->getItemIndex(); }},
        {"丢弃", 0, 0, 21, 50, [](const peer::GameTestMessage& m) { return m.as<PLAYER_UseItem>()->getItemIndex(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<TOVRA::GameItem*> items;
        for (int makeId : {1, 2}) {
            records::ItemRecord record = stack(makeId, 1);
            record.kind = 2;
            record.useFlags = 1;
            record.tradeFlags = c.tradeFlags;
            record.flagH = c.flagH;
            record.matingInfoId = -1;
            items.push_back(item(record));
        }
        fillBag(items);
        xpBeiBao* bag = open();
        ASSERT_NE(bag, nullptr);
        OPERATION_GetItem battle;
        // Puts one new item, make id 77, at slot 0. The list goes from 1, 2 to 77, 1, 2, so every
        // older item moves up by one slot.
        fill(battle, 1, {records::itemElement(2, Rows{i8(1)} + stack(77, 1).rows() + Rows{i32(0)})});
        deliver(battle);
        ASSERT_EQ(static_cast<TOVRA::GameItem*>(role()->getBagItemList()->objectAtIndex(0))->m_nMakeId, 77);
        // Before the next frame cell 0 still shows make id 1, which now lies in slot 1.
        ASSERT_EQ(bagCell(bag, 0)->getItemMakeId(), 1);
        bag->chaKanItem(bagCell(bag, 0));
        engine::MenuItem* button = buttonOf(bag, c.button);
        ASSERT_NE(button, nullptr);
        button->activate();
        auto request = sent(static_cast<signed char>(c.main), static_cast<signed char>(c.sub));
        ASSERT_TRUE(request.has_value());
        // The cell's own index is 0, and sending that would sell, use or discard the new item 77.
        // The slot has to be looked up from the item the cell shows, which gives 1.
        EXPECT_EQ(c.slot(*request), 1);
        frames(1);
        EXPECT_EQ(bagCell(bag, 0)->getItemMakeId(), 77);
        EXPECT_EQ(bagCell(bag, 1)->getItemMakeId(), 1);
        EXPECT_EQ(bagCell(bag, 2)->getItemMakeId(), 2);
        // The wait for an answer belongs to the role and outlives the screen. Without this failure
        // the next case would open its bag with locked buttons.
        failure(c.main, c.sub, request->serial);
        manager()->popLayerAtOnce("xpBeiBao", false);
        frames(1);
    }
}

// A sale or a discard locks the item actions until its reply or a failure
// naming it; the popup's buttons show it.
TEST_F(xpBeiBaoTest, AnItemActionWaitsForItsReplyOrItsFailure) {
    records::ItemRecord sellable = stack(1, 1);
    sellable.kind = 2;
    sellable.tradeFlags = 1;
    records::ItemRecord discardable = stack(2, 1);
    discardable.kind = 2;
    discardable.tradeFlags = 0;
    discardable.flagH = 0;
    discardable.matingInfoId = -1;
    fillBag({item(sellable), item(discardable)});
    TRADE_NpcShopSellResult sold;
    PLAYER_UseItemResult used;
    struct Case {
        const char* name;
        int cell;
        const char* button;
        int main;
        int sub;
        // Delivers the answer in a packet with the given serial. The loop calls it with wrong
        // serials first and then with the right one.
        std::function<void(int32_t)> answer;
    };
    const Case cases[] = {
        {"sale: its result", 0, "出售", 28, 4, [&](int32_t serial) { deliver(sold, serial); }},
        {"sale: a server error", 0, "出售", 28, 4, [](int32_t serial) { failure(28, 4, serial); }},
        {"discard: its reply", 1, "丢弃", 21, 50, [&](int32_t serial) { deliver(used, serial); }},
        {"discard: the reply timer", 1, "丢弃", 21, 50,
         [](int32_t serial) { failure(21, 50, serial, qorErrProtocol::kSubOverTime); }},
    };
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    // The four cases run on the same open bag, each ending with its button enabled again, which is
    // also the state the next one needs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto main = static_cast<signed char>(c.main);
        const auto sub = static_cast<signed char>(c.sub);
        bag->chaKanItem(bagCell(bag, c.cell));
        engine::MenuItem* button = buttonOf(bag, c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        button->activate();
        const auto request = sent(main, sub);
        ASSERT_TRUE(request.has_value());
        EXPECT_TRUE(bag->isActionPending());
        EXPECT_FALSE(button->isEnabled());
        // A second press while the first request is out. The request has already been taken by
        // sent(), so nothingSent() below covers this press as well as the one on the new popup.
        button->activate();
        // A popup opened meanwhile is locked as well.
        bag->chaKanItem(bagCell(bag, c.cell));
        // The button is looked up again because chaKanItem has opened another popup. The earlier
        // pointer belongs to the popup before and is not used from here on.
        engine::MenuItem* again = buttonOf(bag, c.button);
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->isEnabled());
        again->activate();
        EXPECT_TRUE(nothingSent(main, sub));
        // Another request's failure, an unrelated message, and its own answer in another
        // packet (one of an earlier request, or a push) leave the wait.
        failure(21, 20, request->serial);
        PLAYER_BankResult banked;
        deliver(banked, request->serial);
        c.answer(request->serial - 1);
        c.answer(-1);
        EXPECT_TRUE(bag->isActionPending());
        // The same message that changed nothing twice above now ends the wait. The serial is the
        // only difference between the three calls.
        c.answer(request->serial);
        EXPECT_FALSE(bag->isActionPending());
        bag->chaKanItem(bagCell(bag, c.cell));
        ASSERT_NE(buttonOf(bag, c.button), nullptr);
        EXPECT_TRUE(buttonOf(bag, c.button)->isEnabled());
    }
}

// The role's item actions are one in flight whichever screen sends them: a
// bulk sale waits for the bag's sale, and a sale from the bag waits for the
// bulk sale or a sale of an earlier opening of the bag. Each ends only on the
// answers in its own request's packet: the first sale's answer again, or its
// late failure, while the second is out ends nothing.
TEST_F(xpBeiBaoTest, OneItemActionIsOutForTheRoleAcrossTheBagTheBulkSaleAndReopenings) {
    useRealScreen("xpBeiBaoSellAll");
    std::vector<TOVRA::GameItem*> items;
    for (int makeId : {1, 2, 3}) {
        records::ItemRecord record = stack(makeId, 1);
        record.kind = 2;
        record.tradeFlags = 1;
        record.sellPrice = 10;
        items.push_back(item(record));
    }
    fillBag(items);
    // The result brings no item change with it, so the three stacks stay where they are and cell 0
    // can be offered for sale again in each step below.
    TRADE_NpcShopSellResult sold;
    // Opens the bag and presses the sell button of cell 0 whether it is enabled or not. A call
    // with false can thus be followed by nothingSent(), which shows that the lock holds back the
    // request and not just the button's look. The bag stays open afterwards.
    auto sellFromBag = [&](bool expectEnabled) {
        xpBeiBao* bag = open();
        EXPECT_NE(bag, nullptr);
        if (bag == nullptr) return;
        bag->chaKanItem(bagCell(bag, 0));
        engine::MenuItem* sell = buttonOf(bag, "出售");
        EXPECT_NE(sell, nullptr);
        if (sell == nullptr) return;
        EXPECT_EQ(sell->isEnabled(), expectEnabled);
        sell->activate();
    };

    // A sale from the bag, then the bulk sale before the sale's answer.
    sellFromBag(true);
    const auto first = sent(28, 4);
    ASSERT_TRUE(first.has_value());
    auto* bulk = openScreen<xpBeiBaoSellAll>("xpBeiBaoSellAll");
    ASSERT_NE(bulk, nullptr);
    // Opening the bulk sale has closed the bag, but the bag's sale is still out. The wait must
    // therefore be kept outside the bag screen.
    EXPECT_FALSE(isOpen("xpBeiBao"));
    bulk->onClickDownItem(static_cast<xpBeiBaoGeDes*>(bulk->getBagCells()->objectAtIndex(2)), false);
    frames(1);
    EXPECT_FALSE(bulk->getSellButton()->isEnabled());
    // Calls the handler itself, past the disabled button, so the handler has to refuse too. It
    // must also keep the chosen item, since no request has gone out for it.
    bulk->onClickDownMaiChu(nullptr);
    EXPECT_TRUE(nothingSent(28, 7));
    EXPECT_EQ(bulk->curItemIndexsCount(), 1) << "the basket waits for the sale's answer";
    deliver(sold, first->serial);
    // The button follows the state of the role's action from frame to frame, so one frame has to
    // run after the answer before it is read.
    frames(1);
    EXPECT_TRUE(bulk->getSellButton()->isEnabled());
    bulk->onClickDownMaiChu(nullptr);
    const auto second = sent(28, 7);
    ASSERT_TRUE(second.has_value());

    // The first sale's answer twice, and its failure late: the bulk sale is still out.
    deliver(sold, first->serial);
    failure(28, 4, first->serial, qorErrProtocol::kSubOverTime);
    frames(1);
    EXPECT_FALSE(bulk->getSellButton()->isEnabled());

    // The bulk sale is out: the bag opened after it sells nothing until its answer.
    sellFromBag(false);
    EXPECT_TRUE(nothingSent(28, 4));
    // Single and bulk sales are answered by the same message type. Only the serial shows that this
    // answer belongs to the bulk sale and not to the first sale.
    deliver(sold, second->serial);
    frames(1);
    auto* bag = dynamic_cast<xpBeiBao*>(manager()->getLayer("xpBeiBao"));
    ASSERT_NE(bag, nullptr);
    // The bag opened by sellFromBag(false) is still there. Its popup is opened anew, so that the
    // buttons are read after the answer.
    bag->chaKanItem(bagCell(bag, 0));
    ASSERT_NE(buttonOf(bag, "出售"), nullptr);
    EXPECT_TRUE(buttonOf(bag, "出售")->isEnabled());

    // A sale, the bag closed and opened again, a second sale: it waits for the first.
    buttonOf(bag, "出售")->activate();
    const auto third = sent(28, 4);
    ASSERT_TRUE(third.has_value());
    manager()->popLayerAtOnce("xpBeiBao", false);
    frames(1);
    sellFromBag(false);
    EXPECT_TRUE(nothingSent(28, 4));
    // An answer to the finished bulk sale arrives while the third request is out. It must not free
    // the lock, as the next attempt checks.
    deliver(sold, second->serial);
    frames(1);
    sellFromBag(false);
    EXPECT_TRUE(nothingSent(28, 4));
    failure(28, 4, third->serial);
    frames(1);
    sellFromBag(true);
    // The last sale really goes out, so the failure naming the third request has ended the wait
    // and not merely enabled the button.
    EXPECT_TRUE(sent(28, 4).has_value());
}

// A mercenary's use answered by an item change alone names no reply the
// action knows and removes the reply timer's watch: the time-out ends it.
TEST_F(xpBeiBaoTest, AnActionWhoseAnswerIsNotNamedEndsAfterTheTimeOut) {
    records::ItemRecord usable = stack(1, 4);
    usable.useFlags = 0x201;
    usable.tradeFlags = 1;
    usable.kind = 2;
    usable.matingInfoId = -1;
    fillBag({item(usable)});
    mercenary(7, "Archer");
    OPERATION_GetItem changed;
    fill(changed, 0, {records::itemElement(2, Rows{i8(1)} + stack(9, 1).rows() + Rows{i32(1)})});
    // The server answers the mercenary's use with an item change and nothing else. Make id 9 goes
    // in at slot 1, so the list grows from one item to two, which the wait below uses as the sign
    // that the answer has come.
    m_tServer.script(60, 51, peer::GameTestReply::of(changed));
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    bag->onTagChangeScrollLayer(2);
    bag->chaKanItem(bagCell(bag, 0));
    ASSERT_NE(buttonOf(bag, "使用"), nullptr);
    buttonOf(bag, "使用")->activate();
    const auto first = sent(60, 51);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(framesUntil([] { return role()->getBagItemList()->count() == 2; })) << "the item change came";
    EXPECT_TRUE(bag->isActionPending());
    // One long frame, two seconds short of the time-out. The margin leaves room for the time
    // already spent waiting for the server. The next frame of 2.5 seconds then goes at least half
    // a second past the limit.
    frames(1, xpBeiBaoItemAction::kTimeOutMillis / 1000.0f - 2);
    EXPECT_TRUE(bag->isActionPending());
    frames(1, 2.5f);
    EXPECT_FALSE(bag->isActionPending());
    bag->chaKanItem(bagCell(bag, 0));
    ASSERT_NE(buttonOf(bag, "使用"), nullptr);
    EXPECT_TRUE(buttonOf(bag, "使用")->isEnabled());
    // Without the script the second use gets no item change, so its wait is ended by nothing but
    // the messages the test delivers itself.
    m_tServer.clearScript();
    buttonOf(bag, "使用")->activate();
    const auto second = sent(60, 51);
    ASSERT_TRUE(second.has_value());
    // The first use's reply, late, is not the second's.
    PLAYER_UseItemResult late;
    deliver(late, first->serial);
    EXPECT_TRUE(bag->isActionPending());
    failure(60, 51, second->serial);
    EXPECT_FALSE(bag->isActionPending());
}

TEST_F(xpBeiBaoTest, TheButtonsOfEachKindOfItem) {
    struct Case {
        const char* name;
        int useFlags;
        int tradeFlags;
        int flagH;
        int mating;
        int count;
        // The expected captions in menu order. The whole list is compared, so an extra button or a
        // changed order fails too.
        std::vector<std::string> captions;
    };
    // The order is compose, use, batch use, sell or discard, show. tradeFlags 1 gives sell; 0
    // together with flagH 0 gives discard. A count of 5 brings batch use, which the single usable
    // item does not get. In the last row five buttons would apply and four are shown.
    const Case cases[] = {
        {"nothing but show: the single place", 0, 0, 1, -1, 1, {"展示"}},
        {"a single usable item", 1, 0, 1, -1, 1, {"使用", "展示"}},
        {"sellable", 0, 1, 1, -1, 1, {"出售", "展示"}},
        {"composable and discardable", 0, 0, 0, 3, 1, {"合成", "丢弃", "展示"}},
        {"all five: show is left out", 1, 1, 1, 3, 5, {"合成", "使用", "批量使用", "出售"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records::ItemRecord record = stack(1, c.count);
        record.kind = 2;
        record.useFlags = c.useFlags;
        record.tradeFlags = c.tradeFlags;
        record.flagH = c.flagH;
        record.matingInfoId = c.mating;
        fillBag({item(record)});
        xpBeiBao* bag = open();
        ASSERT_NE(bag, nullptr);
        bag->chaKanItem(bagCell(bag, 0));
        EXPECT_EQ(buttonCaptions(bag), c.captions);
        // Every button stands inside the popup's frame.
        for (const std::string& caption : c.captions) {
            engine::MenuItem* button = buttonOf(bag, caption);
            ASSERT_NE(button, nullptr);
            const engine::Rect box = button->boundingBox();
            EXPECT_GE(box.getMinX(), 0) << caption;
            EXPECT_LE(box.getMaxX(), 307) << caption;
        }
        manager()->popLayerAtOnce("xpBeiBao", false);
    }
}

// The compose button closes the bag from inside its own popup and opens the forging screen.
TEST_F(xpBeiBaoTest, ComposeLeavesTheBagForTheForgingScreen) {
    useRealScreen("xpZhuangBei");
    records::ItemRecord record = stack(1, 2);
    record.kind = 5;
    record.matingInfoId = 3;
    fillBag({item(record)});
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    bag->chaKanItem(bagCell(bag, 0));
    engine::MenuItem* button = buttonOf(bag, "合成");
    ASSERT_NE(button, nullptr);
    button->activate();
    // The button's own press has closed the bag, so neither the button nor the bag pointer may be
    // used after this. The layers are looked up in the manager instead.
    frames(2);
    EXPECT_EQ(manager()->getLayer("xpBeiBao"), nullptr);
    EXPECT_NE(manager()->getLayer("xpZhuangBei"), nullptr);
    manager()->popLayerAtOnce("xpZhuangBei", false);
}

TEST_F(xpBeiBaoTest, ShowingANameWithQuotesAndABackslashParsesBack) {
    records::ItemRecord record = stack(1, 1);
    record.name = "Say \"hi\" \\ now";
    fillBag({item(record)});
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    bag->chaKanItem(bagCell(bag, 0));
    engine::MenuItem* button = buttonOf(bag, "展示");
    ASSERT_NE(button, nullptr);
    button->activate();
    EXPECT_EQ(bag->getPopup(), nullptr);
    auto chat = sent(22, 1);
    ASSERT_TRUE(chat.has_value());
    // The name is escaped inside its JSON string, so it reads back as it was.
    EXPECT_NE(chat->as<CHANNEL_Chat>()->getMsg().find(R"("itemName":"Say \"hi\" \\ now")"), std::string::npos)
        << chat->as<CHANNEL_Chat>()->getMsg();
}

// ---- item results ----

TEST_F(xpBeiBaoTest, ElementKindsChangeTheBagAndTheCharacterTheyName) {
    stockBag(2, false);
    // The pages follow the order of hiring: the role is page 1, the archer page 2 and the mage
    // page 3. The card tags used below are the same numbers.
    xpYongBingDes* archer = mercenary(7, "Archer");
    mercenary(8, "Mage");
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);

    // Kind 2 inserts and appends, then the grid refills.
    records::ItemRecord fresh = stack(50, 1);
    OPERATION_GetItem added;
    // Each item is followed by the slot it goes to. From 1, 2 the insert at 0 gives 50, 1, 2; slot
    // 99 lies past the end, so 51 is appended, giving 50, 1, 2, 51.
    fill(added, 0,
         {records::itemElement(
             2, Rows{i8(2)} + fresh.rows() + Rows{i32(0)} + stack(51, 1).rows() + Rows{i32(99)})});
    deliver(added);
    ASSERT_EQ(role()->getBagItemList()->count(), 4u);
    EXPECT_EQ(bagCell(bag, 0)->getItemMakeId(), 50);
    EXPECT_EQ(bagCell(bag, 3)->getItemMakeId(), 51);
    // Kind 3 with slots 0 and 0 removes two.
    OPERATION_GetItem removal;
    // The slots apply one after another to the shrinking list. The first 0 removes make id 50, the
    // second removes make id 1, which has moved up, and 2 and 51 remain. Cell 2 is then empty.
    fill(removal, 0, {records::itemElement(3, {i8(2), i32(0), i32(0)})});
    deliver(removal);
    EXPECT_EQ(role()->getBagItemList()->count(), 2u);
    EXPECT_EQ(bagCell(bag, 2)->getState(), 0);
    // Kind 1 raising the capacity from 48 to 72 rebuilds the grid.
    OPERATION_GetItem grow;
    // Attribute 67 carries the new capacity itself, 72, and not the 24 places added, unlike
    // attribute 65, whose value is added to the gold.
    fill(grow, 0, {records::itemElement(1, {i8(1), i8(67), i32(72)})});
    deliver(grow);
    EXPECT_EQ(bag->getGrid()->getPageCount(), 4);
    EXPECT_EQ(bagCell(bag, 0)->getState(), 1);

    // Kind 10 with a mercenary page shown changes the role only.
    bag->onTagChangeScrollLayer(2);
    OPERATION_GetItem worn;
    fill(worn, 0, {records::itemElement(10, Rows{i8(1)} + sword(300).rows())});
    deliver(worn);
    ASSERT_NE(role()->m_pEquipments->objectForKey(0), nullptr);
    EXPECT_EQ(static_cast<TOVRA::GameItem*>(role()->m_pEquipments->objectForKey(0))->m_nMakeId, 300);
    // The archer's page is the one shown, so this guards against putting the role's new equipment
    // on whichever character happens to be on screen.
    EXPECT_EQ(archer->getEquipments()->objectForKey(0), nullptr);
    // 32 for the mercenary not shown changes that one only; 31 takes it off again.
    OPERATION_GetItem mageWears;
    fill(mageWears, 0, {records::itemElement(32, Rows{i32(8), i8(1)} + sword(400).rows())});
    deliver(mageWears);
    xpYongBingDes* mage = role()->getMercenary(8);
    ASSERT_NE(mage->getEquipments()->objectForKey(0), nullptr);
    EXPECT_EQ(archer->getEquipments()->objectForKey(0), nullptr);
    EXPECT_EQ(bag->getShownMercenary(), archer);
    OPERATION_GetItem mageOff;
    // Kind 31 names the mercenary and then the make ids to take off, here 400, and not the
    // equipment slot.
    fill(mageOff, 0, {records::itemElement(31, {i32(8), i8(1), i32(400)})});
    deliver(mageOff);
    EXPECT_EQ(mage->getEquipments()->objectForKey(0), nullptr);
    // The archer's page shows its own cells.
    OPERATION_GetItem archerWears;
    fill(archerWears, 0, {records::itemElement(32, Rows{i32(7), i8(1)} + sword(500).rows())});
    deliver(archerWears);
    // Tag 2 is the archer's card. Here the cell on screen is checked as well as the data, since
    // the change concerns the page being shown.
    xpRolePanel* card = bag->getRolePanel()->getRolePanelByTag(2);
    ASSERT_NE(card->getCell(0), nullptr);
    EXPECT_EQ(card->getCell(0)->getItemMakeId(), 500);
}

TEST_F(xpBeiBaoTest, EachElementCutAtEveryByteChangesNothingUnsafely) {
    stockBag(2, false);
    mercenary(7, "Archer");
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    const std::vector<DynArray<signed char>> whole = {
        records::itemElement(2, Rows{i8(1)} + stack(60, 1).rows() + Rows{i32(0)}),
        records::itemElement(3, {i8(1), i32(0)}),
        records::itemElement(10, Rows{i8(1)} + sword(70).rows()),
        records::itemElement(31, {i32(7), i8(1), i32(70)}),
        records::itemElement(32, Rows{i32(7), i8(1)} + sword(80).rows()),
    };
    for (const DynArray<signed char>& element : whole) {
        // Runs from one byte up to one byte short of the whole element, so neither an empty nor a
        // complete element is sent. Parts that were already applied stay in the role's data and
        // the later cuts build on them.
        for (int cut = 1; cut < element.length(); ++cut) {
            // Each part is an array of exactly its own length. A read past the cut is thus outside
            // the array and does not find the rest of the element behind it.
            DynArray<signed char> part(cut);
            for (int i = 0; i < cut; ++i) part[i] = element[i];
            OPERATION_GetItem message;
            fill(message, 0, {part});
            deliver(message);
        }
    }
    EXPECT_NE(manager()->getLayer("xpBeiBao"), nullptr);
}

// A dismissal's success removes the mercenary whose card asked for it, not the page shown;
// without such a card nothing goes.
TEST_F(xpBeiBaoTest, ADismissalRemovesTheMercenaryWhoseCardSentIt) {
    mercenary(7, "Archer");
    mercenary(8, "Mage");
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    bag->onTagChangeScrollLayer(2);  // the archer's page shows
    // Result 1 with operation 4 is the success of a dismissal. The message as filled here names no
    // mercenary, so the one to remove has to come from the cards.
    MERCENARY_MercenaryOperResult done;
    done.setResult(1);
    done.setOperation(4);
    done.setMsg(u8"已放弃");
    deliver(done);
    EXPECT_EQ(role()->getMercenaryList()->count(), 2u) << "no card asked";
    // Tag 3 is the mage's card, while page 2, the archer's, is on screen. Removing by the shown
    // page would take the wrong mercenary, which the two lookups below would reveal.
    xpRolePanel* mage = bag->getRolePanel()->getRolePanelByTag(3);
    ASSERT_NE(mage, nullptr);
    mage->setMerId(-1);  // as the card does when it sends the dismissal
    deliver(done);
    ASSERT_EQ(role()->getMercenaryList()->count(), 1u);
    EXPECT_EQ(role()->getMercenary(8), nullptr);
    EXPECT_NE(role()->getMercenary(7), nullptr);
    EXPECT_EQ(bag->getSelectedMercenaryId(), -1) << "the strip is built again from the role's page";
    EXPECT_NE(bag->getRolePanel()->getRolePanelByTag(2), nullptr);
    // Two pages are left, the role's and the archer's, so no card may remain under the tag the
    // mage's had.
    EXPECT_EQ(bag->getRolePanel()->getRolePanelByTag(3), nullptr);
}

// ---- bag space ----

TEST_F(xpBeiBaoTest, BuyingBagSpace) {
    // Half the fixture's capacity. The first item of the grid's own menu is then the lock, and
    // pressing it asks for the price.
    role()->m_nBagCapacity = 24;
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    auto* lock =
        static_cast<engine::MenuItem*>(bag->getGrid()->getOwnMenu()->getItemArray()->objectAtIndex(0));
    lock->activate();
    auto price = sent(28, 104);
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(price->as<TRADE_ReqBagBankPrice>()->getBagType(), 0);

    TRADE_PriceResult offer;
    offer.setSuccess(1);
    offer.setDesc(u8"花费");
    deliver(offer);
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getShowType(), 3 | 0x10000);
    // Takes the question away by hand. The answers are then passed to the bag's callback directly,
    // without a press on the box.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();

    // Of the three answers tried, 2 alone buys. After 3 and 4 no request may go out, so the
    // purchase below is sure to come from the 2.
    for (int answer : {3, 4}) bag->rPLAYER_ReqBagBankSize(answer);
    EXPECT_TRUE(nothingSent(21, 111));
    bag->rPLAYER_ReqBagBankSize(2);
    auto size = sent(21, 111);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->as<PLAYER_ReqBagBankSize>()->getBagType(), 0);
}

// ---- picture ----

// The frame's four ornaments, the two above the role strip and the two hanging
// from its top edge above the grid, all stay on the frame.
TEST_F(xpBeiBaoTest, TheFramesOrnamentsStayOnTheFrame) {
    xpBeiBao* bag = open();
    ASSERT_NE(bag, nullptr);
    // The four ornaments share one image, so they are found by comparing texture pointers. The
    // lookup comes after the bag is open and must not give null, or sprites without a texture
    // could match.
    engine::Texture* ornament = engine::Textures::getInstance().textureForKey(xpBeiBao::kOrnamentImage);
    ASSERT_NE(ornament, nullptr);
    engine::NineSliceSprite* frame = nullptr;
    std::vector<engine::Sprite*> ornaments;
    // A list of nodes still to visit, starting with the bag, takes the place of recursion. Each
    // node taken off adds its children, so the search reaches sprites at any depth.
    std::vector<engine::Node*> pending{bag};
    while (!pending.empty()) {
        engine::Node* at = pending.back();
        pending.pop_back();
        if (auto* slices = dynamic_cast<engine::NineSliceSprite*>(at)) frame = slices;
        auto* sprite = dynamic_cast<engine::Sprite*>(at);
        if (sprite != nullptr && sprite->getTexture() == ornament) ornaments.push_back(sprite);
        for (engine::Node* child : at->getChildren()) pending.push_back(child);
    }
    ASSERT_NE(frame, nullptr);
    // Checked before the loop, which would pass without looking at anything if no ornament had
    // been found.
    ASSERT_EQ(ornaments.size(), 4u);
    // Both boxes are taken in world space, because the frame and the ornaments need not have the
    // same parent.
    const engine::Rect onFrame = scenesupport::worldBox(frame);
    for (engine::Sprite* piece : ornaments) {
        const engine::Rect box = scenesupport::worldBox(piece);
        EXPECT_TRUE(scenesupport::boxInside(box, onFrame))
            << "ornament at x " << box.origin.x << " spans y " << box.origin.y << " to "
            << box.origin.y + box.size.height << "; the frame ends at "
            << onFrame.origin.y + onFrame.size.height;
    }
}

TEST_F(xpBeiBaoTest, PictureOfTheBagWithAnEquipmentPopup) {
    std::vector<TOVRA::GameItem*> items;
    // 29 stacks with counts from 1 to 4: i = 1 gives 2, i = 3 gives 4, i = 4 gives 1. The sword
    // follows as the thirtieth item, which is cell 29 below.
    for (int i = 1; i <= 29; ++i) items.push_back(item(stack(i, i % 4 + 1)));
    items.push_back(equipment(sword(100)));
    fillBag(items);
    role()->m_nBagCapacity = 48;
    mercenary(7, "Archer");
    mercenary(8, "Mage");
    for (int width : {960, 1136}) {
        SCOPED_TRACE(width);
        // The frame, the design resolution and the stored window size change together and before
        // the bag opens, so that the screen is laid out for the width under test.
        engine::Surface::getInstance()->setFrameSize(width, 640);
        engine::Surface::getInstance()->setDesignResolutionSize(width, 640);
        qorUtil::setWinSize(engine::Size(width, 640));
        xpBeiBao* bag = open();
        ASSERT_NE(bag, nullptr);
        deliverDownloads();
        bag->chaKanItem(bagCell(bag, 29));
        EXPECT_EQ(buttonCaptions(bag), (std::vector<std::string>{"装备", "出售", "展示"}));
        // One second lets movement on the screen settle before the picture is taken.
        frames(60);
        shoot("bag-" + std::to_string(width));
        manager()->popLayerAtOnce("xpBeiBao", false);
    }
    // The surface and the window size are shared by the whole process, so the 960 by 640 size is
    // put back for the tests that run afterwards.
    engine::Surface::getInstance()->setFrameSize(960, 640);
    engine::Surface::getInstance()->setDesignResolutionSize(960, 640);
    qorUtil::setWinSize(engine::Size(960, 640));
}

}  // namespace
}  // namespace rolecardtest
