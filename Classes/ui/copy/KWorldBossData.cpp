/*
 * Holds the latest world boss message of each kind it keeps and sends the world boss requests. The
 * first retainData call creates the object, later ones add a hold, and the destructor clears the
 * shared pointer so that the next call starts with fresh data. Messages come in through its own
 * registration or are handed on by a screen's callback.
 */
#include "ui/copy/KWorldBossData.h"

#include "AbstractData.h"
#include "qor/base/qorUtil.h"
#include "net/socket/qorNetConnect.h"

KWorldBossData* KWorldBossData::s_pShared = nullptr;

namespace {

// The flag has to be on the message before it is sent. Enter, exit and battle go through here;
// sBOSS_Request sends without it.
void sendWithReply(AbstractData* message) {
    message->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(message);
}

}  // namespace

KWorldBossData::KWorldBossData() {
    // Stands in until the first player status: state 1 is not frozen, and a ranking of 0 gives no
    // own row in the panel.
    m_tPlayerStatus.setState(1);
    m_tPlayerStatus.setFreezeTime(0);
    m_tPlayerStatus.setRanking(0);
}

KWorldBossData::~KWorldBossData() {
    if (s_pShared == this) s_pShared = nullptr;
    // Dropped only if this object registered itself; screens that hand messages on have
    // registrations of their own.
    if (m_bRegistered) qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

KWorldBossData* KWorldBossData::retainData() {
    if (s_pShared == nullptr) {
        s_pShared = new KWorldBossData();  // the first holder's count
        return s_pShared;
    }
    s_pShared->retain();
    return s_pShared;
}

bool KWorldBossData::netProtocolCallback(AbstractData* message) {
    if (message == nullptr || message->getMainType() != 109) return false;
    // The casts guard the copies: a message whose class does not fit its sub type changes nothing.
    switch (message->getSubType()) {
        case 2:
            if (auto* status = dynamic_cast<BOSS_NotifyStatus*>(message)) m_tBossStatus = *status;
            break;
        case 3:
            if (auto* player = dynamic_cast<BOSS_NotifyPlayerStatus*>(message)) {
                m_tPlayerStatus = *player;
                // Each player status restarts the countdown. It is kept apart from the status
                // because the panel counts it down frame by frame.
                m_fFreezeCountdown = static_cast<float>(player->getFreezeTime());
                m_nFreezeArrival = static_cast<long long>(qorUtil::getCurrentTime());
            }
            break;
        case 7:
            if (auto* hp = dynamic_cast<BOSS_UpdateHp*>(message)) m_tHp = *hp;
            break;
        case 8:
            if (auto* ranking = dynamic_cast<BOSS_UpdateRanking*>(message)) m_tRanking = *ranking;
            break;
        case 12:
            if (auto* reward = dynamic_cast<BOSS_NotifyPassReward*>(message)) m_tPassReward = *reward;
            break;
        default:
            break;
    }
    return false;
}

void KWorldBossData::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (on) {
        net->registerHandleSegment(handlesegment_selector(&KWorldBossData::netProtocolCallback), this, 109, 0);
    } else {
        net->unRegisterHandleSegment(this);
    }
    m_bRegistered = on;
}

void KWorldBossData::sBOSS_Request() { qorNetConnect::sharedNetConnect()->sendRequest(new BOSS_Request()); }

void KWorldBossData::sBOSS_Enter(int mapId) {
    auto* enter = new BOSS_Enter();
    // The message takes a signed char, so map ids must lie within -128 to 127; the -1 for any map
    // passes unchanged.
    enter->setMapId(static_cast<signed char>(mapId));
    sendWithReply(enter);
}

void KWorldBossData::sBOSS_Exit() { sendWithReply(new BOSS_Exit()); }

void KWorldBossData::sBOSS_Battle(int bossId) {
    auto* battle = new BOSS_Battle();
    battle->setBossId(bossId);
    sendWithReply(battle);
}
