/*
 * Makes empty, autoreleased task records; whoever keeps one must retain it.
 */
#include "ui/activity/xpActivityTaskDesc.h"

xpActivityTaskDesc* xpActivityTaskDesc::create() {
    xpActivityTaskDesc* record = new xpActivityTaskDesc();
    record->autorelease();
    return record;
}
