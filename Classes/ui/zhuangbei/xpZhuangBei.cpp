/*
 * Builds the forging window and switches between its five pages. The pages are made once and
 * retained by the screen, while the frame holds only the current one as a child. Choosing a tab
 * swaps that child and hands the remembered cell to the side panel again, whose callbacks,
 * registered per tab, let the page load the piece. The compose page works without the side panel.
 * In init, the frame has to exist before anything is hung in it, and the pages before the tabs
 * that point to them.
 */
#include "ui/zhuangbei/xpZhuangBei.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/IQorMenuItemDelegate.h"
#include "ui/base/qorComMenuItemDelegate.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/zhuangbei/JComPose.h"
#include "ui/zhuangbei/JEquipmentLefPanel.h"
#include "ui/zhuangbei/JInlay.h"
#include "ui/zhuangbei/JPromote.h"
#include "ui/zhuangbei/JStrengthen.h"
#include "ui/zhuangbei/xpJingLian.h"

namespace {

const char* const kScreenName = "xpZhuangBei";
const char* const kMainScreen = "CQMainSceneLayer";
const char* const kTabImage = "ui/renwushuxing/n_renwushuxing06.png";
const char* const kTabSelectedImage = "ui/renwushuxing/n_renwushuxing07.png";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
// The tab bar and the close button stand over the top edge of the page shown.
const int kControlsZ = 1;
// Every page hangs its 372-high background at the foot of its bar's 520 x 416 window (from (10, 82));
// the compose page's bar stands where the others' does. The lining, over the frame and under the
// page added after it, fills the rest of the window in the background's look.
const char* const kWindowLiningImage = "ui/renwushuxing/n_tianfu6.png";
const engine::Point kWindowPlace(10, 82);
const engine::Size kWindowSize(520, 416);
const int kLiningZ = 0;

// Adds the screen's own reference, which the destructor gives back. Without it, taking a page out
// of the frame on a tab change could destroy it. Null passes through, so init can test all five
// pages together.
template <typename T>
T* held(T* made) {
    if (made != nullptr) made->retain();
    return made;
}

}  // namespace

xpZhuangBei* xpZhuangBei::create() {
    xpZhuangBei* screen = new xpZhuangBei();
    // init can fail halfway, with some pages made and others null, so the destructor tests each
    // pointer.
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

xpZhuangBei::~xpZhuangBei() {
    // Whatever outlives the screen names it no more.
    if (m_pLeftPanel != nullptr) m_pLeftPanel->setMainPanel(nullptr);
    // The back pointers are cleared before the releases below, because a release may destroy the
    // page. The compose page is given no pointer to the screen, so it has none to clear.
    if (m_pStrengthen != nullptr) m_pStrengthen->setZhuangBei(nullptr);
    if (m_pPromote != nullptr) m_pPromote->setZhuangBei(nullptr);
    if (m_pJingLian != nullptr) m_pJingLian->setZhuangBei(nullptr);
    if (m_pInlay != nullptr) m_pInlay->setZhuangBei(nullptr);
    // The casts give the list one element type, since the pages are of five different classes.
    for (engine::Node* page : {static_cast<engine::Node*>(m_pStrengthen), static_cast<engine::Node*>(m_pPromote),
                               static_cast<engine::Node*>(m_pJingLian), static_cast<engine::Node*>(m_pComPose),
                               static_cast<engine::Node*>(m_pInlay)}) {
        if (page != nullptr) page->release();
    }
    TOVRA::assignRetained(m_pCurSelectItem, static_cast<xpBeiBaoGeDes*>(nullptr));
}

bool xpZhuangBei::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    buildFrame();

    m_pLeftPanel = JEquipmentLefPanel::create();
    if (m_pLeftPanel == nullptr) return false;
    m_pLeftPanel->setPosition(engine::Point(15, 15));
    m_pLeftPanel->setMainPanel(this);
    m_pFrame->addChild(m_pLeftPanel);

    m_pStrengthen = held(JStrengthen::create());
    m_pPromote = held(JPromote::create());
    m_pJingLian = held(xpJingLian::create());
    m_pComPose = held(JComPose::create());
    m_pInlay = held(JInlay::create());
    if (m_pStrengthen == nullptr || m_pPromote == nullptr || m_pJingLian == nullptr || m_pComPose == nullptr ||
        m_pInlay == nullptr) {
        return false;
    }
    m_pStrengthen->setZhuangBei(this);
    m_pPromote->setZhuangBei(this);
    m_pJingLian->setZhuangBei(this);
    m_pInlay->setZhuangBei(this);
    // The page's place depends on the side panel's width, so the panel has to be made first. A
    // panel 250 wide puts the pages at x 262.
    const engine::Point pagePlace(m_pLeftPanel->getContentSize().width + 12, 15);
    // The lining goes in before any page. Pages are added at the same z order of 0, so being added
    // later is what draws them above it.
    buildWindowLining(pagePlace);
    for (engine::Node* page : {static_cast<engine::Node*>(m_pStrengthen), static_cast<engine::Node*>(m_pPromote),
                               static_cast<engine::Node*>(m_pJingLian), static_cast<engine::Node*>(m_pInlay)}) {
        page->setPosition(pagePlace);
    }
    // The compose page stands where the hidden side panel was.
    m_pComPose->setPosition(engine::Point(15, 15));

    // Four tabs register a pair of callbacks under their index: one takes the selected piece, the
    // other empties the page. The compose tab registers none, and onSelectTab hides the panel for
    // it.
    m_pLeftPanel->registerEquipmentSelectFunc(
        m_pStrengthen, equipmentsel_selector(&JStrengthen::rEQUIPMENT_GetEquipStrengthenDetail), kStrengthenTab);
    m_pLeftPanel->registerPanelCleanFunc(m_pStrengthen, panelclean_selector(&JStrengthen::setInfoToNull),
                                         kStrengthenTab);
    m_pLeftPanel->registerEquipmentSelectFunc(
        m_pPromote, equipmentsel_selector(&JPromote::requestEQUIPMENT_GetEquipUpdateQualityDetail), kPromoteTab);
    m_pLeftPanel->registerPanelCleanFunc(m_pPromote, panelclean_selector(&JPromote::setInfoToNull), kPromoteTab);
    m_pLeftPanel->registerEquipmentSelectFunc(
        m_pJingLian, equipmentsel_selector(&xpJingLian::rEQUIPMENT_GetEquipRefineDetail), kRefineTab);
    m_pLeftPanel->registerPanelCleanFunc(m_pJingLian, panelclean_selector(&xpJingLian::setInfoToNull), kRefineTab);
    m_pLeftPanel->registerEquipmentSelectFunc(m_pInlay, equipmentsel_selector(&JInlay::refreshHolePanel), kInlayTab);
    m_pLeftPanel->registerPanelCleanFunc(m_pInlay, panelclean_selector(&JInlay::setInfoToNull), kInlayTab);

    buildTabs();
    buildCloseButton();
    const engine::Size win = qorUtil::getWinSize();
    // The frame is anchored by its middle at the screen's origin, so placing the origin here
    // centres the window whatever the frame's size.
    setPosition(engine::Point(win.width / 2, win.height / 2));
    return true;
}

void xpZhuangBei::buildFrame() {
    m_pFrame = engine::Node::create();
    m_pFrame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pFrame->setPosition(engine::Point(0, 0));
    // The tab bar and the close button are placed from the frame's content size, so the frame has
    // to be complete before they are built.
    KTOVRA::addTabWindowFrame(m_pFrame);
    addChild(m_pFrame);
}

void xpZhuangBei::buildWindowLining(const engine::Point& pagePlace) {
    engine::NineSliceSprite* lining = qorUtil::create9Sprite(kWindowLiningImage);
    // The lining is only decoration: without its image the window is built all the same.
    if (lining == nullptr) return;
    lining->setContentSize(kWindowSize);
    lining->setAnchorPoint(engine::Point(0, 0));
    // The same offset from the page's place that xpJingLian gives its panel within the bar, so the
    // lining lies behind that panel.
    lining->setPosition(pagePlace + kWindowPlace);
    m_pFrame->addChild(lining, kLiningZ);
    m_pWindowLining = lining;
}

void xpZhuangBei::buildTabs() {
    const struct {
        int tabIndex;
        const char* caption;  // GBK
        engine::Node* page;
        int unlockTag;  // 0: always open
    } tabs[] = {
        {kStrengthenTab, "强化", m_pStrengthen, 0},
        {kPromoteTab, "升阶", m_pPromote, 4205},
        {kRefineTab, "精炼", m_pJingLian, 4201},
        {kInlayTab, "镶嵌", m_pInlay, 4203},
        {kComposeTab, "合成", m_pComPose, 4204},
    };
    const engine::Size frame = m_pFrame->getContentSize();
    m_pTabBar = CQTabControl::create();
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    for (const auto& tab : tabs) {
        engine::MenuItemSprite* item =
            CQCommonClass::createMenuItemByFnt(kTabImage, kTabSelectedImage, qorUtil::atu_rtBuf(tab.caption), kTabFont,
                                               engine::ObjectCallback(this, &xpZhuangBei::onSelectTab), nullptr);
        // A tab whose item cannot be made is left out. getTabItem then finds nothing for its
        // index, and OpenTargetPanel does nothing.
        if (item == nullptr) continue;
        item->setTag(tab.tabIndex);
        // The item carries its page, so onSelectTab needs no table of its own to get from tab to
        // page.
        item->setUserObject(tab.page);
        item->setAnchorPoint(engine::Point(0, 0));
        m_pTabBar->addChild(item);
        if (tab.unlockTag == 0) {
            // The first tab is chosen without the click.
            setQorMenuItemDelegate(item, nullptr);
            m_pTabBar->setSelected(item);
            setQorMenuItemDelegate(item, qorComMenuItemDelegate::sharedComMenuItemDelegate());
        } else if (!guide->getMenuItemState(tab.unlockTag)) {
            // Locked when the screen is built: a touch shows the hint instead.
            KTOVRA::TouchTipsArea::addTips(item, guide->getMenuItemTisp(tab.unlockTag));
        }
    }
    // Aligning comes after the loop, since it can arrange only the items already added.
    m_pTabBar->autoAlignItemsHorizontallyWithPadding(0);
    m_pTabBar->setPosition(engine::Point(20, frame.height - 67));
    m_pFrame->addChild(m_pTabBar, kControlsZ);
}

void xpZhuangBei::buildCloseButton() {
    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, nullptr, nullptr, engine::ObjectCallback(this, &xpZhuangBei::onClose), false, 0);
    if (close == nullptr) return;
    close->setAnchorPoint(engine::Point(0, 0));
    close->setPosition(engine::Point(0, 0));
    const engine::Size image = close->getContentSize();
    qorUtil::setMenuItemClickSize(close, engine::Size(image.width * 2, image.height));
    // The size is read again after the click area was widened, because the menu is placed by the
    // widened item. In a frame of 800 x 560, an item of 80 x 40 puts the menu at x 800 - 80 + 20 -
    // 12 = 728 and y 560 - 40 - 12 = 508.
    const engine::Size size = close->getContentSize();
    const engine::Size frame = m_pFrame->getContentSize();
    engine::Menu* menu = engine::Menu::createWithItem(close);
    menu->setPosition(
        engine::Point(frame.width - size.width + size.width / 4 - 12, frame.height - size.height - 12));
    m_pFrame->addChild(menu, kControlsZ);
    m_pCloseButton = close;
}

// Searches by tag, not by position, because the bar may lack an item. Null means no bar yet or no
// such tab.
engine::MenuItem* xpZhuangBei::getTabItem(int tabIndex) const {
    if (m_pTabBar == nullptr) return nullptr;
    for (engine::Node* child : m_pTabBar->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (item != nullptr && item->getTag() == tabIndex) return item;
    }
    return nullptr;
}

bool xpZhuangBei::touchBegan(engine::Touch* /*touch*/) {
    return true;
}

void xpZhuangBei::setcurSelectItem(xpBeiBaoGeDes* cell) {
    // The cell is kept so that onSelectTab can pass it to the side panel after a tab change, which
    // gives the new page the same piece.
    TOVRA::assignRetained(m_pCurSelectItem, cell);
}

void xpZhuangBei::onSelectTab(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    // A click on the current tab ends here, so it neither reloads the piece nor takes the page out
    // and puts it back.
    if (item == nullptr || item->getTag() == m_nCurTabIndex) return;
    m_nCurTabIndex = item->getTag();
    if (m_nCurTabIndex == kComposeTab) {
        m_pLeftPanel->setVisible(false);
    } else {
        m_pLeftPanel->setVisible(true);
        // The index already names the new tab when the panel is called. The page itself enters the
        // frame further down; the refine page, for one, registers for replies in its onEnter.
        if (m_pCurSelectItem != nullptr) m_pLeftPanel->onEquipmentSelect(m_pCurSelectItem);
    }
    // The old page leaves the frame but lives on through the screen's reference, ready for the
    // next time its tab is chosen.
    if (m_pCurPage != nullptr) m_pCurPage->removeFromParentAndCleanup(true);
    m_pCurPage = dynamic_cast<engine::Node*>(item->getUserObject());
    if (m_pCurPage != nullptr) m_pFrame->addChild(m_pCurPage);
}

void xpZhuangBei::OpenTargetPanel(int tabIndex, int /*itemId*/) {
    engine::MenuItem* item = getTabItem(tabIndex);
    if (item == nullptr) return;
    m_pTabBar->setSelected(item);
    // Selecting the item and showing its page are two steps here. If the tab is already current,
    // onSelectTab returns at once and nothing is reloaded.
    onSelectTab(m_pTabBar->getSelectedItem());
}

void xpZhuangBei::onClose(engine::Object* /*sender*/) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // Popping may drop the last reference to this screen, so the lines after it use only the
    // manager and other shared objects, no member.
    manager->popLayer(kScreenName, true);
    manager->setLayerVisable(kMainScreen, true);
    CQMainSceneLayer::refreshAttribute();
    if (qorSharedData::sharedData()->getIsBattleOverGoToHuanxiang()) huanxiangLayer::backToEnd();
}
