/*
 * Runs a menu whose highlighting depends on m_nVirtualMenuTag. Touches and the setSelectedItem
 * calls share m_pSelectedItem; selecting from code goes through chooseItem, which also activates
 * the item as a tap would.
 */
#include "ui/base/xpUiVirtualMenu.h"

#include "engine/base/Array.h"
#include "engine/menu/MenuItem.h"

xpUiVirtualMenu* xpUiVirtualMenu::create() {
    xpUiVirtualMenu* menu = new xpUiVirtualMenu();
    menu->autorelease();
    return menu;
}

void xpUiVirtualMenu::setAllItemToUnSelect() {
    for (engine::Object* object : m_pItemArray->objects()) {
        engine::MenuItem* item = static_cast<engine::MenuItem*>(object);
        if (item->isVisible() && item->isEnabled()) item->unselected();
    }
}

void xpUiVirtualMenu::chooseItem(engine::MenuItem* item) {
    setAllItemToUnSelect();
    m_pSelectedItem = item;
    item->selected();
    item->activate();
}

void xpUiVirtualMenu::setSelectedItem(int tag) {
    engine::MenuItem* item = getMenuItemByTag(tag);
    if (item != nullptr) chooseItem(item);
}

void xpUiVirtualMenu::setSelectedItem(engine::MenuItem* item) {
    // An item that isn't in this menu is ignored, so the current selection stays.
    if (item != nullptr && m_pItemArray->containsObject(item)) chooseItem(item);
}

bool xpUiVirtualMenu::touchBegan(engine::Touch* touch) {
    setTouchInGuide(false);
    if (!m_bEnable) return false;
    m_pSelectedItem = itemForTouch(touch, &m_nSelectIndex);
    if (m_pSelectedItem == nullptr) return false;
    // In tab mode the old highlight is cleared at touch down, so only the new tab shows as
    // selected.
    if (m_nVirtualMenuTag == kModeTab) setAllItemToUnSelect();
    m_pSelectedItem->selected();
    applyGuideFreeze();
    return true;
}

void xpUiVirtualMenu::touchMoved(engine::Touch* touch) {
    if (getTouchInGuide() && m_nVirtualMenuTag != kModeGuideDrag) return;
    followTouch(touch);
}

void xpUiVirtualMenu::touchEnded(engine::Touch* touch) {
    (void)touch;
    engine::MenuItem* item = m_pSelectedItem;
    if (item == nullptr) return;
    // Held across the call because activating the item may remove it from the menu. Only button
    // mode drops the highlight here; in other modes it stays.
    item->retain();
    if (m_nVirtualMenuTag == kModeButton) item->unselected();
    item->activate();
    item->release();
}

void xpUiVirtualMenu::touchCancelled(engine::Touch* touch) {
    (void)touch;
    // A cancelled touch in tab mode keeps its highlight, since the other tabs were already cleared
    // at touch down.
    if (m_pSelectedItem != nullptr && m_nVirtualMenuTag != kModeTab) m_pSelectedItem->unselected();
    m_pSelectedItem = nullptr;
}
