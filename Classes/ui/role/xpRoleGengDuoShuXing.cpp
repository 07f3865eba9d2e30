#include "ui/role/xpRoleGengDuoShuXing.h"

xpRoleGengDuoShuXing* xpRoleGengDuoShuXing::create() {
    xpRoleGengDuoShuXing* node = new xpRoleGengDuoShuXing();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}
