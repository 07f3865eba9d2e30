#include "ui/skill/xpXingYu.h"

#include "qor/base/qorGameMgr.h"

xpXingYu* xpXingYu::create() {
    return qorNewInitedLayer<xpXingYu>();
}
