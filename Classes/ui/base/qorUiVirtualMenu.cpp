/*
 * Makes a list of menu items, wherever they sit in the scene tree, act as one menu. A touch is
 * tested against the list in order, and the hit becomes the selected item, which is highlighted.
 * Outside radio mode the selection follows the finger and the item is activated when it lifts; in
 * radio mode a touch on another item changes the selection at once and tells the delegate. The
 * selected item is a plain pointer into the list, so code that removes items has to clear it.
 */
#include "ui/base/qorUiVirtualMenu.h"

#include <vector>

#include "engine/base/Array.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/touch/Touch.h"
#include "ui/base/IQorUiVirtualMenuDelegate.h"
#include "ui/guide/xpGuideManagement.h"

qorUiVirtualMenu* qorUiVirtualMenu::create() {
    qorUiVirtualMenu* menu = new qorUiVirtualMenu();
    menu->autorelease();
    return menu;
}

qorUiVirtualMenu::qorUiVirtualMenu() {
    m_pItemArray = engine::Array::createWithCapacity(12);
    m_pItemArray->retain();
}

qorUiVirtualMenu::~qorUiVirtualMenu() {
    if (m_pItemArray != nullptr) m_pItemArray->release();
}

void qorUiVirtualMenu::addItem(engine::MenuItem* item) {
    if (item != nullptr) m_pItemArray->addObject(item);
}

void qorUiVirtualMenu::removeItemByTag(int tag) {
    if (m_pSelectedItem != nullptr && m_pSelectedItem->getTag() == tag) m_pSelectedItem = nullptr;
    // The loop runs over a copy because it removes entries from the array itself.
    std::vector<engine::Object*> items = m_pItemArray->objects();
    for (engine::Object* object : items) {
        engine::MenuItem* item = static_cast<engine::MenuItem*>(object);
        // An item with the tag stays in the list while its own visible or enabled flag is off.
        if (item->isVisible() && item->isEnabled() && item->getTag() == tag) m_pItemArray->removeObject(item);
    }
}

void qorUiVirtualMenu::removeItem(engine::MenuItem* item) {
    const int index = m_pItemArray->indexOfObject(item);
    if (index < 0) return;
    if (item == m_pSelectedItem) {
        m_pSelectedItem->unselected();
        m_pSelectedItem = nullptr;
        m_nSelectIndex = -1;
    } else if (index < m_nSelectIndex) {
        --m_nSelectIndex;
    }
    m_pItemArray->removeObjectAtIndex(static_cast<unsigned int>(index));
}

void qorUiVirtualMenu::removeAllItem(bool removeFromParent) {
    if (removeFromParent) {
        // Items leave their parents while the list still holds them; the list is emptied
        // afterwards.
        for (engine::Object* object : m_pItemArray->objects()) {
            engine::MenuItem* item = static_cast<engine::MenuItem*>(object);
            if (item->getParent() != nullptr) item->removeFromParentAndCleanup(false);
        }
    }
    m_pItemArray->removeAllObjects();
    m_pSelectedItem = nullptr;
    m_nSelectIndex = -1;
}

engine::MenuItem* qorUiVirtualMenu::getMenuItemByTag(int tag) const {
    for (engine::Object* object : m_pItemArray->objects()) {
        engine::MenuItem* item = static_cast<engine::MenuItem*>(object);
        if (item->getTag() == tag) return item;
    }
    return nullptr;
}

// Walks up to the scene: one hidden ancestor hides the node, and a node that is not under a scene
// counts as hidden.
bool qorUiVirtualMenu::isVisible(engine::Node* node) {
    for (engine::Node* current = node; current != nullptr; current = current->getParent()) {
        if (!current->isVisible()) return false;
        if (dynamic_cast<engine::Scene*>(current) != nullptr) return true;
    }
    return false;
}

engine::MenuItem* qorUiVirtualMenu::itemForTouch(engine::Touch* touch, int* outIndex) const {
    if (touch != nullptr) {
        engine::Point location = touch->getLocation();
        const std::vector<engine::Object*>& items = m_pItemArray->objects();
        // Where items overlap, the one earliest in the list wins, whatever the drawing order.
        for (size_t i = 0; i < items.size(); ++i) {
            engine::MenuItem* item = static_cast<engine::MenuItem*>(items[i]);
            if (!item->isEnabled() || !isVisible(item)) continue;
            // Testing in the item's own space lets its rectangle start at 0, 0 wherever its
            // parents are placed.
            engine::Point local = item->convertToNodeSpace(location);
            engine::Rect area(0, 0, item->getContentSize().width, item->getContentSize().height);
            if (area.containsPoint(local)) {
                if (outIndex != nullptr) *outIndex = static_cast<int>(i);
                return item;
            }
        }
    }
    // A miss or a null touch writes -1, so the caller's index never keeps an old hit.
    if (outIndex != nullptr) *outIndex = -1;
    return nullptr;
}

// While a guide runs with drag flag -1, touchMoved ignores the finger, so the pressed item stays
// selected even if the finger slides off it. The next touchBegan lifts the freeze.
void qorUiVirtualMenu::applyGuideFreeze() {
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    if (guide->isGuideing() && guide->getDragFlag() == -1) setTouchInGuide(true);
}

bool qorUiVirtualMenu::touchBegan(engine::Touch* touch) {
    setTouchInGuide(false);
    if (!m_bIsRadioBT) {
        m_pSelectedItem = itemForTouch(touch, &m_nSelectIndex);
        if (m_pSelectedItem == nullptr) return false;
        m_pSelectedItem->selected();
        applyGuideFreeze();
        return true;
    }
    // A local index is used so that a miss leaves the current radio selection and its index as
    // they were.
    int index = -1;
    engine::MenuItem* hit = itemForTouch(touch, &index);
    if (hit == nullptr) return false;
    if (hit == m_pSelectedItem) {
        if (m_pMenuDelegate != nullptr) m_pMenuDelegate->selectSame(hit);
        return true;
    }
    if (m_pSelectedItem != nullptr) m_pSelectedItem->unselected();
    m_pSelectedItem = hit;
    m_nSelectIndex = index;
    hit->selected();
    // The delegate is told after the item and index are updated, so it finds the new selection in
    // place.
    if (m_pMenuDelegate != nullptr) m_pMenuDelegate->selectChange(hit);
    applyGuideFreeze();
    return true;
}

void qorUiVirtualMenu::touchMoved(engine::Touch* touch) {
    if (getTouchInGuide()) return;
    followTouch(touch);
}

void qorUiVirtualMenu::followTouch(engine::Touch* touch) {
    // Sliding off all items gives null and drops the selection, so lifting there activates
    // nothing; sliding onto an item selects it.
    engine::MenuItem* found = itemForTouch(touch, &m_nSelectIndex);
    if (found == m_pSelectedItem) return;
    if (m_pSelectedItem != nullptr) m_pSelectedItem->unselected();
    m_pSelectedItem = found;
    if (found != nullptr) found->selected();
}

void qorUiVirtualMenu::touchEnded(engine::Touch* touch) {
    (void)touch;
    engine::MenuItem* item = m_pSelectedItem;
    if (item == nullptr || !item->isSelected()) return;
    item->unselected();
    // Cleared before activate, so code run by the item finds no selection left from this touch.
    m_pSelectedItem = nullptr;
    // The item's action may remove it from the menu and its parent; the extra reference keeps it
    // alive until activate returns.
    item->retain();
    item->activate();
    item->release();
}

void qorUiVirtualMenu::touchCancelled(engine::Touch* touch) {
    (void)touch;
    if (m_pSelectedItem != nullptr) m_pSelectedItem->unselected();
}

void qorUiVirtualMenu::setCurSelectItemByIndex(int index) {
    // An index outside the list, such as -1, is the way to clear the selection.
    if (index < 0 || index >= static_cast<int>(m_pItemArray->count())) {
        if (m_pSelectedItem != nullptr) m_pSelectedItem->unselected();
        m_pSelectedItem = nullptr;
        m_nSelectIndex = -1;
        return;
    }
    engine::MenuItem* item = static_cast<engine::MenuItem*>(m_pItemArray->objectAtIndex(index));
    if (m_bIsRadioBT) {
        // Choosing the current index again does nothing, so the delegate gets no repeated
        // selectChange.
        if (index == m_nSelectIndex) return;
        m_nSelectIndex = index;
        if (m_pSelectedItem != nullptr) m_pSelectedItem->unselected();
        m_pSelectedItem = item;
        item->selected();
        if (m_pMenuDelegate != nullptr) m_pMenuDelegate->selectChange(item);
        applyGuideFreeze();
        return;
    }
    m_nSelectIndex = index;
    m_pSelectedItem = item;
    // Outside radio mode this only marks the item: the delegate is not called, and activation is
    // left to touchEnded.
    item->selected();
    applyGuideFreeze();
}
