#include "ui/activity/xpShareData.h"

#include "REWARD.h"

xpShareData* xpShareData::shareXpShareData() {
    static xpShareData s_data;
    return &s_data;
}

void xpShareData::gREWARD_CanDoTimesTarget(REWARD_CanDoTimesTarget* msg) {
    if (msg == nullptr) return;
    m_nCanDoTimes = msg->getTimes();
    m_nCanDoType = msg->getCanDoType();
}
