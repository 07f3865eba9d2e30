#include "ui/base/IQorMenuItemDelegate.h"

#include "engine/menu/MenuItem.h"

IQorMenuItemDelegate* g_pQorMenuItemDelegate = nullptr;

void qorSetDefaultMenuItemDelegate(IQorMenuItemDelegate* delegate) {
    g_pQorMenuItemDelegate = delegate;
    engine::MenuItem::setDefaultDelegate(delegate);
}

IQorMenuItemDelegate* getQorMenuItemDelegate(engine::MenuItem* item) {
    if (item == nullptr) return nullptr;
    return dynamic_cast<IQorMenuItemDelegate*>(item->getDelegate());
}

void setQorMenuItemDelegate(engine::MenuItem* item, IQorMenuItemDelegate* delegate) {
    if (item != nullptr) item->setDelegate(delegate);
}
