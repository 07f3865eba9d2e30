// The menu-item hook: every menu item carries a delegate told when the item is
// highlighted, unhighlighted and activated (an activation reaches it only when
// the enabled item ran its callback). Items copy the process-wide default when
// they are built; one built before it was set keeps none, and a later default
// leaves existing items alone. Kept on the engine's item delegate.
#pragma once

#include "engine/menu/MenuItemDelegate.h"

namespace engine {
class MenuItem;
}

class IQorMenuItemDelegate : public engine::MenuItemDelegate {
  public:
    virtual void activate(engine::MenuItem* item) = 0;
    virtual void selected(engine::MenuItem* item) = 0;
    virtual void unselected(engine::MenuItem* item) = 0;

  private:
    void onActivated(engine::MenuItem* item) final { activate(item); }
    void onSelected(engine::MenuItem* item) final { selected(item); }
    void onUnselected(engine::MenuItem* item) final { unselected(item); }
};

// The default that items built from now on copy; null until set.
extern IQorMenuItemDelegate* g_pQorMenuItemDelegate;
void qorSetDefaultMenuItemDelegate(IQorMenuItemDelegate* delegate);

// The item's own delegate (null when it has none); setting null silences the item.
IQorMenuItemDelegate* getQorMenuItemDelegate(engine::MenuItem* item);
void setQorMenuItemDelegate(engine::MenuItem* item, IQorMenuItemDelegate* delegate);
