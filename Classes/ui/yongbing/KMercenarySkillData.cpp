/*
 * Sends the type 60 requests about mercenary skills and inheritance and turns their answers into
 * plain fields that the holders read. The requests are static and take their ids as arguments, but
 * several replies are compared with m_mercenaryId and m_skillPos, so those fields must be set
 * before such an answer arrives. Answers enter through netProtocolCallback; a false result does
 * not mean the message was unknown, since the skill-learning readers return false even after using
 * it. Learnable skills go into m_canLearnSkills, while a mercenary's own skills are written
 * straight into the mercenary object found by id.
 */
#include "ui/yongbing/KMercenarySkillData.h"

#include "AbstractData.h"
#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "MERCENARY.h"
#include "net/protocol/ProtocolCreator.h"
#include "SmartPointer.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingDes.h"


namespace {

// Builds the message for a sub type and checks that it really is a T. A mismatch between number
// and class gives null instead of a wrongly typed pointer, and the message made for it is deleted
// here because nobody else holds it yet.
template <typename T>
T* newRequest(int subType) {
    AbstractData* message =
        ProtocolCreator::New(KMercenarySkillData::kMainType, static_cast<signed char>(subType));
    T* typed = dynamic_cast<T*>(message);
    if (typed == nullptr) delete message;
    return typed;
}

// Accepts null, so a caller with no fields to fill can pass newRequest's result straight in; the
// others test for null themselves because they call setters first.
int send(AbstractData* message) {
    if (message == nullptr) return -1;
    // Must be set before sending: it asks for a missing answer to be noticed as a time-out.
    message->setIsCheckReturnOverTime(true);
    return qorNetConnect::sharedNetConnect()->sendRequest(message) ? 1 : 0;
}

// One skill in the full form, or null (its icon request dropped) when the
// record runs past the bytes.
TOVRA::Skill* readSkill(DataInputStream* in, const char* what) {
    TOVRA::Skill* skill = TOVRA::Skill::create();
    if (skill->load(in, false)) return skill;
    // The request is looked up by the skill's address, so it has to be cancelled while the object
    // still exists; otherwise a finished download could call into a dropped skill.
    qorNetResMgr::sharedResMgr()->cancleCallBack(skill);
    engine::log("KMercenarySkillData: a skill record of %s ends early; it is dropped", what);
    return nullptr;
}

void playDoneSound() {
    qorAudio::sharedEngine()->playEffect(KMercenarySkillData::kDoneSound, false);
}

}  // namespace

// The array starts with the one reference that new gives it, and the destructor's release pairs
// with exactly that one.
KMercenarySkillData::KMercenarySkillData() : m_canLearnSkills(new engine::Array()) {}

KMercenarySkillData::~KMercenarySkillData() {
    m_canLearnSkills->release();
}

bool KMercenarySkillData::netProtocolCallback(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType) return false;
    // Replies carry the odd or even number next to their request: 30 is answered by 31, 32 by 33,
    // 45 by 46, 47 by 48 and 49 by 50.
    switch (message->getSubType()) {
        case 31: return gMERCENARY_SendMercenarySkillCd(message);
        case 33: return gMERCENARY_SendMercenaryPosSkillList(message);
        case 35: return gMERCENARY_MercenarySkillResult(message);
        case 36: return gMERCENARY_MercenarySkillUpdate(message);
        case 39: return gMERCENARY_SendMercenarySkill(message);
        case 46: return gMERCENARY_SendMercenaryInheritDetail(message);
        case 48: return gMERCENARY_SendMercenaryInheritPreview(message);
        case 50: return gMERCENARY_MercenaryInheritResult(message);
        default: return false;
    }
}

// ---- requests ----------------------------------------------------------------------------

int KMercenarySkillData::sMERCENARY_GetMercenarySkillCd() {
    return send(newRequest<MERCENARY_GetMercenarySkillCd>(30));
}

int KMercenarySkillData::sMERCENARY_ResetMercenarySkillCd() {
    return send(newRequest<MERCENARY_ResetMercenarySkillCd>(40));
}

int KMercenarySkillData::sMERCENARY_GetMercenaryPosSkillList(int merId, int posIdx) {
    auto* request = newRequest<MERCENARY_GetMercenaryPosSkillList>(32);
    if (request == nullptr) return -1;
    request->setMerId(merId);
    // The slot travels as one signed byte, so only positions up to 127 keep their value.
    request->setPosIdx(static_cast<signed char>(posIdx));
    return send(request);
}

int KMercenarySkillData::sMERCENARY_LearnMercenarySkill(int merId, int posIdx, int skillId) {
    auto* request = newRequest<MERCENARY_LearnMercenarySkill>(34);
    if (request == nullptr) return -1;
    request->setSkillId(skillId);
    request->setMerId(merId);
    request->setPosIdx(static_cast<signed char>(posIdx));
    return send(request);
}

int KMercenarySkillData::sMERCENARY_ReplaceMercenarySkill(int merId, int posIdx, int skillId) {
    auto* request = newRequest<MERCENARY_ReplaceMercenarySkill>(37);
    if (request == nullptr) return -1;
    request->setSkillId(skillId);
    request->setMerId(merId);
    request->setPosIdx(static_cast<signed char>(posIdx));
    return send(request);
}

int KMercenarySkillData::sMERCENARY_GetMercenaryInheritDetail(int merId) {
    auto* request = newRequest<MERCENARY_GetMercenaryInheritDetail>(45);
    if (request == nullptr) return -1;
    request->setMerId(merId);
    return send(request);
}

int KMercenarySkillData::sMERCENARY_GetMercenaryInheritPreview(int merId, int targetMerId, bool useItem) {
    auto* request = newRequest<MERCENARY_GetMercenaryInheritPreview>(47);
    if (request == nullptr) return -1;
    request->setMerId(merId);
    request->setTargetMerId(targetMerId);
    // The flag is sent as a number, 1 with the pill and 0 without. The caller passes the choice
    // in; m_isUsePill is not consulted by this static method.
    request->setUseItem(useItem ? 1 : 0);
    return send(request);
}

int KMercenarySkillData::sMERCENARY_MercenaryInherit(int merId, int targetMerId, bool useItem) {
    auto* request = newRequest<MERCENARY_MercenaryInherit>(49);
    if (request == nullptr) return -1;
    request->setMerId(merId);
    request->setTargetMerId(targetMerId);
    request->setUseItem(useItem ? 1 : 0);
    return send(request);
}

// ---- replies -------------------------------------------------------------------------------

bool KMercenarySkillData::gMERCENARY_SendMercenarySkillCd(AbstractData* message) {
    auto* cd = dynamic_cast<MERCENARY_SendMercenarySkillCd*>(message);
    if (cd == nullptr) return false;
    m_cd.initWithVal(cd->getCdTime(), cd->getCdCold(), cd->getColdTime(), cd->getClearFeeUnit(),
                     cd->getClearFee());
    return false;
}

bool KMercenarySkillData::gMERCENARY_SendMercenaryPosSkillList(AbstractData* message) {
    // Clearing comes before the checks, so from here on an old selection can never index into a
    // new list. An answer for another slot, or one that cannot be unpacked, therefore leaves the
    // list empty with m_selectIndex at -1.
    m_canLearnSkills->removeAllObjects();
    m_selectIndex = -1;
    auto* list = dynamic_cast<MERCENARY_SendMercenaryPosSkillList*>(message);
    if (list == nullptr || list->getMerId() != m_mercenaryId || list->getPosIdx() != m_skillPos) return false;
    DynArray<signed char> bytes = list->getSkillBytes();
    SmartPointer<DataInputStream> in = qorUtil::getGzipInputStream(bytes);
    if (in.isNull()) {
        engine::log("KMercenarySkillData: a slot's skill list is not gzip; nothing is listed");
        return false;
    }
    // The count is a signed byte; zero or a negative value simply lists nothing.
    const int count = in->readByte();
    for (int i = 0; i < count; ++i) {
        TOVRA::Skill* skill = readSkill(in.Ptr(), "a slot's list");
        // Records follow each other without a length, so after a short one the start of the next
        // is unknown and reading has to stop. If the third of five fails, the first two stay
        // listed.
        if (skill == nullptr) break;
        m_canLearnSkills->addObject(skill);
    }
    in->close();
    return false;
}

bool KMercenarySkillData::gMERCENARY_MercenarySkillResult(AbstractData* message) {
    auto* result = dynamic_cast<MERCENARY_MercenarySkillResult*>(message);
    if (result == nullptr) return false;
    // Only the sound or the text is handled here; the changed skill itself arrives separately as
    // sub type 36.
    if (result->getResult()) {
        playDoneSound();
    } else {
        KTOVRA::popupNotify(result->getMsg().c_str());
    }
    return false;
}

bool KMercenarySkillData::gMERCENARY_MercenarySkillUpdate(AbstractData* message) {
    auto* update = dynamic_cast<MERCENARY_MercenarySkillUpdate*>(message);
    if (update == nullptr || update->getMerId() != m_mercenaryId || update->getPosIdx() != m_skillPos) {
        return false;
    }
    xpYongBingDes* mercenary = KTOVRA::getMercenaryById(m_mercenaryId);
    // The index is checked against the mercenary's real slots, because m_skillPos starts at -1 and
    // is a public field that any holder may set.
    if (mercenary == nullptr || m_skillPos < 0 || m_skillPos >= mercenary->skills.length()) {
        engine::log("KMercenarySkillData: a skill update for slot %d of mercenary %d, which has no such slot",
                    m_skillPos, m_mercenaryId);
        return false;
    }
    // Unlike the slot's learnable list, this block is read directly, without unpacking it first.
    DynArray<signed char> bytes = update->getSkillBytes();
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    TOVRA::Skill* skill = readSkill(&in, "a skill update");
    // Closed before the null test so that the failing path closes the stream too.
    in.close();
    if (skill == nullptr) return false;
    mercenary->skills[m_skillPos].setValue(skill);
    playDoneSound();
    // What the slot can learn may differ now that its skill has changed. The answer passes the id
    // and slot test only while the same slot is still selected.
    sMERCENARY_GetMercenaryPosSkillList(m_mercenaryId, m_skillPos);
    return false;
}

bool KMercenarySkillData::gMERCENARY_SendMercenarySkill(AbstractData* message) {
    auto* all = dynamic_cast<MERCENARY_SendMercenarySkill*>(message);
    if (all == nullptr) return false;
    // The mercenary comes from the message, not from m_mercenaryId, so this also updates one that
    // is not currently worked on.
    xpYongBingDes* mercenary = KTOVRA::getMercenaryById(all->getMerId());
    if (mercenary == nullptr) return false;
    DynArray<signed char> bytes = all->getSkillBytes();
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    const int count = in.readByte();
    // Reading past the end is reported by the stream afterwards rather than by the read itself, so
    // the count is trusted only once this has been asked.
    bool whole = !in.isOverRead();
    for (int i = 0; whole && i < count; ++i) {
        const bool present = in.readBoolean();
        if (in.isOverRead()) {
            whole = false;
            break;
        }
        // An absent entry has no record behind its flag, yet still uses up a slot number. With a
        // count of 3 and flags yes, no, yes, slots 0 and 2 are replaced and slot 1 stays as it
        // was.
        if (!present) continue;
        TOVRA::Skill* skill = readSkill(&in, "a mercenary's skills");
        if (skill == nullptr) {
            whole = false;
            break;
        }
        if (i < mercenary->skills.length()) {
            mercenary->skills[i].setValue(skill);
        } else {
            // More entries than the mercenary has slots: read past, kept nowhere.
            qorNetResMgr::sharedResMgr()->cancleCallBack(skill);
        }
    }
    in.close();
    // False after a short block does not undo anything: slots written before the break keep their
    // new skills.
    return whole;
}

bool KMercenarySkillData::gMERCENARY_SendMercenaryInheritDetail(AbstractData* message) {
    auto* detail = dynamic_cast<MERCENARY_SendMercenaryInheritDetail*>(message);
    // A late answer for a mercenary chosen earlier must not overwrite the pill of the present one.
    if (detail == nullptr || detail->getMerId() != m_mercenaryId) return false;
    m_pillInfo.defaultRate = detail->getDefaultRate();
    m_pillInfo.desc = detail->getDesc();
    m_pillInfo.itemId = detail->getItemId();
    m_pillInfo.needCount = detail->getNeedCount();
    return true;
}

bool KMercenarySkillData::gMERCENARY_SendMercenaryInheritPreview(AbstractData* message) {
    auto* preview = dynamic_cast<MERCENARY_SendMercenaryInheritPreview*>(message);
    if (preview == nullptr) return false;
    m_inheritPreview.veinsLevel = preview->getVeinsLevel();
    m_inheritPreview.targetVeinsLevel = preview->getTargetVeinsLevel();
    m_inheritPreview.skillLevels = preview->getSkillLevels();
    m_inheritPreview.targetSkillLevels = preview->getTargetSkillLevels();
    return true;
}

bool KMercenarySkillData::gMERCENARY_MercenaryInheritResult(AbstractData* message) {
    auto* result = dynamic_cast<MERCENARY_MercenaryInheritResult*>(message);
    if (result == nullptr) return false;
    // The text is shown for success and failure alike; only the sound depends on the result. True
    // therefore means that the answer came, not that the inheritance succeeded.
    KTOVRA::popupNotify(result->getMsg().c_str());
    if (result->getResult()) playDoneSound();
    return true;
}

// ---- queries -------------------------------------------------------------------------------

xpYongBingDes* KMercenarySkillData::currentMercenary() const {
    // Negative ids mean that no mercenary is chosen, so the list is not searched. The pointer
    // returned is borrowed from the role's list and is looked up afresh on each query instead of
    // being stored.
    if (m_mercenaryId < 0) return nullptr;
    engine::Array* mercenaries = TOVRA::Role::shareRole()->getMercenaryList();
    if (mercenaries == nullptr) return nullptr;
    for (engine::Object* object : *mercenaries) {
        auto* mercenary = static_cast<xpYongBingDes*>(object);
        if (mercenary->id == m_mercenaryId) return mercenary;
    }
    return nullptr;
}

int KMercenarySkillData::getSkillCount() const {
    xpYongBingDes* mercenary = currentMercenary();
    return mercenary != nullptr && mercenary->skills.length() > 0 ? mercenary->skills.length() : 0;
}

TOVRA::Skill* KMercenarySkillData::getSkillByPos(int pos) const {
    xpYongBingDes* mercenary = currentMercenary();
    // The bounds are tested before indexing, which lets hasSkillInCurPos be asked while m_skillPos
    // is still -1.
    if (mercenary == nullptr || pos < 0 || pos >= mercenary->skills.length()) return nullptr;
    return mercenary->skills[pos].Ptr();
}

TOVRA::Skill* KMercenarySkillData::getCanLearnSkillByIndex(int index) const {
    // The sign is tested before the cast, since -1, the value for no selection, would otherwise
    // become a huge unsigned number.
    if (index < 0 || static_cast<unsigned int>(index) >= m_canLearnSkills->count()) return nullptr;
    return static_cast<TOVRA::Skill*>(m_canLearnSkills->objectAtIndex(static_cast<unsigned int>(index)));
}
