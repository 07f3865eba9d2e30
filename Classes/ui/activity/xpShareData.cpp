/*
 * Keeps the one shared instance with its two retained nodes and a small table of target times. The
 * REWARD reply writes the table by kind, while the getter and setter take icon tags and go through
 * kindOfIcon, so icon 310 reads what arrived as kind 2.
 */
#include "ui/activity/xpShareData.h"

#include "REWARD.h"
#include "gameunit/assignRetained.h"
#include "ui/activity/xpOnlineReward.h"
#include "ui/role/xpRoleGengDuoShuXing.h"

xpShareData* xpShareData::shareXpShareData() {
    static xpShareData* s_pData = new xpShareData();
    return s_pData;
}

xpShareData::xpShareData() {
    m_pOnlineReward = xpOnlineReward::create();
    if (m_pOnlineReward != nullptr) m_pOnlineReward->retain();
    m_pGengDuoShuXingNode = xpRoleGengDuoShuXing::create();
    if (m_pGengDuoShuXingNode != nullptr) m_pGengDuoShuXingNode->retain();
}

xpShareData::~xpShareData() {
    TOVRA::assignRetained(m_pOnlineReward, static_cast<xpOnlineReward*>(nullptr));
    TOVRA::assignRetained(m_pGengDuoShuXingNode, static_cast<xpRoleGengDuoShuXing*>(nullptr));
}

void xpShareData::setGengDuoShuXingNode(xpRoleGengDuoShuXing* node) {
    TOVRA::assignRetained(m_pGengDuoShuXingNode, node);
}

int xpShareData::kindOfIcon(int iconTag) {
    // The results double as indices into m_arrTargetTimes, so they must stay below kTargetKinds;
    // -1 makes the callers leave the table alone.
    switch (iconTag) {
        case kGoalIcon:
            return 0;
        case kDailyIcon:
            return 1;
        case kSevenDayIcon:
            return 2;
        default:
            return -1;
    }
}

void xpShareData::gREWARD_CanDoTimesTarget(REWARD_CanDoTimesTarget* msg) {
    if (msg == nullptr) return;
    // Read as unsigned, a kind of -1 becomes 255 and fails the single range check below.
    const unsigned int kind = static_cast<unsigned char>(msg->getCanDoType());
    if (kind < static_cast<unsigned int>(kTargetKinds)) m_arrTargetTimes[kind] = msg->getTimes();
}

int xpShareData::getTargetTimes(int iconTag) const {
    const int kind = kindOfIcon(iconTag);
    return kind >= 0 ? m_arrTargetTimes[kind] : 0;
}

void xpShareData::setTargetTimes(int iconTag, int times) {
    const int kind = kindOfIcon(iconTag);
    if (kind >= 0) m_arrTargetTimes[kind] = times;
}
