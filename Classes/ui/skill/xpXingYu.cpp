#include "ui/skill/xpXingYu.h"

#include "qor/base/qorGameMgr.h"

xpXingYu* xpXingYu::create() {
    xpXingYu* layer = qorNewInitedLayer<xpXingYu>();
    if (layer != nullptr) layer->setTouchEnabled(true, false);
    return layer;
}
