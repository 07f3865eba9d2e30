/*
 * Builds menus from several kinds of item list and moves the highlight along with the finger. Each
 * way of creating one ends in the vector form, which hands the items to qorCreateMenu. The touch
 * steps share the engine menu's state and selected item, so a move counts only after a press has
 * put the menu into TrackingTouch.
 */
#include "ui/base/xpCCMenu.h"

#include "engine/menu/MenuItem.h"
#include "ui/base/qorMenuCreate.h"

xpCCMenu* xpCCMenu::create() {
    return createWithItems(std::vector<engine::MenuItem*>());
}

xpCCMenu* xpCCMenu::createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest) {
    return createWithItems(qorMenuItemsUpToNull(first, rest));
}

xpCCMenu* xpCCMenu::createWithItems(const std::vector<engine::MenuItem*>& items) {
    return qorCreateMenu<xpCCMenu>(items);
}

xpCCMenu* xpCCMenu::createWithItem(engine::MenuItem* item) {
    return createWithItems(qorMenuItemsUpToNull(item, {}));
}

xpCCMenu* xpCCMenu::createWithArray(engine::Array* items) {
    return createWithItems(qorMenuItemsOfArray(items));
}

xpCCMenu::~xpCCMenu() = default;

// Pressing, releasing and cancelling are the engine menu's steps; only the move differs.
bool xpCCMenu::touchBegan(engine::Touch* touch) {
    return engine::Menu::touchBegan(touch);
}

void xpCCMenu::touchMoved(engine::Touch* touch) {
    if (m_eState != State::TrackingTouch || !pressStillValid()) return;
    engine::MenuItem* current = itemForTouch(touch);
    if (current == m_pSelectedItem) return;
    // The old item is unhighlighted while the selection still points to it. Sliding from one item
    // into empty space leaves null selected, and sliding on to another item highlights that one.
    if (m_pSelectedItem != nullptr) m_pSelectedItem->unselected();
    setSelectedItem(current);
    if (m_pSelectedItem != nullptr) m_pSelectedItem->selected();
}

void xpCCMenu::touchEnded(engine::Touch* touch) {
    engine::Menu::touchEnded(touch);
}

void xpCCMenu::touchCancelled(engine::Touch* touch) {
    engine::Menu::touchCancelled(touch);
}
