#include "ui/yongbing/xpYongBingDes.h"

xpYongBingDes* xpYongBingDes::create() {
    xpYongBingDes* record = new xpYongBingDes();
    record->autorelease();
    return record;
}
