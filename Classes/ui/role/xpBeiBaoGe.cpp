/*
 * Builds the bag's paged grid on a background picture, with the currency numbers and two buttons,
 * and fills its cells from the role's item list. Creating the grid lays out the cells, and
 * entering the stage puts the items in. A grown capacity goes through addBeiBaoGe, which rebuilds
 * everything and then refills. While the grid is on stage, update polls the role's currencies. The
 * find methods at the end search the same cell array that the refill works on.
 */
#include "ui/role/xpBeiBaoGe.h"

#include <string>

#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpOperLog.h"
#include "ui/role/xpBeiBao.h"
#include "ui/role/xpBeiBaoGeDes.h"

namespace {

// Where the pages stand on the background, and the row of dots under them.
const engine::Point kPagesAt(17, 108);
constexpr float kDotsY = 82;
// The currency panel: two columns of two, gold over diamonds on the left,
// training points over faith on the right.
constexpr float kCurrencyTopY = 56;
constexpr float kCurrencyBottomY = 24;
constexpr float kCurrencyLeftX = 40;
constexpr int kCurrencySize = 18;
const engine::Color3 kCurrencyColour(51, 12, 6);

struct CurrencyRow {
    xpBeiBaoGe::Currency which;
    const char* icon;
    bool right;
    bool top;
};
// Each row's currency also picks its slot in m_arrCurrency, so the order of the rows here is free.
const CurrencyRow kCurrencies[] = {
    {xpBeiBaoGe::kGold, "ui/n_gongyong/gold_icon.png", false, true},
    {xpBeiBaoGe::kDiamond, "ui/n_gongyong/diamond_icon.png", false, false},
    {xpBeiBaoGe::kPractice, "ui/n_gongyong/lilian_icon.png", true, true},
    {xpBeiBaoGe::kFaith, "ui/n_gongyong/faith_icon.png", true, false},
};

// Faith is the default branch, so a currency added to the enum without its own case would show the
// faith value.
int currencyValue(xpBeiBaoGe::Currency which) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    switch (which) {
        case xpBeiBaoGe::kGold:
            return role->m_nGold;
        case xpBeiBaoGe::kDiamond:
            return role->m_nDiamond;
        case xpBeiBaoGe::kPractice:
            return role->m_nPractice;
        default:
            return role->m_nFaith;
    }
}

}  // namespace

// A grid that fails to initialise is deleted directly, as it has not been autoreleased yet. The
// returned grid has its pages but no items: onEnter does the first refill.
xpBeiBaoGe* xpBeiBaoGe::create(xpBeiBao* target, qorUiVirtualMenu* cellMenu) {
    xpBeiBaoGe* grid = new xpBeiBaoGe();
    if (!grid->init() || !grid->initGrid(target, cellMenu)) {
        delete grid;
        return nullptr;
    }
    grid->createBeiBaoGeScrollLayer();
    grid->autorelease();
    return grid;
}

qorUiScrollLayer* xpBeiBaoGe::createBeiBaoGeScrollLayer() {
    clearPages();
    if (m_pBackground != nullptr) m_pBackground->removeFromParentAndCleanup(true);
    // The labels are children of the old background and go with it. Clearing the pointers keeps
    // update from writing to a released label when addCurrencies cannot make a new one.
    for (engine::TtfLabel*& label : m_arrCurrency) label = nullptr;
    m_pBackground = engine::Sprite::create(kBackground);
    // Without its picture the grid still needs a parent for the pages, labels and menu, so an
    // empty sprite takes its place.
    if (m_pBackground == nullptr) m_pBackground = engine::Sprite::create();
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(0, 0);
    addChild(m_pBackground);

    PageSpec spec;
    spec.perPage = kPageCells;
    spec.columns = kColumns;
    spec.rows = kRows;
    // Leaves 17 points free on both sides, matching the x of kPagesAt: a background 400 wide gives
    // pages 366 wide, from 17 to 383.
    spec.width = static_cast<int>(m_pBackground->getContentSize().width) - 34;
    spec.columnGap = kGap;
    spec.rowGap = kGap;
    // Capacity is read only while building, so a larger bag shows up only after another build.
    spec.capacity = TOVRA::Role::shareRole()->m_nBagCapacity;
    spec.cellType = 0;
    spec.lockTag = 0;
    spec.position = kPagesAt;
    spec.dotsY = kDotsY;
    qorUiScrollLayer* scroll = createPages(m_pBackground, spec);
    addCurrencies();
    addButtons();
    return scroll;
}

void xpBeiBaoGe::addCurrencies() {
    const float half = m_pBackground->getContentSize().width / 2;
    for (const CurrencyRow& row : kCurrencies) {
        // On a background 400 wide the left column starts at 40 and the right one at 240. An icon
        // 24 wide moves its number 30 further, and a missing icon leaves the number at the
        // column's start.
        const float x = kCurrencyLeftX + (row.right ? half : 0);
        const float y = row.top ? kCurrencyTopY : kCurrencyBottomY;
        float textX = x;
        if (engine::Sprite* icon = engine::Sprite::create(row.icon)) {
            icon->setAnchorPoint(engine::Point(0, 0.5f));
            icon->setPosition(x, y);
            m_pBackground->addChild(icon);
            textX += icon->getContentSize().width + 6;
        }
        // The plain number from the first frame on.
        engine::TtfLabel* value = engine::TtfLabel::create(std::to_string(currencyValue(row.which)).c_str(),
                                                           qorUtil::getFontNameChinese(), kCurrencySize);
        if (value == nullptr) continue;
        value->setColor(kCurrencyColour);
        value->setAnchorPoint(engine::Point(0, 0.5f));
        value->setPosition(textX, y);
        m_pBackground->addChild(value);
        m_arrCurrency[row.which] = value;
    }
}

void xpBeiBaoGe::addButtons() {
    engine::MenuItemSprite* sell = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("批量出售"), kButtonFont,
        engine::ObjectCallback(this, &xpBeiBaoGe::onClickDownShangDian), false, 0, 1);
    engine::MenuItemSprite* arrange = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("整理背包"), kButtonFont,
        engine::ObjectCallback(this, &xpBeiBaoGe::onClickDownZhengLi), false, 0, 1);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    const float centre = m_pBackground->getContentSize().width / 2;
    float offset = -1;
    for (engine::MenuItemSprite* button : {sell, arrange}) {
        if (button != nullptr) {
            // Side by side under the background, around its middle.
            const float width = button->getContentSize().width;
            button->setAnchorPoint(engine::Point(0.5f, 1));
            // With a centre of 200 and buttons 120 wide, the middles fall at 120 and 280, leaving
            // 40 between the buttons. The top anchor and y of -4 hang them just below the
            // background's lower edge.
            button->setPosition(centre + offset * (width / 2 + 20), -4);
            menu->addChild(button);
        }
        // Stands outside the null check so that the arrange button keeps the right side even if
        // the sell button could not be made.
        offset = 1;
    }
    m_pBackground->addChild(menu);
}

void xpBeiBaoGe::addBeiBaoGe() {
    // Must be read before the rebuild, which replaces the scroll layer and its current page.
    const int page = m_pScroll != nullptr ? m_pScroll->getCurSelectTag() : 0;
    createBeiBaoGeScrollLayer();
    sortOutBeiBaoGe(TOVRA::Role::shareRole()->getBagItemList());
    if (page > 0 && page < m_nPageCount) m_pScroll->scrollToPage(page);
}

void xpBeiBaoGe::initBeiBaoGe(DataInputStream* in) {
    engine::Array* items = readItems(in);
    // The role gets the list before the cells do, so later refills, which read it from the role,
    // show the same items.
    TOVRA::Role::shareRole()->setBagItemList(items);
    sortOutBeiBaoGe(items);
}

// Compares the slot stored in the item, not the cell's place in the array.
TOVRA::GameItem* xpBeiBaoGe::findItem(int slot) const {
    for (engine::Object* object : *m_pCells) {
        auto* cell = static_cast<xpBeiBaoGeDes*>(object);
        if (cell->getState() == 1 && cell->getGameItem() != nullptr && cell->getGameItem()->m_nBagIndex == slot) {
            return cell->getGameItem();
        }
    }
    return nullptr;
}

void xpBeiBaoGe::update(float dt) {
    (void)dt;
    for (int i = 0; i < kCurrencyCount; ++i) {
        engine::TtfLabel* label = m_arrCurrency[i];
        if (label == nullptr) continue;
        const std::string text = std::to_string(currencyValue(static_cast<Currency>(i)));
        // Runs every frame, so the label is touched only when its number has changed.
        if (text != label->getString()) label->setString(text.c_str());
    }
}

void xpBeiBaoGe::onEnter() {
    xpGeZiPageLayer::onEnter();
    if (m_pScroll != nullptr) m_pScroll->setPosition(m_pScroll->getPosition());
    // Catches up with changes made to the bag while the grid was off stage, since update follows
    // only the currencies.
    sortOutBeiBaoGe(TOVRA::Role::shareRole()->getBagItemList());
    scheduleUpdate();
}

void xpBeiBaoGe::onExit() {
    unscheduleUpdate();
    // Keeps a download that finishes later from calling back into a grid that has left the stage.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    xpGeZiPageLayer::onExit();
}

void xpBeiBaoGe::onClickDownShangDian(engine::Object* sender) {
    (void)sender;
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 4, 1, 11);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // Closing the bag may release this grid, so the lines after this use only the local manager
    // and no members.
    manager->popLayer("xpBeiBao", false);
    manager->pushLayer("xpBeiBaoSellAll", 0, true);
}

void xpBeiBaoGe::onClickDownZhengLi(engine::Object* sender) {
    (void)sender;
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 4, 1, 10);
    // Only sends the request for the bag (0); no cell moves here.
    xpBeiBao::requesArrange(0);
}

// Returns a position in the cell array, not a bag slot. When several cells hold the same item id,
// the first one wins.
int xpBeiBaoGe::findItemInArrayIndex(int itemId) const {
    for (unsigned int i = 0; i < m_pCells->count(); ++i) {
        auto* cell = static_cast<xpBeiBaoGeDes*>(m_pCells->objectAtIndex(i));
        if (cell->getState() == 1 && cell->getGameItem() != nullptr && cell->getGameItem()->getItemId() == itemId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int xpBeiBaoGe::findEmptyBeiBaoGe() const {
    for (unsigned int i = 0; i < m_pCells->count(); ++i) {
        if (static_cast<xpBeiBaoGeDes*>(m_pCells->objectAtIndex(i))->getState() == 0) return static_cast<int>(i);
    }
    return -1;
}

// Despite its name this matches the make id, whereas findItemInArrayIndex matches the item id.
int xpBeiBaoGe::findBeiBaoGeByItemId(int makeId) const {
    for (unsigned int i = 0; i < m_pCells->count(); ++i) {
        auto* cell = static_cast<xpBeiBaoGeDes*>(m_pCells->objectAtIndex(i));
        if (cell->getState() == 1 && cell->getItemMakeId() == makeId) return static_cast<int>(i);
    }
    return -1;
}

// Counts filled cells, not the quantities stacked in them. The checked cast lets the caller's
// array hold other objects, which are skipped.
int xpBeiBaoGe::getGameItemCountInBeiBaoGe(engine::Array* cells) {
    if (cells == nullptr) return 0;
    int count = 0;
    for (engine::Object* object : *cells) {
        auto* cell = dynamic_cast<xpBeiBaoGeDes*>(object);
        if (cell != nullptr && cell->getState() == 1) ++count;
    }
    return count;
}

// A null array gives an empty list rather than null. The list holds the cells' own item objects,
// not copies, and can be shorter than the count above because a filled cell without an item is
// left out.
engine::Array* xpBeiBaoGe::getGameItemArr(engine::Array* cells) {
    engine::Array* items = engine::Array::create();
    if (cells == nullptr) return items;
    for (engine::Object* object : *cells) {
        auto* cell = dynamic_cast<xpBeiBaoGeDes*>(object);
        if (cell != nullptr && cell->getState() == 1 && cell->getGameItem() != nullptr) {
            items->addObject(cell->getGameItem());
        }
    }
    return items;
}
