#include "ui/activity/xpShareData.h"

xpShareData* xpShareData::shareXpShareData() {
    static xpShareData s_data;
    return &s_data;
}
