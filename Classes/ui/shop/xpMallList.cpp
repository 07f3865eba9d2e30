/*
 * Builds the store's left column and turns touches on it into tab changes. create runs init, which
 * makes the retained tab menu and entry array, and then initComponent, which lays out the
 * container that initScrollList later adds its scroll layer to. A tab is held in three places, as
 * a child of the scroll layer, as an entry of the array and through its item in the tab menu, so a
 * rebuild clears all three. Ids and names are paired up to the shorter array wherever a list is
 * read.
 */
#include "ui/shop/xpMallList.h"

#include <algorithm>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/shop/xpMall.h"
#include "ui/shop/xpMallListDesc.h"

namespace {

constexpr const char* kFootImage = "ui/n_gongyong/n_jiemian14.png";
constexpr const char* kChainImage = "ui/n_gongyong/n_jiemian04.png";
constexpr const char* kRingImage = "ui/n_gongyong/n_jiemian13.png";
const engine::Color3 kBalanceColour(51, 12, 6);
// The tabs' window runs from y 167 to 542, just inside the column's height of 551.
constexpr float kTabsY = 167;
constexpr float kTabsHeight = 375;
constexpr int kOrnamentZ = -10;

}  // namespace

xpMallList* xpMallList::create() {
    auto* column = new xpMallList();
    if (!column->init()) {
        delete column;
        return nullptr;
    }
    column->setTouchEnabled(true, false);
    column->initComponent();
    column->autorelease();
    return column;
}

xpMallList::xpMallList() = default;

// create deletes the column when the base init fails, which is before the menu and the array
// exist, so both can still be null here.
xpMallList::~xpMallList() {
    if (m_pTabMenu != nullptr) m_pTabMenu->release();
    if (m_pEntries != nullptr) m_pEntries->release();
}

bool xpMallList::init() {
    if (!qorUiTouchLayer::init()) return false;
    m_pTabMenu = xpUiVirtualMenu::create();
    m_pTabMenu->retain();
    m_pTabMenu->setVirtualMenuTag(xpUiVirtualMenu::kModeTab);
    m_pEntries = engine::Array::create();
    m_pEntries->retain();
    return true;
}

void xpMallList::initComponent() {
    engine::Sprite* panel = engine::Sprite::create(kPanelImage);
    // An empty sprite stands in for a panel picture that does not load, so the layout below still
    // has a node to build on, with a width of 0.
    if (panel == nullptr) panel = engine::Sprite::create();
    const engine::Size panelSize = panel->getContentSize();
    m_pContainer = engine::Node::create();
    m_pContainer->setContentSize(engine::Size(panelSize.width, kHeight));
    m_pContainer->setPosition(engine::Point(0, 0));
    addChild(m_pContainer);

    if (engine::Sprite* bar = KTOVRA::placeSprite(panel, kBarImage, engine::Point(0.5f, 0), engine::Point(panelSize.width / 2, 107))) {
        m_pBalanceLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 18);
        m_pBalanceLabel->setColor(kBalanceColour);
        m_pBalanceLabel->setAnchorPoint(engine::Point(0, 0.5f));
        m_pBalanceLabel->setPosition(engine::Point(10, bar->getContentSize().height / 2));
        bar->addChild(m_pBalanceLabel);
    }
    if (engine::MenuItemSprite* recharge = CQCommonClass::createMenuItemForButton(
            kRechargeImage, kRechargeImage, kRechargeImage, qorUtil::atu_rtBuf("在线充值"), kRechargeFont,
            engine::ObjectCallback(this, &xpMallList::onClickRecharge), false, 0, 1)) {
        // The item sits at the menu's origin and the menu carries the position: a button 120 wide
        // on a panel 300 wide starts at x 90, which centres it.
        recharge->setAnchorPoint(engine::Point(0, 0));
        recharge->setPosition(engine::Point(0, 0));
        engine::Menu* menu = engine::Menu::createWithItem(recharge);
        menu->setPosition(engine::Point(panelSize.width / 2 - recharge->getContentSize().width / 2, 12));
        panel->addChild(menu);
        m_pRechargeButton = recharge;
    }

    float footHeight = 0;
    // The two supports stand at x 53 and 236, each with a foot at the bottom and a chain and ring
    // at the top. The foot height stays 0 when no foot picture loads.
    for (float x : {53.0f, 53.0f + 183}) {
        if (engine::Sprite* foot = KTOVRA::placeSprite(m_pContainer, kFootImage, engine::Point(0.5f, 0), engine::Point(x, 0))) {
            footHeight = foot->getContentSize().height;
        }
        if (engine::Sprite* chain = KTOVRA::placeSprite(m_pContainer, kChainImage, engine::Point(0.5f, 1), engine::Point(x, kHeight))) {
            const engine::Size chainSize = chain->getContentSize();
            KTOVRA::placeSprite(chain, kRingImage, engine::Point(0.5f, 1), engine::Point(chainSize.width / 2, chainSize.height + 15));
        }
    }
    panel->setAnchorPoint(engine::Point(0, 0));
    // The panel overlaps the feet by 6, so feet 40 high put it at y 34.
    panel->setPosition(engine::Point(0, footHeight - 6));
    m_pContainer->addChild(panel);
    setContentSize(m_pContainer->getContentSize());
}

void xpMallList::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void xpMallList::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void xpMallList::update(float /*dt*/) {}

void xpMallList::initScrollList(xpMall* store, const DynArray<int>& ids, const DynArray<std::string>& names,
                                int selected) {
    // A new list replaces the old one whole.
    m_pEntries->removeAllObjects();
    // The menu is emptied before the scroll layer goes, because its items are children of the tabs
    // that leave with that layer.
    m_pTabMenu->removeAllItem(false);
    if (m_pGroupScroll != nullptr) m_pGroupScroll->removeFromParentAndCleanup(true);
    m_pGroupScroll = qorUiScrollLayer::create();
    m_pGroupScroll->setTouchEnabled(true, false);
    m_pGroupScroll->setScrollType(0);
    m_pGroupScroll->setPosition(engine::Point(0, kTabsY));
    m_pGroupScroll->setClipPosition(engine::Point(0, 0));
    const float width = m_pContainer->getContentSize().width;
    m_pGroupScroll->setClipContentSize(engine::Size(width, kTabsHeight));
    m_pContainer->addChild(m_pGroupScroll);

    const int count = std::min(ids.length(), names.length());
    if (ids.length() != names.length()) {
        engine::log("xpMallList: %d group ids and %d names, %d tabs", ids.length(), names.length(), count);
    }
    selected = selectionFor(store, ids, names, selected);
    float y = 0;
    for (int i = 0; i < count; ++i) {
        xpMallListDesc* tab = xpMallListDesc::create(store, m_pTabMenu, ids[i], names[i]);
        if (tab == nullptr) continue;
        tab->setAnchorPoint(engine::Point(0.5f, 0));
        tab->setPosition(engine::Point(width / 2, y));
        // Tabs run downwards from y 0 and overlap by 10: with tabs 70 high they stand at 0, -60
        // and -120.
        y -= tab->getContentSize().height - 10;
        m_pGroupScroll->addChild(tab);
        m_pEntries->addObject(tab);
        if (m_pEntries->count() == 1) {
            // The chains the first tab hangs from, behind it.
            const engine::Sprite* probe = engine::Sprite::create(kChainImage);
            const float chainHeight = probe != nullptr ? probe->getContentSize().height : 0;
            // Links are set chainHeight - 3 apart, so a height of 3 or less would never move the
            // chain down, and a height of 0 would also divide by zero.
            if (chainHeight > 3) {
                // The chain must reach far past the first tab, since it scrolls with the list.
                // With links 50 high and five tabs, 551 / 50 gives 11, and 11 * 4 + 5 makes 49
                // pairs, each 47 below the last.
                const int pairs = static_cast<int>(kHeight / chainHeight) * 4 + count;
                float chainY = kHeight;
                for (int p = 0; p < pairs; ++p) {
                    KTOVRA::placeSprite(tab, kChainImage, engine::Point(0.5f, 1), engine::Point(58, chainY), kOrnamentZ);
                    KTOVRA::placeSprite(tab, kChainImage, engine::Point(0.5f, 1), engine::Point(241, chainY), kOrnamentZ);
                    chainY -= chainHeight - 3;
                }
            }
        }
    }
    // The selection goes by the group id the items are tagged with, so it has to wait until the
    // tabs are in the menu. It is -1 here when the list is empty and no id was given.
    if (selected != -1) m_pTabMenu->setSelectedItem(selected);
    m_pGroupScroll->autoCalContentSize();
}

// The loop runs to the end without a break, so a later match replaces an earlier one: ids 3, 5, 8
// named A, B, B with the go-to name B give 8. A given id is not checked against the list, and
// comes back unchanged when nothing overrides it.
int xpMallList::selectionFor(const xpMall* store, const DynArray<int>& ids, const DynArray<std::string>& names,
                             int selected) {
    const int count = std::min(ids.length(), names.length());
    for (int i = 0; i < count; ++i) {
        if (store != nullptr && store->getGoToNameTag() && names[i] == store->getGoToName()) selected = ids[i];
    }
    if (selected == -1 && count > 0) selected = ids[0];
    return selected;
}

bool xpMallList::shows(const DynArray<int>& ids, const DynArray<std::string>& names) const {
    const int count = std::min(ids.length(), names.length());
    // This is false before the first list. A tab that could not be created also makes the counts
    // differ, so the same list then counts as a new one.
    if (m_pGroupScroll == nullptr || static_cast<int>(m_pEntries->count()) != count) return false;
    for (int i = 0; i < count; ++i) {
        auto* tab = static_cast<xpMallListDesc*>(m_pEntries->objectAtIndex(static_cast<unsigned int>(i)));
        if (tab->getGroupId() != ids[i] || tab->getGroupName() != names[i]) return false;
    }
    return true;
}

void xpMallList::onClickRecharge(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->pushLayer("xpVipChongZhi", 0, false);
}

bool xpMallList::touchBegan(engine::Touch* /*touch*/) {
    m_bMoved = false;
    return true;
}

void xpMallList::touchMoved(engine::Touch* /*touch*/) {
    m_bMoved = true;
}

// A single move event is enough to make the touch a drag, which is left to the scrolling. For a
// tap the menu gets began and ended back to back, so no tab reacts while the finger is still down.
void xpMallList::touchEnded(engine::Touch* touch) {
    if (m_bMoved) return;
    m_pTabMenu->touchBegan(touch);
    m_pTabMenu->touchEnded(touch);
}

// There is nothing to undo, as the tab menu has not seen the touch yet.
void xpMallList::touchCancelled(engine::Touch* /*touch*/) {}
