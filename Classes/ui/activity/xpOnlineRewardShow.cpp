/*
 * Creates the popup through the shared qorNewInitedLayer helper, without further set-up.
 */
#include "ui/activity/xpOnlineRewardShow.h"

#include "qor/base/qorGameMgr.h"

xpOnlineRewardShow* xpOnlineRewardShow::create() {
    return qorNewInitedLayer<xpOnlineRewardShow>();
}
