#include "ui/guide/xpTipTo.h"

xpTipTo* xpTipTo::create() {
    xpTipTo* layer = new xpTipTo();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
