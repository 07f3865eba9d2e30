/*
 * Runs its own press, move and release steps on the engine menu's state and selected item. A press
 * moves the state from Waiting to TrackingTouch and a release moves it back. The touch-begin flag
 * decides which of the two fires the item, so an item fires once per touch at most.
 */
#include "ui/base/xpMenu.h"

#include "engine/menu/MenuItem.h"
#include "ui/base/qorMenuCreate.h"

xpMenu* xpMenu::create() {
    return createWithItems(std::vector<engine::MenuItem*>());
}

xpMenu* xpMenu::createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest) {
    return createWithItems(qorMenuItemsUpToNull(first, rest));
}

xpMenu* xpMenu::createWithItems(const std::vector<engine::MenuItem*>& items) {
    return qorCreateMenu<xpMenu>(items);
}

xpMenu* xpMenu::createWithItem(engine::MenuItem* item) {
    return createWithItems(qorMenuItemsUpToNull(item, {}));
}

xpMenu* xpMenu::createWithArray(engine::Array* items) {
    return createWithItems(qorMenuItemsOfArray(items));
}

xpMenu::~xpMenu() = default;

bool xpMenu::touchBegan(engine::Touch* touch) {
    if (m_eState != State::Waiting || !isVisible()) return false;
    // A menu can be visible itself while a parent is hidden, so the whole chain is checked before
    // a touch is claimed.
    for (engine::Node* n = getParent(); n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    setSelectedItem(itemForTouch(touch));
    // The local pointer is used from here on, since a callback may change the selection.
    engine::MenuItem* item = m_pSelectedItem;
    if (item == nullptr) return false;
    m_eState = State::TrackingTouch;
    retain();  // the callback may remove the item or the menu
    item->retain();
    item->selected();
    if (m_bTouchBeginActive) item->activate();
    item->release();
    release();
    return true;
}

void xpMenu::touchMoved(engine::Touch* touch) {
    if (m_eState != State::TrackingTouch || !pressStillValid() || getGuideState()) return;
    engine::MenuItem* current = itemForTouch(touch);
    if (m_bTouchBeginActive) {
        // The item has already fired at the press, so leaving it only drops the highlight. Coming
        // back, or reaching another item, highlights nothing until the next press.
        if (m_pSelectedItem != nullptr && current != m_pSelectedItem) {
            m_pSelectedItem->unselected();
            setSelectedItem(nullptr);
        }
        return;
    }
    if (current == m_pSelectedItem) return;
    if (m_pSelectedItem != nullptr) m_pSelectedItem->unselected();
    setSelectedItem(current);
    if (m_pSelectedItem != nullptr) m_pSelectedItem->selected();
}

void xpMenu::touchEnded(engine::Touch* touch) {
    (void)touch;
    if (m_eState != State::TrackingTouch || !pressStillValid()) return;
    // The state is reset before the null test and the callback, so a release over no item also
    // leaves the menu ready for the next press.
    m_eState = State::Waiting;
    engine::MenuItem* item = m_pSelectedItem;
    if (item == nullptr) return;
    // As at the press, the references keep the menu and the item alive while activate runs.
    retain();
    item->retain();
    item->unselected();
    if (!m_bTouchBeginActive) item->activate();
    item->release();
    release();
}
