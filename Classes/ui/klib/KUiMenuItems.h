// A group of tappable menu items for the K scrolling widgets: a touch lookup,
// an optional automatic z order and a tag. The group holds its items but is
// not their parent node.
#pragma once

#include "engine/base/Array.h"

namespace engine {
class MenuItem;
class Touch;
}  // namespace engine

class KUiMenuItems : public engine::Array {
  public:
    static KUiMenuItems* create();
    KUiMenuItems() = default;

    // With auto order on, the item's z order becomes the new count.
    virtual void addItem(engine::MenuItem* item);
    // Out of range appends.
    virtual void insertItem(engine::MenuItem* item, int index);
    virtual void removeItem(engine::MenuItem* item);
    virtual void removeItemByIndex(int index);
    // Every item with the tag, from the last to the first.
    virtual void removeItemByTag(int tag);
    virtual void removeAllItems();
    virtual int getItemCount();
    virtual void setAutoOrder(bool autoOrder) { m_bAutoOrder = autoOrder; }
    virtual int getTag() { return m_nTag; }
    virtual void setTag(int tag) { m_nTag = tag; }

    // The last enabled item, visible up to the scene, under the touch.
    engine::MenuItem* itemForTouch(engine::Touch* touch);
    // Stable, by ascending z order.
    void sortItems();
    // Item i gets z order i.
    void resetItemsOrder();

    bool isAutoOrder() const { return m_bAutoOrder; }

  private:
    bool m_bAutoOrder = false;
    int m_nTag = -1;
};
