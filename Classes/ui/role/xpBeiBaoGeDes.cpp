/*
 * Fills, empties and tears down an item cell, a sprite that holds at most one item and one menu
 * entry for it. Filling first drops the old entry and any icon still on its way, then either takes
 * the item's own node or registers for an icon that a callback later puts into the entry. Both
 * filling and emptying remove the entry through dropEntry, which keeps the cell, the menu and the
 * entry's user data in step. The menu is used without being retained, so it must still be alive
 * whenever the cell is filled or emptied.
 */
#include "ui/role/xpBeiBaoGeDes.h"

#include <climits>
#include <string>

#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "gameunit/GameItem.h"
#include "gameunit/assignRetained.h"
#include "platform/WUtil.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"

namespace {

// Entry tags 0, -1 and 1 mean something to the callers (none, none, an inlay hole).
constexpr int kFirstEntryTag = 2;
int g_nNextEntryTag = kFirstEntryTag;

// The first cell gets 2, the next 3, and so on. After INT_MAX the counter goes back to 2, so it
// neither overflows nor reaches the reserved tags.
int takeEntryTag() {
    const int tag = g_nNextEntryTag;
    g_nNextEntryTag = g_nNextEntryTag == INT_MAX ? kFirstEntryTag : g_nNextEntryTag + 1;
    return tag;
}

// The count at the lower right of an icon picture.
void addCount(engine::Sprite* picture, int count) {
    engine::BitmapFontLabel* label =
        engine::BitmapFontLabel::create(std::to_string(count).c_str(), xpBeiBaoGeDes::kCountFont);
    if (label == nullptr) return;
    // Anchored at its lower right corner, the number grows to the left: on a picture 64 wide, both
    // "5" and "500" end at x 63.
    label->setAnchorPoint(engine::Point(1, 0));
    label->setPosition(picture->getContentSize().width - 1, 2);
    picture->addChild(label);
}

}  // namespace

// The tag is taken once per cell, not per entry, so a refilled cell keeps the tag its owner
// already knows.
xpBeiBaoGeDes::xpBeiBaoGeDes() : m_nEntryTag(takeEntryTag()) {}

xpBeiBaoGeDes* xpBeiBaoGeDes::create(const char* background) {
    xpBeiBaoGeDes* cell = new xpBeiBaoGeDes();
    // The tests run left to right: a null name never reaches initWithFile, and the empty picture
    // is added only once the background is loaded. A failed cell is not yet autoreleased, so it is
    // deleted directly.
    if (background == nullptr || !cell->initWithFile(background) || !cell->initCell()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

xpBeiBaoGeDes* xpBeiBaoGeDes::create(const char* background, const engine::Rect& rect) {
    xpBeiBaoGeDes* cell = new xpBeiBaoGeDes();
    if (background == nullptr || !cell->initWithFile(background, rect) || !cell->initCell()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// The type is still 0 here, hence the empty picture. A later setType does not touch that picture;
// it goes when the cell is next filled or emptied.
bool xpBeiBaoGeDes::initCell() {
    showEmptyPicture();
    return true;
}

xpBeiBaoGeDes* xpBeiBaoGeDes::getGeZiOf(engine::Node* node) {
    // The cast is unchecked, so a node handed in here must have either null or an xpBeiBaoGeDes
    // pointer as its user data.
    return node != nullptr ? static_cast<xpBeiBaoGeDes*>(node->getUserData()) : nullptr;
}

xpBeiBaoGeDes::~xpBeiBaoGeDes() {
    // Repeated from cleanup, because a cell can be deleted without ever being cleaned up, as in a
    // failed create.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    // A menu may still hold the entry: it names no cell any more.
    if (m_pItemEntry != nullptr) m_pItemEntry->setUserData(nullptr);
    TOVRA::assignRetained(m_pItem, static_cast<TOVRA::GameItem*>(nullptr));
}

// Only the icon request is withdrawn; entry and item stay. A cell cleaned up while waiting
// therefore keeps an entry without a picture until it is filled again.
void xpBeiBaoGeDes::cleanup() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Sprite::cleanup();
}

void xpBeiBaoGeDes::setGameItem(TOVRA::GameItem* item) {
    TOVRA::assignRetained(m_pItem, item);
}

engine::Sprite* xpBeiBaoGeDes::getItemSprite() const {
    return m_pItemEntry != nullptr ? dynamic_cast<engine::Sprite*>(m_pItemEntry->getNormalImage()) : nullptr;
}

int xpBeiBaoGeDes::getItemMakeId() const {
    return m_pItem != nullptr ? m_pItem->m_nMakeId : -1;
}

void xpBeiBaoGeDes::showEmptyPicture() {
    // Removing first keeps repeated calls from stacking several pictures under the same tag.
    removeChildByTag(kEmptyTag);
    engine::Sprite* empty = engine::Sprite::create(kEmptyImage);
    if (empty == nullptr) return;
    empty->setAnchorPoint(engine::Point(0, 0));
    empty->setPosition(0, 0);
    addChild(empty, 0, kEmptyTag);
}

void xpBeiBaoGeDes::dropEntry(bool cleanup) {
    if (m_pItemEntry == nullptr) return;
    xpCCMenuItemSprite* entry = m_pItemEntry;
    // The level node is a child of the entry, so both pointers are cleared together. The extra
    // retain keeps the entry alive while the menu and the cell let go of it, whichever held the
    // last reference.
    m_pItemEntry = nullptr;
    m_pLevelNode = nullptr;
    entry->retain();
    entry->setUserData(nullptr);
    if (m_pMenu != nullptr) {
        // This entry alone, whatever its tag, state or visibility: a menu
        // shared by many cells keeps every other entry.
        if (m_pMenu->getSelectedItem() == entry) m_pMenu->setCurSelectItemByIndex(-1);
        engine::Array* items = m_pMenu->getItemArray();
        if (items != nullptr && items->containsObject(entry)) items->removeObject(entry);
    }
    removeChild(entry, cleanup);
    entry->release();
}

void xpBeiBaoGeDes::setGeZiToOwn(TOVRA::GameItem* item, bool showLevel) {
    if (item == nullptr) {
        setGeZiToNone(true);
        return;
    }
    // The shine belongs to the previous content and is not started again here; a caller that wants
    // it calls createAniplayer after filling.
    removeAniplayer();
    dropEntry(true);
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    // An icon asked for the item shown before must not land on this one.
    resources->cancleCallBack(this);

    xpCCMenuItemSprite* entry = xpCCMenuItemSprite::create(nullptr, nullptr, nullptr, engine::ObjectCallback());
    // An item that is not ready and has icon id -1 gets neither picture nor request: its entry
    // stays blank but still takes its place in the cell and the menu.
    if (item->getResReady()) {
        entry->setNormalImage(item->getItemNode(true));
    } else if (item->m_nIconId != -1) {
        // The make id travels with the request and comes back to the callback, which compares it
        // with the item held by then.
        resources->upDateRes_register(qorNetResMgr::getIconPathById(item->m_nIconId), this,
                                      rescallfunc_selector(&xpBeiBaoGeDes::downloadRes_itemIcon_CB),
                                      item->m_nMakeId, 0);
    }
    entry->setTag(m_nEntryTag);
    entry->setUserData(this);
    setGameItem(item);
    m_pItemEntry = entry;

    // The node must exist before updateLevelSprite, which does nothing without one. The number
    // inside ends at the node's origin, so its right edge stays at x 64 of the entry.
    if (showLevel) {
        m_pLevelNode = engine::Node::create();
        updateLevelSprite(item->m_nStrengthenLevel);
        m_pLevelNode->setAnchorPoint(engine::Point(1, 0));
        m_pLevelNode->setPosition(64, 2);
        entry->addChild(m_pLevelNode, 10);
    }

    const engine::Size& size = getContentSize();
    entry->setAnchorPoint(engine::Point(0.5f, 0.5f));
    entry->setPosition(size.width / 2, size.height / 2);
    // The entry is a child of the cell to be drawn and a menu item to be touched; without a menu
    // it is only drawn.
    addChild(entry, kEntryZ);
    if (m_pMenu != nullptr) m_pMenu->addItem(entry);

    m_nState = 1;
    removeChildByTag(kEmptyTag);
}

void xpBeiBaoGeDes::setGeZiToNone(bool cleanup) {
    dropEntry(cleanup);
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    m_nState = 0;
    setGameItem(nullptr);
    removeAniplayer();
    removeChildByTag(kEmptyTag);
    // Other types, such as worn equipment, show just their background when empty.
    if (m_nType == 0 || m_nType == 1) showEmptyPicture();
}

// Does nothing for a cell filled without showLevel. The old label is replaced, not edited; a level
// of -3 shows "0".
void xpBeiBaoGeDes::updateLevelSprite(int level) {
    if (m_pLevelNode == nullptr) return;
    m_pLevelNode->removeAllChildrenWithCleanup(true);
    engine::BitmapFontLabel* label =
        engine::BitmapFontLabel::create(std::to_string(level < 0 ? 0 : level).c_str(), kCountFont);
    if (label == nullptr) return;
    label->setAnchorPoint(engine::Point(1, 0));
    label->setPosition(0, 0);
    m_pLevelNode->addChild(label);
}

void xpBeiBaoGeDes::createAniplayer() {
    removeAniplayer();
    TOVRA::AnimatePlayer* player = TOVRA::AnimatePlayer::create(WUtil::GetAllFilePath(kShineAnimation));
    if (player == nullptr) return;
    player->setLoop(1);
    player->setAnimateIndex(0);
    player->setPosition(0, 3);
    addChild(player, kShineZ);
    m_pAniPlayer = player;
}

void xpBeiBaoGeDes::removeAniplayer() {
    if (m_pAniPlayer == nullptr) return;
    m_pAniPlayer->removeFromParentAndCleanup(true);
    m_pAniPlayer = nullptr;
}

void xpBeiBaoGeDes::downloadRes_itemIcon_CB(const char* fullPath, const char* path, int makeId) {
    (void)path;
    // The cell may have been emptied or refilled since the request, so a late icon for another
    // item is dropped here.
    if (m_pItemEntry == nullptr || m_pItem == nullptr || m_pItem->m_nMakeId != makeId) return;
    if (m_pItem->getResReady()) {
        m_pItemEntry->setNormalImage(m_pItem->getItemNode(true));
    } else {
        if (fullPath == nullptr) return;
        engine::Sprite* picture = engine::Sprite::create(fullPath);
        if (picture == nullptr) return;
        // Twenty pieces of a type other than 0 show "20"; a single piece, or any number of type 0,
        // shows no count.
        if (m_pItem->getCount() > 1 && m_pItem->getItemType() != 0) addCount(picture, m_pItem->getCount());
        m_pItemEntry->setNormalImage(picture);
    }
    // The flag keeps its value; setting it again applies the entry's state after its picture was
    // exchanged.
    m_pItemEntry->setEnabled(m_pItemEntry->isEnabled());
}
