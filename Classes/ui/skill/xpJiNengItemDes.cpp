#include "ui/skill/xpJiNengItemDes.h"

#include "ui/klib/KTOVRA.h"

xpJiNengItemDes* xpJiNengItemDes::create() {
    xpJiNengItemDes* cell = new xpJiNengItemDes();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->setContentSize(KTOVRA::getImageSize(kStripeImage));
    cell->autorelease();
    return cell;
}
