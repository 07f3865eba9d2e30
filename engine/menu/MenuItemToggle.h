// A menu item that cycles through sub-items: activation advances the index
// (wrapping) before the callback; the current sub-item is the one shown.
#pragma once

#include <vector>

#include "engine/menu/MenuItem.h"

namespace engine {

class Array;

class MenuItemToggle : public MenuItem {
  public:
    static MenuItemToggle* create(const ObjectCallback& callback, const std::vector<MenuItem*>& items);
    static MenuItemToggle* createWithArray(const ObjectCallback& callback, Array* items);
    template <typename T, typename C>
    static MenuItemToggle* create(T* target, void (C::*selector)(Object*),
                                  const std::vector<MenuItem*>& items) {
        return create(ObjectCallback(target, selector), items);
    }
    MenuItemToggle();
    ~MenuItemToggle() override;

    // The sub-item's click hook is cleared: the toggle's own hook reports for it.
    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return m_vSubItems; }
    void setSelectedIndex(unsigned int index);
    unsigned int getSelectedIndex() const { return m_uSelectedIndex; }
    MenuItem* selectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    std::vector<MenuItem*> m_vSubItems;  // retained
    unsigned int m_uSelectedIndex;
    MenuItem* m_pShown;
};

}  // namespace engine
