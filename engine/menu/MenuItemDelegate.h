// The click hook of menu items: told after an item's own selected/unselected,
// and after its callback when an enabled item with a callback is activated.
#pragma once

namespace engine {

class MenuItem;

class MenuItemDelegate {
  public:
    virtual ~MenuItemDelegate() = default;
    virtual void onSelected(MenuItem* item) { (void)item; }
    virtual void onUnselected(MenuItem* item) { (void)item; }
    virtual void onActivated(MenuItem* item) { (void)item; }
};

}  // namespace engine
