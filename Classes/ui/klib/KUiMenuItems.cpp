/*
 * Keeps an ordered array of menu items whose place in the array and z order can be tied together.
 * With auto order on, adding, inserting or removing an item also updates z orders; sortItems goes
 * the other way and arranges the array by z order. Taking an item out of the group ends its
 * touches here but does not detach it from its parent node.
 */
#include "ui/klib/KUiMenuItems.h"

#include <vector>

#include "engine/menu/MenuItem.h"
#include "ui/klib/KUi.h"

namespace {

// An object added through the plain array interface may be no node.
int zOrderOf(engine::Object* object) {
    engine::Node* node = dynamic_cast<engine::Node*>(object);
    return node != nullptr ? node->getZOrder() : 0;
}

}  // namespace

KUiMenuItems* KUiMenuItems::create() {
    KUiMenuItems* items = new KUiMenuItems();
    // The caller has to retain the group or hand it to an owner, or it goes when the autorelease
    // pool is drained.
    items->autorelease();
    return items;
}

void KUiMenuItems::addItem(engine::MenuItem* item) {
    if (item == nullptr) return;
    addObject(item);
    // The count already includes the item, so additions number from 1 while resetItemsOrder
    // numbers from 0: two added items get 1 and 2, and an insertion at index 0 turns the three
    // into 0, 1 and 2.
    if (m_bAutoOrder) item->setZOrder(static_cast<int>(count()));
}

void KUiMenuItems::insertItem(engine::MenuItem* item, int index) {
    if (item == nullptr) return;
    if (index < 0 || index >= static_cast<int>(count())) {
        addItem(item);
        return;
    }
    insertObject(item, static_cast<unsigned int>(index));
    if (m_bAutoOrder) resetItemsOrder();
}

void KUiMenuItems::removeItem(engine::MenuItem* item) {
    if (item == nullptr) return;
    removeObject(item);
    if (m_bAutoOrder) resetItemsOrder();
}

void KUiMenuItems::removeItemByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(count())) return;
    removeObjectAtIndex(static_cast<unsigned int>(index));
    if (m_bAutoOrder) resetItemsOrder();
}

void KUiMenuItems::removeItemByTag(int tag) {
    // Counting down keeps the indexes still to be visited valid after a removal. The comparison
    // sees the value before the decrement, so an empty group does not enter the loop.
    for (unsigned int i = count(); i-- > 0;) {
        engine::Node* node = dynamic_cast<engine::Node*>(objectAtIndex(i));
        if (node != nullptr && node->getTag() == tag) removeObjectAtIndex(i);
    }
    if (m_bAutoOrder) resetItemsOrder();
}

void KUiMenuItems::removeAllItems() {
    removeAllObjects();
}

int KUiMenuItems::getItemCount() {
    return static_cast<int>(count());
}

engine::MenuItem* KUiMenuItems::itemForTouch(engine::Touch* touch) {
    return KUi::getItemForTouch(this, touch);
}

void KUiMenuItems::sortItems() {
    // The answer is 1 just for a strictly greater z order, so items of equal order are not
    // swapped.
    KUi::sortArray(this,
                   [](engine::Object* a, engine::Object* b) { return zOrderOf(a) > zOrderOf(b) ? 1 : 0; });
}

void KUiMenuItems::resetItemsOrder() {
    // Each change re-sorts the parent at once; in item order the last change
    // of equal-z siblings wins, which gives the group's order.
    std::vector<engine::Object*> items(objects().begin(), objects().end());
    // The index counts objects that are no nodes too, so they leave a gap: node, other object,
    // node gives 0 and 2.
    for (size_t i = 0; i < items.size(); ++i) {
        engine::Node* node = dynamic_cast<engine::Node*>(items[i]);
        if (node != nullptr) node->setZOrder(static_cast<int>(i));
    }
}
