/*
 * Plays a click whenever a menu item reports its activation to this delegate, which makes itself
 * the default one when the shared instance is first requested.
 */
#include "ui/base/qorComMenuItemDelegate.h"

#include "qor/base/qorAudio.h"

qorComMenuItemDelegate* qorComMenuItemDelegate::sharedComMenuItemDelegate() {
    // A static object lasts until the program ends, so the registered pointer stays valid.
    static qorComMenuItemDelegate s_delegate;
    return &s_delegate;
}

qorComMenuItemDelegate::qorComMenuItemDelegate() {
    qorSetDefaultMenuItemDelegate(this);
}

void qorComMenuItemDelegate::activate(engine::MenuItem* item) {
    (void)item;
    qorAudio::sharedEngine()->playEffect(kClickSound, false);
}

void qorComMenuItemDelegate::selected(engine::MenuItem* item) {
    (void)item;
}

void qorComMenuItemDelegate::unselected(engine::MenuItem* item) {
    (void)item;
}
