/*
 * Builds a window whose tab bar swaps five prebuilt layers in and out of the node tree. initCommon
 * makes and retains the layers, then builds the frame, the tabs and the close button in that
 * order, since the last two hang on the overlay that buildFrame creates. A press goes through the
 * handler in the button's table entry to showTab, which takes out the layer on show and adds the
 * new one under the parent chosen by holderOf. Whether a layer has a parent is the only record of
 * which tab is shown.
 */
#include "ui/role/xpRenWu.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/IQorMenuItemDelegate.h"
#include "ui/base/qorComMenuItemDelegate.h"
#include "ui/base/xpOperLog.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpGongMing.h"
#include "ui/role/xpRenWuShuXing.h"
#include "ui/role/xpRolePeiYang.h"
#include "ui/skill/xpTianFu.h"
#include "ui/skill/xpXingYu.h"

namespace {

const char* const kMainScreen = "CQMainSceneLayer";
const char* const kBagScreen = "xpBeiBao";
const char* const kBackgroundImage = "ui/n_gongyong/n_jiemian02.png";
const char* const kOrnamentImage = "ui/n_gongyong/n_jiemian04.png";
const char* const kTabImage = "ui/renwushuxing/n_renwushuxing06.png";
const char* const kTabSelectedImage = "ui/renwushuxing/n_renwushuxing07.png";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
const engine::Point kBackgroundPlace(8, 5);
const engine::Size kBackgroundSize(903, 571);
const engine::Point kOrnamentPlaces[] = {{46, 520}, {299, 520}, {450, 520}, {800, 520}};
// Lifts the overlay above everything added to the frame at the default depth: the background and,
// while shown, the layer of kPeiYangTab.
constexpr int kOverlayZ = 10000;
const engine::Point kXingYuPlace(15, 17);
const engine::Point kPeiYangPlace(12, 18);
constexpr float kBarX = 85;
constexpr float kBarDrop = 67;
constexpr float kBarPadding = 7;

// The bar's tabs in their order: caption, the menu item that unlocks them (0: always shown) and handler.
struct TabEntry {
    int tab;
    const char* caption;
    int menuItem;
    void (xpRenWu::*handler)(engine::Object*);
};
// The order here is the order on the bar. Buttons keep pointers to these entries as user data, so
// the table must outlive them and may not become a local.
const TabEntry kTabs[] = {
    {xpRenWu::kShuXingTab, "属性", 0, &xpRenWu::onClickDown_shuXingBT},
    {xpRenWu::kXingYuTab, "主星域", xpRenWu::kXingYuMenu, &xpRenWu::onClickDown_xingYuBT},
    {xpRenWu::kPeiYangTab, "潜能", xpRenWu::kPeiYangMenu, &xpRenWu::onClickDown_peiYangBT},
    {xpRenWu::kTianFuTab, "天赋", xpRenWu::kTianFuMenu, &xpRenWu::onClickDown_tianFuBT},
    {xpRenWu::kGongMingTab, "共鸣", xpRenWu::kGongMingMenu, &xpRenWu::onClickDown_gongMingBT},
};

// The extra reference keeps a layer alive while it has no parent; the destructor gives it back
// through let. Null passes through, so initCommon can check all the layers together afterwards.
template <typename T>
T* held(T* made) {
    if (made != nullptr) made->retain();
    return made;
}

// Null is accepted because the destructor also runs on a screen whose initCommon stopped with some
// layers not made.
void let(engine::Node* layer) {
    if (layer != nullptr) layer->release();
}

}  // namespace

xpRenWu* xpRenWu::create() {
    xpRenWu* screen = new xpRenWu();
    if (!screen->init() || !screen->initCommon()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

xpRenWu::~xpRenWu() {
    let(m_pShuXing);
    let(m_pXingYu);
    let(m_pPeiYang);
    let(m_pTianFu);
    let(m_pGongMing);
}

bool xpRenWu::initCommon() {
    setTouchEnabled(true, true);
    m_pShuXing = held(xpRenWuShuXing::create());
    m_pXingYu = held(xpXingYu::create());
    m_pPeiYang = held(xpRolePeiYang::create());
    m_pTianFu = held(xpTianFu::create());
    m_pGongMing = held(xpGongMing::create());
    // One missing layer fails the whole screen. showTab depends on this, as it asks every other
    // layer for its parent without a null check.
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (getTabLayer(tab) == nullptr) return false;
    }
    m_pXingYu->setPosition(kXingYuPlace);
    m_pPeiYang->setPosition(kPeiYangPlace);
    buildFrame();
    buildTabs();
    buildCloseButton();
    // Reported once more: the tab is shown already.
    onClickDown_shuXingBT(nullptr);
    const engine::Size win = qorUtil::getWinSize();
    // The frame is anchored at its middle and stays at this layer's origin, so moving the layer to
    // the window's centre centres the frame too.
    setPosition(win.width / 2, win.height / 2);
    return true;
}

void xpRenWu::buildFrame() {
    m_pFrame = engine::Node::create();
    engine::Node* background = qorUtil::create9Sprite(kBackgroundImage);
    if (background == nullptr) background = engine::Node::create();
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(kBackgroundPlace);
    background->setContentSize(kBackgroundSize);
    m_pFrame->addChild(background);
    for (const engine::Point& place : kOrnamentPlaces) {
        if (engine::Sprite* ornament = engine::Sprite::create(kOrnamentImage)) {
            ornament->setAnchorPoint(engine::Point(0, 0));
            ornament->setPosition(place);
            background->addChild(ornament);
        }
    }
    m_pOverlay = engine::Sprite::create(kOverlayImage);
    if (m_pOverlay == nullptr) {
        // Without the image an empty sprite of the background's size, 903 by 571, takes over, so
        // the frame, the tab bar and the close button still have something to be measured from.
        m_pOverlay = engine::Sprite::create();
        m_pOverlay->setContentSize(kBackgroundSize);
    }
    m_pOverlay->setAnchorPoint(engine::Point(0, 0));
    m_pOverlay->setPosition(0, 0);
    m_pFrame->addChild(m_pOverlay, kOverlayZ);
    m_pFrame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Takes the overlay's size, so it has to come after the overlay is made.
    m_pFrame->setContentSize(m_pOverlay->getContentSize());
    addChild(m_pFrame);
}

// Locked tabs get no button at all and the rest close up without gaps. The tag counts the buttons
// made and is not the tab's number: with only kXingYuMenu and kTianFuMenu unlocked the tags are 0,
// 1 and 2, and tag 2 belongs to kTianFuTab, which is 3. Code that looks for a tab has to go by the
// user data, as getTabButton does.
void xpRenWu::buildTabs() {
    m_pTabControl = CQTabControl::create();
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    int place = 0;
    for (const TabEntry& entry : kTabs) {
        if (entry.menuItem != 0 && !guide->getMenuItemState(entry.menuItem)) continue;
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemByFnt(
            kTabImage, kTabSelectedImage, qorUtil::atu_rtBuf(entry.caption), kTabFont,
            engine::ObjectCallback(this, entry.handler), nullptr);
        if (button == nullptr) continue;
        button->setAnchorPoint(engine::Point(0, 0));
        button->setTag(place++);
        button->setUserData(const_cast<TabEntry*>(&entry));
        m_pTabControl->addChild(button);
        if (entry.tab == kShuXingTab) {
            // The first selection plays no click sound.
            setQorMenuItemDelegate(button, nullptr);
            m_pTabControl->setSelected(button);
            setQorMenuItemDelegate(button, qorComMenuItemDelegate::sharedComMenuItemDelegate());
        }
    }
    m_pTabControl->autoAlignItemsHorizontallyWithPadding(kBarPadding);
    // The bar is placed from the overlay's top edge: an overlay 571 high puts it at y = 504.
    m_pTabControl->setPosition(kBarX, m_pOverlay->getContentSize().height - kBarDrop);
    m_pOverlay->addChild(m_pTabControl);
}

void xpRenWu::buildCloseButton() {
    engine::MenuItemSprite* close =
        CQCommonClass::createMenuItemForButton(kCloseImage, kCloseImage, nullptr, nullptr,
                                               engine::ObjectCallback(this, &xpRenWu::onClose), false, 0);
    if (close == nullptr) return;
    close->setAnchorPoint(engine::Point(0, 0));
    close->setPosition(0, 0);
    const engine::Size image = close->getContentSize();
    qorUtil::setMenuItemClickSize(close, engine::Size(image.width * 2, image.height));
    // Read again after the click size is set, so that the placement uses the size the item reports
    // from then on.
    const engine::Size size = close->getContentSize();
    const engine::Size overlay = m_pOverlay->getContentSize();
    engine::Menu* menu = engine::Menu::createWithItem(close);
    // Three quarters of the button's width plus 20 are kept to the left of the overlay's right
    // edge. On a 903 by 571 overlay a button reporting 120 by 50 gets x = 903 - 120 + 30 - 20 =
    // 793 and y = 571 - 50 - 7 = 514.
    menu->setPosition(overlay.width - size.width + size.width / 4 - 20, overlay.height - size.height - 7);
    m_pOverlay->addChild(menu);
    m_pCloseButton = close;
}

// The user data is cast without a check of its type, so any menu item added to the tab control
// must carry a TabEntry or null there.
engine::MenuItem* xpRenWu::getTabButton(int tab) const {
    if (m_pTabControl == nullptr) return nullptr;
    for (engine::Node* child : m_pTabControl->getChildren()) {
        auto* button = dynamic_cast<engine::MenuItem*>(child);
        auto* entry = button != nullptr ? static_cast<const TabEntry*>(button->getUserData()) : nullptr;
        if (entry != nullptr && entry->tab == tab) return button;
    }
    return nullptr;
}

engine::Node* xpRenWu::getTabLayer(int tab) const {
    switch (tab) {
        case kShuXingTab:
            return m_pShuXing;
        case kXingYuTab:
            return m_pXingYu;
        case kPeiYangTab:
            return m_pPeiYang;
        case kTianFuTab:
            return m_pTianFu;
        case kGongMingTab:
            return m_pGongMing;
        default:
            return nullptr;
    }
}

// The parent decides the depth. Layers on the overlay lie above its picture, the one on the frame
// lies below the overlay, and the remaining ones are siblings of the frame, added after it. The
// positions set in initCommon are relative to these parents, so a change here moves the layer as
// well.
engine::Node* xpRenWu::holderOf(int tab) {
    switch (tab) {
        case kShuXingTab:
        case kXingYuTab:
            return m_pOverlay;
        case kPeiYangTab:
            return m_pFrame;
        default:
            return this;
    }
}

// The report is sent before the check, so pressing the tab already on show is logged too and then
// changes nothing.
void xpRenWu::showTab(int tab) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 1, 0, static_cast<unsigned char>(tab));
    engine::Node* layer = getTabLayer(tab);
    if (layer == nullptr || layer->getParent() != nullptr) return;
    for (int other = 0; other < kTabCount; ++other) {
        engine::Node* shown = getTabLayer(other);
        // No cleanup, so the layer keeps its actions and scheduled work for its return; the
        // reference taken in initCommon keeps it from being destroyed here.
        if (other != tab && shown->getParent() != nullptr) shown->removeFromParentAndCleanup(false);
    }
    holderOf(tab)->addChild(layer);
}

void xpRenWu::onClickDown_shuXingBT(engine::Object* sender) {
    (void)sender;
    showTab(kShuXingTab);
}

void xpRenWu::onClickDown_xingYuBT(engine::Object* sender) {
    (void)sender;
    showTab(kXingYuTab);
}

void xpRenWu::onClickDown_peiYangBT(engine::Object* sender) {
    (void)sender;
    showTab(kPeiYangTab);
}

void xpRenWu::onClickDown_tianFuBT(engine::Object* sender) {
    (void)sender;
    showTab(kTianFuTab);
}

void xpRenWu::onClickDown_gongMingBT(engine::Object* sender) {
    (void)sender;
    showTab(kGongMingTab);
}

// The pop may destroy this screen, so what follows it uses singletons and static calls and no
// member. Keep it that way when adding steps.
void xpRenWu::onClose(engine::Object* sender) {
    (void)sender;
    qorGameMgr* screens = qorGameMgr::sharedGameMgr();
    screens->setLayerVisable(kMainScreen, true);
    screens->popLayer(kName, true);
    if (qorSharedData::sharedData()->getIsBattleOverGoToHuanxiang()) huanxiangLayer::backToEnd();
}

void xpRenWu::onClickDownBeiBao(engine::Object* sender) {
    (void)sender;
    // Fetched before the pop, so the push that follows does not depend on this screen still
    // existing.
    qorGameMgr* screens = qorGameMgr::sharedGameMgr();
    screens->popLayer(kName, true);
    screens->pushLayer(kBagScreen, 0, true);
}
