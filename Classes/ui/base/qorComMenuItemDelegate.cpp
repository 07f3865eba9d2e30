#include "ui/base/qorComMenuItemDelegate.h"

#include "engine/menu/MenuItem.h"
#include "qor/base/qorAudio.h"

qorComMenuItemDelegate* qorComMenuItemDelegate::sharedComMenuItemDelegate() {
    static qorComMenuItemDelegate* s_pDelegate = [] {
        qorComMenuItemDelegate* created = new qorComMenuItemDelegate();
        engine::MenuItem::setDefaultDelegate(created);
        return created;
    }();
    return s_pDelegate;
}

void qorComMenuItemDelegate::onActivated(engine::MenuItem* item) {
    (void)item;
    qorAudio::sharedEngine()->playEffect(kClickSound);
}
