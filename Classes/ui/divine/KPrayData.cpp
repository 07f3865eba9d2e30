/*
 * Sends the temple prayer requests and decodes the replies into the state the prayer screens read.
 * Requests leave through KRequest::sendWaiting; replies enter at onReceiveData, which picks a
 * handler by sub type. The handlers copy plain fields into m_tData, while the rites and the
 * ranking arrive as packed bytes that KRecordList::read turns into records. Temples and rites are
 * counted from 0 in the parameters here but from 1 in the messages, so each crossing adds or takes
 * away 1. m_nRequestedTemple links a temple selection to its reply.
 */
#include "ui/divine/KPrayData.h"

#include "DataInputStream.h"
#include "TEMPLEPRAY.h"
#include "engine/base/Log.h"
#include "ui/divine/KRecordList.h"
#include "ui/divine/KRequest.h"
#include "ui/klib/KTOVRA.h"

// ---- rite and ranking records --------------------------------------------------------

KPrayData::Rite::Rite(const Rite& other)
    : engine::Object(),
      m_nId(other.m_nId),
      m_strName(other.m_strName),
      m_nGold(other.m_nGold),
      m_nItemId(other.m_nItemId),
      m_nResourceId(other.m_nResourceId),
      m_strResourceName(other.m_strResourceName),
      m_nFaithPoint(other.m_nFaithPoint),
      m_nContribution(other.m_nContribution),
      m_nVipLimit(other.m_nVipLimit) {}

// The engine::Object base is not assigned, just as the copy constructor starts a fresh one, so
// what the base keeps for the target stays the target's own. A new field has to be added here, in
// the copy constructor and in load.
KPrayData::Rite& KPrayData::Rite::operator=(const Rite& other) {
    m_nId = other.m_nId;
    m_strName = other.m_strName;
    m_nGold = other.m_nGold;
    m_nItemId = other.m_nItemId;
    m_nResourceId = other.m_nResourceId;
    m_strResourceName = other.m_strResourceName;
    m_nFaithPoint = other.m_nFaithPoint;
    m_nContribution = other.m_nContribution;
    m_nVipLimit = other.m_nVipLimit;
    return *this;
}

// The reads follow the byte order of the message: a field moved, or read with another width,
// shifts everything after it.
bool KPrayData::Rite::load(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nId = in->readByte();
    m_strName = in->readString();
    m_nGold = in->readInt();
    m_nItemId = in->readInt();
    m_nResourceId = in->readInt();
    m_strResourceName = in->readString();
    m_nFaithPoint = in->readInt();
    m_nContribution = in->readInt();
    m_nVipLimit = in->readInt();
    // Checked once, after all the reads. On false the record may already hold some values from the
    // stream, so it must not be used.
    return !in->isOverRead();
}

bool KPrayData::ContributeRankRecord::initWithData(DataInputStream* in) {
    if (in == nullptr) return false;
    roleId = in->readInt();
    // Last week's rank comes before this week's in the stream. Swapping the two reads would turn
    // round the trend arrow of the ranking rows.
    lastWeekRanking = in->readInt();
    weekRanking = in->readInt();
    name = in->readString();
    level = in->readInt();
    guildName = in->readString();
    power = in->readInt();
    weekContribution = in->readInt();
    return !in->isOverRead();
}

// ---- life ------------------------------------------------------------------------------

void KPrayData::setSelectedTemple(int index) {
    // An index outside the range is ignored and the earlier choice stays. The value -1, for no
    // choice, therefore cannot be set through here; gTEMPLEPRAY_NotifyTemplePray writes it
    // directly.
    if (index < 0 || index >= kTempleCount) return;
    m_tData.selectedTemple = index;
}

const char* KPrayData::getTempleNameByIndex(int index) {
    static const char* const kNames[kTempleCount] = {"圣女大教堂", "风暴祭坛", "天堂裁判所"};
    // An empty text instead of null for a wrong index, so the result can go straight to a label.
    return index >= 0 && index < kTempleCount ? kNames[index] : "";
}

const char* KPrayData::getRiteNameByIndex(int index) {
    static const char* const kNames[kRiteCount] = {u8"修士仪式", u8"神父仪式", u8"主教仪式", u8"教皇仪式",
                                                   u8"圣女仪式"};
    return index >= 0 && index < kRiteCount ? kNames[index] : "";
}

int KPrayData::getRiteLeastVipLevel(int index) {
    static const int kLevels[kRiteCount] = {0, 1, 3, 5, 7};
    // -1 marks a wrong index, since 0 is a real level, that of the first rite. Index 3 gives 5.
    return index >= 0 && index < kRiteCount ? kLevels[index] : -1;
}

// ---- requests ----------------------------------------------------------------------------

int KPrayData::sTEMPLEPRAY_RequestTemplePray() {
    return KRequest::sendWaiting(KRequest::make<TEMPLEPRAY_RequestTemplePray>(kMainType, 1));
}

int KPrayData::sTEMPLEPRAY_RequestPlayerPray() {
    return KRequest::sendWaiting(KRequest::make<TEMPLEPRAY_RequestPlayerPray>(kMainType, 3));
}

int KPrayData::sTEMPLEPRAY_RequestSelectTemple(int index) {
    // Refused before anything is made or sent. The indexes 0 to 2 go out as temple ids 1 to 3.
    if (index < 0 || index >= kTempleCount) return -1;
    auto* request = KRequest::make<TEMPLEPRAY_RequestSelectTemple>(kMainType, 5);
    if (request == nullptr) return -1;
    request->setTempleId(static_cast<signed char>(index + 1));
    // Remembered before sending, for the reply handler, which takes the temple from here. A
    // request that could not be made has returned already and leaves the earlier value in place.
    m_nRequestedTemple = index;
    return KRequest::sendWaiting(request);
}

int KPrayData::sTEMPLEPRAY_RequestPray(int rite) {
    // The indexes 0 to 4 go out as styles 1 to 5. Nothing is remembered here, because the reply
    // brings its own results.
    if (rite < 0 || rite >= kRiteCount) return -1;
    auto* request = KRequest::make<TEMPLEPRAY_RequestPray>(kMainType, 7);
    if (request == nullptr) return -1;
    request->setPrayStyle(static_cast<signed char>(rite + 1));
    return KRequest::sendWaiting(request);
}

int KPrayData::sTEMPLEPRAY_RequestTempleReward() {
    return KRequest::sendWaiting(KRequest::make<TEMPLEPRAY_RequestTempleReward>(kMainType, 9));
}

int KPrayData::sTEMPLEPRAY_RequestPrayCD() {
    return KRequest::sendWaiting(KRequest::make<TEMPLEPRAY_RequestPrayCD>(kMainType, 11));
}

int KPrayData::sTEMPLEPRAY_ResetPrayCD() {
    return KRequest::sendWaiting(KRequest::make<TEMPLEPRAY_ResetPrayCD>(kMainType, 13));
}

int KPrayData::sTEMPLEPRAY_RequestRanking() {
    return KRequest::sendWaiting(KRequest::make<TEMPLEPRAY_RequestRanking>(kMainType, 14));
}

// ---- replies -------------------------------------------------------------------------------

bool KPrayData::onReceiveData(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case 2: gTEMPLEPRAY_ResponseTemplePray(message); break;
        case 4: gTEMPLEPRAY_ResponsePlayerPray(message); break;
        case 6: gTEMPLEPRAY_ResponseSelectTemple(message); break;
        case 8: gTEMPLEPRAY_ResponsePray(message); break;
        case 10: gTEMPLEPRAY_ResponseTempleReward(message); break;
        case 12: gTEMPLEPRAY_UpdatePrayCD(message); break;
        case 15: gTEMPLEPRAY_ResponseRanking(message); break;
        case 16: gTEMPLEPRAY_NotifyTemplePray(message); break;
        case 17: gTEMPLEPRAY_PrayFail(message); break;
        default: break;
    }
    // False after a handled message too, so the result does not tell a caller whether the data
    // changed.
    return false;
}

void KPrayData::gTEMPLEPRAY_ResponseTemplePray(AbstractData* message) {
    // The sub type chose the handler, but the cast decides: an object of another class gives null
    // and leaves the data as it was. The other handlers that read fields do the same.
    auto* reply = dynamic_cast<TEMPLEPRAY_ResponseTemplePray*>(message);
    if (reply == nullptr) return;
    m_tData.miracleTemple = reply->getTempleId() - 1;
    // Anything but a known temple becomes -1: id 3 gives index 2, while 0 gives -1 and 9 gives 8,
    // which is replaced by -1. Code that uses the index needs to test for -1 only.
    if (m_tData.miracleTemple < 0 || m_tData.miracleTemple >= kTempleCount) m_tData.miracleTemple = -1;
    m_tData.comeDown.initWithVal(reply->getComeTime());
    loadRites(reply->getPrayStyleNum(), reply->getPrayStyles());
    m_tData.templeAwardIconId = reply->getTempleAwardIconId();
    m_tData.templeAwardName = reply->getTempleAwardName();
}

void KPrayData::gTEMPLEPRAY_ResponsePlayerPray(AbstractData* message) {
    auto* reply = dynamic_cast<TEMPLEPRAY_ResponsePlayerPray*>(message);
    if (reply == nullptr) return;
    m_tData.totalTimes = reply->getTotalTimes();
    m_tData.dayTimes = reply->getDayTimes();
    m_tData.maxTimes = reply->getMaxTimes();
    // The three parts are kept apart; the ranking layer's ownRecord adds them up for the player's
    // row.
    m_tData.weekContribution[0] = reply->getWeekContribution1();
    m_tData.weekContribution[1] = reply->getWeekContribution2();
    m_tData.weekContribution[2] = reply->getWeekContribution3();
    m_tData.lastPrayTemple = reply->getLastPrayTemple();
    m_tData.lastDrawFlag = reply->getLastDrawFlag();
    // Stored as sent, counted from 1, unlike miracleTemple. gTEMPLEPRAY_ResponseSelectTemple keeps
    // to this by writing the index plus 1.
    m_tData.prayTemple = reply->getPrayTemple();
    m_tData.prayStyle = reply->getPrayStyle();
    m_tData.lastWeekRanking = reply->getLastWeekRanking();
    m_tData.weekRanking = reply->getWeekRanking();
    m_tData.nextToken = reply->getNextToken();
    m_tData.nextFatigue = reply->getNextFatigue();
}

void KPrayData::gTEMPLEPRAY_ResponseSelectTemple(AbstractData* message) {
    // Only the type of the reply matters; none of its fields is read. A request for index 1 went
    // out as id 2, and 2 is what prayTemple becomes.
    if (dynamic_cast<TEMPLEPRAY_ResponseSelectTemple*>(message) == nullptr) return;
    // The temple that request named: a miracle in between may have cleared the mark.
    if (m_nRequestedTemple >= 0) m_tData.prayTemple = m_nRequestedTemple + 1;
}

void KPrayData::gTEMPLEPRAY_ResponsePray(AbstractData* message) {
    auto* reply = dynamic_cast<TEMPLEPRAY_ResponsePray*>(message);
    if (reply == nullptr) return;
    m_tData.faithPoints = reply->getFaithPoints();
    m_tData.contributionPoints = reply->getContributionPoints();
    m_tData.effectId = reply->getEffectId();
    m_tData.extraFaithPoints = reply->getExtraFaithPoints();
    m_tData.extraContributionPoints = reply->getExtraContributionPoints();
    m_tData.message = reply->getMessage();
    m_tData.nextToken = reply->getNextToken();
    // The day's count and the next costs are the same fields the player reply fills, so they are
    // current after a prayer without another request. The weekly contributions and the ranks keep
    // their old values until the next player reply.
    m_tData.dayTimes = reply->getDayTimes();
    m_tData.nextFatigue = reply->getNextFatigue();
}

void KPrayData::gTEMPLEPRAY_ResponseTempleReward(AbstractData* /*message*/) {}

void KPrayData::gTEMPLEPRAY_UpdatePrayCD(AbstractData* message) {
    auto* reply = dynamic_cast<TEMPLEPRAY_UpdatePrayCD*>(message);
    if (reply == nullptr) return;
    m_tData.prayCD.initWithVal(reply->getCdTime(), reply->getCdCold(), reply->getColdTime(),
                               reply->getClearFeeUnit(), reply->getClearFee());
}

void KPrayData::gTEMPLEPRAY_ResponseRanking(AbstractData* message) {
    auto* reply = dynamic_cast<TEMPLEPRAY_ResponseRanking*>(message);
    if (reply == nullptr) return;
    loadRanking(reply->getCount(), reply->getRankings());
}

void KPrayData::gTEMPLEPRAY_NotifyTemplePray(AbstractData* message) {
    if (dynamic_cast<TEMPLEPRAY_NotifyTemplePray*>(message) == nullptr) return;
    // The local choice is dropped at once, while the temple and player data stay as they were
    // until the two replies asked for below replace them.
    m_tData.selectedTemple = -1;
    sTEMPLEPRAY_RequestTemplePray();
    sTEMPLEPRAY_RequestPlayerPray();
}

void KPrayData::gTEMPLEPRAY_PrayFail(AbstractData* message) {
    auto* reply = dynamic_cast<TEMPLEPRAY_PrayFail*>(message);
    if (reply == nullptr) return;
    // A failed prayer only shows the server's text; m_tData is left untouched, so the counts and
    // costs from before still stand.
    KTOVRA::popupNotify(reply->getMessage().c_str());
}

void KPrayData::loadRites(int count, const DynArray<signed char>& bytes) {
    // Each rite decodes itself through load, whose false tells the reader that the bytes ran out
    // inside a record.
    KRecordList::read("KPrayData", "rite", count, bytes, m_vRites,
                      [](Rite& rite, DataInputStream* in) { return rite.load(in); });
}

void KPrayData::loadRanking(int count, const DynArray<signed char>& bytes) {
    // The same path as the rites, with initWithData as the decoder. The ranking layer builds its
    // rows from this vector, so it has to be filled before initUiRankList runs.
    KRecordList::read("KPrayData", "ranking", count, bytes, m_vContributeRankRecords,
                      [](ContributeRankRecord& record, DataInputStream* in) { return record.initWithData(in); });
}
