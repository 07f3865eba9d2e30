/*
 * Builds two paged grids of cells from the role's bag capacity and ties them together with one
 * vector of marks, indexed by bag position. A tap recognised in touchEnded goes to
 * onClickDownItem, which fills or empties a basket cell, sets the mark and sums the total again.
 * followBag runs on each update, after an applied message and before a sale; it moves basket cells
 * and marks to new positions before sortOutBeiBaoGe refills the bag. A sale sends the marked
 * indexes, while the player sees the cells, so cells, marks and total have to change together.
 */
#include "ui/role/xpBeiBaoSellAll.h"

#include <string>
#include <utility>

#include "OPERATION.h"
#include "PLAYER.h"
#include "TRADE.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/clampToInt32.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpBeiBaoItemAction.h"
#include "ui/role/xpGeZiLayerFactor.h"

using TOVRA::GameItem;
using TOVRA::Role;

namespace {

constexpr float kFrameWidth = 903;
constexpr float kFrameHeight = 571;
constexpr int kDotGap = 12;
constexpr int kCurrencySize = 18;
const engine::Color3 kCurrencyColour(51, 12, 6);
const engine::Color3 kTotalColour(255, 217, 64);
const char* const kDotImage = "ui/n_gongyong/n_jiemian21.png";
const char* const kMarkerImage = "ui/n_gongyong/n_jiemian22.png";

// One currency label on the bag panel: x and y place the label's lower left corner, and its icon
// hangs 30 to the left of that. The field which is also the label's slot in m_arrCurrency, so the
// order of the rows is free.
struct CurrencyRow {
    xpBeiBaoSellAll::Currency which;
    const char* icon;
    float x;
    float y;
};
const CurrencyRow kCurrencies[] = {
    {xpBeiBaoSellAll::kDiamond, "ui/n_gongyong/diamond_icon.png", 78, 23},
    {xpBeiBaoSellAll::kGold, "ui/n_gongyong/gold_icon.png", 78, 51},
    {xpBeiBaoSellAll::kPractice, "ui/n_gongyong/lilian_icon.png", 344, 51},
    {xpBeiBaoSellAll::kFaith, "ui/n_gongyong/faith_icon.png", 344, 23},
};

// Read from the role at each call, so that update can compare the current amount with the text on
// show. The default branch serves kFaith.
int currencyValue(xpBeiBaoSellAll::Currency which) {
    Role* role = Role::shareRole();
    switch (which) {
        case xpBeiBaoSellAll::kDiamond:
            return role->m_nDiamond;
        case xpBeiBaoSellAll::kGold:
            return role->m_nGold;
        case xpBeiBaoSellAll::kPractice:
            return role->m_nPractice;
        default:
            return role->m_nFaith;
    }
}

// Limits the capacity to 0..Role::kMaxBagItems before it is turned into pages, so a bad value can
// neither give a negative page count nor build an unbounded number of cells.
int boundedCapacity(int capacity) {
    if (capacity < 0) return 0;
    return capacity > Role::kMaxBagItems ? Role::kMaxBagItems : capacity;
}

// The centre of dot i in the row's own coordinates, matching the spacing used in buildDots. With
// dots 20 wide, dot 2 starts at (20 + 12) * 2 = 64 and has its centre at x = 74.
engine::Point dotCentre(const engine::Size& dot, int i) {
    return engine::Point((dot.width + kDotGap) * i + dot.width / 2, dot.height / 2);
}

// The sell value of a stack; a negative count or price counts as 0.
int64_t valueOf(const GameItem* item) {
    if (item == nullptr || item->getCount() <= 0 || item->m_nSellPrice <= 0) return 0;
    // The count is widened before the multiplication: 100000 pieces at 30000 give 3000000000,
    // which would not fit in 32 bits.
    return static_cast<int64_t>(item->getCount()) * item->m_nSellPrice;
}

// Accepts a null cell and a cell without an entry, because callers pass the result of
// findGeZiInArr straight in and that is null when no filled cell has the tag.
void enableEntry(xpBeiBaoGeDes* cell, bool enabled) {
    if (xpCCMenuItemSprite* entry = cell != nullptr ? cell->getItemEntry() : nullptr)
        entry->setEnabled(enabled);
}

}  // namespace

xpBeiBaoSellAll* xpBeiBaoSellAll::create() {
    return qorNewInitedLayer<xpBeiBaoSellAll>();
}

// Each member is checked first, since init can fail before initComponent has made the arrays and
// menus. The cells are emptied while both menus are still retained, and the menus are released
// last.
xpBeiBaoSellAll::~xpBeiBaoSellAll() {
    // The entries leave the menus with their cells.
    for (engine::Array* cells : {m_pBagCells, m_pBasketCells}) {
        if (cells == nullptr) continue;
        for (engine::Object* object : *cells) static_cast<xpBeiBaoGeDes*>(object)->setGeZiToNone(true);
        cells->release();
    }
    if (m_pBagMenu != nullptr) m_pBagMenu->release();
    if (m_pBasketMenu != nullptr) m_pBasketMenu->release();
}

bool xpBeiBaoSellAll::init() {
    if (!qorUiScreenLayer::init()) return false;
    initComponent();
    return true;
}

// Rounds down to whole pages: a capacity of 60 gives 60 / 24 = 2 pages, so 48 cells, and a
// capacity below 24 still gives one page. Items past the last cell are not shown, which followBag
// has to allow for.
int xpBeiBaoSellAll::bagPages(int capacity) {
    const int pages = boundedCapacity(capacity) / kBagPageCells;
    return pages < 1 ? 1 : pages;
}

// Takes the larger of two rounded-up page counts. For 60 slots that is 4 pages for the slots
// against 3 for the 48 bag cells, so 4. For 10 slots it is 1 against 2 for the 24 cells of the one
// bag page, so 2. The basket can therefore take one stack from each bag cell.
int xpBeiBaoSellAll::basketPages(int capacity) {
    const int slots = boundedCapacity(capacity);
    const int forSlots = (slots + kBasketPageCells - 1) / kBasketPageCells;
    const int bagCells = bagPages(capacity) * kBagPageCells;
    const int forCells = (bagCells + kBasketPageCells - 1) / kBasketPageCells;
    const int pages = forSlots > forCells ? forSlots : forCells;
    return pages < 1 ? 1 : pages;
}

// The arrays and menus come first because buildPages fills the arrays and hands the menus to the
// cells, and m_pFrame has to be set before either panel is created, since both are added to it.
// The retains are paired with the releases in the destructor.
void xpBeiBaoSellAll::initComponent() {
    setTouchEnabled(true, true);
    m_pBagCells = engine::Array::create();
    m_pBagCells->retain();
    m_pBasketCells = engine::Array::create();
    m_pBasketCells->retain();
    m_pBagMenu = qorUiVirtualMenu::create();
    m_pBagMenu->retain();
    m_pBasketMenu = qorUiVirtualMenu::create();
    m_pBasketMenu->retain();

    engine::Node* content = engine::Node::create();
    if (engine::NineSliceSprite* back = qorUtil::create9Sprite("ui/n_gongyong/n_jiemian02.png")) {
        back->setPreferredSize(engine::Size(kFrameWidth, kFrameHeight));
        back->setAnchorPoint(engine::Point(0, 0));
        back->setPosition(0, 0);
        content->addChild(back);
        for (float x : {46.0f, 299.0f, 450.0f, 800.0f}) {
            engine::Sprite* ornament = engine::Sprite::create("ui/n_gongyong/n_jiemian04.png");
            if (ornament == nullptr) continue;
            ornament->setAnchorPoint(engine::Point(0, 0));
            ornament->setPosition(x, 520);
            back->addChild(ornament);
        }
    }
    engine::Sprite* frame = engine::Sprite::create("ui/n_gongyong/n_jiemian01.png");
    // An empty sprite of a fixed size stands in when the image cannot be loaded: the panels, title
    // and corner buttons are children of the frame, and taps are measured in its coordinates.
    if (frame == nullptr) {
        frame = engine::Sprite::create();
        frame->setContentSize(engine::Size(916, 600));
    }
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(-3, -2);
    content->addChild(frame);
    m_pFrame = frame;
    const engine::Size size = frame->getContentSize();
    content->setContentSize(size);
    // The content is centred on the layer's origin and the layer is then moved to the middle of
    // the window, so the frame stays centred at any window size.
    content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    content->setPosition(0, 0);
    addChild(content);
    const engine::Size window = qorUtil::getWinSize();
    setPosition(window.width / 2, window.height / 2);

    createCangKuGeScrollLayer();
    createBeiBaoGeScrollLayer();

    if (engine::BitmapFontLabel* title =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("批量出售"), kTitleFont)) {
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(size.width / 2, size.height - 58);
        frame->addChild(title, 10);
    }
    const struct {
        const char* image;
        float x;
        void (xpBeiBaoSellAll::*handler)(engine::Object*);
    } corners[] = {{"ui/n_gongyong/n_jiemian08.png", 56, &xpBeiBaoSellAll::onReturn},
                   {"ui/n_gongyong/n_jiemian07.png", size.width - 56, &xpBeiBaoSellAll::onClose}};
    for (const auto& corner : corners) {
        engine::MenuItemSprite* button =
            CQCommonClass::createMenuItemForButton(corner.image, corner.image, nullptr, nullptr,
                                                   engine::ObjectCallback(this, corner.handler), false, 0);
        if (button == nullptr) continue;
        KTOVRA::setMenuItemSpriteSizeScale(button, 2);
        button->setPosition(0, 0);
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(corner.x, size.height - 50);
        menu->addChild(button);
        frame->addChild(menu, 10);
    }
}

// Builds one grid of pages for either panel. The caller's array receives the cells page by page
// and row by row, the order in which sortOutBeiBaoGe later fills them and onClickDownItem looks
// for a free one.
qorUiScrollLayer* xpBeiBaoSellAll::buildPages(engine::Sprite* panel, const engine::Point& at, int pages,
                                              int columns, int rows, int width, int columnGap, int rowGap,
                                              int perPage, int cellType, qorUiVirtualMenu* menu,
                                              engine::Array* cells, void (xpBeiBaoSellAll::*onPage)(int)) {
    qorUiScrollLayer* scroll = qorUiScrollLayer::create();
    scroll->setAnchorPoint(engine::Point(0, 0));
    scroll->setTouchEnabled(true, false);
    scroll->setPosition(at);
    scroll->setClipPosition(engine::Point(0, 0));
    scroll->setScrollType(1);
    scroll->setMagnetOperate(this, onPage, true);
    for (int j = 0; j < pages; ++j) {
        engine::Layer* page =
            xpGeZiLayerFactor::createGameItemPackages(columns, rows, 0, width, columnGap, rowGap);
        const engine::Size pageSize = page->getContentSize();
        // The clip rectangle is the size of one page, so one page shows at a time while the others
        // lie beside it in the scroll layer.
        if (j == 0) scroll->setClipContentSize(pageSize);
        page->setPosition(j * pageSize.width, 0);
        // The page has the same number as its dot in buildDots, which is how moveMarker finds the
        // dot for a page.
        page->setTag(j);
        scroll->addChild(page);
        for (int k = 0; k < rows; ++k) {
            for (int m = 0; m < columns; ++m) {
                auto* cell = dynamic_cast<xpBeiBaoGeDes*>(page->getChildByTag(k * columns + m));
                if (cell == nullptr) continue;
                // The page-local tag becomes an index over the whole grid: on bag page 1, row 2,
                // column 3 gives 1 * 24 + 2 * 6 + 3 = 39. New tags on later pages start at
                // perPage, above the local tags still being looked up, so the lookup by local tag
                // cannot meet a renumbered cell. For bag cells this number is the index that is
                // marked and sold.
                cell->setTag(j * perPage + k * columns + m);
                cell->setType(cellType);
                cell->setGeZiToNone(true);
                cell->setqorUiVirtualMenu(menu);
                cells->addObject(cell);
            }
        }
    }
    panel->addChild(scroll);
    return scroll;
}

engine::Node* xpBeiBaoSellAll::buildDots(engine::Sprite* panel, int pages, float y) {
    engine::Sprite* dots = engine::Sprite::create();
    dots->setTag(kDotsTag);
    // Keeps the size of the last dot loaded, for placing the marker and for the row's height; it
    // is still needed after the loop.
    engine::Size dot;
    float width = 0;
    for (int i = 0; i < pages; ++i) {
        engine::Sprite* sprite = engine::Sprite::create(kDotImage);
        if (sprite == nullptr) continue;
        dot = sprite->getContentSize();
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setPosition((dot.width + kDotGap) * i, 0);
        dots->addChild(sprite, 0, i);
        width += dot.width + kDotGap;
    }
    if (engine::Sprite* marker = engine::Sprite::create(kMarkerImage)) {
        marker->setAnchorPoint(engine::Point(0.5f, 0.5f));
        marker->setPosition(dotCentre(dot, 0));
        // The marker shares its parent with the dots, so its tag of 1000 has to stay clear of the
        // page numbers used as dot tags. Its higher z order draws it over the dot.
        dots->addChild(marker, 1, kMarkerTag);
    }
    dots->setContentSize(engine::Size(width, dot.height));
    dots->setAnchorPoint(engine::Point(0.5f, 0));
    dots->setPosition(panel->getContentSize().width / 2, y);
    panel->addChild(dots);
    return dots;
}

void xpBeiBaoSellAll::createCangKuGeScrollLayer() {
    m_pBasketPanel = engine::Sprite::create(kBasketImage);
    if (m_pBasketPanel == nullptr) {
        m_pBasketPanel = engine::Sprite::create();
        m_pBasketPanel->setContentSize(engine::Size(346, 540));
    }
    m_pBasketPanel->setAnchorPoint(engine::Point(0, 0));
    m_pBasketPanel->setPosition(15, 15);
    m_pFrame->addChild(m_pBasketPanel);
    const float width = m_pBasketPanel->getContentSize().width;
    m_nBasketPages = basketPages(Role::shareRole()->m_nBagCapacity);
    m_pBasketScroll = buildPages(m_pBasketPanel, engine::Point(15, 168), m_nBasketPages, 4, 4,
                                 static_cast<int>(width) - 20, 3, 5, kBasketPageCells, 1, m_pBasketMenu,
                                 m_pBasketCells, &xpBeiBaoSellAll::onTagChangeCangKu);
    // One mark for each basket cell, used by bag index. basketPages gives at least as many basket
    // cells as the bag pages hold, so the tags of the bag cells fit within the vector.
    m_vMarked.assign(m_pBasketCells->count(), false);
    m_pBasketDots = buildDots(m_pBasketPanel, m_nBasketPages, 138);
    if (qorScale2Sprite* rule = qorScale2Sprite::create(kRuleImage, 0)) {
        rule->setLength(336);
        rule->setAnchorPoint(engine::Point(0.5f, 0));
        rule->setPosition(width / 2, 65);
        m_pBasketPanel->addChild(rule);
    }
    engine::Sprite* plate = engine::Sprite::create(kPlateImage);
    // Without the plate image the total is written directly on the panel, at height 40, so the
    // player still sees what the basket is worth.
    engine::Node* totalParent = plate != nullptr ? static_cast<engine::Node*>(plate) : m_pBasketPanel;
    if (plate != nullptr) {
        plate->setAnchorPoint(engine::Point(0.5f, 0));
        plate->setPosition(width / 2, 20);
        m_pBasketPanel->addChild(plate);
    }
    m_pTotalLabel = engine::TtfLabel::create(qorUtil::atu_rtBuf("出售总价: "), qorUtil::getFontNameChinese(),
                                             kCurrencySize);
    if (m_pTotalLabel != nullptr) {
        m_pTotalLabel->setColor(kTotalColour);
        const engine::Size plateSize = totalParent->getContentSize();
        m_pTotalLabel->setPosition(plate != nullptr ? plateSize.width / 2 : width / 2,
                                   plate != nullptr ? plateSize.height / 2 : 40);
        totalParent->addChild(m_pTotalLabel);
    }
    // The plate shows the basket's total from the start: 0 while the basket is empty.
    refreshTotal();
    m_pBasketScroll->autoCalContentSize();
}

void xpBeiBaoSellAll::createBeiBaoGeScrollLayer() {
    m_pBagPanel = engine::Sprite::create(kBagImage);
    if (m_pBagPanel == nullptr) {
        m_pBagPanel = engine::Sprite::create();
        m_pBagPanel->setContentSize(engine::Size(550, 475));
    }
    m_pBagPanel->setAnchorPoint(engine::Point(0, 0));
    m_pBagPanel->setPosition(367, 71);
    m_pFrame->addChild(m_pBagPanel);
    const float width = m_pBagPanel->getContentSize().width;
    m_nBagPages = bagPages(Role::shareRole()->m_nBagCapacity);
    m_pBagScroll =
        buildPages(m_pBagPanel, engine::Point(17, 108), m_nBagPages, 6, 4, static_cast<int>(width) - 34, 7, 7,
                   kBagPageCells, 0, m_pBagMenu, m_pBagCells, &xpBeiBaoSellAll::onTagChangeBeiBao);
    m_pBagDots = buildDots(m_pBagPanel, m_nBagPages, 83);
    for (const CurrencyRow& row : kCurrencies) {
        engine::TtfLabel* label =
            engine::TtfLabel::create(CQCommonClass::decimalToString(currencyValue(row.which)),
                                     qorUtil::getFontNameChinese(), kCurrencySize);
        // A label that cannot be made leaves its slot in m_arrCurrency null, and update skips that
        // slot.
        if (label == nullptr) continue;
        label->setColor(kCurrencyColour);
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(row.x, row.y);
        if (engine::Sprite* icon = engine::Sprite::create(row.icon)) {
            icon->setPosition(-30, label->getContentSize().height / 2);
            label->addChild(icon);
        }
        m_pBagPanel->addChild(label);
        m_arrCurrency[row.which] = label;
    }
    engine::MenuItemSprite* sell = CQCommonClass::createMenuItemForButton(
        kSellImage, kSellImage, nullptr, qorUtil::atu_rtBuf("全部出售"), kSellFont,
        engine::ObjectCallback(this, &xpBeiBaoSellAll::onClickDownMaiChu), true, 0, 1);
    if (sell != nullptr) {
        sell->setAnchorPoint(engine::Point(0, 0));
        sell->setPosition(-sell->getContentSize().width / 2, 0);
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(width / 2, -55);
        menu->addChild(sell);
        m_pBagPanel->addChild(menu);
        // Nothing is marked yet: an empty sale is never sent.
        sell->setEnabled(false);
        m_pSellButton = sell;
    }
    // Needs the bag cells from buildPages above. The basket is still empty here, so no entry is
    // disabled by this first fill.
    sortOutBeiBaoGe(Role::shareRole()->getBagItemList());
    m_pBagScroll->autoCalContentSize();
}

// ---- the frame ----

void xpBeiBaoSellAll::onEnter() {
    qorUiScreenLayer::onEnter();
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Registers for the whole of both main types; handleSegmentFunc then picks out the subtypes it
    // handles and returns false for the others.
    for (int main : {21, 20}) {
        net->registerHandleSegment(handlesegment_selector(&xpBeiBaoSellAll::handleSegmentFunc), this, main,
                                   0);
    }
}

// Removes the same two registrations that onEnter made, so that the shared connection does not go
// on delivering messages to a screen that has left. The pair must be kept alike in both methods.
void xpBeiBaoSellAll::onExit() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    for (int main : {21, 20}) {
        net->unRegisterHandleSegment(handlesegment_selector(&xpBeiBaoSellAll::handleSegmentFunc), this, main);
    }
    qorUiScreenLayer::onExit();
}

void xpBeiBaoSellAll::update(float dt) {
    (void)dt;
    // Comes before the button refresh because following the bag can empty the basket, and the
    // button depends on the marks that are left.
    followBag();
    // The sell button waits while one of the role's item actions is out, from here or the bag.
    refreshSellButton();
    for (int i = 0; i < kCurrencyCount; ++i) {
        engine::TtfLabel* label = m_arrCurrency[i];
        if (label == nullptr) continue;
        const std::string text = CQCommonClass::decimalToString(currencyValue(static_cast<Currency>(i)));
        // The text is set only when it differs, which saves rendering the label again on each
        // frame while the amount stays the same.
        if (text != label->getString()) label->setString(text.c_str());
    }
}

// The touch is offered to both menus and claimed whatever they answer. It counts as a tap until
// the first touchMoved, so a drag that turns a page does not also move an item.
bool xpBeiBaoSellAll::touchBegan(engine::Touch* touch) {
    m_bTap = true;
    m_pBagMenu->touchBegan(touch);
    m_pBasketMenu->touchBegan(touch);
    return true;
}

void xpBeiBaoSellAll::touchMoved(engine::Touch* touch) {
    (void)touch;
    m_bTap = false;
}

void xpBeiBaoSellAll::touchEnded(engine::Touch* touch) {
    if (m_bTap) {
        // Both panels are children of the frame, and boundingBox is given in the parent's
        // coordinates, so the touch is converted to the frame's space.
        const engine::Point at = m_pFrame->convertTouchToNodeSpace(touch);
        // Both selections are read before any item is moved and before the menus see the end of
        // the touch, because moving an item empties or fills cells whose entries belong to these
        // menus.
        engine::MenuItem* basketItem = m_pBasketMenu->getSelectedItem();
        engine::MenuItem* bagItem = m_pBagMenu->getSelectedItem();
        // The panel test is needed because pages lie side by side: a cell on a page that has slid
        // out of the clip can lie under a point outside its own panel, for example a bag cell over
        // the basket.
        if (basketItem != nullptr && m_pBasketPanel->boundingBox().containsPoint(at)) {
            onClickDownItem(xpBeiBaoGeDes::getGeZiOf(basketItem), true);
        }
        if (bagItem != nullptr && m_pBagPanel->boundingBox().containsPoint(at)) {
            onClickDownItem(xpBeiBaoGeDes::getGeZiOf(bagItem), false);
        }
    }
    m_pBagMenu->touchEnded(touch);
    m_pBasketMenu->touchEnded(touch);
}

void xpBeiBaoSellAll::touchCancelled(engine::Touch* touch) {
    m_pBagMenu->touchCancelled(touch);
    m_pBasketMenu->touchCancelled(touch);
}

void xpBeiBaoSellAll::onTagChangeBeiBao(int page) {
    moveMarker(m_pBagDots, page);
}

void xpBeiBaoSellAll::onTagChangeCangKu(int page) {
    moveMarker(m_pBasketDots, page);
}

// Ignores a negative page and a page without a dot. The test against the marker itself covers a
// page number equal to kMarkerTag.
void xpBeiBaoSellAll::moveMarker(engine::Node* dots, int page) {
    if (dots == nullptr || page < 0) return;
    engine::Node* marker = dots->getChildByTag(kMarkerTag);
    engine::Node* dot = dots->getChildByTag(page);
    if (marker == nullptr || dot == nullptr || dot == marker) return;
    // A slide still under way is stopped first, so that when pages change quickly the marker
    // leaves from where it is and two moves do not pull at it together.
    marker->stopAllActions();
    marker->runAction(engine::MoveTo::create(0.2f, dotCentre(dot->getContentSize(), page)));
}

// ---- buttons ----

void xpBeiBaoSellAll::onReturn(engine::Object* sender) {
    (void)sender;
    // The manager is kept in a local and no member is used after popLayer, since the pop may let
    // go of this layer.
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->popLayer(kName, false);
    manager->pushLayer("xpBeiBao", 0, true);
}

void xpBeiBaoSellAll::onClose(engine::Object* sender) {
    (void)sender;
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}

void xpBeiBaoSellAll::onClickDownZhengLi(engine::Object* sender) {
    (void)sender;
    arrangeBag();
}

void xpBeiBaoSellAll::onClickDownMaiChu(engine::Object* sender) {
    (void)sender;
    // The positions sent are those of the bag list as it is now.
    followBag();
    const int count = curItemIndexsCount();
    if (count < 1) return;
    // While another item action is out its positions may still move: the basket stays for later.
    if (xpBeiBaoItemAction::shared()->isPending()) return;
    // Sized by the count taken above and filled from the same marks, so each slot is written once.
    // The indexes come out ascending: marks at 7, 0 and 3 are sent as 0, 3, 7.
    DynArray<int> indexes(count);
    int next = 0;
    for (size_t i = 0; i < m_vMarked.size(); ++i) {
        if (m_vMarked[i]) indexes[next++] = static_cast<int>(i);
    }
    auto* request = new TRADE_NpcShopSellGroup();
    request->setItemIndex(indexes);
    // When the request is not sent the basket is left as it is, so the player can press the button
    // again without choosing anew.
    if (!xpBeiBaoItemAction::shared()->send(request)) return;
    setToNull();
}

// ---- the basket ----

void xpBeiBaoSellAll::onClickDownItem(xpBeiBaoGeDes* cell, bool fromBasket) {
    // An empty cell has nothing to move, so a tap on one changes neither the marks nor the total.
    if (cell == nullptr || cell->getGameItem() == nullptr) return;
    if (!fromBasket) {
        xpBeiBaoGeDes* free = nullptr;
        for (engine::Object* object : *m_pBasketCells) {
            auto* candidate = static_cast<xpBeiBaoGeDes*>(object);
            // The first empty cell is taken, so gaps left by items taken back are filled again
            // before later cells. With no empty cell the tap has no effect.
            if (candidate->getState() == 0) {
                free = candidate;
                break;
            }
        }
        const int index = cell->getTag();
        if (free != nullptr && index >= 0 && index < static_cast<int>(m_vMarked.size()) &&
            !m_vMarked[index]) {
            // The bag cell goes on showing its item; the basket cell shows the same item and
            // remembers the bag index. The basket cell is filled before setItemIndexs because that
            // sums the basket's contents. A stack of 20 at price 5 from bag cell 27 sets mark 27
            // and adds 100 to the total.
            free->setGeZiToOwn(cell->getGameItem(), false);
            free->setLeftGeZiTag(index);
            setItemIndexs(false, index);
            // The disabled entry shows that the stack is already in the basket and, with the mark
            // tested above, keeps it from being added twice.
            enableEntry(cell, false);
        }
    } else {
        // The bag index is read before the cell is emptied, as it is needed afterwards to clear
        // the mark and enable the bag entry again.
        const int index = cell->getLeftGeZiTag();
        cell->setGeZiToNone(true);
        setItemIndexs(true, index);
        enableEntry(findGeZiInArr(m_pBagCells, index), true);
    }
    refreshSellButton();
}

void xpBeiBaoSellAll::setItemIndexs(bool remove, int bagIndex) {
    // An index outside the vector changes no mark, but the total is summed again all the same.
    if (bagIndex >= 0 && bagIndex < static_cast<int>(m_vMarked.size())) m_vMarked[bagIndex] = !remove;
    refreshTotal();
}

// Sums from nothing each time instead of adding and subtracting, so a stack whose count or price
// changed while in the basket cannot leave an old amount behind.
void xpBeiBaoSellAll::refreshTotal() {
    int64_t total = 0;
    for (engine::Object* object : *m_pBasketCells) {
        auto* basket = static_cast<xpBeiBaoGeDes*>(object);
        if (basket->getState() != 0) total += valueOf(basket->getGameItem());
    }
    // A sum above 2147483647 is shown as that limit and does not wrap to a negative number.
    m_nTotal = TOVRA::clampToInt32(total);
    if (m_pTotalLabel == nullptr) return;
    const std::string text =
        qorUtil::atu_rtStr("出售总价: ") + std::to_string(m_nTotal) + qorUtil::atu_rtStr("金币");
    m_pTotalLabel->setString(text.c_str());
}

void xpBeiBaoSellAll::refreshSellButton() {
    if (m_pSellButton == nullptr) return;
    const bool enabled = curItemIndexsCount() > 0 && !xpBeiBaoItemAction::shared()->isPending();
    // Runs on each update, so the button is touched only when its state really changes.
    if (enabled != m_pSellButton->isEnabled()) m_pSellButton->setEnabled(enabled);
}

int xpBeiBaoSellAll::curItemIndexsCount() const {
    int count = 0;
    for (bool marked : m_vMarked) count += marked ? 1 : 0;
    return count;
}

void xpBeiBaoSellAll::clearBasket() {
    for (engine::Object* object : *m_pBasketCells) static_cast<xpBeiBaoGeDes*>(object)->setGeZiToNone(true);
    // The vector keeps its length, which the range checks on bag indexes rely on; only the marks
    // are cleared.
    m_vMarked.assign(m_vMarked.size(), false);
    // The emptied basket is worth nothing: the plate says 0 rather than a caption with no value.
    refreshTotal();
    refreshSellButton();
}

void xpBeiBaoSellAll::setToNull() {
    clearBasket();
    arrangeBag();
}

// Only asks: no cell changes here. The new order arrives in arrangeResult and reaches the cells
// through followBag.
void xpBeiBaoSellAll::arrangeBag() {
    auto* request = new PLAYER_ItemArrange();
    request->setBankMode(0);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// The cells are refilled from scratch, so the disabled entries of stacks in the basket have to be
// restored at the end. That last loop uses the bag index stored in each basket cell, so those must
// already fit the new list; followBag sees to it before calling. A null list leaves the bag empty.
void xpBeiBaoSellAll::sortOutBeiBaoGe(engine::Array* items) {
    for (engine::Object* object : *m_pBagCells) static_cast<xpBeiBaoGeDes*>(object)->setGeZiToNone(true);
    if (items != nullptr) {
        unsigned int next = 0;
        for (engine::Object* object : *items) {
            // Stops when the cells run out: with 48 cells and 60 items, the first 48 are shown.
            if (next >= m_pBagCells->count()) break;
            auto* item = dynamic_cast<GameItem*>(object);
            if (item == nullptr) continue;
            static_cast<xpBeiBaoGeDes*>(m_pBagCells->objectAtIndex(next++))->setGeZiToOwn(item, false);
        }
    }
    for (engine::Object* object : *m_pBasketCells) {
        auto* basket = static_cast<xpBeiBaoGeDes*>(object);
        if (basket->getState() == 0) continue;
        enableEntry(findGeZiInArr(m_pBagCells, basket->getLeftGeZiTag()), false);
    }
}

xpBeiBaoGeDes* xpBeiBaoSellAll::findGeZiInArr(engine::Array* cells, int tag) {
    if (cells == nullptr) return nullptr;
    for (engine::Object* object : *cells) {
        auto* cell = static_cast<xpBeiBaoGeDes*>(object);
        // Empty cells keep their tag, so the state is tested too; a cell that is returned
        // therefore has an item.
        if (cell->getState() != 0 && cell->getTag() == tag) return cell;
    }
    return nullptr;
}

// ---- messages ----

bool xpBeiBaoSellAll::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == 20 && message->getSubType() == 52) {
        return getItemResult(dynamic_cast<OPERATION_GetItem*>(message));
    }
    if (message->getMainType() == 21 && message->getSubType() == 85) {
        return arrangeResult(dynamic_cast<PLAYER_ItemArrangeResult*>(message));
    }
    return false;
}

bool xpBeiBaoSellAll::getItemResult(OPERATION_GetItem* message) {
    // A battle's items are the message processor's to apply; the screen follows them on the next frame.
    if (!xpBeiBaoItemSync::applyItemResult(message, nullptr)) return false;
    // Shows the change at once instead of waiting for the next update; if nothing is left to
    // follow by then, that later call returns early.
    followBag();
    return true;
}

bool xpBeiBaoSellAll::arrangeResult(PLAYER_ItemArrangeResult* message) {
    if (!xpBeiBaoItemSync::applyArrange(message)) return false;
    followBag();
    if (m_pBagScroll != nullptr) m_pBagScroll->autoCalContentSize();
    return true;
}

void xpBeiBaoSellAll::followBag() {
    // This early return keeps the call cheap on the frames where the bag has not changed.
    if (!m_tItemSync.takeChange()) return;
    engine::Array* items = Role::shareRole()->getBagItemList();
    const int shown = static_cast<int>(m_pBagCells->count());
    // Each basket item is found again by its make id, only where that names one item the bag shows.
    std::vector<std::pair<xpBeiBaoGeDes*, GameItem*> > moved;
    // New places are collected first and applied only once all basket items have been found, so a
    // failure halfway does not leave some cells on the new list and others on the old.
    std::vector<int> positions;
    bool followed = true;
    for (engine::Object* object : *m_pBasketCells) {
        auto* basket = static_cast<xpBeiBaoGeDes*>(object);
        GameItem* chosen = basket->getState() != 0 ? basket->getGameItem() : nullptr;
        if (chosen == nullptr) continue;
        GameItem* found = nullptr;
        int position = -1;
        int matches = 0;
        // The whole list is searched without stopping at the first match, because a second item
        // with the same make id has to be noticed.
        for (int i = 0; items != nullptr && i < static_cast<int>(items->count()); ++i) {
            auto* candidate = dynamic_cast<GameItem*>(items->objectAtIndex(static_cast<unsigned int>(i)));
            if (candidate == nullptr || candidate->m_nMakeId != chosen->m_nMakeId) continue;
            found = candidate;
            position = i;
            ++matches;
        }
        // No match means the item has gone, and two or more mean it cannot be told which one was
        // chosen. A position without a bag cell fails as well: with 48 cells, an item now at
        // position 50 could not be seen by the player. One such item is enough to give up the
        // whole basket.
        if (matches != 1 || position >= shown || position >= static_cast<int>(m_vMarked.size())) {
            followed = false;
            break;
        }
        moved.emplace_back(basket, found);
        positions.push_back(position);
    }
    if (!followed) {
        clearBasket();
        NotifyManager::shareNotifyManager()->SendNotifyMsg(
            qorUtil::atu_rtStr("背包已变化，请重新选择出售的物品"), 1);
    } else {
        // All marks are cleared before the new ones are set, because items can trade places: if
        // one moves from 3 to 5 and another from 5 to 3, clearing old marks one by one could wipe
        // a new one.
        m_vMarked.assign(m_vMarked.size(), false);
        for (size_t i = 0; i < moved.size(); ++i) {
            moved[i].first->setGeZiToOwn(moved[i].second, false);
            moved[i].first->setLeftGeZiTag(positions[i]);
            m_vMarked[static_cast<size_t>(positions[i])] = true;
        }
        // A stack may have kept its make id but changed its count, so the total is summed again.
        // With an empty basket it is already 0.
        if (!moved.empty()) refreshTotal();
        refreshSellButton();
    }
    // Done last in both cases, when the basket cells hold their new bag indexes or have been
    // emptied, so that the right bag entries end up disabled.
    sortOutBeiBaoGe(items);
}
