/*
 * Keeps one arena record up to date from server messages and builds the requests that ask for
 * them. Requests and replies are not tied together: each send returns at once, and whatever
 * arrives later goes through onReceiveData, which picks the handler by sub-type and writes into
 * m_tInfo. Screens that hold the shared instance read the new values from there, so a message has
 * to reach onReceiveData before a screen redraws from the record.
 */
#include "ui/pvp/KPvpData.h"

#include "ARENA.h"
#include "DataInputStream.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/divine/KRecordList.h"
#include "ui/divine/KRequest.h"
#include "ui/klib/KTOVRA.h"

// The read order is the record's layout; the job alone is one byte. On false the fields may be
// partly filled, so the player must not be used.
bool KPvpData::Player::load(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nId = in->readInt();
    m_strName = in->readString();
    m_nLevel = in->readInt();
    m_nJob = in->readByte();
    m_nPower = in->readInt();
    m_nRanking = in->readInt();
    m_nGold = in->readInt();
    m_nFaith = in->readInt();
    return !in->isOverRead();
}

// A fresh report list has no bound, so it is set here before a first batch can arrive.
KPvpData::KPvpData() { m_tInfo.getChallengeReport().setCountMax(kReportCountMax); }

// Reads straight into the record's own vector, so references to earlier challengers must not be
// kept across this call.
void KPvpData::loadOtherPlayers(int count, const DynArray<signed char>& bytes) {
    KRecordList::read("KPvpData", "challenger", count, bytes, m_tInfo.getOtherPlayers(),
                      [](Player& player, DataInputStream* in) { return player.load(in); });
}

bool KPvpData::onReceiveData(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType) return false;
    Info& info = m_tInfo;
    switch (message->getSubType()) {
        case 2:
            // The cast guards every case: a message with the right sub-type but another class
            // leaves the record as it was.
            if (auto* detail = dynamic_cast<ARENA_UpdatePlayerArenaDetail*>(message)) {
                info.setBattlePower(detail->getBattlepower());
                info.setTotalWin(detail->getTotalWin());
                info.setCurRank(detail->getRanking());
                info.setSuccessiveWin(detail->getSuccessiveWin());
                info.setHighestRank(detail->getHighestRanking());
                info.setLastRanking(detail->getLastRanking());
                // A last draw of 0 means that an award is waiting; another value clears the flag.
                info.setHasAward(detail->getLastDraw() == 0);
                info.getTakeAwardTime().initWithVal(detail->getNextDrawTime());
                info.setCanChallengeTimes(detail->getCanChallengeTimes());
                info.setChallengePrice(detail->getChallengePrice());
            }
            break;
        case 5:
            if (auto* notify = dynamic_cast<ARENA_NotifyArenaReport*>(message))
                info.getChallengeReport().addWithData(notify->getReportsText(), notify->getReports());
            break;
        case 15:
            info.setIsMaintain(true);
            KTOVRA::popupNotify(qorUtil::atu_rtStr("竞技场正在结算中, 请稍后再来挑战吧!").c_str());
            break;
        case 19:
            if (auto* update = dynamic_cast<ARENA_UpdateArenaChallenge*>(message))
                loadOtherPlayers(update->getCount(), update->getChallengedPlayers());
            break;
        case 22:
            if (auto* cd = dynamic_cast<ARENA_UpdateArenaCD*>(message))
                info.getCD().initWithVal(cd->getCdTime(), cd->getCdCold(), cd->getColdTime(), cd->getClearFeeUnit(),
                                         cd->getClearFee());
            break;
        case 26:
            if (auto* reward = dynamic_cast<ARENA_UpdateRankingReward*>(message)) {
                // Rewards the message leaves out count as 0.
                const DynArray<int>& rewards = reward->getRewards();
                // Two rewards, 500 and 30, give gold 500, faith 30 and token 0, so a shorter
                // message also wipes an older token amount.
                auto at = [&rewards](int i) { return i < rewards.length() ? rewards[i] : 0; };
                info.setAwardGold(at(0));
                info.setAwardFaith(at(1));
                info.setAwardToken(at(2));
            }
            break;
        default:
            break;
    }
    return false;
}

// ---- requests ----------------------------------------------------------------------------

namespace {

// Hands the request to the connection as it is, without the reply watch.
int send(AbstractData* message) {
    // The result has three values: -1 for no message, 0 for one the connection did not take, 1 for
    // one it took. The null test lets requests without fields pass the result of make straight in.
    if (message == nullptr) return -1;
    return qorNetConnect::sharedNetConnect()->sendRequest(message) ? 1 : 0;
}

int ownId() { return TOVRA::Role::shareRole()->getRoleId(); }

}  // namespace

void KPvpData::sARENA_RequestPlayerArenaDetail() {
    if (auto* request = KRequest::make<ARENA_RequestPlayerArenaDetail>(kMainType, 1)) {
        request->setPlayerId(ownId());
        send(request);
    }
}

void KPvpData::sARENA_RequestPlayerArenaReport() {
    if (auto* request = KRequest::make<ARENA_RequestPlayerArenaReport>(kMainType, 3)) {
        request->setPlayerId(ownId());
        send(request);
    }
}

void KPvpData::sARENA_ArenaChallenge(int id) {
    if (auto* request = KRequest::make<ARENA_ArenaChallenge>(kMainType, 9)) {
        request->setChallengedPlayerId(id);
        send(request);
    }
}

void KPvpData::sARENA_ReceiveArenaReward() { send(KRequest::make<ARENA_ReceiveArenaReward>(kMainType, 13)); }

void KPvpData::sARENA_RequestArenaChallenge() { send(KRequest::make<ARENA_RequestArenaChallenge>(kMainType, 18)); }

int KPvpData::sARENA_RequestArenaCD() { return send(KRequest::make<ARENA_RequestArenaCD>(kMainType, 21)); }

// Only asks. The held cool-down is not changed here; it is renewed when sub-type 22 arrives.
int KPvpData::sARENA_ResetArenaCD() { return send(KRequest::make<ARENA_ResetArenaCD>(kMainType, 23)); }

void KPvpData::sARENA_BuyChallengeNum(int count) {
    if (auto* request = KRequest::make<ARENA_BuyChallengeNum>(kMainType, 24)) {
        request->setBuyNum(count);
        send(request);
    }
}

// The record keeps no rank beside the three reward amounts, so they belong to whichever reply came
// last.
void KPvpData::sARENA_RequestRankingReward(int rank) {
    if (auto* request = KRequest::make<ARENA_RequestRankingReward>(kMainType, 25)) {
        request->setRanking(rank);
        send(request);
    }
}
