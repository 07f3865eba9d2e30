/*
 * Shows the worn equipment of one owner at a time, the role or a mercenary, and hands the selected
 * piece to the tab in front. Entering builds one scroll page per owner; settling on a page runs
 * onRolePageChange, which fills the grid and selects cell 0. A selection, from there or from a
 * touch, ends in onEquipmentSelect, which calls the handler registered for the current tab with
 * the make id and the owner id. Those two ids are the state the methods share. An item message is
 * applied to the model first, then the selected cell is redrawn from it and the tab's handler
 * called again.
 */
#include "ui/zhuangbei/JEquipmentLefPanel.h"

#include <string>

#include "OPERATION.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Equipment.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpGeZiLayerFactor.h"
#include "ui/yongbing/xpYongBingDes.h"
#include "ui/zhuangbei/JComPose.h"
#include "ui/zhuangbei/xpZhuangBei.h"
#include "ui/zhuangbei/xpZhuangBeiDes.h"

namespace {

constexpr int kMainOperation = 20;
constexpr int kSubGetItem = 52;
constexpr signed char kFromBattle = 1;
// On this tab SegmentHandler still applies and consumes the item message, but redraws no cell and
// calls no tab handler.
constexpr int kRefineTab = 2;
constexpr int kInlayTab = 4;
constexpr int kSelectionZ = 1000;
// A tutorial step that waits for the owner page to change.
constexpr int kPageDragFlag = 4;

const engine::Color3 kMoneyColour(51, 12, 6);
const char* const kGoldIcon = "ui/n_gongyong/gold_icon.png";
const char* const kDiamondIcon = "ui/n_gongyong/diamond_icon.png";
constexpr float kMoneyBarLength = 245;

}  // namespace

// Null when init fails. The destructor then releases whatever init had already retained, so init
// may return false at any step. The panel returned is autoreleased: the caller must add it to a
// parent or retain it.
JEquipmentLefPanel* JEquipmentLefPanel::create() {
    JEquipmentLefPanel* panel = new JEquipmentLefPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

JEquipmentLefPanel::~JEquipmentLefPanel() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // Any of these may still be null: m_pCards is made on the first entering, the others in init,
    // which can stop early, and the selection frame's image may be missing.
    for (engine::Object* held : {static_cast<engine::Object*>(m_pCards), static_cast<engine::Object*>(m_pSelectionFrame),
                                 static_cast<engine::Object*>(m_pMenu), static_cast<engine::Object*>(m_pSelHandlers),
                                 static_cast<engine::Object*>(m_pCleanHandlers)}) {
        if (held != nullptr) held->release();
    }
}

bool JEquipmentLefPanel::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    // The menu and the two handler lists are made before the first step that can fail, and
    // retained because no parent node holds them.
    m_pMenu = qorUiVirtualMenu::create();
    m_pMenu->retain();
    m_pSelHandlers = engine::Array::create();
    m_pSelHandlers->retain();
    m_pCleanHandlers = engine::Array::create();
    m_pCleanHandlers->retain();

    engine::Sprite* background = engine::Sprite::create(kBackground);
    if (background == nullptr) return false;
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(engine::Point(0, 0));
    addChild(background);
    const engine::Size size = background->getContentSize();
    setContentSize(size);

    engine::Sprite* inner = engine::Sprite::create(kInnerPanel);
    if (inner == nullptr) return false;
    inner->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(inner);

    // addMoneyBar and the grid below hang on this frame, so it has to exist before either is made.
    m_pEquipmentFrame = engine::Sprite::create(kEquipmentFrame);
    if (m_pEquipmentFrame == nullptr) return false;
    m_pEquipmentFrame->setAnchorPoint(engine::Point(0, 0));
    m_pEquipmentFrame->setPosition(engine::Point(0, 0));
    inner->addChild(m_pEquipmentFrame);
    const engine::Size frame = m_pEquipmentFrame->getContentSize();

    m_pGoldLabel = addMoneyBar(8, kGoldIcon);
    m_pDiamondLabel = addMoneyBar(46, kDiamondIcon);
    // update writes to both labels without checking them, so a missing one fails the whole init.
    if (m_pGoldLabel == nullptr || m_pDiamondLabel == nullptr) return false;

    m_pGrid = xpGeZiLayerFactor::createGameItemPackages(kColumns, kRows, 0, static_cast<int>(frame.width) - 10, 28,
                                                        9);
    m_pGrid->setPosition(engine::Point(21, 82));
    m_pEquipmentFrame->addChild(m_pGrid);

    // Retained because it is taken off one cell and put on another, and between the two no parent
    // holds it. A missing image is tolerated: the panel then works without a frame.
    m_pSelectionFrame = engine::Sprite::create(kSelectionFrame);
    if (m_pSelectionFrame != nullptr) m_pSelectionFrame->retain();
    return true;
}

// Null when the bar or its label can't be made; a missing icon only leaves the picture out. The
// label is anchored at its left edge, so a longer amount grows to the right from x 16, while the
// icon sits left of the bar at x -20. The text stays empty until update writes the amount.
engine::TtfLabel* JEquipmentLefPanel::addMoneyBar(float y, const char* icon) {
    qorScale2Sprite* bar = qorScale2Sprite::create(kMoneyBar, qorScale2Sprite::kHorizontal);
    if (bar == nullptr) return nullptr;
    bar->setLength(kMoneyBarLength);
    bar->setAnchorPoint(engine::Point(0, 0));
    bar->setPosition(engine::Point(74, y));
    m_pEquipmentFrame->addChild(bar);
    const float middle = bar->getContentSize().height / 2;
    engine::TtfLabel* label = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 20);
    if (label == nullptr) return nullptr;
    label->setColor(kMoneyColour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(16, middle));
    bar->addChild(label);
    if (engine::Sprite* picture = engine::Sprite::create(icon)) {
        picture->setPosition(engine::Point(-20, middle));
        bar->addChild(picture);
    }
    return label;
}

void JEquipmentLefPanel::onEnter() {
    createRoleScrollLayer(m_pEquipmentFrame);
    // Registered for main type 20 with sub type 0; SegmentHandler picks out sub type 52 itself.
    // onExit takes the registration back, so each entering registers anew.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&JEquipmentLefPanel::SegmentHandler), this, kMainOperation, 0);
    scheduleUpdate();
    qorUiTouchLayer::onEnter();
}

void JEquipmentLefPanel::onExit() {
    unscheduleUpdate();
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiTouchLayer::onExit();
}

// The amounts are polled, not pushed: whatever changes the role's money needs no call to this
// panel. The cached values keep the labels from being set again on frames where nothing changed.
void JEquipmentLefPanel::update(float /*dt*/) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (role->m_nGold != m_lCachedGold) {
        m_lCachedGold = role->m_nGold;
        m_pGoldLabel->setString(std::to_string(role->m_nGold).c_str());
    }
    if (role->m_nDiamond != m_lCachedDiamond) {
        m_lCachedDiamond = role->m_nDiamond;
        m_pDiamondLabel->setString(std::to_string(role->m_nDiamond).c_str());
    }
}

// ---- touches ----

bool JEquipmentLefPanel::touchBegan(engine::Touch* touch) {
    // The menu finds the pressed cell, but the touch is claimed whether or not it finds one.
    m_pMenu->touchBegan(touch);
    return true;
}

void JEquipmentLefPanel::touchEnded(engine::Touch* touch) {
    // The pressed item is read before the menu is told that the touch has ended. An item that
    // belongs to no cell selects nothing, and the menu gets its touchEnded either way.
    if (engine::MenuItem* pressed = m_pMenu->getSelectedItem()) {
        if (xpBeiBaoGeDes* cell = xpBeiBaoGeDes::getGeZiOf(pressed)) onEquipmentSelect(cell);
    }
    m_pMenu->touchEnded(touch);
}

void JEquipmentLefPanel::touchCancelled(engine::Touch* touch) {
    m_pMenu->touchCancelled(touch);
}

// ---- the tab contract ----

void JEquipmentLefPanel::registerEquipmentSelectFunc(engine::Object* target, SEL_EquipmentSelFunc func,
                                                     int tabIndex) {
    // The first handler of a tab stays: a second registration for the same index is dropped
    // silently, as is one with a null target or function.
    if (target == nullptr || func == nullptr || FuncHasRegisted(tabIndex, false)) return;
    EquipmentSelHandler* handler = EquipmentSelHandler::create();
    handler->initWithTarget(target, func, tabIndex);
    m_pSelHandlers->addObject(handler);
}

void JEquipmentLefPanel::registerPanelCleanFunc(engine::Object* target, SEL_PanelCleanFunc func, int tabIndex) {
    if (target == nullptr || func == nullptr || FuncHasRegisted(tabIndex, true)) return;
    EquipmentCleanHandler* handler = EquipmentCleanHandler::create();
    handler->initWithTarget(target, func, tabIndex);
    m_pCleanHandlers->addObject(handler);
}

// The two lists are searched apart, so a tab can have one selection handler and one clean handler.
bool JEquipmentLefPanel::FuncHasRegisted(int tabIndex, bool clean) const {
    if (clean) {
        for (engine::Object* object : *m_pCleanHandlers) {
            if (static_cast<EquipmentCleanHandler*>(object)->getIndex() == tabIndex) return true;
        }
        return false;
    }
    for (engine::Object* object : *m_pSelHandlers) {
        if (static_cast<EquipmentSelHandler*>(object)->getIndex() == tabIndex) return true;
    }
    return false;
}

// A tab with no handler is passed over silently. The loop can stop at the first match because
// registering allows one handler per tab.
void JEquipmentLefPanel::excuteRequestFuncCall(int tabIndex, int makeId, int ownerId) {
    for (engine::Object* object : *m_pSelHandlers) {
        auto* handler = static_cast<EquipmentSelHandler*>(object);
        if (handler->getIndex() != tabIndex) continue;
        handler->excute(makeId, ownerId);
        return;
    }
}

void JEquipmentLefPanel::excutePanelClean(int tabIndex) {
    for (engine::Object* object : *m_pCleanHandlers) {
        auto* handler = static_cast<EquipmentCleanHandler*>(object);
        if (handler->getIndex() != tabIndex) continue;
        handler->excute();
        return;
    }
}

// With no main panel set the answer is -1, which the two handler calls look up like any other
// index.
int JEquipmentLefPanel::currentTab() const {
    return m_pMainPanel != nullptr ? m_pMainPanel->getCurTabIndex() : -1;
}

// ---- owner pages ----

void JEquipmentLefPanel::createRoleScrollLayer(engine::Node* equipmentFrame) {
    if (equipmentFrame == nullptr) return;
    // Built once per entering: what an earlier entering built goes.
    for (engine::Node* old : {static_cast<engine::Node*>(m_pScroll), static_cast<engine::Node*>(m_pLeftArrow),
                              static_cast<engine::Node*>(m_pRightArrow)}) {
        if (old != nullptr) old->removeFromParentAndCleanup(true);
    }
    m_pScroll = nullptr;
    m_pLeftArrow = nullptr;
    m_pRightArrow = nullptr;
    if (m_pCards != nullptr) m_pCards->release();

    qorUiScrollLayer* scroll = qorUiScrollLayer::create();
    scroll->setPosition(engine::Point(0, 0));
    scroll->setTouchEnabled(true, false);
    scroll->setScrollType(1);
    scroll->setMagnetOperate(this, &JEquipmentLefPanel::onRolePageChange, true);

    // Page 0 is the role and page i the mercenary at i - 1: three mercenaries give four pages,
    // tagged 0 to 3. The count is taken once here, so a later change of the mercenary list shows
    // only after the next entering.
    m_nPageCount = static_cast<int>(TOVRA::Role::shareRole()->getMercenaryList()->count()) + 1;
    m_pCards = engine::Array::createWithCapacity(static_cast<unsigned int>(m_nPageCount));
    m_pCards->retain();
    engine::Size page;
    for (int i = 0; i < m_nPageCount; ++i) {
        engine::Layer* layer = engine::Layer::create();
        xpZhuangBeiDes* card = xpZhuangBeiDes::create();
        card->initComponent();
        card->setPosition(engine::Point(0, 0));
        layer->addChild(card);
        m_pCards->addObject(card);
        page = engine::Size(card->getContentSize().width, card->getContentSize().height + 5);
        layer->setContentSize(page);
        // Pages stand side by side, one card width apart: with a width of 300 they would start at
        // 0, 300 and 600. The tag is also the card's index in m_pCards, which onRolePageChange
        // relies on.
        layer->setPosition(engine::Point(i * page.width, 0));
        layer->setTag(i);
        scroll->addChild(layer);
    }
    scroll->setClipPosition(engine::Point(0, 0));
    scroll->setClipContentSize(page);
    const engine::Size frame = equipmentFrame->getContentSize();
    scroll->setPosition(engine::Point(-15, frame.height - 31));
    equipmentFrame->addChild(scroll);
    m_pScroll = scroll;

    // The arrows must exist before autoCalContentSize below, since the page it reports makes
    // onRolePageChange set their visibility. One image serves both sides, flipped for the left; if
    // it is missing, the pointers stay null.
    for (int side = 0; side < 2; ++side) {
        engine::Sprite* arrow = engine::Sprite::create(kArrowImage);
        if (arrow == nullptr) continue;
        arrow->setFlipX(side == 0);
        arrow->setScale(0.8f);
        arrow->setAnchorPoint(engine::Point(0, 0));
        arrow->setPosition(engine::Point(side == 0 ? 45 : 230, frame.height + 68));
        equipmentFrame->addChild(arrow, -1);
        (side == 0 ? m_pLeftArrow : m_pRightArrow) = arrow;
    }
    // Aligned to its first page, it reports page 0: the role's page is shown.
    scroll->autoCalContentSize();
}

void JEquipmentLefPanel::onRolePageChange(int pageTag) {
    if (pageTag < 0 || m_pCards == nullptr || pageTag >= static_cast<int>(m_pCards->count())) return;
    auto* card = static_cast<xpZhuangBeiDes*>(m_pCards->objectAtIndex(static_cast<unsigned int>(pageTag)));
    TOVRA::Role* role = TOVRA::Role::shareRole();
    engine::Dictionary* equipments = nullptr;
    if (pageTag == 0) {
        // -1 stands for the role wherever an owner id is passed; shownEquipments reads it the same
        // way.
        m_nCurSelRoleOrMer = -1;
        card->setInfo(-1, role->m_strName.cstr());
        equipments = role->m_pEquipments;
    } else {
        engine::Array* mercenaries = role->getMercenaryList();
        // The mercenaries the pages were built for may have gone since.
        if (pageTag - 1 >= static_cast<int>(mercenaries->count())) return;
        // Page 2 is mercenary 1 in the list but card 2 in m_pCards, as the role has a card and no
        // entry in the list.
        auto* mercenary = static_cast<xpYongBingDes*>(mercenaries->objectAtIndex(static_cast<unsigned int>(pageTag - 1)));
        m_nCurSelRoleOrMer = mercenary->id;
        card->setInfo(mercenary->iconId, mercenary->name);
        equipments = mercenary->getEquipments();
    }
    // Of four pages, page 0 hides the left arrow and page 3 the right one. With no mercenaries
    // there is one page and both are hidden.
    if (m_pLeftArrow != nullptr) m_pLeftArrow->setVisible(pageTag > 0);
    if (m_pRightArrow != nullptr) m_pRightArrow->setVisible(pageTag < m_nPageCount - 1);
    // The owner id is set by now and the grid is filled before the selection: selectByPos looks at
    // the cell's state, and the tab's handler is given the owner id.
    paddingEquipment(equipments);
    selectByPos(0);
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    if (guide->isGuideing() && guide->getDragFlag() == kPageDragFlag) guide->guideStepNext();
}

// ---- the grid ----

xpBeiBaoGeDes* JEquipmentLefPanel::getCell(int tag) const {
    // Null for a tag outside the grid or a child that is no cell, so callers have to check the
    // result.
    if (m_pGrid == nullptr || tag < 0 || tag >= kColumns * kRows) return nullptr;
    return dynamic_cast<xpBeiBaoGeDes*>(m_pGrid->getChildByTag(tag));
}

void JEquipmentLefPanel::paddingEquipment(engine::Dictionary* equipments) {
    // Emptied first, so that a slot the new owner leaves bare doesn't keep the previous owner's
    // piece.
    for (int tag = 0; tag < kColumns * kRows; ++tag) {
        if (xpBeiBaoGeDes* cell = getCell(tag)) cell->setGeZiToNone(true);
    }
    if (equipments == nullptr || equipments->count() == 0) {
        // An owner wearing nothing ends the tutorial, since no piece is left to select.
        xpGuideManagement::sharedXpGuideManagement()->guideEnd();
        return;
    }
    for (const engine::Dictionary::Element& entry : *equipments) {
        // The worn slot names the cell; slots past the grid have none.
        xpBeiBaoGeDes* cell = getCell(entry.intKey);
        if (cell == nullptr) continue;
        // Attached the first time a cell is filled and kept from then on. This is the menu that
        // the panel's touch methods feed.
        if (cell->getqorUiVirtualMenu() == nullptr) cell->setqorUiVirtualMenu(m_pMenu);
        if (auto* equipment = dynamic_cast<TOVRA::Equipment*>(entry.object)) cell->setGeZiToOwn(equipment, true);
    }
}

// Everything of the old selection goes first: the frame, the main panel's item and the tab's
// content. A cell with no item (state other than 1) then leaves it all cleared.
void JEquipmentLefPanel::selectByPos(int cellTag) {
    if (m_pSelectionFrame != nullptr) m_pSelectionFrame->removeFromParentAndCleanup(false);
    if (m_pMainPanel != nullptr) m_pMainPanel->setcurSelectItem(nullptr);
    excutePanelClean(currentTab());
    xpBeiBaoGeDes* cell = getCell(cellTag);
    if (cell != nullptr && cell->getState() == 1) onEquipmentSelect(cell);
}

void JEquipmentLefPanel::onEquipmentSelect(xpBeiBaoGeDes* cell) {
    if (cell == nullptr) return;
    if (m_pMainPanel != nullptr) m_pMainPanel->setcurSelectItem(cell);
    m_nCurMakeId = cell->getItemMakeId();
    // Only the frame's move is skipped when the cell is already framed; the tab's handler below is
    // called again even so. The frame has to leave its old cell before it is added to the new one.
    if (m_pSelectionFrame != nullptr && m_pSelectionFrame->getParent() != cell) {
        m_pSelectionFrame->removeFromParentAndCleanup(false);
        const engine::Size size = cell->getContentSize();
        m_pSelectionFrame->setPosition(engine::Point(size.width / 2, size.height / 2));
        cell->addChild(m_pSelectionFrame, kSelectionZ);
    }
    excuteRequestFuncCall(currentTab(), m_nCurMakeId, m_nCurSelRoleOrMer);
}

// Looked up by owner id and not by page, so a shift in the mercenary list can't give another
// owner's equipment. Null when that mercenary is gone.
engine::Dictionary* JEquipmentLefPanel::shownEquipments() const {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (m_nCurSelRoleOrMer == -1) return role->m_pEquipments;
    xpYongBingDes* mercenary = role->getMercenary(m_nCurSelRoleOrMer);
    return mercenary != nullptr ? mercenary->getEquipments() : nullptr;
}

// Redraws only the cell of the selected piece. The piece is found by make id in the model, then
// its cell by the same id in the grid; if the shown owner no longer wears it, nothing is touched.
void JEquipmentLefPanel::updateEquipment() {
    engine::Dictionary* equipments = shownEquipments();
    if (equipments == nullptr) return;
    TOVRA::Equipment* record = nullptr;
    for (const engine::Dictionary::Element& entry : *equipments) {
        auto* equipment = dynamic_cast<TOVRA::Equipment*>(entry.object);
        if (equipment != nullptr && equipment->m_nMakeId == m_nCurMakeId) {
            record = equipment;
            break;
        }
    }
    if (record == nullptr) return;
    for (int tag = 0; tag < kColumns * kRows; ++tag) {
        xpBeiBaoGeDes* cell = getCell(tag);
        if (cell == nullptr || cell->getState() != 1 || cell->getItemMakeId() != m_nCurMakeId) continue;
        cell->setGeZiToNone(true);
        cell->setGeZiToOwn(record, true);
        if (m_pMainPanel != nullptr) m_pMainPanel->setcurSelectItem(cell);
        return;
    }
}

bool JEquipmentLefPanel::SegmentHandler(AbstractData* message) {
    // False passes the message on unapplied. A hidden panel must not apply it, because the compose
    // page, which hides this one, applies the item message itself.
    if (message == nullptr || !isVisible()) return false;
    if (message->getMainType() != kMainOperation || message->getSubType() != kSubGetItem) return false;
    auto* items = dynamic_cast<OPERATION_GetItem*>(message);
    // The items of a battle are the message processor's.
    if (items == nullptr || items->getFromBattle() == kFromBattle) return false;
    // Applied before any redraw, as updateEquipment reads the role's and mercenaries' records.
    JComPose::receiveOPERATION_GetItem(items);
    const int tab = currentTab();
    if (tab != kRefineTab) {
        updateEquipment();
        // Read after updateEquipment, which may have set the item anew. With nothing selected, no
        // handler is called.
        xpBeiBaoGeDes* selected = m_pMainPanel != nullptr ? m_pMainPanel->getcurSelectItem() : nullptr;
        if (selected != nullptr) excuteRequestFuncCall(tab, selected->getItemMakeId(), m_nCurSelRoleOrMer);
    }
    // The inlay tab redraws its gem bag from the same message.
    return tab != kInlayTab;
}
