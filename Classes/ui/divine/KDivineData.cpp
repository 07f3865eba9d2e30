/*
 * Stores what the server says about divination and sends the requests for it. A request goes out
 * under main type 103; its reply comes back through onReceiveData, which picks a handler by
 * subtype, and the handler overwrites the members that the screens read through the getters. The
 * replies that carry a hand share takeHand and then add the fields of their own. A notice of a new
 * day's star carries no data into the members but sends two fresh requests.
 */
#include "ui/divine/KDivineData.h"

#include "DataInputStream.h"
#include "STARCARD.h"
#include "qor/base/qorUtil.h"
#include "ui/divine/KRecordList.h"
#include "ui/divine/KRequest.h"

namespace {

// Short words of the card types 1 to 4 and the camps 1 and 2 (GBK).
const char* const kTypeWords[] = {"种", "英", "能", "星"};
const char* const kCampWords[] = {"神", "魔"};

// N comes from the table itself, so the accepted range follows its length. Values count from 1:
// camp 2 gives kCampWords[1], while 0 and 3 give an empty string.
template <size_t N>
std::string wordOf(const char* const (&words)[N], int value) {
    return value >= 1 && value <= static_cast<int>(N) ? qorUtil::atu_rtStr(words[value - 1]) : std::string();
}

// The list as a copy of the array; a null array gives an empty list.
template <typename T>
std::vector<T> listOf(const DynArray<T>& array) {
    std::vector<T> out;
    for (int i = 0; i < array.length(); ++i) out.push_back(array[i]);
    return out;
}

}  // namespace

// ---- records ---------------------------------------------------------------------------

std::string KDivineData::Card::getCardDes() const {
    // The two words are converted from GBK, whereas name is already UTF-8 and is added as it is.
    // Camp 1, type 4 and the name X give "[神/星/X]"; an unknown camp leaves "[/星/X]".
    return "[" + wordOf(kCampWords, camp) + "/" + wordOf(kTypeWords, type) + "/" + name + "]";
}

void KDivineData::RoleInfo::init() {
    totalTimes = 0;
    dayTimes = 0;
    maxTimes = 0;
    drawFlag = 2;
    replaceTimes = 0;
    for (int i = 0; i < kCardCount; ++i) {
        // -1 marks an empty position, which getMatchDayStarCardCount passes over.
        cards[i] = -1;
        backFlags[i] = 0;
    }
}

void KDivineData::RoleInfo::loadAward(const DynArray<int>& ids, const DynArray<std::string>& names,
                                      const DynArray<int>& desc) {
    // Each list is replaced whole, so nothing of an earlier hand's award remains.
    awardId = listOf(ids);
    awardName = listOf(names);
    awardDesc = listOf(desc);
}

bool KDivineData::initCardWithData(Card& card, DataInputStream* in) {
    if (in == nullptr) return false;
    // The order of the reads is the record's layout and must not change; camp comes before type
    // here, unlike in the struct.
    card.camp = static_cast<unsigned char>(in->readUnsignedByte());
    card.type = static_cast<unsigned char>(in->readUnsignedByte());
    card.id = in->readInt();
    card.name = in->readString();
    card.imageId = in->readInt();
    card.headId = in->readInt();
    // The overrun is tested once, after all the reads, so on false the card's fields have been
    // written but must not be used.
    return !in->isOverRead();
}

void KDivineData::loadCardSet(int count, const DynArray<signed char>& bytes) {
    // The catalogue is refilled in place: a pointer from getCardSet stays good, but references to
    // single cards do not outlive this call.
    KRecordList::read("KDivineData", "card", count, bytes, m_vCardSet,
                      [](Card& card, DataInputStream* in) { return initCardWithData(card, in); });
}

// ---- queries -----------------------------------------------------------------------------

bool KDivineData::getCardById(Card& out, int id) const {
    for (const Card& card : m_vCardSet) {
        if (card.id == id) {
            // The caller gets a copy, which stays usable when the catalogue is loaded again.
            out = card;
            return true;
        }
    }
    return false;
}

int KDivineData::getMatchDayStarCardCount() const {
    int count = 0;
    for (int i = 0; i < kCardCount; ++i) {
        // A position without a card matches nothing, not even a star not known yet.
        if (m_tRoleInfo.cards[i] == -1) continue;
        // Compared position by position, so the same card in another place does not count. The
        // hand {5, 7, -1, 9} against the star {5, 8, -1, 9} gives 2: the empty third position is
        // skipped although both hold -1.
        count += m_tRoleInfo.cards[i] == m_arrTodayDivineInfo[i] ? 1 : 0;
    }
    return count;
}

// ---- requests ------------------------------------------------------------------------------

namespace {

// Divine and replace requests have the same four setters, so the message class is the template's
// argument. ids is a plain pointer in spite of its written size: the caller must supply four ids,
// in the order of the positions.
template <typename T>
int sendFourIds(const int ids[KDivineData::kCardCount], int subType) {
    auto* request = KRequest::make<T>(KDivineData::kMainType, subType);
    // Tested here because the setters need the message before sendWaiting sees it.
    if (request == nullptr) return -1;
    request->setCardId1(ids[0]);
    request->setCardId2(ids[1]);
    request->setCardId3(ids[2]);
    request->setCardId4(ids[3]);
    return KRequest::sendWaiting(request);
}

}  // namespace

// The reply to a request bears the next subtype: 1 is answered by 2, 5 by 6, 14 by 15.
// onReceiveData must agree with the numbers given here.
int KDivineData::sSTARCARD_RequestStarCards() {
    return KRequest::sendWaiting(KRequest::make<STARCARD_RequestStarCards>(kMainType, 1));
}

int KDivineData::sSTARCARD_RequestPoolConsume() {
    return KRequest::sendWaiting(KRequest::make<STARCARD_RequestPoolConsume>(kMainType, 3));
}

int KDivineData::sSTARCARD_RequestDayStarCard() {
    return KRequest::sendWaiting(KRequest::make<STARCARD_RequestDayStarCard>(kMainType, 5));
}

int KDivineData::sSTARCARD_RequestDivine(const int ids[kCardCount]) {
    return sendFourIds<STARCARD_RequestDivine>(ids, 7);
}

int KDivineData::sSTARCARD_RequestRedraw() {
    return KRequest::sendWaiting(KRequest::make<STARCARD_RequestRedraw>(kMainType, 9));
}

int KDivineData::sSTARCARD_RequestDivineCD() {
    return KRequest::sendWaiting(KRequest::make<STARCARD_RequestDivineCD>(kMainType, 11));
}

// Subtype 13 has no reply of its own in onReceiveData, as 14 is again a request. The stored
// cool-down is renewed by a message of subtype 12.
int KDivineData::sSTARCARD_ResetDivineCD() {
    return KRequest::sendWaiting(KRequest::make<STARCARD_ResetDivineCD>(kMainType, 13));
}

int KDivineData::sSTARCARD_RequestPlayerStarCard() {
    return KRequest::sendWaiting(KRequest::make<STARCARD_RequestPlayerStarCard>(kMainType, 14));
}

int KDivineData::sSTARCARD_RequestReplace(const int ids[kCardCount]) {
    return sendFourIds<STARCARD_RequestReplace>(ids, 16);
}

// ---- replies ---------------------------------------------------------------------------------

template <typename Reply>
void KDivineData::takeHand(const Reply& reply) {
    // Gathered into an array so that the ids can be stored by position. backFlags and the counts
    // are left alone; the callers set the counts that their own reply carries.
    const int cards[kCardCount] = {reply.getCardId1(), reply.getCardId2(), reply.getCardId3(), reply.getCardId4()};
    for (int i = 0; i < kCardCount; ++i) m_tRoleInfo.cards[i] = cards[i];
    m_tRoleInfo.loadAward(reply.getAwardId(), reply.getAwardName(), reply.getAwardDesc());
}

bool KDivineData::onReceiveData(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case 2: gSTARCARD_ResponseStarCards(message); break;
        case 4: gSTARCARD_UpdatePoolConsume(message); break;
        case 6: gSTARCARD_ResponseDayStarCard(message); break;
        case 8: gSTARCARD_ResponseDivine(message); break;
        case 10: gSTARCARD_ResponseRedraw(message); break;
        case 12: gSTARCARD_UpdateDivineCD(message); break;
        case 15: gSTARCARD_ResponsePlayerStarCard(message); break;
        case 17: gSTARCARD_ResponseReplace(message); break;
        case 18: gSTARCARD_NotifyDayStarCard(message); break;
        default: break;
    }
    return false;
}

void KDivineData::gSTARCARD_ResponseStarCards(AbstractData* message) {
    // As in the other handlers, a message whose class does not fit its subtype changes nothing.
    auto* reply = dynamic_cast<STARCARD_ResponseStarCards*>(message);
    if (reply == nullptr) return;
    loadCardSet(reply->getCardNum(), reply->getCards());
}

void KDivineData::gSTARCARD_UpdatePoolConsume(AbstractData* message) {
    auto* reply = dynamic_cast<STARCARD_UpdatePoolConsume*>(message);
    if (reply == nullptr) return;
    m_nTokenPool = reply->getTokenPool();
}

void KDivineData::gSTARCARD_ResponseDayStarCard(AbstractData* message) {
    auto* reply = dynamic_cast<STARCARD_ResponseDayStarCard*>(message);
    if (reply == nullptr) return;
    // The slots follow the layout that getTodayDivineInfo hands out: ids in 0 to 3, then the free
    // replacements and the fee.
    m_arrTodayDivineInfo[0] = reply->getCardId1();
    m_arrTodayDivineInfo[1] = reply->getCardId2();
    m_arrTodayDivineInfo[2] = reply->getCardId3();
    m_arrTodayDivineInfo[3] = reply->getCardId4();
    m_arrTodayDivineInfo[kFreeReplaceTimes] = reply->getFreeReplaceTimes();
    m_arrTodayDivineInfo[kReplaceFee] = reply->getReplaceFee();
}

void KDivineData::gSTARCARD_ResponseDivine(AbstractData* message) {
    auto* reply = dynamic_cast<STARCARD_ResponseDivine*>(message);
    if (reply == nullptr) return;
    takeHand(*reply);
    // The day's and total counts are not taken from this reply; they change with subtype 15.
    m_nNextFatigue = reply->getNextFatigue();
}

void KDivineData::gSTARCARD_ResponseRedraw(AbstractData* /*message*/) {}

void KDivineData::gSTARCARD_UpdateDivineCD(AbstractData* message) {
    auto* reply = dynamic_cast<STARCARD_UpdateDivineCD*>(message);
    if (reply == nullptr) return;
    m_tCD.initWithVal(reply->getCdTime(), reply->getCdCold(), reply->getColdTime(), reply->getClearFeeUnit(),
                      reply->getClearFee());
}

void KDivineData::gSTARCARD_ResponsePlayerStarCard(AbstractData* message) {
    auto* reply = dynamic_cast<STARCARD_ResponsePlayerStarCard*>(message);
    if (reply == nullptr) return;
    takeHand(*reply);
    // The full state of the hand: this handler alone sets the three counts of times and the draw
    // flag.
    m_tRoleInfo.totalTimes = reply->getTotalTimes();
    m_tRoleInfo.dayTimes = reply->getDayTimes();
    m_tRoleInfo.maxTimes = reply->getMaxTimes();
    m_tRoleInfo.drawFlag = reply->getDrawFlag();
    m_tRoleInfo.replaceTimes = reply->getReplaceTimes();
    m_nNextFatigue = reply->getNextFatigue();
}

void KDivineData::gSTARCARD_ResponseReplace(AbstractData* message) {
    auto* reply = dynamic_cast<STARCARD_ResponseReplace*>(message);
    if (reply == nullptr) return;
    takeHand(*reply);
    m_tRoleInfo.replaceTimes = reply->getReplaceTimes();
}

void KDivineData::gSTARCARD_NotifyDayStarCard(AbstractData* message) {
    // The cast is a test of the class only. Today's star and the hand are both asked for, since
    // the match count compares them; until the replies arrive the old values stay in place.
    if (dynamic_cast<STARCARD_NotifyDayStarCard*>(message) == nullptr) return;
    sSTARCARD_RequestDayStarCard();
    sSTARCARD_RequestPlayerStarCard();
}
