/*
 * Runs the bag screen: the role strip, the grid of cells or the m_pPeiYang panel that slides in
 * for it, and a popup with the actions for a tapped item. A touch goes to the virtual menu of the
 * area it starts in; update later turns the pending entry into a popup or a dragged ghost, while a
 * second tap on it acts at once. Handlers send requests, and answers come back through
 * handleSegmentFunc, registered between onEnter and onExit. Item data lives in the shared Role,
 * and followBag refills the grid when the item sync reports a change.
 */
#include "ui/role/xpBeiBao.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "MERCENARY.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "TRADE.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/clampToInt32.h"
#include "gameunit/xpCommon.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/IQorMenuItemDelegate.h"
#include "ui/base/qorComMenuItemDelegate.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpOperLog.h"
#include "ui/chat/KChatData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/role/xpBeiBaoGe.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpBeiBaoItemAction.h"
#include "ui/role/xpBeiBaoLeftRolePanel.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/role/xpRolePanel.h"
#include "ui/role/xpRolePeiYang.h"
#include "ui/skill/xpXingYu.h"
#include "ui/yongbing/xpYongBingDes.h"
#include "ui/zhuangbei/xpZhuangBei.h"

using TOVRA::Equipment;
using TOVRA::GameItem;
using TOVRA::Role;

namespace {

constexpr int kFloating = 1;
constexpr int kConfirmBox = 3 | 0x10000;
constexpr int kOkAnswer = 2;
constexpr int kEquipmentKind = 0;
constexpr int kNoBulkKind = 1;
constexpr int kWornCell = 2;
constexpr int kBankCell = 1;
constexpr int kBagCell = 0;
constexpr int kDismissOperation = 4;
constexpr int kPutOn = 1;
constexpr int kTakeOff = 0;
constexpr int kUseAction = 1;
constexpr int kDiscardAction = 3;
constexpr int kGoldBonusAttribute = 81;
constexpr float kFrameWidth = 903;
constexpr int kStripZ = 10000;
constexpr int kControlsZ = kStripZ + 1;
constexpr float kFrameHeight = 571;
// The popup's button places.
constexpr float kMarginL = 25;
constexpr float kMarginB = 10;
constexpr float kGapX = 27;
constexpr float kGapY = 8;
// Attached as user object to the sell or discard button. The layout in chaKanItem tests whether a
// button has a user object, not what the text says.
const char* const kSellOrDiscard = "sORd";

// For requests that do not lock the popup. Using, selling and discarding go through sendAction
// instead, where a shared pending state keeps the buttons off until the action ends.
void send(AbstractData* request) {
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void floating(const std::string& text) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text, kFloating);
}

void log(int group, int code) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 4, group, code);
}

using ElementStream = xpBeiBaoItemSync::ElementStream;

// Points a member that owns a reference at another object. The new value is retained before the
// old one is released, because the old object may be what keeps the new one alive. Either may be
// null, and the same pointer changes nothing.
template <typename T>
void assign(T*& field, T* value) {
    if (field == value) return;
    if (value != nullptr) value->retain();
    if (field != nullptr) field->release();
    field = value;
}

}  // namespace

xpBeiBao* xpBeiBao::create() {
    return qorNewInitedLayer<xpBeiBao>();
}

// Resource callbacks are cancelled first, so that a load ending later does not call into a
// destroyed screen. The list holds the members this class has retained itself; m_pMain, m_pTabBar
// and the arrows belong to the node tree and must not be released here.
xpBeiBao::~xpBeiBao() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    for (engine::Object* object : std::vector<engine::Object*>{
             m_pXingYu, m_pRoleMenu, m_pCellMenu, m_pGrid, m_pRolePanel, m_pDragGhost, m_pPeiYang,
             m_pShownCells, m_pShownMercenary, m_pPendingEntry}) {
        if (object != nullptr) object->release();
    }
}

bool xpBeiBao::init() {
    if (!qorUiScreenLayer::init()) return false;
    initCommon();
    return true;
}

// The order matters. The two virtual menus must exist before the grid and the role panel, which
// are given them, and buildFrame must set m_pMain before anything is added to it. The tabs come
// after the grid: if selecting the first tab runs its handler, that handler finds the grid in the
// tree and returns at once.
void xpBeiBao::initCommon() {
    xpShareData::shareXpShareData()->setBeiBaoState(0);
    setTouchEnabled(true, true);
    m_pRoleMenu = qorUiVirtualMenu::create();
    m_pRoleMenu->retain();
    m_pCellMenu = qorUiVirtualMenu::create();
    m_pCellMenu->retain();
    m_pDragGhost = engine::Node::create();
    m_pDragGhost->retain();
    m_pDragGhost->setAnchorPoint(engine::Point(0.5f, 0.5f));
    buildFrame();

    const engine::Size window = qorUtil::getWinSize();
    m_pPeiYang = xpRolePeiYang::create();
    if (m_pPeiYang != nullptr) {
        m_pPeiYang->retain();
        // Parked hidden, one window height above the grid's place, from where moveAction slides it
        // down. It is not in the tree yet; moveAction or the first tab's handler adds it.
        m_pPeiYang->setPosition(gridHome().x, gridHome().y + window.height);
        m_pPeiYang->setVisible(false);
    }
    m_pGrid = xpBeiBaoGe::create(this, m_pCellMenu);
    if (m_pGrid != nullptr) {
        m_pGrid->retain();
        m_pGrid->setPosition(gridHome());
        m_pMain->addChild(m_pGrid);
    }
    // Made but not added. The tab handlers put it into the tree and take it out again, so the
    // reference held here is what keeps it alive in between.
    m_pXingYu = xpXingYu::create();
    if (m_pXingYu != nullptr) {
        m_pXingYu->retain();
        m_pXingYu->setPosition(15, 17);
    }
    m_pRolePanel = xpBeiBaoLeftRolePanel::create(true, this, m_pRoleMenu);
    if (m_pRolePanel != nullptr) {
        m_pRolePanel->retain();
        m_pRolePanel->setPosition(rolePanelHome());
        m_pMain->addChild(m_pRolePanel, kStripZ);
        // Selects the first card now, so that the viewer's level and job, the shown cells and the
        // mercenary id are set before an item is tapped.
        showCard(m_pRolePanel->getRolePanelByTag(1));
    }
    buildTabs();
    buildCloseButton();
}

void xpBeiBao::buildFrame() {
    engine::Node* container = engine::Node::create();
    engine::NineSliceSprite* frame = qorUtil::create9Sprite(kFrameImage);
    if (frame != nullptr) {
        frame->setPreferredSize(engine::Size(kFrameWidth, kFrameHeight));
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(8, 5);
        container->addChild(frame);
    }
    m_pMain = engine::Sprite::create(kMainImage);
    // Without its image m_pMain is still made, with a fixed size, since the steps that follow add
    // children to it and measure it without a check.
    if (m_pMain == nullptr) {
        m_pMain = engine::Sprite::create();
        m_pMain->setContentSize(engine::Size(916, 580));
    }
    m_pMain->setAnchorPoint(engine::Point(0, 0));
    m_pMain->setPosition(0, 0);
    container->addChild(m_pMain);
    const engine::Size main = m_pMain->getContentSize();
    container->setContentSize(main);
    container->setAnchorPoint(engine::Point(0.5f, 0.5f));
    container->setPosition(0, 0);
    addChild(container);
    const engine::Size window = qorUtil::getWinSize();
    // The screen's origin is the window's centre: the frame and the item popup centre on it.
    setPosition(window.width / 2, window.height / 2);

    // The page arrows flank the role strip, pointing outwards.
    m_pArrowNode = engine::Node::create();
    m_pMain->addChild(m_pArrowNode, 100000);
    const float arrowY = 300;
    if (engine::Sprite* left = engine::Sprite::create(kArrowImage)) {
        left->setScaleX(-1);
        left->setAnchorPoint(engine::Point(0, 0.5f));
        left->setPosition(45, arrowY);
        m_pArrowNode->addChild(left);
        m_pLeftArrow = left;
    }
    if (engine::Sprite* right = engine::Sprite::create(kArrowImage)) {
        right->setAnchorPoint(engine::Point(0, 0.5f));
        right->setPosition(340, arrowY);
        m_pArrowNode->addChild(right);
        m_pRightArrow = right;
    }
    // Ornaments: two above the role strip, ending at the frame's top edge under the tab page's band,
    // two hanging from that edge above the grid; none reaches past the frame.
    m_pDecoration = engine::Node::create();
    if (frame != nullptr) frame->addChild(m_pDecoration);
    const float top = kFrameHeight;
    const struct {
        float x;
        bool strip;
    } ornaments[] = {{60, true}, {290, true}, {440, false}, {800, false}};
    for (const auto& at : ornaments) {
        engine::Sprite* ornament = engine::Sprite::create(kOrnamentImage);
        if (ornament == nullptr || frame == nullptr) continue;
        ornament->setAnchorPoint(engine::Point(0.5f, at.strip ? 0 : 1));
        // For an ornament 40 high, one above the strip is placed at 531 and reaches up to 571; one
        // above the grid has its upper edge at 571.
        ornament->setPosition(at.x, at.strip ? top - ornament->getContentSize().height : top);
        (at.strip ? m_pDecoration : static_cast<engine::Node*>(frame))->addChild(ornament);
    }
}

void xpBeiBao::buildTabs() {
    m_pTabBar = CQTabControl::create();
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    const struct {
        const char* caption;
        void (xpBeiBao::*handler)(engine::Object*);
    } tabs[] = {{"人物", &xpBeiBao::onClickDown_BeiBaoBT}, {"星域", &xpBeiBao::onClickDown_XingYuBT}};
    int tag = 0;
    engine::MenuItem* first = nullptr;
    for (const auto& tab : tabs) {
        engine::MenuItemSprite* item =
            CQCommonClass::createMenuItemByFnt(kTabImage, kTabSelectedImage, qorUtil::atu_rtBuf(tab.caption),
                                               kTabFont, engine::ObjectCallback(this, tab.handler), nullptr);
        if (item == nullptr) {
            // The tag moves on even when a button cannot be made, so the other tab keeps the tag
            // that kBeiBaoTab and kXingYuTab are compared with.
            ++tag;
            continue;
        }
        item->setTag(tag);
        item->setAnchorPoint(engine::Point(0, 0));
        m_pTabBar->addChild(item);
        if (tag == kBeiBaoTab) first = item;
        // As long as the guide reports the star menu as not available, the tab carries a touch tip
        // with the guide's text for it.
        if (tag == kXingYuTab && !guide->getMenuItemState(kStarMenu)) {
            KTOVRA::TouchTipsArea::addTips(item, guide->getMenuItemTisp(kStarMenu));
        }
        ++tag;
    }
    if (first != nullptr) {
        // Opening the screen makes no click sound.
        setQorMenuItemDelegate(first, nullptr);
        m_pTabBar->setSelected(first);
        setQorMenuItemDelegate(first, qorComMenuItemDelegate::sharedComMenuItemDelegate());
    }
    m_pTabBar->autoAlignItemsHorizontallyWithPadding(0);
    m_pTabBar->setPosition(engine::Point(20, m_pMain->getContentSize().height - 67));
    // Over the role strip, whose cards reach up to the tabs.
    m_pMain->addChild(m_pTabBar, kControlsZ);
}

void xpBeiBao::buildCloseButton() {
    engine::MenuItemSprite* close =
        CQCommonClass::createMenuItemForButton(kCloseImage, kCloseImage, nullptr, nullptr,
                                               engine::ObjectCallback(this, &xpBeiBao::onClose), false, 0);
    if (close == nullptr) return;
    const engine::Size size = close->getContentSize();
    // The touch area is twice the picture in each direction: a 40 by 40 picture answers within 80
    // by 80.
    qorUtil::setMenuItemClickSize(close, engine::Size(size.width * 2, size.height * 2));
    close->setAnchorPoint(engine::Point(1, 1));
    const engine::Size main = m_pMain->getContentSize();
    close->setPosition(main.width - 4, main.height - 4);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(close);
    m_pMain->addChild(menu, kControlsZ);
}

// ---- entry points ----

void xpBeiBao::openXingYu() {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->pushLayerAtOnce(kName, 0, true);
    // The screen is looked up by name after the push. If it is missing or of another type the cast
    // gives null and no tab is selected.
    auto* bag = dynamic_cast<xpBeiBao*>(manager->getLayer(kName));
    if (bag != nullptr && bag->m_pTabBar != nullptr) bag->m_pTabBar->setSelected(kXingYuTab);
}

void xpBeiBao::openPeiYang() {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->pushLayerAtOnce(kName, 0, true);
    if (auto* bag = dynamic_cast<xpBeiBao*>(manager->getLayer(kName))) bag->moveAction(false);
    // Set after the push, because a screen made by it writes 0 in initCommon and would wipe a 1
    // set earlier.
    xpShareData::shareXpShareData()->setBeiBaoState(1);
}

void xpBeiBao::requesArrange(int bankMode) {
    auto* request = new PLAYER_ItemArrange();
    request->setBankMode(bankMode);
    send(request);
}

int xpBeiBao::getSelectedTab() const {
    engine::MenuItem* tab = m_pTabBar != nullptr ? m_pTabBar->getSelectedItem() : nullptr;
    // -1 stands for no tab bar or no selected tab.
    return tab != nullptr ? tab->getTag() : -1;
}

engine::Node* xpBeiBao::getPopup() const {
    return getChildByTag(kPopupTag);
}

// ---- tabs and slides ----

void xpBeiBao::onClickDown_BeiBaoBT(engine::Object* sender) {
    (void)sender;
    // The grid's parent tells which tab is on show, so a grid in the tree means there is nothing
    // to switch. moveAction slides the grid out of sight without removing it, and that does not
    // count as leaving the tab.
    if (m_pGrid == nullptr || m_pGrid->getParent() != nullptr) return;
    if (m_pXingYu != nullptr && m_pXingYu->getParent() != nullptr)
        m_pXingYu->removeFromParentAndCleanup(false);
    if (m_pArrowNode != nullptr) m_pArrowNode->setVisible(true);
    if (m_pRolePanel != nullptr) m_pRolePanel->setPosition(rolePanelHome());
    if (m_pGrid->getScrollLayer() != nullptr) m_pGrid->getScrollLayer()->autoCalContentSize();
    m_pMain->addChild(m_pGrid);
    if (m_pPeiYang != nullptr && m_pPeiYang->getParent() == nullptr) m_pMain->addChild(m_pPeiYang);
}

void xpBeiBao::onClickDown_XingYuBT(engine::Object* sender) {
    (void)sender;
    if (m_pXingYu == nullptr || m_pXingYu->getParent() != nullptr) return;
    // The popup acts on a cell of the grid or the strip, and both are about to leave the window.
    removePopup();
    if (m_pRolePanel != nullptr) {
        // The role strip is moved up by one window height and stays in the tree;
        // onClickDown_BeiBaoBT puts it back at its home.
        m_pRolePanel->setPosition(rolePanelHome().x, rolePanelHome().y + qorUtil::getWinSize().height);
    }
    if (m_pGrid != nullptr && m_pGrid->getParent() != nullptr) m_pGrid->removeFromParentAndCleanup(false);
    if (m_pPeiYang != nullptr && m_pPeiYang->getParent() != nullptr)
        m_pPeiYang->removeFromParentAndCleanup(false);
    if (m_pArrowNode != nullptr) m_pArrowNode->setVisible(false);
    m_pMain->addChild(m_pXingYu);
}

// Slides the grid and m_pPeiYang past each other. The one that leaves takes 0.3 seconds; the one
// that comes waits 0.2 and then moves for 0.5, so it arrives at 0.7. The tab bar is switched off
// first, and moveActionDone, called at the end of the outgoing slide, switches it on again.
void xpBeiBao::moveAction(bool showBag) {
    m_bBagShown = showBag;
    if (m_pTabBar != nullptr) m_pTabBar->setEnabled(false);
    // Slides still running are stopped, or an earlier one would go on pulling the node towards its
    // old target.
    if (m_pGrid != nullptr) m_pGrid->stopAllActions();
    if (m_pPeiYang != nullptr) m_pPeiYang->stopAllActions();
    const engine::Point away(gridHome().x, gridHome().y + qorUtil::getWinSize().height);
    auto incoming = [] {
        return engine::Sequence::create(
            engine::Delay::create(0.2f),
            engine::EaseExponentialOut::create(engine::MoveTo::create(0.5f, gridHome())));
    };
    auto outgoing = [this, away] {
        return engine::Sequence::create(
            engine::EaseExponentialOut::create(engine::MoveTo::create(0.3f, away)),
            engine::Call::create(this, &xpBeiBao::moveActionDone));
    };
    if (showBag) {
        if (m_pGrid != nullptr) m_pGrid->runAction(incoming());
        if (m_pPeiYang != nullptr) m_pPeiYang->runAction(outgoing());
        return;
    }
    if (m_pGrid != nullptr) m_pGrid->runAction(outgoing());
    if (m_pPeiYang == nullptr) return;
    // The panel is outside the tree before it is first shown, and again after the star tab has
    // removed it.
    if (m_pPeiYang->getParent() == nullptr) m_pMain->addChild(m_pPeiYang);
    if (!m_pPeiYang->isVisible()) m_pPeiYang->setVisible(true);
    m_pPeiYang->runAction(incoming());
    // Filled for the mercenary on show, or with -1 when the card is the role's own.
    m_pPeiYang->initMerPeiYangData(m_nSelectedMerId);
}

void xpBeiBao::moveActionDone() {
    if (m_pTabBar != nullptr) m_pTabBar->setEnabled(true);
}

void xpBeiBao::onTagChangeScrollLayer(int tag) {
    // Tags -1 and 0 are skipped, and so is a tag without a card; the earlier selection then stays
    // as it was.
    if (tag == -1 || tag == 0 || m_pRolePanel == nullptr) return;
    xpRolePanel* card = m_pRolePanel->getRolePanelByTag(tag);
    if (card == nullptr) return;
    showCard(card);
    if (!m_bBagShown && m_pPeiYang != nullptr) m_pPeiYang->initMerPeiYangData(m_nSelectedMerId);
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // The guide's step for dragging to a mercenary page counts as done when a card with a
    // mercenary comes up, not when the drag starts.
    if (m_pShownMercenary != nullptr && guide->getDragFlag() == kMercenaryPageDragFlag)
        guide->guideStepNext();
}

// Makes the card's owner the one that item actions apply to: its mercenary, or the role when the
// card has none or is null. m_pShownMercenary then decides which requests are sent, the level and
// job go to the item popup, and m_pShownCells are the equipment cells that syncShownCells keeps in
// step.
void xpBeiBao::showCard(xpRolePanel* card) {
    const int index = card != nullptr ? card->getIndex() : 0;
    engine::Array* mercenaries = Role::shareRole()->getMercenaryList();
    const int count = mercenaries != nullptr ? static_cast<int>(mercenaries->count()) : 0;
    if (m_pLeftArrow != nullptr) m_pLeftArrow->setVisible(index > 0);
    // With two mercenaries, index 0 shows the right arrow alone, index 1 shows both, and index 2
    // the left alone.
    if (m_pRightArrow != nullptr) m_pRightArrow->setVisible(count > index);
    xpYongBingDes* mercenary =
        card != nullptr && card->getYongBing() != nullptr ? card->getYongBing() : nullptr;
    assign(m_pShownMercenary, mercenary);
    Role* role = Role::shareRole();
    m_nViewerLevel = mercenary != nullptr ? mercenary->level : role->getLevel();
    m_nViewerJob = mercenary != nullptr ? mercenary->job : role->m_nJob;
    assign(m_pShownCells, card != nullptr ? card->getEquipmentsDictionnary() : nullptr);
    m_nSelectedMerId = mercenary != nullptr ? mercenary->id : -1;
}

void xpBeiBao::onCallBackSetYongBing(engine::Object* sender) {
    (void)sender;
    if (m_pRolePanel == nullptr || m_pRolePanel->getScrollLayer() == nullptr) return;
    m_pRolePanel->getScrollLayer()->scrollToPage(xpShareData::shareXpShareData()->getMerScrollTag());
}

void xpBeiBao::onClose(engine::Object* sender) {
    (void)sender;
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}

// ---- the frame ----

void xpBeiBao::onEnter() {
    qorUiScreenLayer::onEnter();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // The same main types are listed in onExit. One added here has to be added there as well, or
    // the connection would keep a handler of a screen that has left.
    for (int main : {21, 20, 28, 60, static_cast<int>(qorErrProtocol::kMainType)}) {
        net->registerHandleSegment(handlesegment_selector(&xpBeiBao::handleSegmentFunc), this, main, 0);
    }
    // Takes in what changed in the bag while the screen was not shown, without waiting for the
    // first update.
    followBag();
}

void xpBeiBao::onExit() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    for (int main : {21, 20, 28, 60, static_cast<int>(qorErrProtocol::kMainType)}) {
        net->unRegisterHandleSegment(handlesegment_selector(&xpBeiBao::handleSegmentFunc), this, main);
    }
    // Neither a waiting tap nor a finger held down may carry over to the next time the screen is
    // entered.
    setPendingEntry(nullptr);
    m_bTouching = false;
    qorUiScreenLayer::onExit();
    Role::shareRole()->setAllShineMakeIdToNull();
}

// The entry is retained, because a refill of the grid can drop it while the tap is still waiting.
void xpBeiBao::setPendingEntry(engine::MenuItem* entry) {
    assign(m_pPendingEntry, entry);
}

// Decides once a frame what becomes of the pending entry. Movement drops it, a running guide opens
// it at once, kTapMillis after the touch began it opens if the finger is up, and at kDragMillis
// with the finger still down it becomes the ghost. The wait leaves time for a second tap, which
// touchBegan deals with.
void xpBeiBao::update(float dt) {
    (void)dt;
    // Comes first: a change in the bag drops the pending entry, so the steps below do not open a
    // cell whose item has just been exchanged.
    followBag();
    Role* role = Role::shareRole();
    // Read again on each frame, as the level can rise while the same card stays on show.
    m_nViewerLevel = m_pShownMercenary != nullptr ? m_pShownMercenary->level : role->getLevel();
    m_nViewerJob = m_pShownMercenary != nullptr ? m_pShownMercenary->job : role->m_nJob;
    // The role's item action out ended (its answer, or its time-out): the popup's buttons come back.
    const bool locked = isActionPending();
    if (locked != m_bActionLocked) {
        m_bActionLocked = locked;
        setPopupButtonsEnabled(!locked);
    }
    if (m_bMoved) {
        setPendingEntry(nullptr);
        return;
    }
    if (xpGuideManagement::sharedXpGuideManagement()->isGuideing() && m_pPendingEntry != nullptr) {
        engine::MenuItem* entry = m_pPendingEntry;
        // setPendingEntry gives up the member's reference, so this one keeps the entry alive until
        // the popup has been built.
        entry->retain();
        setPendingEntry(nullptr);
        onClickDown_Item(entry);
        entry->release();
        return;
    }
    m_dElapsed = qorUtil::getCurrentTime() - m_dLastTapTime;
    // The time runs from touchBegan and not from the release, so after a slow press the popup
    // opens as soon as the finger lifts, unless the drag has begun by then.
    if (m_dElapsed >= kTapMillis && m_pPendingEntry != nullptr && !m_bTouching) {
        engine::MenuItem* entry = m_pPendingEntry;
        entry->retain();
        setPendingEntry(nullptr);
        onClickDown_Item(entry);
        entry->release();
        return;
    }
    if (m_dElapsed >= kDragMillis && m_bTouching && m_pPendingEntry != nullptr) {
        m_bDragging = true;
        // One ghost node serves all drags, so the last animation and picture have to go before the
        // new copy is added.
        m_pDragGhost->stopAllActions();
        m_pDragGhost->removeAllChildrenWithCleanup(true);
        auto* entry = dynamic_cast<engine::MenuItemSprite*>(m_pPendingEntry);
        auto* picture = entry != nullptr ? dynamic_cast<engine::Sprite*>(entry->getNormalImage()) : nullptr;
        if (engine::Sprite* copy =
                picture != nullptr ? qorUtil::createSpriteWithSpriteTexture(picture) : nullptr) {
            copy->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_pDragGhost->addChild(copy);
        }
        m_pDragGhost->setUserData(m_pPendingEntry->getUserData());
        if (m_pDragGhost->getParent() == nullptr) addChild(m_pDragGhost, kGhostZ);
        m_pDragGhost->setPosition(m_tTouchPoint);
        // With the entry given up, lifting the finger after a drag does not open the popup as
        // well.
        setPendingEntry(nullptr);
        m_pDragGhost->setScale(1);
        m_pDragGhost->runAction(engine::Spawn::create(
            engine::Sequence::create(engine::ScaleTo::create(0.1f, 3), engine::ScaleTo::create(0.2f, 1)),
            engine::FadeIn::create(0.4f)));
    }
}

// Picks the menu for the whole touch. A finger that slides from the grid to the strip still
// reports to the menu it started in. While the grid is slid away or out of the tree no menu is
// chosen, and the touch does nothing to items.
bool xpBeiBao::touchBegan(engine::Touch* touch) {
    m_pActiveMenu = nullptr;
    m_bMoved = false;
    m_bDragging = false;
    m_bTouching = true;
    m_tTouchPoint = convertTouchToNodeSpace(touch);
    m_tTouchStart = m_tTouchPoint;
    m_tMovement = engine::Point(0, 0);
    if (m_bBagShown && m_pGrid != nullptr && m_pGrid->getParent() != nullptr) {
        qorUiScrollLayer* pages = m_pGrid->getScrollLayer();
        qorUiScrollLayer* strip = m_pRolePanel != nullptr ? m_pRolePanel->getScrollLayer() : nullptr;
        // Tested against the clip rectangle, so cells scrolled out of the visible area are not
        // hit. The grid is tried before the strip.
        if (pages != nullptr && pages->getClipRect().containsPoint(pages->convertTouchToNodeSpace(touch))) {
            m_pActiveMenu = m_pCellMenu;
        } else if (strip != nullptr &&
                   strip->getClipRect().containsPoint(strip->convertTouchToNodeSpace(touch))) {
            m_pActiveMenu = m_pRoleMenu;
        }
    }
    if (m_pActiveMenu != nullptr) {
        m_pActiveMenu->touchBegan(touch);
        engine::MenuItem* selected = m_pActiveMenu->getSelectedItem();
        // The first tap is still pending because update has not opened it yet, so touching the
        // same entry again is a double tap. After kTapMillis the entry has been given up and the
        // same touch counts as a new single tap.
        if (selected != nullptr && selected == m_pPendingEntry) {
            onClickDoubleDown_Item(selected);
            setPendingEntry(nullptr);
        } else {
            // A tap on another entry replaces the pending one and restarts the clock; a touch on
            // no entry clears it.
            m_dLastTapTime = qorUtil::getCurrentTime();
            setPendingEntry(selected);
        }
    }
    return true;
}

void xpBeiBao::touchMoved(engine::Touch* touch) {
    m_tTouchPoint = convertTouchToNodeSpace(touch);
    m_tMovement = engine::Point(std::fabs(m_tTouchPoint.x - m_tTouchStart.x),
                                std::fabs(m_tTouchPoint.y - m_tTouchStart.y));
    // Stays set until the next touchBegan, so a finger that strays too far and comes back is no
    // longer a tap. Either axis is enough.
    if (m_tMovement.x >= kMoveReach || m_tMovement.y >= kMoveReach) m_bMoved = true;
    if (m_bDragging) {
        if (m_bBagShown) {
            if (m_pRolePanel != nullptr && m_pRolePanel->getScrollLayer() != nullptr) {
                // While the ghost is dragged the strip and the grid are told to drop the touch,
                // and the active menu gets no moves, so neither area follows the finger.
                m_pRolePanel->getScrollLayer()->cancleTouchOnce();
            }
            if (m_pGrid != nullptr) m_pGrid->touchCancelled(touch);
        }
        m_pDragGhost->setPosition(m_tTouchPoint);
    } else if (m_pActiveMenu != nullptr) {
        m_pActiveMenu->touchMoved(touch);
    }
}

void xpBeiBao::touchEnded(engine::Touch* touch) {
    // Lets update open the pending entry once its time is up. m_bDragging is left alone here and
    // reset by the next touchBegan.
    m_bTouching = false;
    if (m_bDragging && m_pDragGhost->getParent() != nullptr) m_pDragGhost->removeFromParentAndCleanup(true);
    if (m_pActiveMenu != nullptr) m_pActiveMenu->touchEnded(touch);
}

void xpBeiBao::touchCancelled(engine::Touch* touch) {
    m_bTouching = false;
    if (m_bDragging && m_pDragGhost->getParent() != nullptr) m_pDragGhost->removeFromParentAndCleanup(true);
    if (m_pActiveMenu != nullptr) m_pActiveMenu->touchCancelled(touch);
}

// ---- dispatch ----

bool xpBeiBao::handleSegmentFunc(AbstractData* message) {
    // A screen outside the tree takes no message. The result tells whether the message is used up
    // here; false leaves it to the message processor.
    if (getParent() == nullptr || message == nullptr) return false;
    if (message->getMainType() == qorErrProtocol::kMainType) {
        // A failure is never consumed; only one of the bag's own main types closes the popup.
        auto* failure = dynamic_cast<qorErrProtocol*>(message);
        const int named = failure != nullptr ? failure->getErrMainType() : 0;
        if (named == 20 || named == 21 || named == 28 || named == 60) {
            removePopup();
            setPendingEntry(nullptr);
        }
        return false;
    }
    // Any other message that gets here closes the popup before it is looked at, even one that no
    // case below handles, since its answer may move the items the popup's buttons refer to.
    removePopup();
    setPendingEntry(nullptr);
    const int main = message->getMainType();
    const int sub = message->getSubType();
    if (main == 20 && sub == 52) return getItemResult(dynamic_cast<OPERATION_GetItem*>(message));
    if (main == 21) {
        switch (sub) {
            case 21:
                takeOnOffEquipmentResult(dynamic_cast<PLAYER_EquipmentResult*>(message));
                return true;
            case 60:
                gPLAYER_BankResult(dynamic_cast<PLAYER_BankResult*>(message));
                return true;
            case 85:
                return arrangeResult(dynamic_cast<PLAYER_ItemArrangeResult*>(message));
            case 112:
                gPLAYER_ReqBagBankSizeResult(dynamic_cast<PLAYER_ReqBagBankSizeResult*>(message));
                return true;
            default:
                return false;
        }
    }
    if (main == 28) {
        switch (sub) {
            case 6:
                sellItemResult(message);
                return true;
            case 67:
                // Read as the bag always did; its text is the message processor's to show.
                gTRADE_BuyResult(dynamic_cast<TRADE_BuyResult*>(message));
                return false;
            case 103: {
                // A refused price is the message processor's to tell.
                auto* price = dynamic_cast<TRADE_PriceResult*>(message);
                if (price == nullptr || price->getSuccess() == 0) return false;
                gTRADE_PriceResult(price);
                return true;
            }
            default:
                return false;
        }
    }
    if (main == 60) {
        switch (sub) {
            case 1:
                // Applied before the strip is rebuilt, so that the new cards can include the new
                // mercenary.
                xpCommon::gMERCENARY_NewMercenary(dynamic_cast<MERCENARY_NewMercenary*>(message));
                rebuildRoleStrip();
                return true;
            case 5:
                getMERCENARY_MercenaryOperResult(dynamic_cast<MERCENARY_MercenaryOperResult*>(message));
                return true;
            default:
                return false;
        }
    }
    return false;
}

void xpBeiBao::removePopup() {
    if (engine::Node* popup = getChildByTag(kPopupTag)) popup->removeFromParentAndCleanup(true);
}

void xpBeiBao::refill() {
    if (m_pGrid != nullptr) m_pGrid->sortOutBeiBaoGe(Role::shareRole()->getBagItemList());
}

void xpBeiBao::followBag() {
    // Without a change nothing is closed or rebuilt, so this may be called on each frame and again
    // right after an answer.
    if (!m_tItemSync.takeChange()) return;
    // The popup and a pending tap name cells that now hold other items.
    removePopup();
    setPendingEntry(nullptr);
    refill();
}

// The slot is looked up from where the item lies now and not from the cell's tag, so a cell that
// lags behind the bag cannot name another item's slot. A negative result means the item is no
// longer there, and the callers then send nothing.
int xpBeiBao::slotOf(xpBeiBaoGeDes* cell) const {
    GameItem* item = cell != nullptr ? cell->getGameItem() : nullptr;
    const int slot = xpBeiBaoItemSync::positionOf(item);
    if (item != nullptr && slot < 0)
        engine::log("xpBeiBao: the item of make id %d left the bag", item->m_nMakeId);
    return slot;
}

// ---- item actions out ----

void xpBeiBao::sendAction(AbstractData* request) {
    // The buttons go off only when the request was accepted and is still pending. update turns
    // them on again when the pending state ends.
    if (xpBeiBaoItemAction::shared()->send(request) && isActionPending()) setPopupButtonsEnabled(false);
}

bool xpBeiBao::isActionPending() const {
    return xpBeiBaoItemAction::shared()->isPending();
}

// Finds the popup by its tag on each call, so no pointer to a button is kept beyond the popup's
// life. Without a popup or a frame nothing happens. Only items inside menus are touched, not the
// frame's other children.
void xpBeiBao::setPopupButtonsEnabled(bool enabled) {
    auto* popup = dynamic_cast<xpItemChaKan*>(getPopup());
    engine::Node* frame = popup != nullptr ? popup->getFrame() : nullptr;
    if (frame == nullptr) return;
    for (engine::Node* child : frame->getChildren()) {
        if (dynamic_cast<engine::Menu*>(child) == nullptr) continue;
        for (engine::Node* button : child->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(button)) item->setEnabled(enabled);
        }
    }
}

void xpBeiBao::rebuildRoleStrip() {
    if (m_pRolePanel == nullptr) return;
    // New cards replace the old ones, so the selection has to be made again from the card with tag
    // 1; otherwise m_pShownCells would go on naming cells of a card that is gone.
    m_pRolePanel->createRoleScrollLayer();
    showCard(m_pRolePanel->getRolePanelByTag(1));
    if (!m_bBagShown && m_pPeiYang != nullptr) m_pPeiYang->initMerPeiYangData(m_nSelectedMerId);
}

// ---- item results ----

bool xpBeiBao::getItemResult(OPERATION_GetItem* message) {
    xpBeiBaoItemSync::Changes changes;
    // A battle's items are the message processor's to apply; the grid follows them on the next frame.
    if (!xpBeiBaoItemSync::applyItemResult(message, &changes)) return false;
    // The grid grows before followBag refills it, so that items in the new slots find a cell.
    if (changes.capacityGrew && m_pGrid != nullptr) m_pGrid->addBeiBaoGe();
    // Just the card on show is brought up to date: the role's when no mercenary is selected, or
    // the mercenary's when its id is among the changed ones.
    if (changes.worn && m_pShownMercenary == nullptr) syncShownCells(Role::shareRole()->m_pEquipments);
    if (m_pShownMercenary != nullptr && std::find(changes.mercenaries.begin(), changes.mercenaries.end(),
                                                  m_pShownMercenary->id) != changes.mercenaries.end()) {
        syncShownCells(m_pShownMercenary->getEquipments());
    }
    followBag();
    return true;
}

// Both dictionaries are keyed by equipment slot. Each cell on show is compared by pointer with the
// piece worn in its slot: the same piece is left alone, a missing one empties the cell, and a
// different one fills it.
void xpBeiBao::syncShownCells(engine::Dictionary* worn) {
    if (m_pShownCells == nullptr || worn == nullptr) return;
    for (const engine::Dictionary::Element& entry : *m_pShownCells) {
        auto* cell = dynamic_cast<xpBeiBaoGeDes*>(entry.object);
        if (cell == nullptr) continue;
        auto* piece = dynamic_cast<GameItem*>(worn->objectForKey(entry.intKey));
        if (cell->getGameItem() == piece) continue;
        if (piece == nullptr) {
            cell->setGeZiToNone(true);
        } else {
            cell->setGeZiToOwn(piece, false);
        }
    }
}

void xpBeiBao::takeOnOffEquipmentResult(PLAYER_EquipmentResult* message) {
    if (message == nullptr) return;
    floating(message->getMsg());
    // Here 0 is success, the reverse of the mercenary result below, where 0 ends the handler. The
    // server's text is shown in both cases.
    if (message->getCode() != 0) return;
    qorAudio::sharedEngine()->playEffect(kDoneSound);
    Role* role = Role::shareRole();
    // Putting on just ends the shine of that piece; the worn list is not changed here.
    if (message->getOper() == 1) {
        role->changeToUnShineState(message->getItemMakeId());
        return;
    }
    // Taken off the role: where it goes in the bag comes in an item message.
    engine::Dictionary* worn = role->m_pEquipments;
    // The keys are gathered first and removed afterwards, because removing an entry while the loop
    // walks the dictionary would upset the walk.
    std::vector<int> slots;
    for (const engine::Dictionary::Element& entry : *worn) {
        auto* piece = dynamic_cast<GameItem*>(entry.object);
        if (piece != nullptr && piece->m_nMakeId == message->getItemMakeId()) slots.push_back(entry.intKey);
    }
    for (int slot : slots) worn->removeObjectForKey(slot);
    if (m_pShownMercenary == nullptr) syncShownCells(worn);
}

void xpBeiBao::getMERCENARY_MercenaryOperResult(MERCENARY_MercenaryOperResult* message) {
    if (message == nullptr) return;
    floating(message->getMsg());
    if (message->getResult() == 0) return;
    qorAudio::sharedEngine()->playEffect(kDoneSound);
    if (message->getOperation() != kDismissOperation || m_pRolePanel == nullptr) return;
    // The card that sent the dismissal forgot its id when it asked.
    xpYongBingDes* dismissed = nullptr;
    if (qorUiScrollLayer* strip = m_pRolePanel->getScrollLayer()) {
        for (engine::Node* child : strip->getChildren()) {
            auto* card = dynamic_cast<xpRolePanel*>(child);
            // The card is known by its state: it holds a mercenary while its own id is -1. If no
            // card fits, nothing is removed.
            if (card != nullptr && card->getYongBing() != nullptr && card->getMerId() == -1) {
                dismissed = card->getYongBing();
                break;
            }
        }
    }
    if (dismissed == nullptr) return;
    // Held until the end, because leaving the list and the rebuild of the strip may release the
    // other references while the pointer is still compared.
    dismissed->retain();
    Role::shareRole()->getMercenaryList()->removeObject(dismissed);
    // Cleared before the rebuild, so that no removed mercenary stays selected. The cast is there
    // because the template cannot deduce its type from a bare nullptr.
    if (m_pShownMercenary == dismissed) assign(m_pShownMercenary, static_cast<xpYongBingDes*>(nullptr));
    rebuildRoleStrip();
    dismissed->release();
}

bool xpBeiBao::arrangeResult(PLAYER_ItemArrangeResult* message) {
    // A message that could not be applied is not consumed and leaves the grid as it is.
    if (!xpBeiBaoItemSync::applyArrange(message)) return false;
    followBag();
    return true;
}

void xpBeiBao::gTRADE_PriceResult(TRADE_PriceResult* message) {
    if (message == nullptr || message->getSuccess() == 0) return;
    // The second of three steps in buying space: onClickDownEx asks for the price, this shows it
    // as a question, and the player's answer goes to rPLAYER_ReqBagBankSize, which sends the
    // purchase.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(message->getDesc(), kConfirmBox, this,
                                                       notifymsg_selector(&xpBeiBao::rPLAYER_ReqBagBankSize));
}

void xpBeiBao::gPLAYER_ReqBagBankSizeResult(PLAYER_ReqBagBankSizeResult* message) {
    if (message == nullptr) return;
    if (message->getSuccess() != 0) qorAudio::sharedEngine()->playEffect(kDoneSound);
    floating(message->getDesc());
}

void xpBeiBao::gPLAYER_BankResult(PLAYER_BankResult* message) {
    if (message != nullptr) floating(message->getMsg());
}

void xpBeiBao::gTRADE_BuyResult(TRADE_BuyResult* message) {
    if (message == nullptr) return;
    (void)message->getCode();
    (void)message->getMsg();
    (void)message->getCurrCrystal();
}

// ---- bag space ----

void xpBeiBao::onClickDownEx(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    // Kept until the price has been confirmed, because the confirm callback receives just the
    // answer and not which space was meant.
    m_nExpandKind = button->getTag();
    rTRADE_ReqBagBankPrice(m_nExpandKind);
}

void xpBeiBao::rTRADE_ReqBagBankPrice(int kind) {
    auto* request = new TRADE_ReqBagBankPrice();
    request->setBagType(static_cast<signed char>(kind));
    send(request);
}

void xpBeiBao::rPLAYER_ReqBagBankSize(int answer) {
    // Any answer but kOkAnswer ends the purchase without a request.
    if (answer != kOkAnswer) return;
    log(2, m_nExpandKind == kBankKind ? 12 : 11);
    auto* request = new PLAYER_ReqBagBankSize();
    request->setBagType(static_cast<signed char>(m_nExpandKind));
    send(request);
}

// ---- taps ----

void xpBeiBao::onClickDown_Item(engine::MenuItem* entry) {
    if (entry == nullptr) return;
    chaKanItem(xpBeiBaoGeDes::getGeZiOf(entry));
}

// Runs the cell's main action without a popup: out of the bank, off the wearer, or from the bag
// put on when it is equipment and use one when it is not. An empty cell does nothing, and neither
// does a double tap while the guide runs.
void xpBeiBao::onClickDoubleDown_Item(engine::MenuItem* entry) {
    if (entry == nullptr || xpGuideManagement::sharedXpGuideManagement()->isGuideing()) return;
    xpBeiBaoGeDes* cell = xpBeiBaoGeDes::getGeZiOf(entry);
    GameItem* item = cell != nullptr ? cell->getGameItem() : nullptr;
    if (item == nullptr) return;
    log(1, 6);
    switch (cell->getType()) {
        case kBankCell:
            rPLAYER_GetItemFromBank(cell->getTag(), item->getCount());
            break;
        case kWornCell:
            putOffEquip(entry);
            break;
        case kBagCell:
            if (!m_bBagShown) {
                rPLAYER_PutItemIntoBank(cell->getTag(), item->getCount());
            } else if (item->getItemType() == kEquipmentKind) {
                putOnEquip(entry);
            } else if (slotOf(cell) >= 0 && !isActionPending()) {
                requesUseItem(slotOf(cell), kUseAction, -1, -1, 1);
            }
            break;
        default:
            break;
    }
    // The entry is spent, so update does not open a popup for it afterwards.
    setPendingEntry(nullptr);
}

engine::MenuItem* xpBeiBao::actionButton(const char* caption, void (xpBeiBao::*handler)(engine::Object*),
                                         xpBeiBaoGeDes* cell) {
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kActionImage, kActionImage, nullptr, qorUtil::atu_rtBuf(caption), kActionFont,
        engine::ObjectCallback(this, handler), true, 2, 2);
    // The cell travels with the button as user data; the handler gets it back through cellOf.
    if (button != nullptr) button->setUserData(cell);
    return button;
}

// Builds the popup for one cell: first the item's description, then the buttons that the cell's
// type and the item allow, then their places. A null or empty cell just closes the popup that was
// open.
void xpBeiBao::chaKanItem(xpBeiBaoGeDes* cell) {
    removePopup();
    GameItem* item = cell != nullptr ? cell->getGameItem() : nullptr;
    if (item == nullptr) return;
    const bool equipment = item->getItemType() == kEquipmentKind;
    const int type = cell->getType();
    xpItemChaKan* popup = xpItemChaKan::create();
    if (popup == nullptr) return;
    popup->setTag(kPopupTag);
    popup->setItemInfo(item, m_nViewerJob, m_nViewerLevel,
                       m_pShownMercenary != nullptr ? m_pShownMercenary->id : -1, type != kWornCell);
    popup->setPosition(0, 0);
    addChild(popup, kPopupZ);
    engine::NineSliceSprite* frame = popup->getFrame();
    if (frame == nullptr) return;
    const engine::Size frameSize = frame->getContentSize();
    if (engine::Sprite* strip = engine::Sprite::create(kStripImage)) {
        strip->setAnchorPoint(engine::Point(0.5f, 0));
        strip->setPosition(frameSize.width / 2, 0);
        frame->addChild(strip);
        if (qorUiScrollLayer* scroll = popup->getScrollLayer()) {
            // The strip lies under the buttons, so the text area starts higher by its height and
            // is shorter by as much. With a strip 90 high, an area of 400 at y 20 becomes 310 at y
            // 110.
            const float height = strip->getContentSize().height;
            engine::Rect clip = scroll->getClipRect();
            scroll->setClipPosition(engine::Point(clip.origin.x, clip.origin.y + height));
            scroll->setClipContentSize(engine::Size(clip.size.width, clip.size.height - height));
        }
    }

    std::vector<engine::MenuItem*> buttons;
    bool single = false;
    // Returns the button so the caller can mark it. One that cannot be made is null and left out,
    // so the layout below works from the number of buttons there are.
    auto add = [&](const char* caption, void (xpBeiBao::*handler)(engine::Object*)) {
        engine::MenuItem* button = actionButton(caption, handler, cell);
        if (button != nullptr) buttons.push_back(button);
        return button;
    };
    if (type == kWornCell) {
        add("卸下", &xpBeiBao::putOffEquip);
        single = true;
    } else if (type == kBankCell) {
        log(2, 8);
        add("取出", &xpBeiBao::quChu);
        single = true;
    } else if (type == kBagCell && !m_bBagShown) {
        log(2, 5);
        add("存入", &xpBeiBao::cunRu);
        single = true;
    } else if (type == kBagCell && equipment) {
        // The layout goes by position, so the order of these three puts wearing at the top left,
        // selling at the bottom right and showing at the top right.
        add("装备", &xpBeiBao::putOnEquip);
        add("出售", &xpBeiBao::sell);
        add("展示", &xpBeiBao::show);
    } else if (type == kBagCell) {
        if (item->getMatingInfoId() >= 0) add("合成", &xpBeiBao::onOpenCompose);
        // Whether an item can be used depends on whose card is on show, as the role and a
        // mercenary have separate tests.
        const bool usable = m_pShownMercenary == nullptr ? item->canUseSelf() : item->canMercenaryUse();
        if (usable) {
            add("使用", &xpBeiBao::use);
            if (item->getItemType() != kNoBulkKind && item->getCount() > 1)
                add("批量使用", &xpBeiBao::useAll);
        }
        engine::MenuItem* sellOrDiscard = nullptr;
        // At most one of the two: what the shop takes can be sold, the rest can be discarded
        // unless m_bFlagH is set, and then neither button appears.
        if (item->canSellToNpc()) {
            sellOrDiscard = add("出售", &xpBeiBao::sell);
        } else if (!item->m_bFlagH) {
            // The record's discard protection flag.
            sellOrDiscard = add("丢弃", &xpBeiBao::discard);
        }
        // The mark lets the layout recognise this button when there are two or three, whatever its
        // place in the list.
        if (sellOrDiscard != nullptr) sellOrDiscard->setUserObject(engine::String::create(kSellOrDiscard));
        add("展示", &xpBeiBao::show);
    }
    if (buttons.empty()) return;

    // Places for a grid of two by two, measured from the first button. With buttons 120 by 45, the
    // columns start at 25 and 172 and the rows at 10 and 63.
    const engine::Size size = buttons.front()->getContentSize();
    const float w = size.width;
    const float h = size.height;
    const engine::Point bottomLeft(kMarginL, kMarginB);
    const engine::Point bottomRight(kMarginL + w + kGapX, kMarginB);
    const engine::Point topLeft(kMarginL, kMarginB + h + kGapY);
    const engine::Point topRight(kMarginL + w + kGapX, kMarginB + h + kGapY);
    auto place = [](engine::MenuItem* button, const engine::Point& at) {
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(at);
    };
    if (single || buttons.size() == 1) {
        // One button takes the single place.
        buttons[0]->setAnchorPoint(engine::Point(1, 0));
        buttons[0]->setPosition(frameSize.width - 25, 10);
    } else if (type == kBagCell && equipment) {
        place(buttons[0], topLeft);
        if (buttons.size() > 1) place(buttons[1], bottomRight);
        if (buttons.size() > 2) place(buttons[2], topRight);
    } else {
        // Five means composing, using, bulk use, selling or discarding, and showing. The show
        // button was added last, so taking off the last one removes it.
        if (buttons.size() == 5) {
            // Four places: the show button is left out.
            buttons.pop_back();
        }
        // Four are placed by their order alone; the mark plays no part here.
        if (buttons.size() == 4) {
            place(buttons[0], topLeft);
            place(buttons[1], bottomLeft);
            place(buttons[2], bottomRight);
            place(buttons[3], topRight);
        } else if (buttons.size() == 3) {
            place(buttons[0], topLeft);
            place(buttons[2], topRight);
            // In a set such as use, sell, show the middle button is marked and goes to the bottom
            // right. In compose, use, show it has no mark and goes to the bottom left.
            place(buttons[1], buttons[1]->getUserObject() != nullptr ? bottomRight : bottomLeft);
        } else if (buttons.size() == 2) {
            // For sell and show the two change sides, which keeps the marked button at the bottom
            // right. For use and show they stay in order.
            if (buttons[0]->getUserObject() != nullptr) {
                place(buttons[1], bottomLeft);
                place(buttons[0], bottomRight);
            } else {
                place(buttons[0], bottomLeft);
                place(buttons[1], bottomRight);
            }
        }
    }
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (engine::MenuItem* button : buttons) menu->addChild(button);
    frame->addChild(menu, 10);
    // A popup opened while an earlier action is out starts with its buttons off. Noting the state
    // here lets update see the change when that action ends.
    m_bActionLocked = isActionPending();
    if (m_bActionLocked) setPopupButtonsEnabled(false);
}

// ---- popup actions ----

namespace {

// Null for a sender that is not a node; the handlers below check the cell or its slot before they
// act.
xpBeiBaoGeDes* cellOf(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node != nullptr ? xpBeiBaoGeDes::getGeZiOf(node) : nullptr;
}

}  // namespace

void xpBeiBao::takeOnOff(engine::Object* sender, int mode) {
    xpBeiBaoGeDes* cell = cellOf(sender);
    GameItem* item = cell != nullptr ? cell->getGameItem() : nullptr;
    if (item == nullptr) return;
    log(1, mode == kPutOn ? 3 : 4);
    // The card on show decides who wears the piece. A mercenary has a request of its own, which
    // also carries its id.
    if (m_pShownMercenary != nullptr) {
        requesMERCENARY_MercenaryTakeOnOffEquipment(mode, item->m_nMakeId, item->m_cSlot);
    } else {
        requesTakeOnOffEquipment(mode, item->m_nMakeId, item->m_cSlot);
    }
}

void xpBeiBao::putOnEquip(engine::Object* sender) {
    takeOnOff(sender, kPutOn);
}

void xpBeiBao::putOffEquip(engine::Object* sender) {
    takeOnOff(sender, kTakeOff);
}

void xpBeiBao::sell(engine::Object* sender) {
    xpBeiBaoGeDes* cell = cellOf(sender);
    GameItem* item = cell != nullptr ? cell->getGameItem() : nullptr;
    const int slot = slotOf(cell);
    // Tested when the button is pressed, as the item may have left the bag since the popup opened,
    // and the answer to an action still out could move the slots.
    if (item == nullptr || slot < 0 || isActionPending()) return;
    log(1, 9);
    // Sells the whole stack in the slot.
    requesSellItem(slot, item->getCount());
}

void xpBeiBao::use(engine::Object* sender) {
    const int slot = slotOf(cellOf(sender));
    if (slot < 0 || isActionPending()) return;
    // The two -1 values name no target player and no target pet, and a single piece is used.
    requesUseItem(slot, kUseAction, -1, -1, 1);
}

void xpBeiBao::useAll(engine::Object* sender) {
    xpBeiBaoGeDes* cell = cellOf(sender);
    const int slot = slotOf(cell);
    if (slot < 0 || isActionPending()) return;
    // The same request as a single use, but with the count of the whole stack.
    requesUseItem(slot, kUseAction, -1, -1, cell->getGameItem()->getCount());
}

void xpBeiBao::discard(engine::Object* sender) {
    const int slot = slotOf(cellOf(sender));
    if (slot < 0 || isActionPending()) return;
    // Discarding is a use request with another action code. It takes the general request even with
    // a mercenary on show, as requesUseItem diverts kUseAction alone.
    requesUseItem(slot, kDiscardAction, -1, -1, 1);
}

void xpBeiBao::show(engine::Object* sender) {
    xpBeiBaoGeDes* cell = cellOf(sender);
    GameItem* item = cell != nullptr ? cell->getGameItem() : nullptr;
    if (item == nullptr) return;
    // Equipment is shown by its make id and other kinds by their item id. The item's type is sent
    // along, which tells which of the two the number is.
    const int id = item->getItemType() == kEquipmentKind ? item->m_nMakeId : item->getItemId();
    const engine::Color3 colour = qorFontPool::sharedFontPool()
                                      ->getFontSettingArrObj(qorUtil::atu_rtBuf("装备颜色"), item->m_cQuality)
                                      .getFontColor();
    KChatData::shareChatData()->sendItemShowToWorld(id, item->getItemType(), item->m_strName.cstr(), colour);
    removePopup();
}

void xpBeiBao::onOpenCompose(engine::Object* sender) {
    xpBeiBaoGeDes* cell = cellOf(sender);
    GameItem* item = cell != nullptr ? cell->getGameItem() : nullptr;
    if (item == nullptr) return;
    // Copied out before the bag is popped, so the steps after it do not depend on the cell or its
    // item.
    const int itemId = item->getItemId();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // The bag goes first; it (with the popup whose button runs this) lives on to the frame's end.
    retain();
    autorelease();
    manager->popLayerAtOnce(kName, true);
    manager->pushLayerAtOnce("xpZhuangBei", 1, false);
    if (auto* forging = dynamic_cast<xpZhuangBei*>(manager->getLayer("xpZhuangBei"))) {
        forging->OpenTargetPanel(3, itemId);
    }
}

void xpBeiBao::quChu(engine::Object* sender) {
    xpBeiBaoGeDes* cell = cellOf(sender);
    if (cell == nullptr || cell->getGameItem() == nullptr) return;
    log(2, 14);
    // The bank is addressed by the cell's tag, where the bag's actions look the slot up through
    // slotOf. The whole stack is taken.
    rPLAYER_GetItemFromBank(cell->getTag(), cell->getGameItem()->getCount());
    removePopup();
}

void xpBeiBao::cunRu(engine::Object* sender) {
    xpBeiBaoGeDes* cell = cellOf(sender);
    if (cell == nullptr || cell->getGameItem() == nullptr) return;
    log(2, 13);
    rPLAYER_PutItemIntoBank(cell->getTag(), cell->getGameItem()->getCount());
    // Closed at once, since this request goes through send and takes no part in the pending state
    // that would hold the buttons.
    removePopup();
}

// ---- requests ----

void xpBeiBao::requesTakeOnOffEquipment(int mode, int makeId, int position) {
    auto* request = new PLAYER_TakeOnOffEquipment();
    request->setMode(static_cast<signed char>(mode));
    request->setItemid(makeId);
    request->setPosition(static_cast<signed char>(position));
    send(request);
}

void xpBeiBao::requesMERCENARY_MercenaryTakeOnOffEquipment(int mode, int makeId, int position) {
    auto* request = new MERCENARY_MercenaryTakeOnOffEquipment();
    request->setMerId(m_pShownMercenary != nullptr ? m_pShownMercenary->id : m_nSelectedMerId);
    request->setMode(static_cast<signed char>(mode));
    request->setMakeId(makeId);
    request->setPosition(static_cast<signed char>(position));
    send(request);
}

void xpBeiBao::requesUseItem(int slot, int action, int targetPlayer, int targetPet, int count) {
    // A use for the mercenary on show has its own request without target fields, so targetPlayer
    // and targetPet are not sent. Other actions, and a use by the role, take the general request.
    if (m_pShownMercenary != nullptr && action == kUseAction) {
        auto* request = new MERCENARY_MercenaryUseItem();
        request->setMerId(m_pShownMercenary->id);
        request->setItemIdx(slot);
        request->setItemCount(count);
        sendAction(request);
        return;
    }
    auto* request = new PLAYER_UseItem();
    request->setItemIndex(slot);
    request->setUseAction(action);
    request->setTargetPlayerId(targetPlayer);
    request->setTargetPetId(targetPet);
    request->setItemCount(count);
    sendAction(request);
}

void xpBeiBao::requesSellItem(int slot, int count) {
    auto* request = new TRADE_NpcShopSell();
    request->setItemIndex(slot);
    // The field is 16 bits wide, so a count has to be within 32767 to arrive unchanged.
    request->setCount(static_cast<short>(count));
    sendAction(request);
}

void xpBeiBao::rPLAYER_GetItemFromBank(int slot, int count) {
    auto* request = new PLAYER_GetItemFromBank();
    request->setItemIndex(slot);
    request->setCount(count);
    send(request);
}

void xpBeiBao::rPLAYER_PutItemIntoBank(int slot, int count) {
    auto* request = new PLAYER_PutItemIntoBank();
    request->setItemIndex(slot);
    request->setCount(count);
    send(request);
}

// ---- kept, never called ----

void xpBeiBao::useItemResult(PLAYER_UseItemResult* message) {
    if (message != nullptr) floating(message->getMsg());
}

void xpBeiBao::resetEquipment(DynArray<signed char>& element) {
    if (element.length() <= 0) return;
    ElementStream stream(element);
    const int count = stream.in.readByte();
    // The element starts with a count and then holds the records one after another. A record that
    // cannot be read whole ends the loop, because where the next one would begin is no longer
    // known.
    for (int i = 0; i < count && !stream.cut(); ++i) {
        Equipment* record = Equipment::create();
        const bool whole = record->load(&stream.in);
        // The record merely carries data into the cell's item, so its resource callback is
        // cancelled and a load that ends later does not reach it.
        qorNetResMgr::sharedResMgr()->cancleCallBack(record);
        if (!whole) break;
        auto* cell = m_pShownCells != nullptr
                         ? dynamic_cast<xpBeiBaoGeDes*>(m_pShownCells->objectForKey(record->m_cSlot))
                         : nullptr;
        if (cell == nullptr || cell->getGameItem() == nullptr) continue;
        GameItem* source = record;
        cell->getGameItem()->refresh(source);
    }
}

void xpBeiBao::resetItem(DynArray<signed char>& element) {
    if (element.length() <= 0 || m_pGrid == nullptr) return;
    ElementStream stream(element);
    const int count = stream.in.readByte();
    for (int i = 0; i < count && !stream.cut(); ++i) {
        GameItem* record = GameItem::create();
        const bool whole = record->load(&stream.in);
        qorNetResMgr::sharedResMgr()->cancleCallBack(record);
        if (!whole) break;
        xpBeiBaoGeDes* cell = m_pGrid->findBeiBaoGeDes(record->m_nMakeId);
        // A record whose make id has no cell is skipped; it has been read whole by then, so the
        // stream stands at the next one.
        if (cell == nullptr || cell->getGameItem() == nullptr) continue;
        GameItem* source = record;
        cell->getGameItem()->refresh(source);
    }
}

void xpBeiBao::getProperty(DynArray<signed char>& element) {
    if (element.length() <= 0) return;
    ElementStream stream(element);
    const int count = stream.in.readByte();
    Role* role = Role::shareRole();
    for (int i = 0; i < count; ++i) {
        const int id = stream.in.readByte();
        const int32_t value = stream.in.readInt();
        // Tested after both reads and before either is used, so an entry cut off halfway is not
        // applied.
        if (stream.cut()) break;
        if (id != kGoldBonusAttribute) continue;
        // Added in 64 bits and then brought into the 32-bit range: 2000000000 plus 500000000 would
        // overflow an int, and is held at 2147483647. A sum below zero becomes 0.
        const int32_t gold = TOVRA::clampToInt32(static_cast<int64_t>(role->m_nGold) + value);
        role->m_nGold = gold < 0 ? 0 : gold;
    }
}

void xpBeiBao::getMERCENARYProperty(DynArray<signed char>& element) {
    getProperty(element);
}

void xpBeiBao::sorbMoveItem(xpBeiBaoGeDes* dragged, const engine::Point& at) {
    GameItem* item = dragged != nullptr ? dragged->getGameItem() : nullptr;
    if (item == nullptr) return;
    // Cells can have different parents, so the point goes to world space once and from there into
    // each cell's parent, the space its bounding box is measured in.
    const engine::Point world = convertToWorldSpace(at);
    if (m_pShownCells != nullptr) {
        for (const engine::Dictionary::Element& entry : *m_pShownCells) {
            auto* cell = dynamic_cast<xpBeiBaoGeDes*>(entry.object);
            if (cell == nullptr || cell == dragged) continue;
            if (!cell->boundingBox().containsPoint(cell->getParent()->convertToNodeSpace(world))) continue;
            xpOperLog::sharedXpOperLog()->clientOperLog(2, 4, 1, 8);
            // The slot sent is the key of the cell that was hit, not the slot the item itself
            // names.
            requesTakeOnOffEquipment(kPutOn, item->m_nMakeId, entry.intKey);
            return;
        }
    }
    engine::Sprite* background = m_pGrid != nullptr ? m_pGrid->getBackground() : nullptr;
    // On the grid's background only a worn piece has something to do: it is taken off. A bag item
    // dropped there sends nothing.
    if (background != nullptr && dragged->getType() == kWornCell &&
        background->boundingBox().containsPoint(background->getParent()->convertToNodeSpace(world))) {
        xpOperLog::sharedXpOperLog()->clientOperLog(2, 4, 1, 7);
        requesTakeOnOffEquipment(kTakeOff, item->m_nMakeId, item->m_cSlot);
    }
}

// Asks the cells of the card on show, so the answer is about the role or the mercenary depending
// on which one is selected.
bool xpBeiBao::bAlreadyEquip(int makeId) const {
    if (m_pShownCells == nullptr) return false;
    for (const engine::Dictionary::Element& entry : *m_pShownCells) {
        auto* cell = dynamic_cast<xpBeiBaoGeDes*>(entry.object);
        if (cell != nullptr && cell->getState() == 1 && cell->getItemMakeId() == makeId) return true;
    }
    return false;
}

// Searches the role's own worn pieces whichever card is on show, unlike bAlreadyEquip. The result
// still belongs to the dictionary and is null when nothing matches.
Equipment* xpBeiBao::getEquipmentFormAlreadyEquip(int makeId) const {
    for (const engine::Dictionary::Element& entry : *Role::shareRole()->m_pEquipments) {
        auto* piece = dynamic_cast<Equipment*>(entry.object);
        if (piece != nullptr && piece->m_nMakeId == makeId) return piece;
    }
    return nullptr;
}
