/*
 * Lays pages of bag cells side by side in a scroll layer with a row of page dots, fills the cells
 * from an item list and moves a marker as the page changes. initGrid must come first, since later
 * methods use m_pCells and m_pOwnMenu unchecked; then createPages, then sortOutBeiBaoGe. m_pCells
 * holds the cells in slot order and is shared by filling, searching and clearing. Lock buttons go
 * into this layer's own menu, fed by its touch methods, while cells are given the menu passed to
 * initGrid. clearPages must run before pages are built again.
 */
#include "ui/role/xpGeZiPageLayer.h"

#include "DataInputStream.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpOperLog.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpBeiBao.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpGeZiLayerFactor.h"

namespace {

constexpr int kDotGap = 12;

// The centre of dot i of the row.
engine::Point dotCentre(const engine::Size& dot, int i) {
    // With dots 16 wide and the gap of 12, the centres lie at 8, 36 and 64.
    return engine::Point((dot.width + kDotGap) * i + dot.width / 2, dot.height / 2);
}

}  // namespace

// The cells are emptied while the array and the cell menu are still held; only then are the scroll
// layer's children removed and the references released. m_pCells is null if initGrid never ran.
xpGeZiPageLayer::~xpGeZiPageLayer() {
    // The entries leave the screen's cell menu with their cells.
    if (m_pCells != nullptr) {
        for (engine::Object* object : *m_pCells) static_cast<xpBeiBaoGeDes*>(object)->setGeZiToNone(true);
    }
    if (m_pScroll != nullptr) m_pScroll->removeAllChildrenWithCleanup(true);
    if (m_pCells != nullptr) m_pCells->release();
    if (m_pOwnMenu != nullptr) m_pOwnMenu->release();
    if (m_pCellMenu != nullptr) m_pCellMenu->release();
}

// Call it once: a second call would replace the retained objects without releasing them. target is
// stored without a retain.
bool xpGeZiPageLayer::initGrid(xpBeiBao* target, qorUiVirtualMenu* cellMenu) {
    m_pTarget = target;
    m_pCellMenu = cellMenu;
    if (m_pCellMenu != nullptr) m_pCellMenu->retain();
    setTouchEnabled(true, true);
    m_pCells = engine::Array::create();
    m_pCells->retain();
    m_pOwnMenu = qorUiVirtualMenu::create();
    m_pOwnMenu->retain();
    return true;
}

// There is one page more than the capacity fills, and it is the locked one: 40 slots at 20 a page
// give 40 / 20 + 1 = 3. When that exceeds kMaxPages, the count is cut and no page is locked. A
// negative capacity counts as 0, and a perPage of 0 or less gives one page.
int xpGeZiPageLayer::countPages(int capacity, int perPage, bool* lockPage) {
    const int slots = capacity < 0 ? 0 : capacity;
    const int pages = perPage > 0 ? slots / perPage + 1 : 1;
    const bool capped = pages > kMaxPages;
    if (lockPage != nullptr) *lockPage = !capped;
    return capped ? kMaxPages : pages;
}

// Null input, an unreadable count or a negative one gives an empty list, not null. If record 3 of
// 5 fails, the list holds records 0 to 2.
engine::Array* xpGeZiPageLayer::readItems(DataInputStream* in) {
    engine::Array* items = engine::Array::create();
    if (in == nullptr) return items;
    const int count = in->readShort();
    if (in->isOverRead()) {
        engine::log("item list: no count");
        return items;
    }
    if (count < 0) {
        engine::log("item list: a count of %d reads none", count);
        return items;
    }
    for (int i = 0; i < count; ++i) {
        TOVRA::GameItem* item = TOVRA::GameItem::create();
        if (!item->load(in)) {
            // The dropped item joins no list, so any callback it has waiting is cancelled before
            // it can go away.
            qorNetResMgr::sharedResMgr()->cancleCallBack(item);
            engine::log("item list: record %d of %d ran past the end; it and the rest are dropped", i, count);
            break;
        }
        item->setBagIndex(i);
        items->addObject(item);
    }
    return items;
}

// Emptying comes before removeAllObjects because the array is the way to reach the cells. The
// scroll layer and the dots are only forgotten here; they stay under their parent until they are
// removed from it.
void xpGeZiPageLayer::clearPages() {
    for (engine::Object* object : *m_pCells) static_cast<xpBeiBaoGeDes*>(object)->setGeZiToNone(true);
    m_pCells->removeAllObjects();
    m_pOwnMenu->removeAllItem(false);
    m_pScroll = nullptr;
    m_pPageDots = nullptr;
    m_nPageCount = 0;
    m_bLockPage = false;
    m_bTouchInside = false;
    m_bTouchMoved = false;
}

qorUiScrollLayer* xpGeZiPageLayer::createPages(engine::Node* parent, const PageSpec& spec) {
    m_nPageCount = countPages(spec.capacity, spec.perPage, &m_bLockPage);

    qorUiScrollLayer* scroll = qorUiScrollLayer::create();
    scroll->setAnchorPoint(engine::Point(0, 0));
    scroll->setTouchEnabled(true, false);
    scroll->setPosition(spec.position);
    scroll->setClipPosition(engine::Point(0, 0));
    scroll->setMagnetOperate(this, &xpGeZiPageLayer::onTagChangeBeiBaoGe, true);
    m_pScroll = scroll;

    const engine::ObjectCallback onLock =
        m_pTarget != nullptr ? engine::ObjectCallback(m_pTarget, &xpBeiBao::onClickDownEx) : engine::ObjectCallback();
    for (int j = 0; j < m_nPageCount; ++j) {
        engine::Layer* page = xpGeZiLayerFactor::createGameItemPackages(spec.columns, spec.rows, 0, spec.width,
                                                                        spec.columnGap, spec.rowGap);
        const engine::Size pageSize = page->getContentSize();
        if (j == 0) scroll->setClipContentSize(pageSize);
        page->setPosition(j * pageSize.width, 0);
        page->setTag(j);
        scroll->addChild(page);
        const bool locked = m_bLockPage && j == m_nPageCount - 1;
        for (int k = 0; k < spec.rows; ++k) {
            for (int m = 0; m < spec.columns; ++m) {
                auto* cell = dynamic_cast<xpBeiBaoGeDes*>(page->getChildByTag(k * spec.columns + m));
                if (cell == nullptr) continue;
                // The factory's tag counts within the page; this one runs over all pages: page 1,
                // row 2, column 3 with 20 a page and 5 columns gives 20 + 10 + 3 = 33. perPage
                // must be at least rows x columns, or the lookup above could meet a cell already
                // retagged.
                cell->setTag(j * spec.perPage + k * spec.columns + m);
                cell->setState(0);
                cell->setType(spec.cellType);
                cell->setqorUiVirtualMenu(m_pCellMenu);
                m_pCells->addObject(cell);
                if (!locked) continue;
                engine::MenuItemSprite* lock = CQCommonClass::createMenuItemForButton(
                    kLockImage, kLockImage, nullptr, nullptr, nullptr, onLock, false, 0, 0);
                if (lock == nullptr) continue;
                lock->setAnchorPoint(engine::Point(0, 0));
                lock->setPosition(0, 0);
                lock->setTag(spec.lockTag);
                cell->addChild(lock, 100);
                m_pOwnMenu->addItem(lock);
            }
        }
    }

    // One dot per page, the marker on the first.
    m_pPageDots = engine::Sprite::create();
    m_pPageDots->setTag(kDotsTag);
    engine::Size dot;
    float width = 0;
    for (int i = 0; i < m_nPageCount; ++i) {
        engine::Sprite* sprite = engine::Sprite::create(kDotImage);
        if (sprite == nullptr) continue;
        dot = sprite->getContentSize();
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setPosition((dot.width + kDotGap) * i, 0);
        // The dot's tag is its page number, by which onTagChangeBeiBaoGe finds it.
        m_pPageDots->addChild(sprite, 0, i);
        width += dot.width + kDotGap;
    }
    if (engine::Sprite* marker = engine::Sprite::create(kMarkerImage)) {
        marker->setAnchorPoint(engine::Point(0.5f, 0.5f));
        marker->setPosition(dotCentre(dot, 0));
        m_pPageDots->addChild(marker, 1, kMarkerTag);
    }
    m_pPageDots->setContentSize(engine::Size(width, dot.height));
    m_pPageDots->setAnchorPoint(engine::Point(0.5f, 0));
    m_pPageDots->setPosition(parent->getContentSize().width / 2, spec.dotsY);
    parent->addChild(m_pPageDots);

    scroll->setScrollType(1);
    scroll->autoCalContentSize();
    qorUtil::makeNodeDirty(scroll);
    if (xpGuideManagement::sharedXpGuideManagement()->isGuideing()) scroll->setTouchEnabled(false);
    parent->addChild(scroll);
    return scroll;
}

engine::Node* xpGeZiPageLayer::getMarker() const {
    return m_pPageDots != nullptr ? m_pPageDots->getChildByTag(kMarkerTag) : nullptr;
}

void xpGeZiPageLayer::onTagChangeBeiBaoGe(int page) {
    if (page == -1) return;
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 4, 1, 12);
    engine::Node* marker = getMarker();
    engine::Node* dot = m_pPageDots != nullptr ? m_pPageDots->getChildByTag(page) : nullptr;
    if (marker == nullptr || dot == nullptr || dot == marker) return;
    // MoveBy adds a distance, so a move still running must stop first and the rest is measured
    // from where the marker stands: stopped at 22 with a target of 64, it moves by 42.
    marker->stopAllActions();
    const engine::Point target = dotCentre(dot->getContentSize(), page);
    marker->runAction(engine::MoveBy::create(kMarkerSeconds, target - marker->getPosition()));
}

// Items fill the cells in list order without gaps: an entry that is not a GameItem uses up no
// cell, items beyond the last cell are left out, and null just empties the grid.
void xpGeZiPageLayer::sortOutBeiBaoGe(engine::Array* items) {
    for (engine::Object* object : *m_pCells) static_cast<xpBeiBaoGeDes*>(object)->setGeZiToNone(true);
    if (items == nullptr) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    unsigned int next = 0;
    for (engine::Object* object : *items) {
        if (next >= m_pCells->count()) break;
        auto* item = dynamic_cast<TOVRA::GameItem*>(object);
        if (item == nullptr) continue;
        auto* cell = static_cast<xpBeiBaoGeDes*>(m_pCells->objectAtIndex(next++));
        cell->setGeZiToOwn(item, false);
        if (role->bShineGezi(item)) cell->createAniplayer();
    }
}

xpBeiBaoGeDes* xpGeZiPageLayer::findBeiBaoGeDes(int makeId) const {
    for (engine::Object* object : *m_pCells) {
        auto* cell = static_cast<xpBeiBaoGeDes*>(object);
        // createPages starts cells in state 0, and only those in state 1 have their make id
        // compared; the first match in slot order wins.
        if (cell->getState() == 1 && cell->getItemMakeId() == makeId) return cell;
    }
    return nullptr;
}

// ---- touches ----

bool xpGeZiPageLayer::touchBegan(engine::Touch* touch) {
    m_bTouchInside = false;
    m_bTouchMoved = false;
    // The scroll layer is null before createPages and after clearPages. A touch outside its window
    // is still taken but leaves m_bTouchInside false, so touchEnded ignores it.
    if (m_pScroll != nullptr && m_pScroll->getClipRect().containsPoint(m_pScroll->convertTouchToNodeSpace(touch))) {
        m_bTouchInside = true;
        m_pOwnMenu->touchBegan(touch);
    }
    return true;
}

void xpGeZiPageLayer::touchMoved(engine::Touch* touch) {
    (void)touch;
    // Any movement counts, with no threshold, so touchEnded cancels the lock buttons instead of
    // pressing one.
    m_bTouchMoved = true;
}

void xpGeZiPageLayer::touchEnded(engine::Touch* touch) {
    if (!m_bTouchInside) return;
    if (m_bTouchMoved) {
        m_pOwnMenu->touchCancelled(touch);
    } else {
        m_pOwnMenu->touchEnded(touch);
    }
}

// Both touch flags are left as they are, because touchBegan clears them before the next touch.
void xpGeZiPageLayer::touchCancelled(engine::Touch* touch) {
    (void)touch;
    if (m_pScroll != nullptr) m_pScroll->cancleTouchOnce();
}
