#include "ui/copy/xpCopyEntranceShareData.h"

xpCopyEntranceShareData* xpCopyEntranceShareData::sharedxpCopyEntranceShareData() {
    static xpCopyEntranceShareData s_shareData;
    return &s_shareData;
}
