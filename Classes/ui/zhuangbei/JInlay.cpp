/*
 * Builds the page for setting gems into the equipment selected on the forging screen: a row of
 * holes above a grid of the gems in the role's bag. Touches are sorted into single and double taps
 * by touchBegan, touchEnded and update, which share three flags and one waiting item. A single tap
 * leads to the gem's description with an action button, a double tap straight to the request.
 * Replies arrive in SegmentHandler, which has the holes or the bag redrawn. refreshHolePanel
 * stores the make id and owner that requests carry.
 */
#include "ui/zhuangbei/JInlay.h"

#include <cmath>

#include "AbstractData.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/klib/CIcon.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpGeZiLayerFactor.h"
#include "ui/role/xpItemChaKan.h"
#include "ui/zhuangbei/xpForgeCommon.h"
#include "ui/zhuangbei/xpForgeItemView.h"
#include "ui/zhuangbei/xpZhuangBei.h"

namespace {

// Message types as main/sub: 20/52 brings items, 21/81 and 21/89 answer an insert and a removal,
// 21/123 brings an item's description.
constexpr int kMainOperation = 20;
constexpr int kMainPlayer = 21;
constexpr int kSubGetItem = 52;
constexpr int kSubInsertResult = 81;
constexpr int kSubClearResult = 89;
constexpr int kSubDescItem = 123;
constexpr signed char kFromBattle = 1;
constexpr int kFloatingText = 1;
// The two kinds go into the action button's user object. intOf reads a missing number as 0, so a
// button without one counts as kInlay.
constexpr int kInlay = 0;
constexpr int kRemove = 1;
constexpr int kGemsPerPage = JInlay::kColumns * JInlay::kRows;

const char* const kBarImage = "ui/xingyu/n_xingyu13.png";
const char* const kBackgroundImage = "ui/renwushuxing/n_tianfu6.png";
const char* const kSelectionImage = "ui/beibao/n_beibao10.png";
const char* const kTitlePlate = "ui/yongbing/n_yongbing12.png";
const char* const kTitleFont = "ui/n_fnt_font/fubiaoti6.fnt";
const char* const kBoxImage = "ui/n_gongyong/n_jiemian25.png";
const char* const kActionImage = "ui/kuaisurukou/n_kuaisurukou05.png";
const char* const kActionFont = "ui/n_fnt_font/anniu3.fnt";
const engine::Point kBackgroundPlace(10, 82);
const engine::Size kHoleBoxSize(520, 99);
const engine::Size kBagBoxSize(520, 185);
constexpr float kHoleGap = 15;
// The bag's cells stand this high in their box, above the page dots.
constexpr float kGridLift = 6;

// An empty sprite stands in for a picture that cannot be loaded, so callers place and attach the
// result without a null check.
engine::Sprite* spriteOf(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

// The anchor is the top left corner, so a box's y is its top edge and its bottom lies at y minus
// its height. initComponent and initBagPageNode both count on this.
engine::NineSliceSprite* boxOf(const engine::Size& size) {
    engine::NineSliceSprite* box = engine::NineSliceSprite::create(kBoxImage);
    if (box == nullptr) box = engine::NineSliceSprite::create();
    box->setContentSize(size);
    box->setAnchorPoint(engine::Point(0, 1));
    return box;
}

// A title plate hanging from (x, top) with the caption in its middle; its height.
float addTitle(engine::Node* parent, const char* gbkTitle, float x, float top) {
    engine::Sprite* plate = spriteOf(kTitlePlate);
    plate->setAnchorPoint(engine::Point(0.5f, 1));
    plate->setPosition(engine::Point(x, top));
    parent->addChild(plate);
    // Without a label the plate stays blank, but its height is still returned and the layout below
    // does not move.
    if (engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(gbkTitle), kTitleFont)) {
        title->setPosition(engine::Point(plate->getContentSize().width / 2, plate->getContentSize().height / 2));
        plate->addChild(title);
    }
    return plate->getContentSize().height;
}

// The holes open for gems (those below it are open): the record's equipment byte c.
int holeCountOf(const TOVRA::Equipment* record) {
    return record->m_cEquipByteC;
}

// Whatever is not an Integer, null included, reads as 0, which the hole code takes as "no gem".
int intOf(engine::Object* object) {
    auto* value = dynamic_cast<engine::Integer*>(object);
    return value != nullptr ? value->getValue() : 0;
}

}  // namespace

// Null when init fails. The page is returned autoreleased, so the caller has to retain it or add
// it to a parent to keep it.
JInlay* JInlay::create() {
    JInlay* page = new JInlay();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

// Gives back the references this page took with retain; the background, the boxes and the scroll
// layer are held by their parents instead. The null checks cover a page whose base init failed
// before the parts were made.
JInlay::~JInlay() {
    if (m_pWait4Active != nullptr) m_pWait4Active->release();
    if (m_pItemMenu != nullptr) m_pItemMenu->release();
    if (m_pSelectionFrame != nullptr) m_pSelectionFrame->release();
    if (m_pHoles != nullptr) m_pHoles->release();
    if (m_pBagCells != nullptr) m_pBagCells->release();
    if (m_pGems != nullptr) m_pGems->release();
}

bool JInlay::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pZhuangBei = nullptr;
    clearTap();
    m_dTapTime = 0;
    setWait4Active(nullptr);
    // Must run before initJewelBag, which puts its grids into the bag box and hands the item menu
    // to the cells.
    initComponent();
    initJewelBag();
    return true;
}

// The layout runs downwards: y starts at the background's top edge h and drops by each title, box
// and gap. With title plates 30 high, the hole box starts at h - 34, the second title at h - 137
// and the bag box at h - 169, ending at h - 354.
void JInlay::initComponent() {
    setContentSize(engine::Size(0, 0));
    m_pItemMenu = qorUiVirtualMenu::create();
    m_pItemMenu->retain();
    m_pSelectionFrame = spriteOf(kSelectionImage);
    m_pSelectionFrame->retain();
    m_pBackground = spriteOf(kBackgroundImage);
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(kBackgroundPlace);
    addChild(m_pBackground);
    if (engine::Sprite* bar = spriteOf(kBarImage)) {
        bar->setAnchorPoint(engine::Point(0, 0));
        bar->setPosition(engine::Point(0, 0));
        addChild(bar);
        // The bar's size becomes the page's size, and touchBegan measures touches against it.
        setContentSize(bar->getContentSize());
    }
    const float w = m_pBackground->getContentSize().width;
    const float h = m_pBackground->getContentSize().height;

    // The title plate at the top, then the holes' box; both boxes keep their sizes, so the gaps
    // are narrow enough for the bag box to end inside the background.
    float y = h;
    y -= addTitle(m_pBackground, "镶嵌孔", w / 2, y) + 4;
    m_pHoleBox = boxOf(kHoleBoxSize);
    m_pHoleBox->setPosition(engine::Point(0, y));
    m_pBackground->addChild(m_pHoleBox);
    m_pHoles = engine::Array::create();
    m_pHoles->retain();
    for (int i = 0; i < kHoleCount; ++i) {
        engine::MenuItemImage* hole =
            engine::MenuItemImage::create(kClosedHole, kClosedHole, this, &JInlay::onItemClickedInHole);
        // The fallback keeps m_pHoles at kHoleCount entries, which the loops over getHole rely on
        // without a null check.
        if (hole == nullptr) hole = engine::MenuItemImage::create();
        const float holeWidth = hole->getContentSize().width;
        hole->setTag(kHoleTag);
        hole->setUserObject(engine::Integer::create(0));
        hole->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Index 2 lands in the middle of the box at x 260. With holes 60 wide the step is 75, so
        // index 0 lands at 110 and index 1 at 185.
        hole->setPosition(engine::Point(kHoleBoxSize.width / 2 + (i - 2) * (holeWidth + kHoleGap),
                                        kHoleBoxSize.height / 2));
        // A hole is a child of the box to be drawn, an entry of the virtual menu to be touched,
        // and an element of m_pHoles to be found by index.
        m_pHoleBox->addChild(hole);
        m_pHoles->addObject(hole);
        m_pItemMenu->addItem(hole);
    }
    y -= kHoleBoxSize.height + 4;
    y -= addTitle(m_pBackground, "宝石栏", w / 2, y) + 2;
    m_pBagBox = boxOf(kBagBoxSize);
    m_pBagBox->setPosition(engine::Point(0, y));
    m_pBackground->addChild(m_pBagBox);
}

// The number of pages is settled here. A later item message refills the cells but adds no page.
void JInlay::initJewelBag() {
    engine::Array* gems = getJewelInBag();
    gems->retain();
    if (m_pGems != nullptr) m_pGems->release();
    m_pGems = gems;
    // One page more than the full ones: fewer than kGemsPerPage gems give one page, exactly
    // kGemsPerPage give two. At least one cell is therefore free at the start.
    m_nPageCount = static_cast<int>(m_pGems->count()) / kGemsPerPage + 1;
    const int boxWidth = static_cast<int>(m_pBagBox->getContentSize().width);
    // A single page needs neither scroll layer nor page dots. Its grid goes straight into the box
    // under kSingleGrid, the tag trimBag looks for.
    if (m_nPageCount == 1) {
        engine::Layer* grid = xpGeZiLayerFactor::createGameItemPackages(kColumns, kRows, 30, boxWidth, 15, 7);
        grid->setPosition(engine::Point(3, kGridLift));
        m_pBagBox->addChild(grid, 0, kSingleGrid);
        trimBag(1);
    } else {
        m_pScroll = qorUiScrollLayer::create();
        m_pScroll->setScrollType(1);
        m_pScroll->setTouchEnabled(true, false);
        m_pScroll->setAnchorPoint(engine::Point(0, 0));
        m_pScroll->setPosition(engine::Point(3, kGridLift));
        engine::Size page;
        for (int i = 0; i < m_nPageCount; ++i) {
            engine::Layer* grid = xpGeZiLayerFactor::createGameItemPackages(kColumns, kRows, 30, boxWidth, 15, 7);
            page = grid->getContentSize();
            // Page i starts i page widths to the right and carries the tag i, by which trimBag
            // finds it. The clip size set below is that of one page.
            grid->setPosition(engine::Point(i * page.width, 0));
            m_pScroll->addChild(grid, 0, i);
        }
        m_pScroll->setClipPosition(engine::Point(0, 0));
        m_pScroll->setClipContentSize(page);
        m_pScroll->setMagnetOperate(this, &JInlay::onPageTurn, true);
        m_pBagBox->addChild(m_pScroll);
        initBagPageNode(m_nPageCount);
        m_pScroll->autoCalContentSize();
    }
    // On both paths trimBag has collected the cells by now; without them padToBar would return at
    // once.
    padToBar();
}

// Besides placing the dots, this collects the cells through trimBag, so the page grids must
// already be in the scroll layer.
void JInlay::initBagPageNode(int pages) {
    engine::Node* indicator = xpForgeCommon::createPageIndicator(pages, kMarkerTag);
    // Centred in the bag box's strip under its cells.
    const float boxBottom = m_pBagBox->getPositionY() - m_pBagBox->getContentSize().height;
    // A bag box with its top at 200 and a height of 185 ends at 15, so the dots stand at y 16.
    // Dots and box share the background as parent, so their coordinates match.
    indicator->setPosition(engine::Point(
        (m_pBackground->getContentSize().width - indicator->getContentSize().width) / 2, boxBottom + 1));
    m_pBackground->addChild(indicator, 1, kIndicatorTag);
    trimBag(pages);
}

// Called by the scroll layer, which initJewelBag makes together with the indicator when there are
// several pages.
void JInlay::onPageTurn(int page) {
    xpForgeCommon::movePageMarker(getIndicator(), page, kMarkerTag);
}

// Collects the cells page by page and row by row. padToBar fills them in this order.
void JInlay::trimBag(int pages) {
    if (m_pBagCells != nullptr) m_pBagCells->release();
    m_pBagCells = engine::Array::create();
    m_pBagCells->retain();
    for (int i = 0; i < pages; ++i) {
        engine::Node* grid = pages == 1 ? m_pBagBox->getChildByTag(kSingleGrid)
                                        : (m_pScroll != nullptr ? m_pScroll->getChildByTag(i) : nullptr);
        if (grid == nullptr) continue;
        for (int j = 0; j < kRows; ++j) {
            for (int k = 0; k < kColumns; ++k) {
                // The rising order matters, because the lookup goes by tag and each cell found has
                // its tag set to 0. Cell 0 is taken before others share its tag. A second run over
                // the same grids would no longer find the other cells.
                auto* cell = dynamic_cast<xpBeiBaoGeDes*>(grid->getChildByTag(j * kColumns + k));
                if (cell == nullptr) continue;
                cell->setTag(0);
                cell->setState(0);
                cell->setType(0);
                cell->setqorUiVirtualMenu(m_pItemMenu);
                m_pBagCells->addObject(cell);
            }
        }
    }
}

// Returns a fresh array that is not retained here, so a caller that keeps it must retain it.
engine::Array* JInlay::getJewelInBag() const {
    engine::Array* gems = engine::Array::create();
    for (engine::Object* object : *TOVRA::Role::shareRole()->getBagItemList()) {
        auto* item = dynamic_cast<TOVRA::GameItem*>(object);
        if (item != nullptr && item->getItemType() == kGemKind) gems->addObject(item);
    }
    return gems;
}

// Empties the occupied cells, then lays the gems out again from the first cell, so a gem that has
// gone leaves no gap. With gems in cells 0, 1 and 2, losing the second moves the third into cell
// 1.
void JInlay::padToBar() {
    if (m_pBagCells == nullptr) return;
    for (engine::Object* object : *m_pBagCells) {
        auto* cell = static_cast<xpBeiBaoGeDes*>(object);
        if (cell->getState() != 0) cell->setGeZiToNone(true);
        cell->setTag(0);
    }
    unsigned int next = 0;
    for (engine::Object* object : *m_pGems) {
        auto* gem = static_cast<TOVRA::GameItem*>(object);
        // Passes over a cell that is still occupied, so no gem is put on top of another.
        while (next < m_pBagCells->count() &&
               static_cast<xpBeiBaoGeDes*>(m_pBagCells->objectAtIndex(next))->getState() != 0) {
            ++next;
        }
        // Gems past the last cell are not shown.
        if (next >= m_pBagCells->count()) break;
        auto* cell = static_cast<xpBeiBaoGeDes*>(m_pBagCells->objectAtIndex(next));
        cell->setGeZiToOwn(gem, false);
        if (xpCCMenuItemSprite* entry = cell->getItemEntry()) entry->setEnabled(true);
        ++next;
    }
}

void JInlay::onEnter() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Both main types go to the same handler, which tells them apart. onExit unregisters by
    // target, so it needs no types.
    net->registerHandleSegment(handlesegment_selector(&JInlay::SegmentHandler), this, kMainOperation, 0);
    net->registerHandleSegment(handlesegment_selector(&JInlay::SegmentHandler), this, kMainPlayer, 0);
    scheduleUpdate();
    qorUiTouchLayer::onEnter();
}

void JInlay::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // A tap still pending belongs to this visit: it must not fire on the next.
    clearTap();
    setWait4Active(nullptr);
    // The next visit starts with closed, empty holes. The make id and owner are not reset here.
    setInfoToNull();
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

// ---- the holes ----

engine::MenuItem* JInlay::getHole(int index) const {
    // Null for an index outside the row; holeGem turns that into 0, the same answer as for an
    // empty hole.
    if (m_pHoles == nullptr || index < 0 || index >= static_cast<int>(m_pHoles->count())) return nullptr;
    return static_cast<engine::MenuItem*>(m_pHoles->objectAtIndex(static_cast<unsigned int>(index)));
}

int JInlay::holeGem(int index) const {
    engine::MenuItem* hole = getHole(index);
    return hole != nullptr ? intOf(hole->getUserObject()) : 0;
}

// Neither id is used: the answer is the item in the forging screen's selected cell at the time of
// the call. It is null without a screen or a selected cell.
TOVRA::GameItem* JInlay::getEquipmentInDict(int /*makeId*/, int /*ownerId*/) const {
    xpBeiBaoGeDes* cell = m_pZhuangBei != nullptr ? m_pZhuangBei->getcurSelectItem() : nullptr;
    return cell != nullptr ? cell->getGameItem() : nullptr;
}

// Returns 0 and leaves holes and stored ids as they were when the selected item is not an
// Equipment, otherwise 1.
int JInlay::refreshHolePanel(int makeId, int ownerId) {
    auto* record = dynamic_cast<TOVRA::Equipment*>(getEquipmentInDict(makeId, ownerId));
    if (record == nullptr) return 0;
    // Each hole is reset first, so no gem of the item shown before stays behind. With a hole count
    // of 3 and two gems set, holes 0 and 1 end up with gem icons, hole 2 open and the rest closed.
    for (int i = 0; i < kHoleCount; ++i) {
        auto* hole = static_cast<engine::MenuItemSprite*>(getHole(i));
        hole->setUserObject(engine::Integer::create(0));
        const char* picture = i < holeCountOf(record) ? kOpenHole : kClosedHole;
        hole->setNormalImage(spriteOf(picture));
        hole->setSelectedImage(spriteOf(picture));
    }
    // The gems set, in hole order: item ids in the pair keys, icon ids in the pair values.
    const DynArray<int>& ids = record->m_arrPairKeys;
    const DynArray<int>& icons = record->m_arrPairValues;
    // Stops at the shorter array and at the last hole, so lists of unequal length are not read
    // past their end.
    for (int i = 0; i < ids.length() && i < icons.length() && i < kHoleCount; ++i) {
        auto* hole = static_cast<engine::MenuItemSprite*>(getHole(i));
        hole->setUserObject(engine::Integer::create(ids[i]));
        // The normal and the pressed picture need an icon each, because a node can have only one
        // parent. If either cannot be made, the hole keeps the picture set above but already holds
        // its gem id, so it still answers taps.
        KTOVRA::CIcon* icon = KTOVRA::CIcon::create(icons[i]);
        KTOVRA::CIcon* pressed = KTOVRA::CIcon::create(icons[i]);
        if (icon == nullptr || pressed == nullptr) continue;
        hole->setNormalImage(icon);
        hole->setSelectedImage(pressed);
    }
    m_nMakeId = makeId;
    m_nOwnerId = ownerId;
    return 1;
}

void JInlay::setInfoToNull() {
    // The page's own reference keeps the frame alive after it leaves its parent.
    if (m_pSelectionFrame != nullptr) m_pSelectionFrame->removeFromParentAndCleanup(false);
    for (int i = 0; i < kHoleCount; ++i) {
        auto* hole = static_cast<engine::MenuItemSprite*>(getHole(i));
        hole->setNormalImage(spriteOf(kClosedHole));
        hole->setSelectedImage(spriteOf(kClosedHole));
        hole->setUserObject(engine::Integer::create(0));
    }
}

// ---- requests ----

void JInlay::requestPLAYER_EquipmentInsert(int makeId, int ownerId, int gemItemId) {
    auto* request = new PLAYER_EquipmentInsert();
    request->setMakeId(makeId);
    request->setMerId(ownerId);
    request->setItemId(gemItemId);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void JInlay::requestPLAYER_ClearEquipmentInsert(int makeId, int ownerId, int gemItemId) {
    auto* request = new PLAYER_ClearEquipmentInsert();
    request->setMakeId(makeId);
    request->setMerId(ownerId);
    request->setItemId(gemItemId);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// The answer comes as 21/123, and receivePLAYER_SendDescItem opens the view from it.
void JInlay::requestPLAYER_GetItemDesc(bool equipment, int itemId, int makeId, bool detail) {
    auto* request = new PLAYER_GetItemDesc();
    request->setEquipment(equipment);
    request->setItemId(itemId);
    request->setMakeId(makeId);
    request->setDetail(detail);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// ---- replies ----

bool JInlay::SegmentHandler(AbstractData* message) {
    if (message == nullptr) return false;
    const int main = message->getMainType();
    const int sub = message->getSubType();
    if (main == kMainOperation && sub == kSubGetItem) {
        auto* items = dynamic_cast<OPERATION_GetItem*>(message);
        // The side panel applied it; a battle's items are the message processor's.
        if (items == nullptr || items->getFromBattle() == kFromBattle) return false;
        receiveOPERATION_GetItem(items);
        return true;
    }
    if (main != kMainPlayer) return false;
    if (sub == kSubInsertResult) {
        auto* result = dynamic_cast<PLAYER_EquipmentInsertResult*>(message);
        if (result == nullptr) return false;
        receivePLAYER_EquipmentInsertResult(result);
        return true;
    }
    if (sub == kSubClearResult) {
        auto* result = dynamic_cast<PLAYER_ClearEquipmentInsertResult*>(message);
        if (result == nullptr) return false;
        receivePLAYER_ClearEquipmentInsertResult(result);
        return true;
    }
    if (sub == kSubDescItem) return receivePLAYER_SendDescItem(dynamic_cast<PLAYER_SendDescItem*>(message));
    return false;
}

// The message's content is not read; the gems are gathered afresh from the role's bag. The new
// list is retained before the old one is released.
void JInlay::receiveOPERATION_GetItem(OPERATION_GetItem* /*message*/) {
    engine::Array* gems = getJewelInBag();
    gems->retain();
    m_pGems->release();
    m_pGems = gems;
    padToBar();
}

// Only the text is taken from the result. The holes are redrawn from the record the selected cell
// holds at this moment.
void JInlay::receivePLAYER_EquipmentInsertResult(PLAYER_EquipmentInsertResult* result) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kFloatingText);
    refreshHolePanel(m_nMakeId, m_nOwnerId);
}

void JInlay::receivePLAYER_ClearEquipmentInsertResult(PLAYER_ClearEquipmentInsertResult* result) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kFloatingText);
    refreshHolePanel(m_nMakeId, m_nOwnerId);
}

// The tap code asks for descriptions of gems in holes, while a bag gem is opened directly from its
// own item. A reply is therefore shown with the removal button.
bool JInlay::receivePLAYER_SendDescItem(PLAYER_SendDescItem* reply) {
    TOVRA::GameItem* item = xpForgeItemView::readItem(reply);
    if (item == nullptr) return false;
    ItemScan(item, true);
    return true;
}

// The button carries what its click needs: the kind in its user object and the item id in its tag.
// If the button cannot be made, the view stays open without one.
void JInlay::ItemScan(TOVRA::GameItem* item, bool fromHole) {
    xpItemChaKan* view = xpForgeItemView::open(item);
    if (view == nullptr || view->getFrame() == nullptr) return;
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kActionImage, kActionImage, nullptr, qorUtil::atu_rtBuf(fromHole ? "卸下" : "镶嵌"), kActionFont,
        engine::ObjectCallback(this, &JInlay::onInlayOrRemoveBtnClick), true, 2, 1);
    if (button == nullptr) return;
    button->setUserObject(engine::Integer::create(fromHole ? kRemove : kInlay));
    button->setTag(item->getItemId());
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setPosition(engine::Point(view->getFrame()->getContentSize().width / 2, 40));
    engine::Menu* menu = engine::Menu::createWithItem(button);
    menu->setPosition(engine::Point(0, 0));
    view->getFrame()->addChild(menu, 10);
}

// Kind and id are read, and the request sent, before the view that holds the button is closed. An
// id of 0 sends nothing but still closes the view.
void JInlay::onInlayOrRemoveBtnClick(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    const int kind = intOf(button->getUserObject());
    const int gem = button->getTag();
    if (gem != 0) {
        if (kind == kRemove) {
            requestPLAYER_ClearEquipmentInsert(m_nMakeId, m_nOwnerId, gem);
        } else {
            requestPLAYER_EquipmentInsert(m_nMakeId, m_nOwnerId, gem);
        }
    }
    xpForgeItemView::close();
}

// ---- taps ----

void JInlay::clearTap() {
    m_bPending = false;
    m_bDouble = false;
    m_bArmed = false;
}

// The item is retained because the bag may be refilled between two taps, and the pointer must stay
// valid until the tap is settled.
void JInlay::setWait4Active(engine::MenuItem* item) {
    if (item == m_pWait4Active) return;
    if (item != nullptr) item->retain();
    if (m_pWait4Active != nullptr) m_pWait4Active->release();
    m_pWait4Active = item;
}

bool JInlay::touchBegan(engine::Touch* touch) {
    m_tTouchPoint = convertTouchToNodeSpace(touch);
    const engine::Size size = getContentSize();
    // A touch outside the page's area starts no tap and does not reach the item menu.
    if (m_tTouchPoint.x < 0 || m_tTouchPoint.y < 0 || m_tTouchPoint.x > size.width || m_tTouchPoint.y > size.height) {
        return true;
    }
    // Renewed by each touch inside the area, so update measures the quiet time since the latest
    // touch, not since the first.
    m_dTapTime = qorUtil::getCurrentTime();
    if (!m_bPending) {
        m_bPending = true;
        m_tFirstPoint = m_tTouchPoint;
    } else if (std::fabs(m_tTouchPoint.x - m_tFirstPoint.x) > kDoubleTapReach &&
               std::fabs(m_tTouchPoint.y - m_tFirstPoint.y) > kDoubleTapReach) {
        // A touch far from the first one in both directions ends the wait instead of completing a
        // double tap.
        m_bPending = false;
        m_bDouble = false;
    } else {
        m_bDouble = true;
        // Holes carry exactly kHoleTag, so a greater tag means a bag item. Its double tap is
        // settled here, as the second touch begins, and for the item of the first tap. A hole's
        // double tap is settled in its own callback, onItemClickedInHole.
        if (m_pWait4Active != nullptr && m_pWait4Active->getTag() > kHoleTag) {
            onItemClickedInBag(xpBeiBaoGeDes::getGeZiOf(m_pWait4Active));
        }
    }
    m_pItemMenu->touchBegan(touch);
    return true;
}

void JInlay::touchEnded(engine::Touch* touch) {
    engine::MenuItem* item = m_pItemMenu->getSelectedItem();
    if (item != nullptr && item->getTag() != 0) {
        // Armed before the menu gets the touch: if that call runs the hole's callback for a double
        // tap, the callback clears this state again. In the opposite order a settled tap would
        // stay armed.
        m_bArmed = true;
        setWait4Active(item);
    }
    m_pItemMenu->touchEnded(touch);
}

void JInlay::update(float /*dt*/) {
    // A single tap is acted on only after kDoubleTapMs without another touch, since until then it
    // could still become a double tap.
    if (!m_bPending || qorUtil::getCurrentTime() - m_dTapTime < kDoubleTapMs) return;
    // Cleared before the handlers run, because they take a tap that is no longer pending as a
    // single one.
    m_bPending = false;
    m_bDouble = false;
    if (m_bArmed && m_pWait4Active != nullptr) {
        engine::MenuItem* item = m_pWait4Active;
        // The handlers drop the page's reference through setWait4Active(nullptr); this one keeps
        // the item alive until the call is over.
        item->retain();
        if (item->getTag() == kHoleTag) {
            onItemClickedInHole(item);
        } else {
            onItemClickedInBag(xpBeiBaoGeDes::getGeZiOf(item));
        }
        item->release();
        m_bArmed = false;
    }
}

// Reached from the menu and from update. During the first tap, pending but not double, it does
// nothing and leaves the decision to update. An empty hole sends no request, yet its tap is
// settled like the others.
void JInlay::onItemClickedInHole(engine::Object* sender) {
    auto* hole = dynamic_cast<engine::Node*>(sender);
    if (hole == nullptr) return;
    const int gem = intOf(hole->getUserObject());
    if (m_bPending && m_bDouble) {
        if (gem != 0) requestPLAYER_ClearEquipmentInsert(m_nMakeId, m_nOwnerId, gem);
        clearTap();
        setWait4Active(nullptr);
    } else if (!m_bPending) {
        if (gem != 0) requestPLAYER_GetItemDesc(false, gem, m_nMakeId, true);
        setWait4Active(nullptr);
        m_bArmed = false;
    }
}

void JInlay::onItemClickedInBag(xpBeiBaoGeDes* cell) {
    // A null cell or an empty one gives no gem. The tap is still cleared below, so it cannot carry
    // over into the next one.
    TOVRA::GameItem* gem = cell != nullptr && cell->getState() != 0 ? cell->getGameItem() : nullptr;
    if (m_bPending && m_bDouble) {
        // A cell emptied since the first touch inlays nothing.
        if (gem != nullptr) requestPLAYER_EquipmentInsert(m_nMakeId, m_nOwnerId, gem->getItemId());
        clearTap();
        setWait4Active(nullptr);
    } else if (!m_bPending) {
        // No request is needed for a single tap here, as the cell already holds the item to show.
        if (gem != nullptr) ItemScan(gem, false);
        setWait4Active(nullptr);
        m_bArmed = false;
    }
}

// Null when the bag has a single page, because initBagPageNode is not called then.
engine::Node* JInlay::getIndicator() const {
    return m_pBackground != nullptr ? m_pBackground->getChildByTag(kIndicatorTag) : nullptr;
}
