#include "ui/skill/xpTianFu.h"

#include "qor/base/qorGameMgr.h"

xpTianFu* xpTianFu::create() {
    xpTianFu* layer = qorNewInitedLayer<xpTianFu>();
    if (layer != nullptr) layer->setTouchEnabled(true, false);
    return layer;
}
