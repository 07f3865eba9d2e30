/*
 * Fetches one player's details and swaps them in as a whole. requestNetPlayerInfo notes the id and
 * marks the request pending; onReceiveRemoteData then decodes the three byte fields of the
 * matching answer into a local Detail, and only after all three were read completely moves it into
 * the public fields and calls the callback. A cut answer ends the request but leaves the earlier
 * details in place and calls nothing. init clears the callback, so set it after init.
 */
#include "ui/klib/KNetPlayerInfo.h"

#include <utility>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "PLAYER.h"
#include "ProtocolCreator.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

const int kMainPlayer = 21;
const int kSubView = 43;
const int kSubDetail = 44;

// Four jobs in groups of four, the base job first and then its three advanced forms: index 8 is
// the mage, 9 to 11 its advancements.
const char* const kJobNames[16] = {
    "战士", "战士转职1", "战士转职2", "战士转职3", "牧师", "牧师转职1", "牧师转职2", "牧师转职3",
    "法师", "法师转职1", "法师转职2", "法师转职3", "游侠", "游侠转职1", "游侠转职2", "游侠转职3",
};

// A big-endian reader over its own copy of one byte field.
class FieldStream {
  public:
    // The member order matters: the source reads from the copied bytes and the data stream from
    // the source, so each must be constructed after the one it uses.
    explicit FieldStream(const DynArray<signed char>& bytes)
        : m_arrBytes(bytes), m_tSource(m_arrBytes), m_tData(&m_tSource, false) {}
    ~FieldStream() {
        m_tData.close();
        m_tSource.close();
    }
    DataInputStream* get() { return &m_tData; }
    // Tells after the fact whether a read went past the end, so values must be checked with it
    // before they are kept.
    bool whole() const { return !m_tData.isOverRead(); }

  private:
    DynArray<signed char> m_arrBytes;
    ByteArrayInputStream m_tSource;
    DataInputStream m_tData;
};

// A decoded record that is thrown away takes its icon request with it.
void drop(engine::Object* record) {
    qorNetResMgr::sharedResMgr()->cancleCallBack(record);
}

void dropAll(engine::Array* records) {
    for (unsigned int i = 0; i < records->count(); ++i) drop(records->objectAtIndex(i));
}

// Everything one answer carries, filled field by field before any of it is kept.
struct Detail {
    std::string name;
    int infoByte1 = 0;
    int infoByte2 = 0;
    int job = 0;
    int power = 0;
    int level = 0;
    int infoInt = 0;
    std::string infoText;
    int attributes[KNetPlayerInfo::kAttributeCount] = {};
    // These containers are autoreleased and not retained here, so a Detail must not outlive the
    // handler call; keeping one takes a retain.
    engine::Array* buffs = engine::Array::create();
    std::vector<KNetPlayerInfo::_newPlayerSkill> skills;
    engine::Dictionary* equipment = engine::Dictionary::create();
    engine::Array* mercenaries = engine::Array::create();

    void dropRecords() {
        dropAll(buffs);
        dropAll(mercenaries);
        for (const engine::Dictionary::Element& entry : *equipment) drop(entry.object);
    }
};

// The reads follow the field order of the message, so none can be moved or left out. The fixed
// part is checked before the buff count, because a count read past the end means nothing. Each
// loop also stops as soon as the stream is overrun, which bounds the work for a large count in a
// short message.
bool readPlayerInfo(const DynArray<signed char>& bytes, Detail& out) {
    FieldStream stream(bytes);
    DataInputStream* in = stream.get();
    out.name = in->readString();
    out.infoByte1 = in->readByte();
    out.infoByte2 = in->readByte();
    out.job = in->readByte();
    out.power = in->readInt();
    out.level = in->readShort();
    out.infoInt = in->readInt();
    out.infoText = in->readString();
    for (int& attribute : out.attributes) attribute = in->readInt();
    if (!stream.whole()) return false;
    const int buffCount = in->readByte();
    for (int i = 0; i < buffCount && stream.whole(); ++i) {
        TOVRA::Buff* buff = TOVRA::Buff::create();
        // This buff is not in the array yet, so dropRecords would miss it and it is dropped here.
        if (!buff->load(in)) {
            drop(buff);
            return false;
        }
        out.buffs->addObject(buff);
    }
    const int skillCount = in->readShort();
    for (int i = 0; i < skillCount && stream.whole(); ++i) {
        KNetPlayerInfo::_newPlayerSkill skill;
        skill.name = in->readString();
        skill.iconId = in->readInt();
        skill.description = in->readString();
        skill.level = in->readInt();
        // Checked before the row is added, so a half-read skill never enters the list.
        if (!stream.whole()) return false;
        out.skills.push_back(std::move(skill));
    }
    return stream.whole();
}

bool readEquipment(const DynArray<signed char>& bytes, Detail& out) {
    FieldStream stream(bytes);
    DataInputStream* in = stream.get();
    const int count = in->readByte();
    for (int i = 0; i < count && stream.whole(); ++i) {
        TOVRA::Equipment* piece = TOVRA::Equipment::create();
        if (!piece->load(in)) {
            drop(piece);
            return false;
        }
        // A later piece in the same slot replaces the earlier one.
        if (engine::Object* earlier = out.equipment->objectForKey(static_cast<int>(piece->m_cSlot))) drop(earlier);
        out.equipment->setObject(piece, static_cast<int>(piece->m_cSlot));
    }
    return stream.whole();
}

bool readMercenaries(const DynArray<signed char>& bytes, Detail& out) {
    FieldStream stream(bytes);
    DataInputStream* in = stream.get();
    const int count = in->readByte();
    for (int i = 0; i < count && stream.whole(); ++i) {
        xpYongBingDes* mercenary = xpYongBingDes::create();
        mercenary->load(in);
        // The flag of the stream, not a result of load, decides whether the record was complete.
        if (!stream.whole()) {
            drop(mercenary);
            return false;
        }
        out.mercenaries->addObject(mercenary);
    }
    return stream.whole();
}

// Retains before it releases, so the field stays valid even if both are the same array.
void replace(engine::Array*& field, engine::Array* records) {
    records->retain();
    field->release();
    field = records;
}

}  // namespace

KNetPlayerInfo* KNetPlayerInfo::create() {
    KNetPlayerInfo* info = new KNetPlayerInfo();
    info->autorelease();
    return info;
}

KNetPlayerInfo::KNetPlayerInfo() {
    m_arrBuffs = engine::Array::create();
    m_arrBuffs->retain();
    m_arrMercenaries = engine::Array::create();
    m_arrMercenaries->retain();
    m_dictEquipment = engine::Dictionary::create();
    m_dictEquipment->retain();
    init(0);
}

KNetPlayerInfo::~KNetPlayerInfo() {
    uninit();
    m_arrBuffs->release();
    m_arrMercenaries->release();
    m_dictEquipment->release();
}

int KNetPlayerInfo::init(int reset) {
    // Takes the old registration off before the new one goes on. The decoded fields stay as they
    // are.
    if (reset != 0) uninit();
    registerProtocolCallback(1);
    m_bRequesting = false;
    m_pfnReceiveEnd = engine::ObjectCallback();
    return 0;
}

void KNetPlayerInfo::uninit() {
    registerProtocolCallback(0);
}

void KNetPlayerInfo::registerProtocolCallback(int on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (on != 0) {
        net->registerHandleSegment(handlesegment_selector(&KNetPlayerInfo::onReceiveRemoteData), this, kMainPlayer,
                                   0);
    } else {
        net->unRegisterHandleSegment(this);
    }
}

int KNetPlayerInfo::requestNetPlayerInfo(int playerId) {
    AbstractData* created = ProtocolCreator::New(kMainPlayer, kSubView);
    PLAYER_ViewNetPlayer* request = dynamic_cast<PLAYER_ViewNetPlayer*>(created);
    if (request == nullptr) {
        delete created;
        return k_gt_InsertBreakpoint(-1);
    }
    request->setViewId(playerId);
    request->setFrom(1);
    request->setIsCheckReturnOverTime(true);
    const int sent = qorNetConnect::sharedNetConnect()->sendRequest(request) ? 1 : 0;
    m_bRequesting = true;
    // A second request overwrites this id: after asking for 5 and then 7, the answer for 5 is
    // passed on and 7 is still awaited.
    m_nAskedId = playerId;
    return sent;
}

bool KNetPlayerInfo::onReceiveRemoteData(AbstractData* message) {
    if (message == nullptr || KTOVRA::isRequestFailed(message, kMainPlayer, kSubView)) return false;
    if (message->getMainType() != kMainPlayer || message->getSubType() != kSubDetail || !m_bRequesting) {
        return false;
    }
    PLAYER_SendNetPlayerDetail* answer = dynamic_cast<PLAYER_SendNetPlayerDetail*>(message);
    // Another record (or nobody) waits for another player's details.
    if (answer == nullptr || answer->getPlayerId() != m_nAskedId) return false;
    // The answer to the pending request is taken whether or not it decodes.
    m_bRequesting = false;
    Detail detail;
    if (!readPlayerInfo(answer->getPlayerInfo(), detail) || !readEquipment(answer->getPlayerEquipment(), detail) ||
        !readMercenaries(answer->getBattleMercenary(), detail)) {
        detail.dropRecords();
        engine::log("KNetPlayerInfo: the details of player %d ran past the end; nothing kept", answer->getPlayerId());
        return true;
    }
    // All parts have been decoded by now, so the fields change together and do not mix two
    // players.
    m_nPlayerId = answer->getPlayerId();
    m_strName = std::move(detail.name);
    m_nInfoByte1 = detail.infoByte1;
    m_nInfoByte2 = detail.infoByte2;
    m_nJob = detail.job;
    m_nPower = detail.power;
    m_nLevel = detail.level;
    m_nInfoInt = detail.infoInt;
    m_strInfoText = std::move(detail.infoText);
    for (int i = 0; i < kAttributeCount; ++i) m_arrAttributes[i] = detail.attributes[i];
    replace(m_arrBuffs, detail.buffs);
    replace(m_arrMercenaries, detail.mercenaries);
    m_vecSkills = std::move(detail.skills);
    // Same order as in replace: the new dictionary is retained before the old one is released.
    detail.equipment->retain();
    m_dictEquipment->release();
    m_dictEquipment = detail.equipment;
    // The callback may release this object: keep it until the call returns.
    retain();
    m_pfnReceiveEnd(this);
    // The qualified call undoes only the retain above; this class's own release would also stop
    // the listening.
    engine::Object::release();
    return true;
}

std::string KNetPlayerInfo::getJob() const {
    // 13 gives the second entry of the last group; 16 or -1 falls back to entry 0.
    const int job = (m_nJob >= 0 && m_nJob < 16) ? m_nJob : 0;
    return qorUtil::atu_rtStr(kJobNames[job]);
}

void KNetPlayerInfo::release() {
    registerProtocolCallback(0);
    engine::Object::release();
}
